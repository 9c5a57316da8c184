#include "platform/report_image.h"

#include <QPainter>
#include <cmath>

#include "common/errors.h"
#include "platform/report_painter.h"

namespace ww {

QImage RenderReportPage(const ReportDocument& document, int page, double dotsPerInch) {
    const QSize size(static_cast<int>(std::lround(document.PageWidth() * dotsPerInch)),
                     static_cast<int>(std::lround(document.PageHeight() * dotsPerInch)));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int dotsPerMeter = static_cast<int>(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&image);
    ReportPainter(document).DrawPage(painter, page, dotsPerInch);
    return image;
}

void WriteReportPng(const ReportDocument& document, int page, double dotsPerInch,
                    const std::filesystem::path& path) {
    if (!RenderReportPage(document, page, dotsPerInch)
             .save(QString::fromStdString(path.string()), "PNG"))
        throw WwError("Unable to save the report~" + path.string() +
                      "~The file cannot be written.");
}

}  // namespace ww
