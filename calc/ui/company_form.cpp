#include "calc/ui/company_form.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "calc/ui/screen_fields.h"
#include "calc/ui/state_list_dialog.h"
#include "common/message.h"
#include "forms/nj/rate_change/nj_rate_change.h"
#include "forms/nj/rate_change/ui/nj_rate_change_dialog.h"
#include "controls/dollar_edit.h"
#include "controls/enter_as_tab.h"
#include "controls/filter_edit.h"
#include "controls/rs_navigator.h"
#include "controls/state_edit.h"
#include "shell/help_topics.h"
#include "shell/shell_settings.h"
#include "shell/ui/help_window.h"
#include "store/data_module.h"
#include "store/states.h"

namespace ww {

namespace {

QCheckBox* Box(const char* name, const char* caption) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    return box;
}

QLabel* Caption(const char* text) {
    return new QLabel(text);
}

}  // namespace

TFrmCompany::TFrmCompany(TFrmDataModule& dm, ShellSettings& shell, bool paymentSetup,
                         QWidget* parent)
    : QDialog(parent), dm_(dm), shell_(shell), model_(dm) {
    setObjectName("FrmCompany");
    auto* enterAsTab = new TEnterAsTab(this);
    enterAsTab->EscapeAsClose = true;

    auto* grid = new QGridLayout;
    int row = 0;
    auto add = [&](const char* caption, QWidget* field, int column = 0) {
        grid->addWidget(Caption(caption), row, column);
        grid->addWidget(field, row, column + 1);
        if (column == 2) ++row;
    };
    add("Company name", TextField("Name", 40));
    add("Trade name", TextField("TradeName", 40), 2);
    add("Address", TextField("Address", 25));
    add("Suite or room number", TextField("SuiteNum", 6), 2);
    add("City", TextField("City", 20));
    state_ = new TStateEdit;
    state_->setObjectName("State");
    add("State", state_, 2);
    add("Zip code", TextField("ZipCode", 10, "[0..9,-]"));
    phone_ = MaskField("PhoneNumber", "999-999-9999");
    add("Telephone number", phone_, 2);
    fax_ = MaskField("FaxNumber", "999-999-9999");
    add("Fax number", fax_);
    add("E-mail address", TextField("EmailAddress", 40), 2);
    federalId_ = MaskField("FederalID", "99-9999999");
    add("Federal I.D. number", federalId_);
    add("4 character ID", TextField("FourCharID", 4), 2);

    auto* options = new QGridLayout;
    int orow = 0;
    depositStat_ = Box("DepositStat",
                       "Check here if the company is a Semiweekly Schedule Tax Depositor of "
                       "federal payroll taxes.");
    options->addWidget(depositStat_, orow++, 0, 1, 4);
    dirDeposit_ = Box("DirDeposit",
                      "Check here to enable Direct Deposit support, and enter the Company's "
                      "Account I.D.");
    options->addWidget(dirDeposit_, orow, 0, 1, 3);
    options->addWidget(TextField("AccountID", 3), orow++, 3);
    includeTips_ = Box("IncludeTips", "Check here to include employee tips in gross pay.");
    options->addWidget(includeTips_, orow++, 0, 1, 4);
    designee_ = Box("Designee",
                    "Check here to designate another person to discuss payroll tax returns with "
                    "the IRS and enter the following:");
    options->addWidget(designee_, orow++, 0, 1, 4);
    options->addWidget(Caption("Designee's name"), orow, 0);
    options->addWidget(TextField("DesigneeName", 20), orow, 1);
    designeePhone_ = MaskField("DesigneePhone", "999-999-9999");
    options->addWidget(Caption("Telephone number"), orow, 2);
    options->addWidget(designeePhone_, orow++, 3);
    options->addWidget(Caption("Personal identification number (PIN)"), orow, 0);
    options->addWidget(TextField("DesigneePIN", 5), orow++, 1);
    // Two lines: the heading is wider than the screen's columns.
    auto* signer = new QLabel(
        "Person responsible for signing tax forms (this data is optional, however, if you "
        "enter a name,\nyou must also complete the title field):");
    signer->setMinimumHeight(signer->sizeHint().height());
    options->addWidget(signer, orow++, 0, 1, 4);
    options->addWidget(Caption("Name"), orow, 0);
    options->addWidget(TextField("SignerName", 30), orow, 1);
    options->addWidget(Caption("Title"), orow, 2);
    options->addWidget(TextField("SignerTitle", 20), orow++, 3);
    printDate_ = Box("PrintDate", "Check here to print current date on tax forms.");
    options->addWidget(printDate_, orow++, 0, 1, 4);
    signForm_ =
        Box("SignForm", "Check here to print signer's name  in signature area on tax forms.");
    options->addWidget(signForm_, orow++, 0, 1, 4);
    foreignAdr_ = Box("ForeignAdr",
                      "If the Company has a foreign address, check here and complete the City "
                      "field above and the following fields:");
    options->addWidget(foreignAdr_, orow++, 0, 1, 4);
    options->addWidget(Caption("Foreign country name"), orow, 0);
    options->addWidget(TextField("ForeignCountry", 20), orow, 1);
    options->addWidget(Caption("Foreign province/county name"), orow, 2);
    options->addWidget(TextField("ForeignProvCo", 15), orow++, 3);
    options->addWidget(Caption("Foreign postal code"), orow, 0);
    options->addWidget(TextField("ForeignZipCode", 10), orow++, 1);

    // The heading as a label inside the frame: a group title does not widen its box.
    auto* payments = new QGroupBox;
    auto* payGrid = new QGridLayout(payments);
    payGrid->addWidget(Caption("Enter the URL for the Electronic Federal Tax Payment System "
                               "(EFTPS) and  the state URL for Electronic Tax Payments:"),
                       0, 0, 1, 2);
    federalAddress_ = new QLineEdit(Q(shell.federalPaymentAddress));
    federalAddress_->setObjectName("FederalPaymentAddress");
    stateAddress_ = new QLineEdit(Q(model_.StatePaymentAddress(shell.statePaymentAddress)));
    stateAddress_->setObjectName("StatePaymentAddress");
    payGrid->addWidget(Caption("Federal"), 1, 0);
    payGrid->addWidget(federalAddress_, 1, 1);
    payGrid->addWidget(Caption("State"), 2, 0);
    payGrid->addWidget(stateAddress_, 2, 1);

    auto* stateBox = new QGroupBox("Company's State Data:");
    auto* sgrid = new QGridLayout(stateBox);
    currentState_ = new QLabel;
    currentState_->setObjectName("CurrentState");
    auto* nav = new QHBoxLayout;
    const std::array<std::pair<const char*, QKeySequence>, 5> buttons = {{
        {"First State (Alt+F)", QKeySequence("Alt+F")},
        {"Next State (Alt+N)", QKeySequence("Alt+N")},
        {"Prior State (Alt+P)", QKeySequence("Alt+P")},
        {"Last State (Alt+L)", QKeySequence("Alt+L")},
        {"List States (Alt+I)", QKeySequence("Alt+I")},
    }};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QToolButton;
        b->setObjectName("NavigatorButton");
        b->setIcon(NavigatorIcon(static_cast<TNavigationButtons>(i)));
        b->setIconSize(QSize(15, 15));
        b->setToolTip(buttons[i].first);
        b->setShortcut(buttons[i].second);
        b->setFixedSize(22, 22);
        const auto which = static_cast<TNavigationButtons>(i);
        connect(b, &QToolButton::clicked, this, [this, which] { Navigate(which); });
        navButtons_[i] = b;
        nav->addWidget(b);
    }
    nav->addStretch();
    sgrid->addWidget(Caption("Current state"), 0, 0);
    sgrid->addWidget(currentState_, 0, 1);
    sgrid->addLayout(nav, 0, 2, 1, 2);
    sgrid->addWidget(Caption("State I.D. number"), 1, 0);
    sgrid->addWidget(TextField("StateID", 16), 1, 1);
    sgrid->addWidget(Caption("State Unemp. I.D. number"), 1, 2);
    sgrid->addWidget(TextField("StateID2", 16), 1, 3);
    unempRate_ = MoneyField("UnempTaxRate", 2, 6, false);
    disbRate_ = MoneyField("DisbTaxRate", 2, 6, false);
    unempMax_ = MoneyField("UnempMaxWage", 9, 2, false);
    disbMax_ = MoneyField("DisbMaxWage", 9, 2, false);
    sgrid->addWidget(Caption("Unemployment tax rate"), 2, 0);
    sgrid->addWidget(unempRate_, 2, 1);
    sgrid->addWidget(Caption("Disability tax rate"), 2, 2);
    sgrid->addWidget(disbRate_, 2, 3);
    auto* maxLabel = Caption("Maximum Employer Wages subject to State Unemployment/Disability Tax");
    maxLabel->setWordWrap(true);
    sgrid->addWidget(maxLabel, 3, 0, 1, 2);
    sgrid->addWidget(unempMax_, 3, 2);
    sgrid->addWidget(disbMax_, 3, 3);

    njCommand_ = new QAction("Run the NJ UI/DI Rate Change Utility Report", this);
    njCommand_->setObjectName("ActNJRateChange");
    // The rates just typed are used, without being saved.
    connect(njCommand_, &QAction::triggered, this, [this] {
        if (!NJRateChangeRefusal(dm_.Company)) StoreStateSection();
        TFrmNJUIDIRA::Run(dm_, this);
    });
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(njCommand_);

    auto* close = new QPushButton("&Close");
    close->setObjectName("BtnClose");
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* help = new QPushButton("Help");
    help->setToolTip("Form Help");
    HelpWindow::Connect(this, help, help_context::Company);
    auto* buttonsRow = new QHBoxLayout;
    buttonsRow->addStretch();
    buttonsRow->addWidget(close);
    buttonsRow->addWidget(help);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(options);
    layout->addWidget(payments);
    layout->addWidget(stateBox);
    layout->addLayout(buttonsRow);

    for (QCheckBox* box : {dirDeposit_, designee_, foreignAdr_})
        connect(box, &QCheckBox::toggled, this, &TFrmCompany::UpdateEnabling);

    model_.Open();
    if (paymentSetup) {
        for (QLineEdit* address : {federalAddress_, stateAddress_})
            address->setStyleSheet("background: yellow;");
    }
    ShowRecord();
    setWindowTitle(Q(model_.Caption()));
    if (model_.BrowseOnly()) ShowReadOnly(this);
    connect(state_, &QComboBox::currentTextChanged, this, [this](const QString& code) {
        StoreStateSection();
        if (model_.FollowCompanyState(S(code))) ShowStateSection();
    });
    ScaleScreen(this, shell.scalingPct);
    std::string focus = paymentSetup ? "FederalPaymentAddress" : model_.OpeningFocus();
    if (!focus.empty()) FocusField(this, focus);
}

