#include "calc/ui/employee_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "calc/federal_tax.h"
#include "calc/remembered_list.h"
#include "calc/work_city.h"
#include "calc/ui/screen_fields.h"
#include "common/parsers.h"
#include "common/win1252.h"
#include "controls/date_edit.h"
#include "controls/dollar_edit.h"
#include "controls/filter_edit.h"
#include "controls/state_edit.h"
#include "store/employee_rec.h"
#include "store/states.h"

namespace ww {

namespace {

const char* const kFrequencies[] = {"Weekly", "Biweekly", "Semimonthly", "Monthly"};
const char* const kMaritalBoxes[] = {"Single", "Married", "HeadOfHousehold"};
const char* const kBankFields[] = {"BankAcctNum", "BankRouting", "EmployeeID", "AccountType"};

// A section laid out as rows of caption and field pairs, `columns` pairs a row.
class Section {
public:
    Section(const char* title, int columns) : box_(new QGroupBox(title)), columns_(columns) {
        grid_ = new QGridLayout(box_);
        grid_->setVerticalSpacing(4);
        grid_->setHorizontalSpacing(8);
        for (int c = 0; c < columns; ++c) grid_->setColumnStretch(2 * c + 1, 1);
    }

    Section& Add(const char* caption, QWidget* field) {
        grid_->addWidget(new QLabel(caption), row_, 2 * column_);
        grid_->addWidget(field, row_, 2 * column_ + 1);
        return Next();
    }
    // A check box carries its own caption.
    Section& Add(QWidget* wide) {
        grid_->addWidget(wide, row_, 2 * column_, 1, 2);
        return Next();
    }
    // A field over the rest of the row.
    Section& AddWide(const char* caption, QWidget* field) {
        grid_->addWidget(new QLabel(caption), row_, 2 * column_);
        grid_->addWidget(field, row_, 2 * column_ + 1, 1, 2 * (columns_ - column_) - 1);
        return NewRow();
    }
    Section& NewRow() {
        if (column_ != 0) {
            column_ = 0;
            ++row_;
        }
        return *this;
    }
    QGroupBox* Box() { return box_; }

private:
    Section& Next() {
        if (++column_ == columns_) NewRow();
        return *this;
    }

    QGroupBox* box_;
    QGridLayout* grid_;
    int columns_;
    int row_ = 0;
    int column_ = 0;
};

QCheckBox* Box(const char* name, const char* caption) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    return box;
}

// A field wide enough for `sample` however its column is laid out.
template <typename Field>
Field* Fit(Field* field, const char* sample) {
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(sample) + 16);
    return field;
}

QComboBox* PickList(const char* name, std::initializer_list<const char*> items) {
    auto* list = new QComboBox;
    list->setObjectName(name);
    for (const char* item : items) list->addItem(item);
    list->setCurrentIndex(-1);
    return list;
}

// A text of at most 20 characters with the remembered names as its drop-down.
QComboBox* RememberedField(const char* name) {
    auto* field = new QComboBox;
    field->setObjectName(name);
    field->setEditable(true);
    field->setInsertPolicy(QComboBox::NoInsert);
    field->lineEdit()->setMaxLength(20);
    field->setMinimumContentsLength(20);
    return field;
}

TDateEdit* DateField(const char* name) {
    auto* field = new TDateEdit;
    field->setObjectName(name);
    return field;
}

QSpinBox* Allowances(const char* name) {
    auto* field = new QSpinBox;
    field->setObjectName(name);
    field->setRange(0, 99);
    return field;
}

TStateEdit* StateField(const char* name) {
    auto* field = new TStateEdit;
    field->setObjectName(name);
    return field;
}

// Moves between one record field and the control named `name`, when the screen has it.
template <std::size_t N>
void Text(bool store, QWidget* form, const char* name, ShortString<N>& value) {
    if (form->findChild<QLineEdit*>(name)) MoveText(store, form, name, value);
}

void Money(bool store, QWidget* form, const char* name, double& value) {
    auto* field = form->findChild<TDollarEdit*>(name);
    if (!field) return;
    if (store)
        value = field->Value();
    else
        field->SetValue(value);
}

