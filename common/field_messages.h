#pragma once

#include <string_view>

namespace ww {

// Texts shared by the data-entry fields.
inline constexpr std::string_view kFieldRequiredText = "This field is required!";
// Shown when a field that refuses to be left cannot take the focus back.
inline constexpr std::string_view kFocusFailedText =
    "A non fatal error has occured in the program.~Click on OK to continue.";
inline constexpr std::string_view kTextFocusFailedText =
    "A non-fatal error has occured in the~program. Click on Ok to continue.";

}  // namespace ww
