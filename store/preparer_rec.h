#pragma once

#include <type_traits>

#include "common/short_string.h"
#include "store/stored_bool.h"

namespace ww {

// The paid preparer shown on the federal returns. Kept in the settings store, never in a file,
// so only the field widths matter.
struct PreparerRec {
    ShortString<45> PrepName;
    ShortString<45> FirmName;
    ShortString<30> Address;
    ShortString<20> City;
    ShortString<2> State;
    ShortString<10> ZipCode;
    ShortString<12> PhoneNum;
    StoredBool SelfEmp;
    ShortString<10> PrepEIN;  // the firm's EIN
    ShortString<9> PTIN;      // "P" and eight digits
    StoredBool PrintDate;
    StoredBool SignForm;
};

static_assert(std::is_trivially_copyable_v<PreparerRec>);
static_assert(sizeof(PreparerRec) == 195);

}  // namespace ww
