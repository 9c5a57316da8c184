#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ww {

class SettingsStore;

// The ten most recently closed clients, index 0 newest; each entry a full path or empty.
class RecentFiles {
public:
    static constexpr int kCount = 10;

    // Moves `path` to the front; an equal entry (case ignored) among the first nine goes away.
    void AddRecentFile(std::string_view path);
    const std::string& Entry(int i) const { return entries_.at(i); }

    // Kept under the key "RecentFiles" with the values "0" to "9"; a missing key reads as ten
    // empty entries.
    void Load(const SettingsStore& settings);
    void Save(SettingsStore& settings) const;

private:
    std::array<std::string, kCount> entries_;
};

}  // namespace ww
