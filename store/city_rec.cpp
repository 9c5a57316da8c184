#include "store/city_rec.h"

namespace ww {

void FirstCityDefaults(CityRec& city) {
    city = CityRec{};
    city.CityName.SetBytes("NONE");
}

}  // namespace ww
