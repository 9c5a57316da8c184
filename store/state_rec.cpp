#include "store/state_rec.h"

#include <stdexcept>
#include <string>

#include "store/states.h"

namespace ww {

void FirstStateDefaults(StateRec& state) {
    state = StateRec{};
    KeepFirstStateIdentity(state);
    state.UnempMaxWage = 34100;
    state.DisbMaxWage = 31300;
}

bool KeepFirstStateIdentity(StateRec& state) {
    if (state.StateCode.Bytes() == "AK" && state.StateIndex == 0) return false;
    state.StateCode.SetBytes("AK");
    state.StateIndex = 0;
    return true;
}

void NewStateDefaults(StateRec& state, int stateIndex) {
    if (stateIndex < 1 || stateIndex > kStateCount)
        throw std::out_of_range("no state index " + std::to_string(stateIndex));
    state = StateRec{};
    state.StateCode.SetBytes(kStateCodes[stateIndex - 1]);
    state.StateIndex = stateIndex;
}

}  // namespace ww
