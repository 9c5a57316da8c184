#include "common/number_text.h"

#include <cstdio>

namespace ww {

std::string ShortestText(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", x == 0 ? 0.0 : x);
    return buf;
}

}  // namespace ww