void Date(bool store, QWidget* form, const char* name, ShortString<10>& value) {
    auto* field = form->findChild<TDateEdit*>(name);
    if (!field) return;
    if (store)
        value = S(field->DateText());
    else
        field->SetDateText(Q(value.Str()));
}

void Check(bool store, QWidget* form, const char* name, StoredBool& value) {
    auto* box = form->findChild<QCheckBox*>(name);
    if (!box) return;
    if (store)
        value = box->isChecked();
    else
        box->setChecked(value);
}

void Count(bool store, QWidget* form, const char* name, std::int32_t& value) {
    auto* field = form->findChild<QSpinBox*>(name);
    if (!field) return;
    if (store)
        value = field->value();
    else
        field->setValue(value);
}

// A pick list or drop-down that shows its text; no choice is an empty text.
template <std::size_t N>
void Choice(bool store, QWidget* form, const char* name, ShortString<N>& value) {
    auto* list = form->findChild<QComboBox*>(name);
    if (!list) return;
    if (store) {
        value = S(list->currentText().trimmed());
    } else if (list->isEditable()) {
        list->setEditText(Q(value.Str()));
    } else {
        list->setCurrentIndex(list->findText(Q(value.Str()).trimmed()));
    }
}

void Gender(bool store, QWidget* form, std::uint16_t& value) {
    auto* list = form->findChild<QComboBox*>("Gender");
    if (store) {
        value = list->currentIndex() < 0 ? ' ' : static_cast<std::uint16_t>(
                                                     list->currentText().at(0).unicode());
    } else {
        list->setCurrentIndex(list->findText(QString(QChar(value))));
    }
}

void Frequency(bool store, QWidget* form, std::uint8_t& value) {
    auto* list = form->findChild<QComboBox*>("PayFrequency");
    if (store)
        value = static_cast<std::uint8_t>(list->currentIndex() + 1);
    else
        list->setCurrentIndex(value >= 1 && value <= 4 ? value - 1 : -1);
}

void EmployeeNumber(bool store, QWidget* form, std::int32_t& value) {
    auto* field = form->findChild<QLineEdit*>("EmployeeNum");
    if (store)
        value = ParseInteger(S(field->text()));
    else
        field->setText(value == 0 ? QString() : QString::number(value));
}

// The work state and its StateIndex; the work city in the city list, found as the
// calculation finds it (by name where the city file has moved it).
void WorkPlace(bool store, QWidget* form, EmployeeRec& e) {
    auto* state = form->findChild<TStateEdit*>("StateName");
    auto* city = form->findChild<QComboBox*>("CityName");
    if (!store) {
        state->SetCode(Q(e.StateName.Str()));
        // A city the list no longer holds shows no city, and the employee keeps it.
        EmployeeRec found = e;
        found.CityIndex = WorkCityIndex(e, city->count(), [city](int n) {
            return Utf8ToWin1252(S(city->itemText(n - 1)));
        });
        const bool shown = found.CityIndex >= 1 && found.CityIndex <= city->count();
        city->setCurrentIndex(shown && !LacksWorkCity(found) ? found.CityIndex - 1 : -1);
        return;
    }
    const std::string code = S(state->Code());
    e.StateName = code;
    e.StateIndex = code.empty() ? 0 : StateIndexOf(code) + 1;
    // A city index the list does not hold is kept as it was.
    if (city->currentIndex() >= 0) {
        e.CityName = S(city->currentText());
        e.CityIndex = city->currentIndex() + 1;
    }
}

