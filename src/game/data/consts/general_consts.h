/*
 * Collects tuning numbers for starting funds, cooldowns, training and artifacts, with a few
 * tutorial, cutscene and profile texts. These are compile-time constants except the artifact base
 * cost, which a function looks up by rarity.
 */
#pragma once

#include <array>
#include <cstdint>

#include "game/data/enums/object_rarity.h"

namespace velmora::GameConsts {

namespace General {
inline constexpr int32_t PLAYER_START_GOLD = 0;
inline constexpr int32_t PLAYER_START_DIAMONDS = 0;
inline constexpr float COOLDOWN_VIEWING_MULTIPLIER = 50.0f;
inline constexpr float COOLDOWN_EXPEDITION_MULTIPLIER = 12.0f;
inline constexpr float WAIT_COOLDOWN = 4.5f;
inline constexpr int32_t UPGRADE_TRAIN_GOLD_BASE_VALUE = 200;
inline constexpr float UPGRADE_TRAIN_GOLD_EXP = 1.02f;
inline constexpr int32_t HERO_TRAIN_GOLD_BASE_VALUE = 500;
inline constexpr float HERO_TRAIN_GOLD_EXP = 1.025f;
inline constexpr int32_t MAX_EXPEDITION_LEVEL = 100;
inline constexpr int32_t SELECTED_HERO_STARTING_XP = 70;
inline constexpr float ARTIFACT_BASE_UPG = 1.25f;
inline constexpr float ARTIFACT_UPG_MULT = 1.6f;
inline constexpr int32_t BASE_XP_PLAYER = 1000;
inline constexpr int32_t CHAR_COUNT_TO_SKIP_SELECTION = 3;
inline constexpr int32_t EARLY_STAGE_LEVEL = 2;

// The hero rank at which each artifact position opens, indexed by ArtifactPositions.
inline constexpr auto CHARACTER_ARTIFACT_UNLOCKS = std::to_array<int32_t>({1, 2, 1, 2, 1, 3, 0});
// Six entries, so the valid indices are 0 to 5. Entry 0 costs nothing and the last two cost the
// same, 1000.
inline constexpr auto COST_PER_PLAYER_BUILDING_LEVEL = std::to_array<int32_t>({0, 100, 250, 500, 1000, 1000});

int32_t ARTIFACT_BASE_UPGRADE_COST(ObjectRarity rarity);
}  // namespace General

namespace Tutorials {
inline constexpr char TUTORIAL_GOLD_MINE_HERO_CELL_NAME[] = "TutorialHeroCell";
inline constexpr int32_t UNCOMMON_CHESTS_TO_GIVE = 2;
inline constexpr int32_t SECONDS_UNTIL_SKIP_OPTION_APPEARS = 5;
}  // namespace Tutorials

namespace Cutscenes {
// The space and dash belong to the suffix, so it is joined straight to a title: "Dawn" becomes
// "Dawn - Start".
inline constexpr char CUTSCENE_TITLE_SUFFIX_START[] = " - Start";
inline constexpr char CUTSCENE_TITLE_SUFFIX_END[] = " - End";
}  // namespace Cutscenes

namespace Profile {
inline constexpr char NO_TOURNAMENTS[] = "No tournaments completed";
// LiveEventsValues::Errors has a NO_EVENTS with other wording, so qualify the name where both
// namespaces are in use.
inline constexpr char NO_EVENTS[] = "No events completed";
}  // namespace Profile

}  // namespace velmora::GameConsts
