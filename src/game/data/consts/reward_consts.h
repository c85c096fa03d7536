#pragma once

#include <cstdint>
#include <string>

#include "game/data/enums/tavern_type.h"

namespace velmora {
struct PlayerReward;
enum class OverworldObject : int32_t;
}  // namespace velmora

namespace velmora::GameConsts {

namespace Rewards {
inline constexpr char INN[] = "Inn";
inline constexpr char BARRACKS[] = "Barracks";

std::string TitleForTavernType(TavernType tavernType);
std::string BadgeForStructure(OverworldObject structureType);
std::string QuickAlertTextForStructure(OverworldObject structureType);
std::string QuickAlertForNpc(int32_t charId);
// The text, or its format, for one of the AnnouncementsType values.
std::string AnnouncementTexts(int32_t type);
// Smaller is shown first.
int32_t RewardSortOrder(const PlayerReward& reward);
}  // namespace Rewards

namespace Rewards::AnnouncementsType {
inline constexpr int32_t HERO = 0;
inline constexpr int32_t EPISODE = 1;
inline constexpr int32_t TUTORIAL = 2;
inline constexpr int32_t NO_ENEMIES = 3;
}  // namespace Rewards::AnnouncementsType

namespace Rewards::RandomRanges {
inline constexpr float MIN_GOLD = -0.2f;
inline constexpr float MAX_GOLD = 0.2f;
}  // namespace Rewards::RandomRanges

}  // namespace velmora::GameConsts
