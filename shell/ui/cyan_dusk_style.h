#pragma once

#include <QString>

namespace ww {

// The program's visual style: dark cyan frames and bars around light entry fields.
QString CyanDuskStyleSheet();

}  // namespace ww
