#include "calc/work_city.h"

#include <algorithm>
#include <cctype>

namespace ww {
namespace {

std::string Key(std::string_view name) {
    const auto first = name.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    name = name.substr(first, name.find_last_not_of(' ') - first + 1);
    std::string key(name);
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return key;
}

}  // namespace

int WorkCityIndex(const EmployeeRec& e, int count,
                  const std::function<std::string(int)>& cityName) {
    const std::string wanted = Key(e.CityName.Bytes());
    if (wanted.empty()) return e.CityIndex;
    if (e.CityIndex >= 1 && e.CityIndex <= count && Key(cityName(e.CityIndex)) == wanted)
        return e.CityIndex;
    for (int n = 1; n <= count; ++n)
        if (Key(cityName(n)) == wanted) return n;
    return 1;
}

bool LacksWorkCity(const EmployeeRec& e) {
    const std::string name = Key(e.CityName.Bytes());
    return e.CityIndex == 1 && !name.empty() && name != "NONE";
}

}  // namespace ww
