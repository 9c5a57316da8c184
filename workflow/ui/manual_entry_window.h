#pragma once

#include <QDialog>
#include <map>
#include <string_view>
#include <vector>

#include "workflow/manual_entry.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace ww {

class TDollarEdit;
class TFilterEdit;
class TFrmDataModule;
class TRSNavigator;

// "Hours and Minutes Payroll Clock": hours and minutes, both 0 and the focus on Hours.
class PayClockDialog : public QDialog {
    Q_OBJECT

public:
    explicit PayClockDialog(QWidget* parent = nullptr);

    double Hours() const;

private:
    TFilterEdit* hours_;
    TFilterEdit* minutes_;
};

// "Employee Manual Entry": a thin view over ManualEntry. Every command first writes the
// fields into the working employee and shows the record again afterwards.
class ManualEntryWindow : public QDialog {
    Q_OBJECT

public:
    // `scalingPct`: the window scaling setting, which the screens it opens follow too.
    ManualEntryWindow(TFrmDataModule& dm, const QString& helpFolder, int scalingPct = 100,
                      QWidget* parent = nullptr);

    // The Manual Entry command: refuses a browse-only client (throws) and, when there is an
    // eligible employee, shows the window.
    static void Run(TFrmDataModule& dm, const QString& helpFolder, int scalingPct,
                    QWidget* parent);

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        const EntryRow* row;
        QLabel* label;
        QToolButton* clock;  // time rows only
    };

    void BuildFields(QWidget* columns[3]);
    TDollarEdit* AddField(const EntryField& field);
    void Fill();
    void Store();
    void BeginCheckEditing();
    void EndCheckEditing();
    void ShowFocus(QWidget* old, QWidget* now);
    void OpenPayClock(const EntryField& field);
    // Stores the fields, runs `command` on the model and shows the record again.
    template <typename F>
    void Command(F command);

    TFrmDataModule& dm_;
    ManualEntry model_;
    std::vector<Row> rows_;
    std::map<std::string_view, TDollarEdit*> fields_;
    std::map<QWidget*, QLabel*> labelOf_;
    QLineEdit* checkNumber_;
    bool editingCheck_ = false;
    TRSNavigator* navigator_;
    bool closing_ = false;
};

}  // namespace ww
