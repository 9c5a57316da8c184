#pragma once

namespace ww {

// The part of `amount` that keeps the year within `maximum`, given what the year already holds
// (`ytd`). Once the year has reached the maximum the result is 0; an amount that is not
// positive gives 0 as well. The result is in whole cents, as every amount paid or deducted is.
double LimitToMaximum(double maximum, double ytd, double amount);

}  // namespace ww
