#include "calc/limit_to_maximum.h"

#include "common/rounding.h"

namespace ww {

double LimitToMaximum(double maximum, double ytd, double amount) {
    const double sum = amount + ytd;
    const double excess = sum > maximum ? sum - maximum : 0;
    return excess < amount ? RoundCents(amount - excess) : 0;
}

}  // namespace ww
