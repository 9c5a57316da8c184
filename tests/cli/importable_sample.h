#pragma once

#include <filesystem>
#include <string>

#include "shell/program_home.h"
#include "store/data_module.h"

namespace ww::test {

// A copy of the sample client under `name` that passes the screens' checks, as an import
// demands: the sample's employees have no telephone numbers, which the employee screen requires.
inline void CopyImportableSample(const ProgramFolders& folders, const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path p20 = folders.data / (name + ".P20");
    for (const char* ext : {".P20", ".C20"})
        fs::copy_file(fs::path(WW_SAMPLE_DIR) / (std::string("KLX PAYROLL") + ext),
                      fs::path(p20).replace_extension(ext));
    TFrmDataModule dm(folders);
    if (!dm.OpenClient(p20.string())) return;
    dm.RSEmployee.RootRec();
    for (int n = 1, count = dm.RSEmployee.RecordCount(); n <= count; ++n) {
        dm.RSEmployee.NextRec();
        dm.Employee.PhoneNumber = "609-555-01" + std::to_string(10 + n);
        dm.RSEmployee.PostRec();
    }
    dm.RSEmployee.PopRec();
    dm.CloseClient();
}

}  // namespace ww::test
