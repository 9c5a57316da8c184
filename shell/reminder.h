#pragma once

#include <optional>
#include <string>

namespace ww {

// After a posting: the reminder to close the month or the quarter when the posted pay date
// (month 1..12, day) may have been the last of its month or quarter; nothing otherwise.
std::optional<std::string> ReminderText(int month, int day);

}  // namespace ww
