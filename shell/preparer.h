#pragma once

#include "common/field_error.h"
#include "store/preparer_rec.h"

namespace ww {

class SettingsStore;

// The paid preparer, kept under the key "Preparer".
void LoadPreparer(const SettingsStore& settings, PreparerRec& preparer);
void SavePreparer(SettingsStore& settings, const PreparerRec& preparer);

// The preparer dialog's checks on OK, in order; the field names are the record's.
FieldCheck CheckPreparer(const PreparerRec& entered);

}  // namespace ww
