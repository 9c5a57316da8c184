#pragma once

#include <QLineEdit>

#include "common/valid_chars.h"

namespace ww {

enum class TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

// A single-line text field that accepts only the characters of its list (ValidChars, "[]" for
// all), converts letters to its case and may not be left blank when required. Ctrl+L puts the
// text in lower case with capital initials, Ctrl+U in upper case.
class TFilterEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TFilterEdit(QWidget* parent = nullptr);

    QString ValidChars() const;
    void SetValidChars(const QString& list);
    bool BeepOnInvalid = false;
    bool RequiredField = false;
    TEditCharCase CharCase = TEditCharCase::ecNormal;

    // Trims the text and, unless it is blank, capitalises its first character and every
    // character that follows a blank.
    void CapitalizeFirst();

    QSize sizeHint() const override { return {121, 21}; }

signals:
    // The field was entered or left (for another control of its window).
    void entered();
    void exited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    char32_t Converted(char32_t ch) const;

    CharFilter filter_;
    bool entered_ = false;
};

}  // namespace ww
