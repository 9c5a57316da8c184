#include "forms/federal/form940/ui/form940_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "common/dates.h"
#include "controls/dollar_edit.h"
#include "controls/push_button.h"
#include "forms/ui/form_print.h"
#include "shell/help_topics.h"
#include "shell/ui/help_window.h"
#include "store/data_module.h"

namespace ww {
namespace {

using namespace f940;

QCheckBox* Box(const QString& name, const QString& caption) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    return box;
}

struct LineRow {
    const char* line;
    const char* caption;
    int amount;
};

const LineRow kPart2[] = {
    {"3", "Total payments to all employees", kPayments},
    {"4", "Payments exempt from FUTA tax", kExempt},
    {"5", "Total of payments made to each employee in excess of $7,000", kOverLimit},
    {"6", "Subtotal (line 4 + line 5)", kSubtotal},
    {"7", "Total taxable FUTA wages (line 3 - line 6)", kTaxable},
    {"8", "FUTA tax before adjustments (line 7 x 0.006)", kFutaTax},
    {"9", "All taxable FUTA wages excluded from state unemployment tax (line 7 x 0.054)",
     kNoStateWages},
    {"10", "Some taxable FUTA wages excluded, or state tax paid late", kSomeStateWages},
    {"11", "Credit reduction (Schedule A total)", kCreditReduction},
    {"12", "Total FUTA tax after adjustments", kTotalTax},
    {"13", "FUTA tax deposited for the year", kDeposits},
    {"14", "Balance due", kBalanceDue},
    {"15", "Overpayment", kOverpayment},
    {"16a", "1st quarter (January 1 - March 31)", kQuarter1},
    {"16b", "2nd quarter (April 1 - June 30)", kQuarter1 + 1},
    {"16c", "3rd quarter (July 1 - September 30)", kQuarter1 + 2},
    {"16d", "4th quarter (October 1 - December 31)", kQuarter4},
    {"17", "Total tax liability for the year", kYearLiability},
};

const char* const kTypes[] = {"", "a. Amended", "b. Successor employer",
                              "c. No payments to employees in 2020",
                              "d. Final: Business closed or stopped paying wages"};
const char* const kExemptions[] = {"",
                                   "4a Fringe benefits",
                                   "4b Group term life insurance",
                                   "4c Retirement/Pension",
                                   "4d Dependent care",
                                   "4e Other"};

}  // namespace

