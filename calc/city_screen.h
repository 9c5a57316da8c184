#pragma once

#include <functional>

namespace ww {

class RecordNavigator;
class TFrmDataModule;

// The city tables screen apart from its controls. It edits the working city record; leaving a
// record (any action but Delete, and closing) runs the city table check and saves it.
class CityScreen {
public:
    explicit CityScreen(TFrmDataModule& dm) : dm_(dm) {}

    // Reads the current city record.
    void Show();
    // The city file is held by another program instance: shown, never written.
    bool BrowseOnly() const;
    // Record 1, the city "NONE", and every record of a browse-only file are shown with every
    // field disabled.
    bool FieldsEnabled() const;
    // A flat credit and a per-allowance credit exclude each other: one is read-only while its
    // partner of the same column is above 0.
    static bool CreditReadOnly(double partner) { return partner > 0; }
    // The city table check: on failure its message and false, else the record is saved.
    // Browse only: true, nothing checked or saved.
    bool Leave();
    // `store` before each action but Delete, `show` after each; `focusName` after New.
    void Attach(RecordNavigator& nav, std::function<void()> store, std::function<void()> show,
                std::function<void()> focusName);

private:
    TFrmDataModule& dm_;
};

}  // namespace ww
