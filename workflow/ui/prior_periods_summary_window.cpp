#include "workflow/ui/prior_periods_summary_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "common/message.h"
#include "workflow/prior_periods_print.h"
#include "workflow/ui/prior_periods_sheet_view.h"

namespace ww {

PriorPeriodsSummaryWindow::PriorPeriodsSummaryWindow(TFrmDataModule& dm, int slot, QWidget* parent)
    : QDialog(parent), sheet_(SummarySheet(dm, slot)) {
    setObjectName("FrmPriorSummary");
    setWindowTitle(QString::fromStdString(sheet_.title));
    auto* layout = new QVBoxLayout(this);
    auto* view = new HistSheetView;
    view->setObjectName("Sheet");
    view->Show(sheet_);
    layout->addWidget(view);
    auto* buttons = new QHBoxLayout;
    auto* print = new QPushButton("&Print");
    print->setObjectName("BtnPrint");
    print->setAutoDefault(false);
    auto* close = new QPushButton("&Close");
    close->setObjectName("BtnClose");
    close->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(print, &QPushButton::clicked, this, [this] {
        try {
            PrintHistSheet(sheet_);
        } catch (const std::exception& e) {
            ShowError(e.what());
        }
    });
}

}  // namespace ww