void TFrmCompany::ShowRecord() {
    CompanyRec& c = dm_.Company;
    MoveText(false, this, "Name", c.Name);
    MoveText(false, this, "TradeName", c.TradeName);
    MoveText(false, this, "Address", c.Address);
    MoveText(false, this, "SuiteNum", c.SuiteNum);
    MoveText(false, this, "City", c.City);
    state_->SetCode(Q(c.State.Str()));
    MoveText(false, this, "ZipCode", c.ZipCode);
    MoveText(false, this, "PhoneNumber", c.PhoneNumber);
    MoveText(false, this, "FaxNumber", c.FaxNumber);
    MoveText(false, this, "EmailAddress", c.EmailAddress);
    MoveText(false, this, "FederalID", c.FederalID);
    MoveText(false, this, "FourCharID", c.FourCharID);
    depositStat_->setChecked(c.DepositStat);
    dirDeposit_->setChecked(c.DirDeposit);
    MoveText(false, this, "AccountID", c.AccountID);
    includeTips_->setChecked(c.IncludeTips);
    designee_->setChecked(c.Designee);
    MoveText(false, this, "DesigneeName", c.DesigneeName);
    MoveText(false, this, "DesigneePhone", c.DesigneePhone);
    MoveText(false, this, "DesigneePIN", c.DesigneePIN);
    MoveText(false, this, "SignerName", c.SignerName);
    MoveText(false, this, "SignerTitle", c.SignerTitle);
    printDate_->setChecked(c.PrintDate);
    signForm_->setChecked(c.SignForm);
    foreignAdr_->setChecked(c.ForeignAdr);
    MoveText(false, this, "ForeignCountry", c.ForeignCountry);
    MoveText(false, this, "ForeignProvCo", c.ForeignProvCo);
    MoveText(false, this, "ForeignZipCode", c.ForeignZipCode);
    ShowStateSection();
    UpdateEnabling();
}

