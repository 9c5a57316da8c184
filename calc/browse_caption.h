#pragma once

#include <string>
#include <string_view>

namespace ww {

// A screen over a file that another program instance holds (browse only) shows the file
// without taking edits: its caption carries this note, and leaving a record neither checks nor
// stores it.
inline constexpr std::string_view kBrowseOnlyNote = " (browse only: changes cannot be recorded)";

inline std::string BrowseCaption(std::string_view caption, bool browseOnly) {
    return std::string(caption) + (browseOnly ? std::string(kBrowseOnlyNote) : std::string());
}

}  // namespace ww
