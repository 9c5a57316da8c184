// Writes the shipped federal table file from its readable description:
//   make_federal_tables federal_2020.json OUTPUT_FOLDER
// The maximum yearly social security and FUTA taxes are computed as the federal tables screen
// computes them: the wage base times the rate, rounded to cents.

#include <filesystem>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "common/rounding.h"
#include "store/federal_rec.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using Column = ww::OneBased<double, 7>;

void FillTable(const json& table, Column& over, Column& notOver, Column& amount, Column& rate) {
    const json& rows = table.at("brackets");
    if (rows.size() != 7) throw std::runtime_error("a withholding table needs 7 brackets");
    for (int k = 1; k <= 7; ++k) {
        const json& row = rows.at(k - 1);
        over(k) = row.at(0).get<double>();
        notOver(k) = row.at(1).get<double>();
        amount(k) = row.at(2).get<double>();
        rate(k) = row.at(3).get<double>();
    }
}

ww::FederalRec FederalFrom(const json& j) {
    ww::FederalRec f{};
    FillTable(j.at("single"), f.SWagesOver, f.SWagesNotOver, f.STaxAmount, f.STaxRate);
    FillTable(j.at("married"), f.MWagesOver, f.MWagesNotOver, f.MTaxAmount, f.MTaxRate);
    FillTable(j.at("headOfHousehold"), f.HOHWagesOver, f.HOHWagesNotOver, f.HOHTaxAmount,
              f.HOHTaxRate);
    f.ExemptionVal = j.at("ExemptionVal").get<double>();
    f.FICARate = j.at("FICARate").get<double>();
    f.MaxFICAWages = j.at("MaxFICAWages").get<double>();
    f.MaxFICATax = ww::RoundCents(f.MaxFICAWages * f.FICARate / 100);
    f.MedicareRate = j.at("MedicareRate").get<double>();
    f.MaxMedicareWages = j.at("MaxMedicareWages").get<double>();
    f.FUTARate = j.at("FUTARate").get<double>();
    f.MaxFUTAWages = j.at("MaxFUTAWages").get<double>();
    f.MaxFUTATax = ww::RoundCents(f.MaxFUTAWages * f.FUTARate / 100);
    f.MedSurcharge = j.at("MedSurcharge").get<double>();
    f.MedExclWages = j.at("MedExclWages").get<double>();
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_federal_tables DESCRIPTION.json OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        const ww::FederalRec federal = FederalFrom(json::parse(in));
        const fs::path out = argv[2];
        fs::create_directories(out);
        fs::remove(out / ww::kFederalFileName);
        ww::FederalRec cleared{};
        ww::LoadFederalTables(out, cleared);  // creates the file as one cleared record
        ww::SaveFederalTables(out, federal);
    } catch (const std::exception& e) {
        std::cerr << "make_federal_tables: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
