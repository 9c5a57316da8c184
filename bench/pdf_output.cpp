// Writes a 1,000-page text-heavy document to PDF through the report renderer, beside a bare
// QPdfWriter loop that draws the same items with the same fonts and the same right and centred
// placement.
#include <benchmark/benchmark.h>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/report_painter.h"
#include "platform/report_pdf.h"
#include "reports/output/report_document.h"

namespace {

constexpr int kPages = 1000;
constexpr int kRows = 60;

struct Item {
    ww::TextAlign align;
    double x, y;
    std::string text;
    bool bold;
};

// One page of a register: a centred bold heading, then rows of a left label and two
// right-aligned amounts.
const std::vector<Item>& PageItems() {
    static const std::vector<Item> items = [] {
        std::vector<Item> v;
        v.push_back({ww::TextAlign::Center, 4.25, 0.5, "Payroll Register Report", true});
        for (int r = 0; r < kRows; ++r) {
            const double y = 1.0 + r * 0.15;
            char amount[32];
            std::snprintf(amount, sizeof amount, "%d,%03d.%02d", r + 1, (r * 37) % 1000, r % 100);
            v.push_back({ww::TextAlign::Left, 0.5, y,
                         "Employee number " + std::to_string(1000 + r) + " SMITH, JOHN Q", false});
            v.push_back({ww::TextAlign::Right, 5.5, y, amount, false});
            v.push_back({ww::TextAlign::Right, 7.5, y, amount, false});
        }
        return v;
    }();
    return items;
}

ww::ReportDocument BuildDocument() {
    ww::ReportDocument d;
    d.Reserve(kPages * (kRows * 3 + 2), kPages * kRows * 60);
    for (int page = 1; page <= kPages; ++page) {
        if (page > 1) d.NewPage();
        for (const Item& item : PageItems()) {
            d.SetFont("Arial", item.bold ? 12 : 9);
            d.SetBold(item.bold);
            d.Print(item.align, item.x, item.y, item.text);
        }
        d.Line(0.5, 0.6, 8.0, 0.6);
    }
    return d;
}

const std::filesystem::path& Target() {
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "ww_bench_pdf_output.pdf";
    return path;
}

void BM_BuildDocument(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(BuildDocument());
}

void BM_ReportPdf(benchmark::State& state) {
    const ww::ReportDocument d = BuildDocument();
    for (auto _ : state) ww::WriteReportPdf(d, Target());
}

void BM_ReportPdfWithBuild(benchmark::State& state) {
    for (auto _ : state) ww::WriteReportPdf(BuildDocument(), Target());
}

void BM_BareQPdfWriter(benchmark::State& state) {
    constexpr int kDpi = 1200;
    for (auto _ : state) {
        QPdfWriter writer(QString::fromStdString(Target().string()));
        writer.setResolution(kDpi);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        QFont plain(ww::MappedFamily("Arial"));
        plain.setPointSizeF(9);
        QFont bold(ww::MappedFamily("Arial"));
        bold.setPointSizeF(12);
        bold.setBold(true);
        const QFontMetricsF plainMetrics(plain, &writer);
        const QFontMetricsF boldMetrics(bold, &writer);
        for (int page = 1; page <= kPages; ++page) {
            if (page > 1) writer.newPage();
            bool isBold = false;
            painter.setFont(plain);
            for (const Item& item : PageItems()) {
                if (item.bold != isBold) {
                    isBold = item.bold;
                    painter.setFont(isBold ? bold : plain);
                }
                const QString text = QString::fromUtf8(item.text.data(), item.text.size());
                double x = item.x * kDpi;
                if (item.align != ww::TextAlign::Left) {
                    const double w = (isBold ? boldMetrics : plainMetrics).horizontalAdvance(text);
                    x -= item.align == ww::TextAlign::Right ? w : w / 2;
                }
                painter.drawText(QPointF(x, item.y * kDpi), text);
            }
            painter.drawLine(QPointF(0.5 * kDpi, 0.6 * kDpi), QPointF(8.0 * kDpi, 0.6 * kDpi));
        }
    }
}

BENCHMARK(BM_BuildDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareQPdfWriter)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);
BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);
BENCHMARK(BM_ReportPdfWithBuild)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove(Target());
    return 0;
}
