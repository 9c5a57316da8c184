#pragma once

#include <string>
#include <vector>

class QGroupBox;
class QWidget;

namespace ww {

class RememberedList;
struct EmployeeRec;

// The sections that the employee screen and the new-employee dialog share. Every control is
// named after the employee field it shows; the moves below skip the fields a screen lacks.

QGroupBox* PersonalSection();
// The new-employee dialog shows only the dates of birth, hire and next review, the current and
// initial salary and the comments.
QGroupBox* HistoricalSection(bool full);
// `fedAddTaxDollars`: the dollar digits of the additional federal tax.
QGroupBox* ProcessingSection(int fedAddTaxDollars);

// Fills the work-city list and the sorted department and position drop-downs, keeping what
// the two drop-downs hold.
void FillPickLists(QWidget* form, const std::vector<std::string>& cities,
                   const RememberedList& departments, const RememberedList& positions);

void ShowEmployeeFields(QWidget* form, const EmployeeRec& e);
// The controls over `e`; the work state and city give StateIndex and CityIndex as well.
void StoreEmployeeFields(QWidget* form, EmployeeRec& e);

// The editing rules of both screens: the marital status boxes exclude each other, the direct
// deposit box enables the bank fields, and leaving the rate fills a zero overtime rate with
// one and a half times the rate.
void WireEmployeeFields(QWidget* form);
// The bank fields follow the direct deposit box.
void UpdateDirectDeposit(QWidget* form);

}  // namespace ww
