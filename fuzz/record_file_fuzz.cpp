// Opens arbitrary bytes as a record file with each of the system's record sizes and walks it
// the way every walk of the system does; records of a typed size are copied into their layout
// and their texts read, so damaged length bytes are exercised.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "common/errors.h"
#include "store/city_rec.h"
#include "store/company_rec.h"
#include "store/employee_rec.h"
#include "store/record_set.h"
#include "store/state_rec.h"

namespace {

std::size_t g_sink = 0;

template <typename... Texts>
void ReadTexts(const Texts&... texts) {
    ((g_sink += texts.Str().size()), ...);
}

template <typename Array>
void ReadTextArray(const Array& texts) {
    for (const auto& text : texts) ReadTexts(text);
}

template <typename Rec>
Rec Load(const ww::TRecordSet& rs) {
    Rec rec;
    std::memcpy(&rec, rs.RecordBuffer(), sizeof rec);
    return rec;
}

void ReadRecord(const ww::TRecordSet& rs) {
    switch (rs.RecSize()) {
        case sizeof(ww::EmployeeRec): {
            const auto e = Load<ww::EmployeeRec>(rs);
            ReadTexts(e.LastName, e.FirstName, e.Suffix, e.FullName, e.Address, e.City, e.State,
                      e.SocSecNum, e.Comment1, e.BankAcctNum, e.FW2Box12Code1);
            ReadTextArray(e.F1095CCovName);
            ReadTextArray(e.F1095CBox17);
            break;
        }
        case sizeof(ww::CompanyRec): {
            const auto c = Load<ww::CompanyRec>(rs);
            ReadTexts(c.Name, c.TradeName, c.Address, c.CityStateZip, c.FederalID, c.FilePassword,
                      c.UserEarnings1, c.FW3Contact);
            ReadTextArray(c.StateID);
            ReadTextArray(c.F1094CMemberName);
            break;
        }
        case sizeof(ww::StateRec):
            ReadTexts(Load<ww::StateRec>(rs).StateCode);
            break;
        case sizeof(ww::CityRec):
            ReadTexts(Load<ww::CityRec>(rs).CityName);
            break;
        default:
            break;
    }
}

// The file the inputs are written to, removed at exit.
struct InputFile {
    std::string path = "/tmp/ww-record-fuzz-XXXXXX";
    InputFile() {
        const int fd = mkstemp(path.data());
        if (fd < 0) std::abort();
        close(fd);
    }
    ~InputFile() { unlink(path.c_str()); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const InputFile input;
    std::ofstream(input.path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    for (int recSize : {32, 736, 760, 920, 12944, 44856}) {
        ww::TRecordSet rs;
        rs.SetRecSize(recSize);
        rs.FileName = input.path;
        rs.FileShareMode = ww::smShareDenyWrite;
        rs.AutoCreate = false;
        rs.OnAfterRead = ReadRecord;
        int count = 0;
        try {
            rs.OpenRecSet();
            if (!rs.Active()) std::abort();
            rs.RootRec();
            count = rs.RecordCount();
            for (int i = 0; i < count; ++i) rs.NextRec();
            rs.PopRec();
        } catch (const ww::ERecordSetException&) {
            // Only a file too short for one record may fail: PopRec reads a record 1 that
            // is not there.
            if (count > 0) std::abort();
        }
        rs.CloseRecSet();
    }
    return 0;
}
