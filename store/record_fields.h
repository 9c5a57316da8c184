#pragma once

#include <cstddef>
#include <span>

namespace ww {

// The stored fields of each record type, by name, for the JSON form of records. Padding and
// reserved bytes are not fields.
enum class FieldType { Text, Chars, Int32, UInt16, UInt8, Double, Bool, Totals, SchBMonth };

struct FieldInfo {
    const char* name;
    std::size_t offset;
    FieldType type;
    int capacity;  // characters of a Text or Chars field
    int first;     // index of an array's first element
    int count;     // elements; 1 for a single value
    bool array;
    int innerFirst;  // an array of arrays: each element is an array of innerCount values
    int innerCount;  // 0 for a plain array
};

std::span<const FieldInfo> CompanyFields();
std::span<const FieldInfo> EmployeeFields();
std::span<const FieldInfo> StateFields();
std::span<const FieldInfo> CityFields();
std::span<const FieldInfo> FederalFields();

}  // namespace ww
