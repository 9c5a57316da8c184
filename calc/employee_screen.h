#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/remembered_list.h"
#include "common/field_error.h"
#include "store/employee_list.h"
#include "store/employee_rec.h"

namespace ww {

class RecordNavigator;
class TFrmDataModule;

// The employee maintenance screen apart from its controls. The view builds the edited record
// (the working employee with the controls stored over it); leaving a record checks it and, when
// it passes, makes it the working record with its derived fields and to-date totals and saves
// it.
class EmployeeScreen {
public:
    explicit EmployeeScreen(TFrmDataModule& dm) : dm_(dm) {}

    // Reads the work cities, the client's department and position lists and the current
    // employee.
    void Open();
    // After an employee was read: its social security number as shown, for the duplicate test.
    void Shown();
    // The record as the screen shows it, right after showing: leaving it unchanged is how an
    // untouched record is told.
    void ShownOnScreen(const EmployeeRec& asShown);
    // The employee file is held by another program instance: shown, never written.
    bool BrowseOnly() const;
    // The sample client, or a pay period is active: no New or Delete, and the suspension,
    // termination, deceased and frequency fields are disabled.
    bool Limited() const;

    // The employee check (the duplicate test only when the number was changed since shown);
    // when it passes the record is stored and saved and its names are remembered. The blank
    // only employee of a new client, left untouched, is left as it is, unchecked; so is every
    // record of a browse-only file.
    FieldCheck Leave(const EmployeeRec& edited);
    // "&Calculate": the edited record becomes the working record (a blank for a missing gender)
    // and its month-, quarter- and year-to-date totals are recomputed; nothing is saved.
    void Calculate(const EmployeeRec& edited);
    // Closing: Leave, then the two lists are written beside the client.
    FieldCheck Close(const EmployeeRec& edited);

    // Moves the navigator over the employees: before every action but Delete the record is
    // left (a failure is shown, handed to `failed` and stops the action); `show` after it.
    void Attach(RecordNavigator& nav, std::function<EmployeeRec()> readScreen,
                std::function<void(const FieldError&)> failed, std::function<void()> show,
                EmployeeChooser chooseEmployee);

    std::vector<std::string> WorkCities;
    RememberedList Departments;
    RememberedList Positions;

private:
    TFrmDataModule& dm_;
    bool UntouchedBlank(const EmployeeRec& edited) const;

    std::string shownSSN_;
    std::optional<EmployeeRec> shownOnScreen_;
};

// The names of the city table's records in record order (position + 1 is the CityIndex). The
// city file stays on its record and the working city record is kept.
std::vector<std::string> WorkCityNames(TFrmDataModule& dm);

}  // namespace ww
