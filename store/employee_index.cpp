#include "store/employee_index.h"

#include <algorithm>
#include <string_view>

#include "common/win1252.h"
#include "store/data_module.h"
#include "store/employee_rec.h"

namespace ww {
namespace {

// Without leading and trailing blanks and control characters.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

// The name with its letters in lower case, for comparing: ASCII, and the Latin-1 capitals
// U+00C0 to U+00DE (but the multiplication sign) in their two-byte UTF-8 form.
std::string Folded(const std::string& name) {
    std::string out = name;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            const auto next = static_cast<unsigned char>(out[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97)
                out[i + 1] = static_cast<char>(next + 32);
            ++i;
        }
    }
    return out;
}

}  // namespace

std::string EmployeeIndexText(const EmployeeRec& employee, bool tabbed) {
    std::string text(Trimmed(std::string(employee.LastName.Bytes()) + " " +
                             std::string(employee.Suffix.Bytes())));
    text += tabbed ? "\t" : ", ";
    text += Trimmed(employee.FirstName.Bytes());
    if (text.size() > kIndexNameLength) text.resize(kIndexNameLength);
    return Win1252ToUtf8(text);
}

void SortEmployeeIndex(std::vector<RecIndexData>& index) {
    struct Keyed {
        std::string key;
        RecIndexData entry;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(index.size());
    for (RecIndexData& e : index) keyed.push_back({Folded(e.Name), std::move(e)});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.key != b.key ? a.key < b.key : a.entry.Index < b.entry.Index;
    });
    for (std::size_t i = 0; i < index.size(); ++i) index[i] = std::move(keyed[i].entry);
}

void BuildEmployeeIndex(TFrmDataModule& dm) {
    if (!dm.EmployeeIndexStale) return;
    TRecordSet& set = dm.RSEmployee;
    const int count = set.RecordCount();
    dm.EmployeeIndex.assign(count, RecIndexData{});
    if (count <= 1) return;

    set.RootRec();
    for (int i = 0; i < count; ++i) {
        set.NextRec();
        dm.EmployeeIndex[i] = {EmployeeIndexText(dm.Employee, dm.EmployeeIndexTabbed), i};
    }
    set.PopRec();
    SortEmployeeIndex(dm.EmployeeIndex);
    dm.EmployeeIndexStale = false;
}

}  // namespace ww