TFrm940::TFrm940(TFrmDataModule& dm, bool printEnabled, QWidget* parent)
    : QDialog(parent), dm_(dm), model_(dm) {
    setObjectName("Frm940");
    setWindowTitle(QString::fromUtf8(Form940::kTitle.data(), Form940::kTitle.size()));
    auto* layout = new QVBoxLayout(this);
    const CompanyRec& c = dm.Company;
    layout->addWidget(
        new QLabel(QString::fromStdString(c.Name.Str() + "   EIN " + c.FederalID.Str())));
    auto* columns = new QHBoxLayout;

    auto* form = new QGroupBox("Form 940");
    auto* grid = new QGridLayout(form);
    grid->setVerticalSpacing(2);
    int row = 0;
    auto* typeRow = new QGridLayout;
    typeRow->setHorizontalSpacing(16);  // a caption must not run into the next box
    for (int n = 1; n <= 4; ++n) {
        types_[n] = Box(QString("F940Type%1").arg(n), kTypes[n]);
        typeRow->addWidget(types_[n], (n - 1) / 2, (n - 1) % 2);
    }
    grid->addLayout(typeRow, row++, 0, 1, 3);
    grid->addWidget(new QLabel("1a"), row, 0);
    grid->addWidget(new QLabel("One state only: the state abbreviation"), row, 1);
    stateCode_ = new QComboBox;
    stateCode_->setObjectName("F940StateCode");
    stateCode_->addItem("");
    for (std::string_view code : kForm940StateCodes)
        stateCode_->addItem(QString::fromLatin1(code.data(), code.size()));
    grid->addWidget(stateCode_, row++, 2);
    multiState_ = Box("F940SchAChk1", "1b  Multi-state employer (complete Schedule A)");
    grid->addWidget(multiState_, row++, 0, 1, 3);
    creditReduction_ =
        Box("F940SchAChk2", "2  Wages paid in a credit reduction state (Schedule A)");
    grid->addWidget(creditReduction_, row++, 0, 1, 3);
    for (const LineRow& r : kPart2) {
        if (r.amount == kNoStateWages) {
            noStateWages_ = Box("F940NoWages", "9  All taxable FUTA wages excluded from state tax");
            grid->addWidget(noStateWages_, row++, 0, 1, 3);
        }
        grid->addWidget(new QLabel(r.line), row, 0);
        auto* label = new QLabel(r.caption);
        label->setWordWrap(true);
        label->setMaximumWidth(330);
        grid->addWidget(label, row, 1);
        auto* edit = new TDollarEdit;
        edit->setObjectName(QString("F940Amount%1").arg(r.amount));
        edit->setReadOnly(!Form940::AmountEntered(r.amount));
        edit->setMinimumWidth(100);
        amounts_[r.amount] = edit;
        grid->addWidget(edit, row++, 2);
        if (r.amount == kExempt) {
            auto* boxes = new QGridLayout;
            boxes->setHorizontalSpacing(16);
            for (int n = 1; n <= 5; ++n) {
                exempt_[n] = Box(QString("F940Exempt%1").arg(n), kExemptions[n]);
                exempt_[n]->setEnabled(false);
                boxes->addWidget(exempt_[n], (n - 1) / 3, (n - 1) % 3);
            }
            grid->addLayout(boxes, row++, 1, 1, 2);
        }
        if (r.amount == kOverpayment) {
            auto* boxes = new QHBoxLayout;
            overPay_[1] = Box("F940OverPay1", "Apply to next return.");
            overPay_[2] = Box("F940OverPay2", "Send a refund.");
            boxes->addWidget(overPay_[1]);
            boxes->addWidget(overPay_[2]);
            grid->addLayout(boxes, row++, 1, 1, 2);
        }
    }
    columns->addWidget(form);

    auto* schedule = new QGroupBox("Schedule A: Multi-State Employer and Credit Reduction");
    auto* scheduleLayout = new QVBoxLayout(schedule);
    auto* scroll = new QScrollArea;
    scroll->setObjectName("ScheduleAArea");
    auto* states = new QWidget;
    states->setObjectName("Page");  // the dark page of every scrolling form, for its white captions
    auto* sg = new QGridLayout(states);
    sg->setVerticalSpacing(1);
    sg->addWidget(new QLabel("FUTA Taxable Wages"), 0, 1);
    sg->addWidget(new QLabel("Rate"), 0, 2);
    sg->addWidget(new QLabel("Credit Reduction"), 0, 3);
    for (int i = 1; i <= kScheduleAStateCount; ++i) {
        const std::string_view st = kScheduleAStates[i - 1];
        marks_[i] = Box(QString("F940States%1").arg(i), QString::fromLatin1(st.data(), st.size()));
        sg->addWidget(marks_[i], i, 0);
        wages_[i] = new TDollarEdit;
        wages_[i]->setObjectName(QString("F940CRWages%1").arg(i));
        sg->addWidget(wages_[i], i, 1);
        sg->addWidget(new QLabel(QString("x %1").arg(model_.StateRate(i), 0, 'f', 3)), i, 2);
        credits_[i] = new TDollarEdit;
        credits_[i]->setObjectName(QString("F940CRAmount%1").arg(i));
        credits_[i]->setReadOnly(true);
        sg->addWidget(credits_[i], i, 3);
    }
    scroll->setWidget(states);
    scroll->setMinimumWidth(states->sizeHint().width() + 30);
    scroll->setFixedHeight(560);
    scheduleLayout->addWidget(scroll);
    auto* total = new QHBoxLayout;
    total->addWidget(new QLabel("Total Credit Reduction"));
    totalCredit_ = new TDollarEdit;
    totalCredit_->setObjectName("F940TCRAmount");
    totalCredit_->setReadOnly(true);
    total->addWidget(totalCredit_);
    scheduleLayout->addLayout(total);
    columns->addWidget(schedule);
    layout->addLayout(columns);

    noPreparer_ = Box("ChkNoPreparer", QString::fromUtf8(kDontPrintPreparerCaption.data(),
                                                         kDontPrintPreparerCaption.size()));
    noPreparer_->setChecked(DontPrintPreparer());
    layout->addWidget(noPreparer_);
    auto* calculate = Button("BtnCalculate", "&Calculate");
    auto* print = Button("BtnPrint", "&Print");
    auto* close = Button("BtnClose", "&Close");
    auto* help = Button("BtnHelp", "Help");
    print->setEnabled(printEnabled);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {calculate, print, close, help}) buttons->addWidget(b);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(calculate, &QPushButton::clicked, this, &TFrm940::Calculate);
    connect(print, &QPushButton::clicked, this, &TFrm940::Print);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    HelpWindow::Connect(this, help, help_context::Form940);
    connect(noPreparer_, &QCheckBox::toggled, this, [](bool on) { DontPrintPreparer() = on; });
    // The line 9 box recalculates at once; the line 15 boxes exclude each other.
    connect(noStateWages_, &QCheckBox::clicked, this, [this] { Calculate(); });
    for (int n = 1; n <= 2; ++n)
        connect(overPay_[n], &QCheckBox::clicked, this, [this, n](bool on) {
            model_.SetOverPay(n, on);
            Show();
        });
    Show();
}

