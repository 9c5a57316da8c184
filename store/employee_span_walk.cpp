#include "store/employee_span_walk.h"

#include <memory>

namespace ww {

void ForEachEmployeeSpan(TRecordSet& employees, std::size_t first, std::size_t end,
                         const std::function<void(const EmployeeRec&)>& visit) {
    if (!employees.Active()) return;
    const int count = employees.RecordCount();
    const auto scratch = std::make_unique<EmployeeRec>();
    auto* bytes = reinterpret_cast<unsigned char*>(scratch.get());
    employees.RootRec();
    for (int n = 1; n <= count; ++n) {
        employees.ReadPart(n, first, bytes + first, end - first);
        visit(*scratch);
    }
    employees.PopRec();
}

}  // namespace ww
