#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::GameConsts {

namespace PartyManagement {
inline constexpr int32_t RESERVES_SLOTS_PER_PAGE = 20;
inline constexpr char SELECT_YOUR_TEAM[] = "Select your team";

// The party slots that 0 to 5 heroes stand in by default, indexed by their number.
inline const std::vector<std::vector<int32_t>> PREFERRED_ASSIGNMENTS_BY_HERO_COUNT = {
    {}, {2}, {1, 3}, {1, 2, 3}, {0, 1, 3, 4}, {0, 1, 2, 3, 4}};
}  // namespace PartyManagement

namespace TrainingGrounds {
inline constexpr char MAX_LEVEL[] = "MAX LEVEL";
inline constexpr char LEVEL_LIMIT[] = "LEVEL LIMIT";

std::string Title(int32_t level);
}  // namespace TrainingGrounds

}  // namespace velmora::GameConsts
