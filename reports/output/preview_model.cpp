#include "reports/output/preview_model.h"

#include <algorithm>
#include <cmath>

namespace ww {

void PreviewModel::SetPageCount(int count) {
    count_ = std::max(1, count);
    page_ = 1;
}

void PreviewModel::GoTo(int page) {
    page_ = std::clamp(page, 1, count_);
}

std::string PreviewModel::StatusText() const {
    return " Page " + std::to_string(page_) + " of " + std::to_string(count_);
}

std::string PreviewModel::ZoomText() const {
    return std::to_string(std::lround(zoom_)) + "%";
}

void PreviewModel::SetZoom(double zoom) {
    zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
}

void PreviewModel::FitWidth(double viewWidth, double pageWidth) {
    SetZoom(100 * viewWidth / (pageWidth * (1 + 2 * marginPercent / 100)));
}

void PreviewModel::FitPage(double viewWidth, double viewHeight, double pageWidth,
                           double pageHeight) {
    const double margin = 2 * marginPercent / 100 * pageWidth;
    SetZoom(
        std::min(100 * viewWidth / (pageWidth + margin), 100 * viewHeight / (pageHeight + margin)));
}

double PreviewModel::ScrollVertical(double delta, double position, double bottom) {
    if (delta > 0 && position >= bottom && CanGoForward()) {
        ++page_;
        return 0;
    }
    if (delta < 0 && position <= 0 && CanGoBack()) {
        --page_;
        return bottom;
    }
    return std::clamp(position + delta, 0.0, bottom);
}

}  // namespace ww
