#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/math/color.h"

namespace velmora {
enum class BuildingType : int32_t;
enum class KingdomLevelMissionType : int32_t;
enum class KingdomStructureType : int32_t;
enum class TomeClass : int32_t;
}  // namespace velmora

namespace velmora::GameConsts {

namespace KingdomStructure {
inline constexpr char LOCKED_STRUCTURE[] = "This structure is locked";
inline constexpr char EXPEDITION_STRUCTURE[] = "Expedition";
inline constexpr char MINE_STRUCTURE[] = "Mine";
inline constexpr char ARENA_STRUCTURE[] = "Arena";
inline constexpr char TRAINING_GROUNDS_STRUCTURE[] = "TrainingGrounds";
inline constexpr char ALTAR_OF_SOULS[] = "Altar of Souls";

// What is added to a structure's own id to make its entry in the visited list; -1 for kinds that have none.
int32_t VISITED_ID_FACTOR(KingdomStructureType structureType);
}  // namespace KingdomStructure

namespace KingdomLevel::CastleScreen {
inline constexpr char LEVEL_UP[] = "Level Up";
inline constexpr char NEXT_LEVEL[] = "Next Level";
inline constexpr char COMPLETE_ALL_MISSIONS[] = "Complete all missions";
inline constexpr char MAX_LEVEL[] = "Max Level!";
inline constexpr char BENEFIT_ITEM_UNLOCK_TITLE[] = "Unlock!";
inline constexpr char INSTRUCTIONS_CASTLE_LEVEL_MAX[] = "Your castle is fully upgraded";
inline constexpr char INSTRUCTIONS_DEFAULT[] = "Complete missions to level up your castle";

std::string UpgradeToLevel(int32_t level);
std::string BenefitStructureUnlockTitle(BuildingType buildingType);
std::string CASTLE_LEVEL(int32_t kingdomLevel);
std::string MISSIONS_PROGRESS_TEXT(int32_t completed, int32_t total);
// Told where the player holds more of an energy than its cap, which the castle's next level promises to raise.
std::string EnergyAboveCap(std::string_view energyName, int32_t held, int32_t cap);
}  // namespace KingdomLevel::CastleScreen

namespace KingdomLevel::CastleStructure {
std::string StructureProgressBarText(int32_t completed, int32_t total);
// The fill of the castle's missions bar: the palette's ready green once every mission is done, else its gold.
Color StructureProgressBarFillColor(bool isDone);
}  // namespace KingdomLevel::CastleStructure

namespace KingdomLevel::Missions {
inline constexpr char JOIN_GUILD_MISSION_DESCRIPTION[] = "Join a Guild";

std::string CompleteStoryStagesAtDifficultyDescription(std::string_view difficultyName, int32_t count);
std::string CompleteStageDescription(int32_t episode, int32_t stage);
std::string CompleteTrialLevel(TomeClass trialType, int32_t level);
std::string UpgradeStructureTimesDescription(BuildingType structure, int32_t times);
std::string UpgradeStructureToLevelDescription(BuildingType structure, int32_t level, int32_t count);
std::string CompleteCampaignDifficultyDescription(std::string_view campaignName, std::string_view difficultyName);
std::string CounterMissionDescription(KingdomLevelMissionType missionType, int32_t counter);
std::string HeroQueryMissionDescription(KingdomLevelMissionType missionType, int32_t counter, int32_t level,
                                        int32_t rank, int32_t ascendLevel);
}  // namespace KingdomLevel::Missions

namespace UpgradeStructureDialog {
inline constexpr char CTA_BUTTON_TEXT[] = "To Castle";
inline constexpr char UPGRADE_CASTLE_REQUIRED_TEXT[] = "My lord, you must upgrade your castle first.";
}  // namespace UpgradeStructureDialog

}  // namespace velmora::GameConsts
