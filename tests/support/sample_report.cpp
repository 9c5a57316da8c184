#include "sample_report.h"

#include <string>

namespace ww::test {

ReportDocument SampleReport() {
    ReportDocument d;
    const std::string pageLine =
        "Page " + std::string(kPageNumber) + " of " + std::string(kPageCount);
    d.SetFont("Arial", 14);
    d.SetBold(true);
    d.PrintCenter("Payroll Summary", 4.25, 0.5);
    d.SetFont("Arial", 10);
    d.SetBold(false);
    d.PrintLeft("Regular Wages and Salaries", 2.5, 1.0);
    d.PrintRight("12,345.67", 6.5, 1.0);
    d.PrintLeft(pageLine, 0.5, 10.5);
    d.SetPen(1);
    d.Rectangle(0.5, 1.5, 8.0, 3.0);
    d.SetPen(0.5, PenStyle::Dash);
    d.Line(0.5, 2.25, 8.0, 2.25);
    d.SetFillColor(0x000000);
    d.Ellipse(0.7, 9.03, 0.87, 9.2, Paint::Fill);
    d.NewPage();
    d.NewPage();
    d.SetFont("Courier New", 12);
    d.SetItalic(true);
    d.PrintLeft("FILE COPY — KEEP FOR YOUR RECORDS", 0.5, 5.578125);
    d.SetFillColor(0xD9D9D9);
    d.Rectangle(1, 6, 7.5, 6.5, Paint::FrameAndFill);
    d.SetFont("Arial", 10);
    d.SetItalic(false);
    d.PrintLeft(pageLine, 0.5, 10.5);
    return d;
}

}  // namespace ww::test
