#pragma once

#include <QLineEdit>
#include <QString>
#include <initializer_list>
#include <string>

#include "common/short_string.h"

class QWidget;

namespace ww {

class TDollarEdit;
class TFilterEdit;

// Builders of the setup screens' controls; each control is named after the record field it
// shows, so that a failed check can find it.
QString Q(const std::string& text);
std::string S(const QString& text);
TFilterEdit* TextField(const char* name, int maxLength, const char* validChars = "[]");
// A masked field ("999-999-9999"); its text is empty while nothing is typed.
QLineEdit* MaskField(const char* name, const char* mask);
// A masked field's text; empty while it holds no digit.
std::string MaskText(const QLineEdit* field);
TDollarEdit* MoneyField(const char* name, int dollarDigits, int centDigits, bool minusKey);
// The longest text a money field shows: its largest amount, negative when it takes the minus.
QString WidestAmount(const TDollarEdit* field);
// Moves a text between the record field and the line edit named `name` in `form`: into the
// record when `store`, else onto the screen. Texts longer than the field are cut.
template <std::size_t N>
void MoveText(bool store, QWidget* form, const char* name, ShortString<N>& value) {
    auto* edit = form->findChild<QLineEdit*>(name);
    if (!store)
        edit->setText(Q(value.Str()));
    else
        value = edit->inputMask().isEmpty() ? S(edit->text()) : MaskText(edit);
}

// Puts the focus on the control named `field` in `form` (and shows it in its scroll area).
void FocusField(QWidget* form, const std::string& field);

// A screen over a browse-only file: its entry fields read-only, its pick lists, check boxes
// and spin boxes disabled, and the buttons named in `changing` (those that change the record)
// disabled. Moving, printing, help and closing stay.
void ShowReadOnly(QWidget* form, std::initializer_list<const char*> changing = {});

// The window scaling setting: a screen built at full size shrinks to `percent` (85 to 99) of
// it, its fonts and its fields alike, and its window with them; 100 and above change nothing.
void ScaleScreen(QWidget* form, int percent);

}  // namespace ww