void Move(bool store, QWidget* form, EmployeeRec& e) {
    Text(store, form, "LastName", e.LastName);
    Text(store, form, "FirstName", e.FirstName);
    Text(store, form, "Suffix", e.Suffix);
    Text(store, form, "Address", e.Address);
    Text(store, form, "City", e.City);
    auto* state = form->findChild<TStateEdit*>("State");
    if (store)
        e.State = S(state->Code());
    else
        state->SetCode(Q(e.State.Str()));
    Text(store, form, "ZipCode", e.ZipCode);
    EmployeeNumber(store, form, e.EmployeeNum);
    Text(store, form, "PhoneNumber", e.PhoneNumber);
    Text(store, form, "SocSecNum", e.SocSecNum);
    Gender(store, form, e.Gender);
    Check(store, form, "UnionEmp", e.UnionEmp);
    Choice(store, form, "Department", e.Department);
    Choice(store, form, "Position", e.Position);
    Check(store, form, "DirDeposit", e.DirDeposit);
    Text(store, form, "BankAcctNum", e.BankAcctNum);
    Text(store, form, "BankRouting", e.BankRouting);
    Text(store, form, "EmployeeID", e.EmployeeID);
    Choice(store, form, "AccountType", e.AccountType);

    Date(store, form, "DateOfBirth", e.DateOfBirth);
    Date(store, form, "DateHired", e.DateHired);
    Date(store, form, "DatePromoted", e.DatePromoted);
    Date(store, form, "DateOfRaise", e.DateOfRaise);
    Date(store, form, "DateReviewed", e.DateReviewed);
    Date(store, form, "DateNextRev", e.DateNextRev);
    Date(store, form, "DateSuspend", e.DateSuspend);
    Date(store, form, "DateSuspEnds", e.DateSuspEnds);
    Date(store, form, "DateResigned", e.DateResigned);
    Check(store, form, "Deceased", e.Deceased);
    Money(store, form, "CurrSalary", e.CurrSalary);
    Money(store, form, "InitSalary", e.InitSalary);
    Money(store, form, "PrevSalary", e.PrevSalary);
    Money(store, form, "AmtOfRaise", e.AmtOfRaise);
    Money(store, form, "EstRaise", e.EstRaise);
    Money(store, form, "ActualRaise", e.ActualRaise);
    Text(store, form, "Comment1", e.Comment1);
    Text(store, form, "Comment2", e.Comment2);

    Frequency(store, form, e.PayFrequency);
    WorkPlace(store, form, e);
    Check(store, form, "Single", e.Single);
    Check(store, form, "Married", e.Married);
    Check(store, form, "HeadOfHousehold", e.HeadOfHousehold);
    Check(store, form, "Salaried", e.Salaried);
    Money(store, form, "RegularRate", e.RegularRate);
    Money(store, form, "OverTimeRate", e.OverTimeRate);
    Text(store, form, "OtherRateDesc", e.OtherRateDesc);
    Money(store, form, "OtherRate", e.OtherRate);
    Money(store, form, "StdRegTime", e.StdRegTime);
    Money(store, form, "StdOverTime", e.StdOverTime);
    Money(store, form, "VactAccrued", e.VactAccrued);
    Money(store, form, "SickAccrued", e.SickAccrued);
    Count(store, form, "FedWithAllow", e.FedWithAllow);
    Money(store, form, "FedAddTax", e.FedAddTax);
    Count(store, form, "StWithAllow", e.StWithAllow);
    Money(store, form, "StAddTax", e.StAddTax);
    Money(store, form, "StStdDeduct", e.StStdDeduct);
    Count(store, form, "CityWithAllow", e.CityWithAllow);
    Money(store, form, "CityAddTax", e.CityAddTax);
    Money(store, form, "CityStdDeduct", e.CityStdDeduct);
    Check(store, form, "FedExempt", e.FedExempt);
    Check(store, form, "FICAExempt", e.FICAExempt);
    Check(store, form, "MedExempt", e.MedExempt);
    Check(store, form, "FUTAExempt", e.FUTAExempt);
    Check(store, form, "StateExempt", e.StateExempt);
    Check(store, form, "UnempExempt", e.UnempExempt);
    Check(store, form, "DisbExempt", e.DisbExempt);
    Check(store, form, "FedWithExempt", e.FedWithExempt);
    Check(store, form, "StWithExempt", e.StWithExempt);
}

}  // namespace

