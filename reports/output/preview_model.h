#pragma once

#include <string>

namespace ww {

// The preview window's rules without the window: the page shown, the status line, the zoom and
// how scrolling turns pages. Positions and sizes are the view's pixels.
class PreviewModel {
public:
    static constexpr double kZoomStep = 10;
    static constexpr double kMinZoom = 10;
    static constexpr double kMaxZoom = 500;

    void SetPageCount(int count);  // a new document: back to its first page
    int Page() const { return page_; }
    int PageCount() const { return count_; }
    bool CanGoBack() const { return page_ > 1; }
    bool CanGoForward() const { return page_ < count_; }
    void GoTo(int page);
    std::string StatusText() const;  // " Page 2 of 5"

    double Zoom() const { return zoom_; }  // per cent of the page's actual size
    std::string ZoomText() const;          // the zoom in whole per cent: "85%"
    void SetZoom(double zoom);
    void ZoomIn() { SetZoom(zoom_ + kZoomStep); }
    void ZoomOut() { SetZoom(zoom_ - kZoomStep); }
    double marginPercent = 2.5;  // the margin round the page, of the page's shown width

    // Zooms so that the page with its margins fills the view's width, or fits in the view.
    // Page sizes are in pixels at 100 %.
    void FitWidth(double viewWidth, double pageWidth);
    void FitPage(double viewWidth, double viewHeight, double pageWidth, double pageHeight);

    // Scrolls by `delta` from `position` within 0..`bottom`. Scrolling further down from the
    // bottom turns to the top of the next page, further up from the top to the bottom of the
    // previous page. Returns the new position.
    double ScrollVertical(double delta, double position, double bottom);

private:
    int page_ = 1;
    int count_ = 1;
    double zoom_ = 85;
};

}  // namespace ww
