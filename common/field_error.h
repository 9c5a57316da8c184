#pragma once

#include <optional>
#include <string>

namespace ww {

// The first failing check of a screen: the field to focus and the message to show.
struct FieldError {
    std::string field;
    std::string message;
};

using FieldCheck = std::optional<FieldError>;

}  // namespace ww
