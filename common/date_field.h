#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ww {

// The rules of a date field: its text is "mm/dd/yyyy" behind a mask, empty as "  /  /    ".

// The shortcut keys: '+' and '-' a day later or earlier, T today, Y the first of January,
// R the last of December, M the first of the month, H its last day, W the Sunday that begins
// the week, K the Saturday that ends it (each moving on by one unit when the date already is
// there). Letters count in either case; an empty field first takes `today`. Gives the new
// text, or nothing when the key does not act (the text is not a valid date, or the key is not
// a shortcut) and goes to the mask like any character.
std::optional<std::string> DateShortcut(std::string_view text, char32_t key,
                                        std::string_view today);

// The text of the error for a date that is not valid.
std::string InvalidDateMessage(std::string_view text);
// A complete text (10 characters after trimming) that is not a valid date: shown while typing.
bool IsCompleteInvalidDate(std::string_view text);
// A field may be left empty or with a valid date.
bool MayLeaveDateField(std::string_view text);

}  // namespace ww