void TFrmCompany::StoreRecord() {
    CompanyRec& c = dm_.Company;
    MoveText(true, this, "Name", c.Name);
    MoveText(true, this, "TradeName", c.TradeName);
    MoveText(true, this, "Address", c.Address);
    MoveText(true, this, "SuiteNum", c.SuiteNum);
    MoveText(true, this, "City", c.City);
    c.State = S(state_->Code());
    MoveText(true, this, "ZipCode", c.ZipCode);
    MoveText(true, this, "PhoneNumber", c.PhoneNumber);
    MoveText(true, this, "FaxNumber", c.FaxNumber);
    MoveText(true, this, "EmailAddress", c.EmailAddress);
    MoveText(true, this, "FederalID", c.FederalID);
    MoveText(true, this, "FourCharID", c.FourCharID);
    c.DepositStat = depositStat_->isChecked();
    c.DirDeposit = dirDeposit_->isChecked();
    MoveText(true, this, "AccountID", c.AccountID);
    c.IncludeTips = includeTips_->isChecked();
    c.Designee = designee_->isChecked();
    MoveText(true, this, "DesigneeName", c.DesigneeName);
    MoveText(true, this, "DesigneePhone", c.DesigneePhone);
    MoveText(true, this, "DesigneePIN", c.DesigneePIN);
    MoveText(true, this, "SignerName", c.SignerName);
    MoveText(true, this, "SignerTitle", c.SignerTitle);
    c.PrintDate = printDate_->isChecked();
    c.SignForm = signForm_->isChecked();
    c.ForeignAdr = foreignAdr_->isChecked();
    MoveText(true, this, "ForeignCountry", c.ForeignCountry);
    MoveText(true, this, "ForeignProvCo", c.ForeignProvCo);
    MoveText(true, this, "ForeignZipCode", c.ForeignZipCode);
    StoreStateSection();
}

