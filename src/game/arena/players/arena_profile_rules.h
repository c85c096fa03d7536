#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora::ArenaProfileRules {

// After the first change, which is free, a new online name costs this many diamonds.
inline constexpr int32_t NAME_CHANGE_DIAMONDS = 10;
inline constexpr char NAME_CHANGE_USAGE[] = "NameChange";
inline constexpr char NAME_REFUSED_TEXT[] = "Could not change name at this time";

// "system", in any case and with any spaces around it, belongs to the game; a name of nothing but spaces is no name.
bool IsRefusedName(std::string_view name);
// How long ago the game was last saved, as the profile tells it.
std::string LastSaveText(int32_t secondsSinceLastSave);
// The advisor's question before a change; only the first change, which is free, warns of the price of the next.
std::string NameChangeQuestion(const std::string& name, bool isFirstChange);

}  // namespace velmora::ArenaProfileRules
