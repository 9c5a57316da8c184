#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace ww {

class SettingsStore;
struct PrinterSetup;

// "Printer Setup": the printer, paper, paper source, orientation, collation, two-sided printing
// and copies used by every printout, saved in the settings.
class PrinterSetupDialog : public QDialog {
    Q_OBJECT
public:
    PrinterSetupDialog(SettingsStore& settings, QWidget* parent = nullptr);
    void accept() override;

private:
    void LoadLists(bool keepSelection);
    PrinterSetup Chosen() const;

    SettingsStore& settings_;
    QComboBox* printer_;
    QListWidget* paper_;
    QListWidget* bin_;
    QRadioButton* portrait_;
    QRadioButton* landscape_;
    QCheckBox* collate_;
    QComboBox* duplex_;
    QLineEdit* copies_;
};

}  // namespace ww
