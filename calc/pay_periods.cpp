#include "calc/pay_periods.h"

namespace ww {

int PeriodsPerYear(std::uint8_t payFrequency) {
    switch (payFrequency) {
        case 1:
            return 52;
        case 2:
            return 26;
        case 3:
            return 24;
        case 4:
            return 12;
        default:
            return 0;
    }
}

}  // namespace ww
