#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ww {

class TRecordSet;

// The buttons of a record navigator, in their order on the bar.
enum TNavigationButtons { nbFirst, nbNext, nbPrior, nbLast, nbList, nbNew, nbDelete };
// The action of each button, in the same order.
enum TButtonAction { baFirst, baNext, baPrior, baLast, baList, baNew, baDelete };
inline constexpr int kNavButtonCount = 7;

// A set of navigator buttons.
class TNavBtns {
public:
    constexpr TNavBtns() = default;
    constexpr TNavBtns(std::initializer_list<TNavigationButtons> buttons) {
        for (TNavigationButtons b : buttons) bits_ |= static_cast<std::uint8_t>(1u << b);
    }
    constexpr bool Has(TNavigationButtons b) const { return (bits_ >> b) & 1u; }
    int Count() const;
    constexpr bool operator==(const TNavBtns&) const = default;

private:
    std::uint8_t bits_ = 0;
};

inline constexpr TNavBtns kAllNavButtons{nbFirst, nbNext, nbPrior, nbLast, nbList, nbNew, nbDelete};
// The bar of the screens that only move between records.
inline constexpr TNavBtns kBrowseNavButtons{nbFirst, nbNext, nbPrior, nbLast, nbList};

// The hints of the seven buttons, in button order.
using NavHints = std::array<std::string_view, kNavButtonCount>;
inline constexpr NavHints kDefaultNavHints = {"First Record", "Next Record",  "Prior Record",
                                              "Last Record",  "List Records", "New Record",
                                              "Delete Record"};
inline constexpr NavHints kEmployeeNavHints = {"First Employee (Alt+F)", "Next Employee (Alt+N)",
                                               "Prior Employee (Alt+P)", "Last Employee (Alt+L)",
                                               "List Employees (Alt+I)", "New Employee (Alt+E)",
                                               "Delete Employee (Alt+D)"};
inline constexpr NavHints kStateNavHints = {
    "First State (Alt+F)", "Next State (Alt+N)", "Prior State (Alt+P)", "Last State (Alt+L)",
    "List States (Alt+I)", kDefaultNavHints[5],  kDefaultNavHints[6]};
inline constexpr NavHints kCityNavHints = {
    "First City (Alt+F)", "Next City (Alt+N)", "Prior City (Alt+P)",         "Last City (Alt+L)",
    kDefaultNavHints[4],  "New City (Alt+E)",  "Delete Current City (Alt+D)"};

// The record navigator apart from its buttons: it moves a record set to the first, next,
// prior or last record, asks for the list, appends or deletes, and says which buttons are
// enabled. The screen stores the record being left in OnBeforeAction (calling Cancel there
// keeps the set where it is) and shows the record reached in OnAfterAction.
class RecordNavigator {
public:
    using Event = std::function<void(RecordNavigator&)>;

    // Width of a button and height of the bar, in pixels.
    static constexpr int kButtonSize = 22;

    RecordNavigator();

    Event OnBeforeAction;
    Event OnAfterAction;
    Event OnBtnListClick;
    // Called whenever the visible or enabled buttons may have changed, for the view.
    std::function<void()> OnStateChanged;

    TRecordSet* RecordSet() const { return recordSet_; }
    // Assigning a set recomputes the enabled buttons.
    void SetRecordSet(TRecordSet* set);
    TNavBtns VisibleButtons() const { return visible_; }
    void SetVisibleButtons(TNavBtns buttons);
    // Off: every button is disabled and clicks do nothing.
    bool AutoPerform() const { return autoPerform_; }
    void SetAutoPerform(bool on);
    const std::array<std::string, kNavButtonCount>& Hints() const { return hints_; }
    void SetHints(const NavHints& hints);
    void SetHint(TNavigationButtons button, std::string_view hint);

    // The action of the button being handled, for the event handlers.
    TButtonAction Action() const { return action_; }

    // Recomputes which buttons are enabled.
    void InitNavigator();
    bool Enabled(TNavigationButtons button) const { return enabled_[button]; }
    // 22 pixels for each visible button.
    int BarWidth() const { return kButtonSize * visible_.Count(); }

    // A click on a button: ignored unless the button is visible and enabled and the set is open.
    void Click(TNavigationButtons button);
    // A key-down passed on by the screen: with Alt alone held, F, N, P, L, I, E and D click
    // First, Next, Prior, Last, List, New and Delete.
    void KeyDownHandler(char32_t key, bool altAlone);
    // From OnBeforeAction: the action being handled stops there.
    void Cancel() { cancel_ = true; }

private:
    void Changed();

    TRecordSet* recordSet_ = nullptr;
    TNavBtns visible_ = kAllNavButtons;
    bool autoPerform_ = true;
    std::array<std::string, kNavButtonCount> hints_;
    std::array<bool, kNavButtonCount> enabled_{};
    TButtonAction action_ = baFirst;
    bool cancel_ = false;
};

}  // namespace ww
