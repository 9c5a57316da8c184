#pragma once

#include <nlohmann/json.hpp>
#include <span>
#include <string>

#include "store/record_fields.h"

namespace ww {

// Records as JSON objects keyed by field name: texts in UTF-8, amounts as numbers that read back
// as the same doubles, accumulators as {"Cur", "Mtd", "Qtd", "Ytd"}, arrays as JSON arrays from
// the field's first index. Padding is not written.
nlohmann::ordered_json RecordToJson(const void* record, std::span<const FieldInfo> fields);

// Fills a cleared record from such an object; fields not named stay zero. Throws WwError naming
// `where` and the field for an unknown field, a wrong type, a text longer than its field, a
// number out of range, an array of the wrong length or a date that is not a date.
void RecordFromJson(const nlohmann::json& object, void* record, std::span<const FieldInfo> fields,
                    const std::string& where);

}  // namespace ww