void TFrm940::Store() {
    for (int n = 1; n <= kAmountCount; ++n)
        if (amounts_[n] && Form940::AmountEntered(n)) model_.SetAmount(n, amounts_[n]->Value());
    for (int n = 1; n <= 4; ++n) model_.SetType(n, types_[n]->isChecked());
    model_.SetStateCode(stateCode_->currentText().toStdString());
    model_.SetMultiState(multiState_->isChecked());
    model_.SetCreditReductionBox(creditReduction_->isChecked());
    model_.SetNoStateWages(noStateWages_->isChecked());
    for (int i = 1; i <= kScheduleAStateCount; ++i) {
        model_.SetStateMarked(i, marks_[i]->isChecked());
        model_.SetStateWages(i, wages_[i]->Value());
    }
}

void TFrm940::Show() {
    for (int n = 1; n <= kAmountCount; ++n)
        if (amounts_[n]) amounts_[n]->SetValue(model_.Amount(n));
    for (int n = 1; n <= 4; ++n) types_[n]->setChecked(model_.Type(n));
    for (int n = 1; n <= 5; ++n) exempt_[n]->setChecked(model_.Exempt(n));
    for (int n = 1; n <= 2; ++n) {
        overPay_[n]->setChecked(model_.OverPay(n));
        overPay_[n]->setEnabled(model_.OverPayChangeable());
    }
    stateCode_->setCurrentText(QString::fromStdString(model_.StateCode()));
    multiState_->setChecked(model_.MultiState());
    creditReduction_->setChecked(model_.CreditReductionBox());
    noStateWages_->setChecked(model_.NoStateWages());
    for (int i = 1; i <= kScheduleAStateCount; ++i) {
        marks_[i]->setChecked(model_.StateMarked(i));
        wages_[i]->SetValue(model_.StateWages(i));
        credits_[i]->SetValue(model_.StateCredit(i));
    }
    totalCredit_->SetValue(model_.TotalCredit());
}

void TFrm940::Calculate() {
    Store();
    model_.Calculate();
    Show();
}

void TFrm940::Print() {
    Store();
    PrintFormAskingCopy(
        this, "Form 940", dm_.Folders.home, ReportOutput::Form940,
        [this](FormCopy copy) {
            auto pages = model_.PrintPages(copy, DontPrintPreparer(), TodayText());
            Show();
            return pages;
        },
        [this] { return model_.Check(); });
}

void TFrm940::done(int result) {
    StoreOnClose([this] {
        Store();
        model_.Close();
    });
    QDialog::done(result);
}

}  // namespace ww