QGroupBox* PersonalSection() {
    Section s("Personal Information", 3);
    s.Add("Last Name", TextField("LastName", 18))
        .Add("First Name", TextField("FirstName", 15))
        .Add("Suffix", TextField("Suffix", 3));
    s.Add("Street Address", TextField("Address", 30))
        .Add("City", TextField("City", 20))
        .Add("State", StateField("State"));
    s.Add("Zip Code", TextField("ZipCode", 10, "[0..9,-]"))
        .Add("Telephone Number", MaskField("PhoneNumber", "999-999-9999"))
        .Add("Social Security Number", Fit(MaskField("SocSecNum", "999-99-9999"), "000-00-0000"));
    s.Add("Employee Number", TextField("EmployeeNum", 5, "[0..9]"))
        .Add("Gender", PickList("Gender", {"F", "M"}))
        .Add(Box("UnionEmp", "Union Employee"));
    s.Add("Department", RememberedField("Department"))
        .Add("Position", RememberedField("Position"))
        .NewRow();
    s.Add(Box("DirDeposit", "Direct Deposit"))
        .Add("Bank Account Number", TextField("BankAcctNum", 17, "[0..9]"))
        .Add("Bank Routing Number", Fit(TextField("BankRouting", 9, "[0..9]"), "000000000"));
    s.Add("Employee Identification", TextField("EmployeeID", 15))
        .Add("Account Type", PickList("AccountType", {"Checking", "Savings"}));
    return s.Box();
}

QGroupBox* HistoricalSection(bool full) {
    Section s("Historical Information", 3);
    s.Add("Date of Birth", DateField("DateOfBirth")).Add("Date Hired", DateField("DateHired"));
    if (full) {
        s.Add("Date of Last Promotion", DateField("DatePromoted"))
            .Add("Date of Last Raise", DateField("DateOfRaise"))
            .Add("Date of Last Review", DateField("DateReviewed"));
    }
    s.Add("Date of Next Review", DateField("DateNextRev"));
    if (full) {
        s.Add("Date Suspension Begins", DateField("DateSuspend"))
            .Add("Date Suspension Ends", DateField("DateSuspEnds"))
            .Add("Date Resigned or Terminated", DateField("DateResigned"))
            .Add(Box("Deceased", "Deceased"));
    }
    s.NewRow();
    s.Add("Current Salary", MoneyField("CurrSalary", 9, 6, false))
        .Add("Initial Salary", MoneyField("InitSalary", 9, 6, false));
    if (full) {
        s.Add("Previous Salary", MoneyField("PrevSalary", 9, 6, false))
            .Add("Amount of Last Raise", MoneyField("AmtOfRaise", 9, 6, false))
            .Add("Estimated Raise", MoneyField("EstRaise", 9, 6, false))
            .Add("Actual Raise", MoneyField("ActualRaise", 9, 6, false));
    }
    s.NewRow();
    for (const char* name : {"Comment1", "Comment2"}) {
        TFilterEdit* comment = TextField(name, 60);
        comment->setMinimumWidth(comment->fontMetrics().averageCharWidth() * 60);
        s.AddWide(name == std::string_view("Comment1") ? "Comments" : "", comment);
    }
    return s.Box();
}