void TFrmCompany::ShowStateSection() {
    CompanyRec& c = dm_.Company;
    const int s = c.CurrentState;
    currentState_->setText(Q(model_.CurrentStateCode()));
    MoveText(false, this, "StateID", c.StateID(s));
    MoveText(false, this, "StateID2", c.StateID2(s));
    unempRate_->SetValue(c.UnempTaxRate(s));
    disbRate_->SetValue(c.DisbTaxRate(s));
    unempMax_->SetValue(c.UnempMaxWage(s));
    disbMax_->SetValue(c.DisbMaxWage(s));
    for (int i = 0; i < 5; ++i)
        navButtons_[i]->setEnabled(model_.ButtonEnabled(static_cast<TNavigationButtons>(i)));
    njCommand_->setVisible(model_.NJCommandVisible());
}

void TFrmCompany::StoreStateSection() {
    CompanyRec& c = dm_.Company;
    const int s = c.CurrentState;
    MoveText(true, this, "StateID", c.StateID(s));
    MoveText(true, this, "StateID2", c.StateID2(s));
    c.UnempTaxRate(s) = unempRate_->Value();
    c.DisbTaxRate(s) = disbRate_->Value();
    c.UnempMaxWage(s) = unempMax_->Value();
    c.DisbMaxWage(s) = disbMax_->Value();
}

void TFrmCompany::UpdateEnabling() {
    auto enable = [this](const char* name, bool on) { findChild<QWidget*>(name)->setEnabled(on); };
    enable("AccountID", dirDeposit_->isChecked());
    for (const char* name : {"DesigneeName", "DesigneePhone", "DesigneePIN"})
        enable(name, designee_->isChecked());
    for (const char* name : {"ForeignCountry", "ForeignProvCo", "ForeignZipCode"})
        enable(name, foreignAdr_->isChecked());
}

void TFrmCompany::Navigate(TNavigationButtons button) {
    StoreStateSection();
    const FieldCheck error = model_.Move(
        button, [this] { return TFrmStateList::Choose("Select a state record", this); });
    if (Failed(error)) return;
    ShowStateSection();
    FocusField(this, "StateID");
}

bool TFrmCompany::Failed(const FieldCheck& error) {
    if (!error) return false;
    ShowError(error->message);
    FocusField(this, error->field);
    return true;
}

void TFrmCompany::done(int result) {
    StoreRecord();
    if (Failed(model_.Close())) return;
    shell_.federalPaymentAddress = S(federalAddress_->text());
    shell_.statePaymentAddress = S(stateAddress_->text());
    QDialog::done(result);
}

void TFrmCompany::closeEvent(QCloseEvent* event) {
    // Closing the window is the same as "&Close": the check decides.
    event->ignore();
    done(QDialog::Accepted);
}

}  // namespace ww
