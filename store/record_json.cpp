#include "store/record_json.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "common/dates.h"
#include "common/errors.h"
#include "common/validators.h"
#include "common/win1252.h"

namespace ww {
using nlohmann::json;
using nlohmann::ordered_json;

namespace {

constexpr const char* kTotals[] = {"Cur", "Mtd", "Qtd", "Ytd"};

std::size_t ScalarSize(const FieldInfo& f) {
    switch (f.type) {
        case FieldType::Text: return f.capacity + 1;
        case FieldType::Chars: return f.capacity;
        case FieldType::Int32: return 4;
        case FieldType::UInt16: return 2;
        case FieldType::UInt8:
        case FieldType::Bool: return 1;
        case FieldType::Double: return 8;
        case FieldType::Totals: return 32;
        case FieldType::SchBMonth: return 256;
    }
    return 0;
}

template <typename T>
T Load(const std::uint8_t* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename T>
void Store(std::uint8_t* p, T v) {
    std::memcpy(p, &v, sizeof v);
}

// Amounts that JSON numbers cannot hold (a damaged record) are written as these texts.
ordered_json DoubleToJson(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return v;
}

ordered_json ScalarToJson(const FieldInfo& f, const std::uint8_t* p) {
    switch (f.type) {
        case FieldType::Text: {
            const std::size_t len = std::min<std::size_t>(p[0], f.capacity);
            return Win1252ToUtf8(std::string_view(reinterpret_cast<const char*>(p + 1), len));
        }
        case FieldType::Chars:
            return std::string(reinterpret_cast<const char*>(p),
                               strnlen(reinterpret_cast<const char*>(p), f.capacity));
        case FieldType::Int32: return Load<std::int32_t>(p);
        case FieldType::UInt16: return Load<std::uint16_t>(p);
        case FieldType::UInt8: return p[0];
        case FieldType::Bool: return p[0] != 0;
        case FieldType::Double: return DoubleToJson(Load<double>(p));
        case FieldType::Totals: {
            ordered_json t;
            for (int i = 0; i < 4; ++i) t[kTotals[i]] = DoubleToJson(Load<double>(p + 8 * i));
            return t;
        }
        case FieldType::SchBMonth: {
            ordered_json days = ordered_json::array();
            for (int d = 0; d < 31; ++d) days.push_back(DoubleToJson(Load<double>(p + 8 * d)));
            return ordered_json{{"Daily", days}, {"MonthTotal", DoubleToJson(Load<double>(p + 248))}};
        }
    }
    return nullptr;
}

[[noreturn]] void Bad(const std::string& where, const std::string& what) {
    throw WwError(where + ": " + what);
}

double JsonToDouble(const json& v, const std::string& where) {
    if (v.is_number()) return v.get<double>();
    if (v == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (v == "Infinity") return std::numeric_limits<double>::infinity();
    if (v == "-Infinity") return -std::numeric_limits<double>::infinity();
    Bad(where, "a number is expected");
}

template <typename T>
T JsonToInteger(const json& v, const std::string& where) {
    if (!v.is_number_integer()) Bad(where, "a whole number is expected");
    const auto n = v.get<std::int64_t>();
    if (n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max())
        Bad(where, "the number " + std::to_string(n) + " is out of range");
    return static_cast<T>(n);
}

// Stored dates are "mm/dd/yyyy", blank, or the empty date mask.
bool IsDateField(const FieldInfo& f) {
    return f.type == FieldType::Text && f.capacity == 10 && std::strstr(f.name, "Date");
}

void ScalarFromJson(const FieldInfo& f, const json& v, std::uint8_t* p, const std::string& where) {
    switch (f.type) {
        case FieldType::Text: {
            if (!v.is_string()) Bad(where, "a text is expected");
            const std::string bytes = Utf8ToWin1252(v.get<std::string>());
            if (bytes.size() > static_cast<std::size_t>(f.capacity))
                Bad(where, "the text is longer than " + std::to_string(f.capacity) + " characters");
            if (IsDateField(f) && !IsBlank(bytes) && bytes != kEmptyDateMask && !IsValidDate(bytes))
                Bad(where, "\"" + v.get<std::string>() + "\" is not a date (mm/dd/yyyy)");
            p[0] = static_cast<std::uint8_t>(bytes.size());
            std::memcpy(p + 1, bytes.data(), bytes.size());
            return;
        }
        case FieldType::Chars: {
            if (!v.is_string()) Bad(where, "a text is expected");
            const std::string s = v.get<std::string>();
            if (s.size() > static_cast<std::size_t>(f.capacity) || s.find('\0') != std::string::npos)
                Bad(where, "the text is longer than " + std::to_string(f.capacity) + " characters");
            std::memcpy(p, s.data(), s.size());
            return;
        }
        case FieldType::Int32: return Store(p, JsonToInteger<std::int32_t>(v, where));
        case FieldType::UInt16: return Store(p, JsonToInteger<std::uint16_t>(v, where));
        case FieldType::UInt8: return Store(p, JsonToInteger<std::uint8_t>(v, where));
        case FieldType::Bool:
            if (!v.is_boolean()) Bad(where, "true or false is expected");
            p[0] = v.get<bool>() ? 1 : 0;
            return;
        case FieldType::Double: return Store(p, JsonToDouble(v, where));
        case FieldType::Totals:
            if (!v.is_object()) Bad(where, "an object with Cur, Mtd, Qtd and Ytd is expected");
            for (const auto& [key, value] : v.items()) {
                int i = 0;
                while (i < 4 && key != kTotals[i]) ++i;
                if (i == 4) Bad(where, "unknown element \"" + key + "\"");
                Store(p + 8 * i, JsonToDouble(value, where + "." + key));
            }
            return;
        case FieldType::SchBMonth:
            if (!v.is_object()) Bad(where, "an object with Daily and MonthTotal is expected");
            for (const auto& [key, value] : v.items()) {
                if (key == "MonthTotal") {
                    Store(p + 248, JsonToDouble(value, where + ".MonthTotal"));
                } else if (key == "Daily") {
                    if (!value.is_array() || value.size() != 31)
                        Bad(where + ".Daily", "an array of 31 amounts is expected");
                    for (int d = 0; d < 31; ++d)
                        Store(p + 8 * d, JsonToDouble(value[d], where + ".Daily"));
                } else {
                    Bad(where, "unknown element \"" + key + "\"");
                }
            }
            return;
    }
}

// One element of an array field: a value, or a whole inner array.
ordered_json ElementToJson(const FieldInfo& f, const std::uint8_t* p) {
    if (f.innerCount == 0) return ScalarToJson(f, p);
    ordered_json inner = ordered_json::array();
    for (int i = 0; i < f.innerCount; ++i) inner.push_back(ScalarToJson(f, p + i * ScalarSize(f)));
    return inner;
}

void ElementFromJson(const FieldInfo& f, const json& v, std::uint8_t* p, const std::string& where) {
    if (f.innerCount == 0) return ScalarFromJson(f, v, p, where);
    if (!v.is_array() || v.size() != static_cast<std::size_t>(f.innerCount))
        Bad(where, "an array of " + std::to_string(f.innerCount) + " values is expected");
    for (int i = 0; i < f.innerCount; ++i) ScalarFromJson(f, v[i], p + i * ScalarSize(f), where);
}

std::size_t ElementSize(const FieldInfo& f) {
    return ScalarSize(f) * (f.innerCount == 0 ? 1 : f.innerCount);
}

}  // namespace

ordered_json RecordToJson(const void* record, std::span<const FieldInfo> fields) {
    const auto* base = static_cast<const std::uint8_t*>(record);
    ordered_json out = ordered_json::object();
    for (const FieldInfo& f : fields) {
        const std::uint8_t* p = base + f.offset;
        if (!f.array) {
            out[f.name] = ScalarToJson(f, p);
            continue;
        }
        ordered_json items = ordered_json::array();
        for (int i = 0; i < f.count; ++i) items.push_back(ElementToJson(f, p + i * ElementSize(f)));
        out[f.name] = std::move(items);
    }
    return out;
}

void RecordFromJson(const json& object, void* record, std::span<const FieldInfo> fields,
                    const std::string& where) {
    if (!object.is_object()) Bad(where, "an object of fields is expected");
    auto* base = static_cast<std::uint8_t*>(record);
    for (const auto& [name, value] : object.items()) {
        const FieldInfo* f = nullptr;
        for (const FieldInfo& candidate : fields)
            if (name == candidate.name) f = &candidate;
        const std::string at = where + "." + name;
        if (!f) Bad(where, "unknown field \"" + name + "\"");
        std::uint8_t* p = base + f->offset;
        std::memset(p, 0, ElementSize(*f) * f->count);
        if (!f->array) {
            ScalarFromJson(*f, value, p, at);
            continue;
        }
        if (!value.is_array() || value.size() != static_cast<std::size_t>(f->count))
            Bad(at, "an array of " + std::to_string(f->count) + " elements (from index " +
                        std::to_string(f->first) + ") is expected");
        for (int i = 0; i < f->count; ++i)
            ElementFromJson(*f, value[i], p + i * ElementSize(*f),
                            at + "[" + std::to_string(f->first + i) + "]");
    }
}

}  // namespace ww