QGroupBox* ProcessingSection(int fedAddTaxDollars) {
    Section s("Processing Information", 3);
    s.Add("Payroll Frequency",
          PickList("PayFrequency", {kFrequencies[0], kFrequencies[1], kFrequencies[2],
                                    kFrequencies[3]}))
        .Add("Work State", StateField("StateName"))
        .Add("Work City", PickList("CityName", {}));
    s.Add(Box("Single", "Single")).Add(Box("Married", "Married"));
    s.Add(Box("HeadOfHousehold", "Head of Household"));
    s.Add("Hourly or Daily Rate", MoneyField("RegularRate", 4, 6, false))
        .Add("Overtime Rate", MoneyField("OverTimeRate", 4, 6, false))
        .Add(Box("Salaried", "Salaried (Daily Rate)"));
    s.Add("Other Rate Description", TextField("OtherRateDesc", 20))
        .Add("Other Rate", MoneyField("OtherRate", 4, 6, false))
        .NewRow();
    s.Add("Standard Regular Hours/Days", MoneyField("StdRegTime", 4, 6, false))
        .Add("Standard Overtime Hours/Days", MoneyField("StdOverTime", 4, 6, false))
        .NewRow();
    s.Add("Vacation Time Accrued", MoneyField("VactAccrued", 4, 6, false))
        .Add("Sick Time Accrued", MoneyField("SickAccrued", 4, 6, false))
        .NewRow();
    s.Add("Federal Allowances", Allowances("FedWithAllow"))
        .Add("Federal Additional Tax", MoneyField("FedAddTax", fedAddTaxDollars, 2, false))
        .NewRow();
    s.Add("State Allowances", Allowances("StWithAllow"))
        .Add("State Additional Tax", MoneyField("StAddTax", 4, 2, false))
        .Add("State Standard Deduction", MoneyField("StStdDeduct", 5, 2, true));
    s.Add("City Allowances", Allowances("CityWithAllow"))
        .Add("City Additional Tax", MoneyField("CityAddTax", 4, 2, false))
        .Add("City Standard Deduction", MoneyField("CityStdDeduct", 5, 2, true));
    s.Add(Box("FedExempt", "Exempt from Federal Income Tax"))
        .Add(Box("FICAExempt", "Exempt from Social Security Tax"))
        .Add(Box("MedExempt", "Exempt from Medicare Tax"));
    s.Add(Box("FUTAExempt", "Exempt from Federal Unemployment Tax"))
        .Add(Box("StateExempt", "Exempt from State Income Tax"))
        .Add(Box("UnempExempt", "Exempt from State Unemployment Tax"));
    s.Add(Box("DisbExempt", "Exempt from State Disability Tax"))
        .Add(Box("FedWithExempt", "Claims Exemption from Federal Withholding"))
        .Add(Box("StWithExempt", "Claims Exemption from State Withholding"));
    return s.Box();
}

void FillPickLists(QWidget* form, const std::vector<std::string>& cities,
                   const RememberedList& departments, const RememberedList& positions) {
    auto* city = form->findChild<QComboBox*>("CityName");
    const int chosen = city->currentIndex();
    city->clear();
    for (const std::string& name : cities) city->addItem(Q(name));
    city->setCurrentIndex(chosen < city->count() ? chosen : -1);
    auto fill = [form](const char* name, const RememberedList& list) {
        auto* field = form->findChild<QComboBox*>(name);
        const QString typed = field->currentText();
        field->clear();
        for (const std::string& entry : list.Sorted()) field->addItem(Q(entry));
        field->setEditText(typed);
    };
    fill("Department", departments);
    fill("Position", positions);
}

void ShowEmployeeFields(QWidget* form, const EmployeeRec& e) {
    EmployeeRec copy = e;
    Move(false, form, copy);
    UpdateDirectDeposit(form);
    // An older Form W-4 has no head of household status.
    form->findChild<QCheckBox*>("HeadOfHousehold")->setEnabled(HasHeadOfHouseholdStatus(e));
}

void StoreEmployeeFields(QWidget* form, EmployeeRec& e) {
    Move(true, form, e);
}

void WireEmployeeFields(QWidget* form) {
    for (const char* name : kMaritalBoxes) {
        auto* box = form->findChild<QCheckBox*>(name);
        QObject::connect(box, &QCheckBox::toggled, form, [form, name](bool on) {
            if (!on) return;
            for (const char* other : kMaritalBoxes)
                if (std::string_view(other) != name)
                    form->findChild<QCheckBox*>(other)->setChecked(false);
        });
    }
    QObject::connect(form->findChild<QCheckBox*>("DirDeposit"), &QCheckBox::toggled, form,
                     [form] { UpdateDirectDeposit(form); });
    auto* rate = form->findChild<TDollarEdit*>("RegularRate");
    auto* overtime = form->findChild<TDollarEdit*>("OverTimeRate");
    QObject::connect(rate, &TDollarEdit::exited, form, [rate, overtime] {
        if (overtime->Value() == 0) overtime->SetValue(1.5 * rate->Value());
    });
}

void UpdateDirectDeposit(QWidget* form) {
    const bool on = form->findChild<QCheckBox*>("DirDeposit")->isChecked();
    for (const char* name : kBankFields) form->findChild<QWidget*>(name)->setEnabled(on);
}

}  // namespace ww
