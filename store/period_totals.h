#pragma once

#include <stdexcept>

namespace ww {

// One element of every accumulator: the current pay period, month, quarter or year to date.
enum class PeriodColumn { Cur = 1, Mtd = 2, Qtd = 3, Ytd = 4 };

// The four running totals of one accumulated item.
struct PeriodTotals {
    double Cur;
    double Mtd;
    double Qtd;
    double Ytd;

    double& operator[](PeriodColumn column) {
        switch (column) {
            case PeriodColumn::Cur:
                return Cur;
            case PeriodColumn::Mtd:
                return Mtd;
            case PeriodColumn::Qtd:
                return Qtd;
            case PeriodColumn::Ytd:
                return Ytd;
        }
        throw std::out_of_range("no such period column");
    }
    double operator[](PeriodColumn column) const {
        return (*const_cast<PeriodTotals*>(this))[column];
    }
};

static_assert(sizeof(PeriodTotals) == 32);

}  // namespace ww
