/*
 * Gathers the limits, prices and player-facing wording for stages, quick completions and auto
 * explore. Plain values and fixed texts are inline constants that can be used directly, while
 * wording or prices that depend on an argument are declared as functions. The nested
 * `SagaDifficulty` namespace hides the enum of the same name inside `GameConsts`, which is why the
 * enum is written there as `velmora::SagaDifficulty`.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/enums/saga_difficulty.h"

namespace velmora {
// Naming the underlying type lets this enum be passed by value without its full definition; the
// definition must use the same type.
enum class EpisodeUnlockState : int32_t;
}  // namespace velmora

namespace velmora::GameConsts {

namespace Stage {
inline constexpr int32_t QUICK_COMPLETIONS_PER_DAY = 3;
inline constexpr int32_t QUICK_COMPLETION_RESETS_PER_DAY = 3;
// Holds one price for each reset that `QUICK_COMPLETION_RESETS_PER_DAY` permits: 10, 25 and 50, or
// 85 for all three. Raise the limit and this list together, or the extra resets have no entry.
inline constexpr auto QUICK_COMPLETION_RESET_COST_PER_RESETS_IN_DIAMONDS = std::to_array<int32_t>({10, 25, 50});

int32_t GetQuickCompletionResetBaseCostInDiamonds(int32_t resetCounts);
}  // namespace Stage

namespace StageString {
inline constexpr char EXIT_STAGE_LABEL[] = "Exit";
inline constexpr char EXIT_STAGE_DESCRIPTION[] = "Leave the area";
inline constexpr char CAMPAIGNS_DEFEAT_ENEMIES_DESCRIPTION[] = "Clear all enemies";
inline constexpr char CAMPAIGNS_RECRUIT_HERO_DESCRIPTION[] = "Recruit the hero";
inline constexpr char CAMPAIGNS_COLLECT_ITEM_DESCRIPTION[] = "Collect your loot";
inline constexpr char STAGE_PURCHASE_QUICK_COMPLETIONS[] = "My lord, should we purchase additional stage attempts?";
inline constexpr char COMPLETIONS_DAILY_LIMIT_REACHED[] =
    "My lord, we’ve reached the max attempts for this stage. Let’s wait for new rewards to appear.";
inline constexpr char BOSS_STAGE_RIBBON_TEXT[] = "BOSS";
inline constexpr char HARD_STAGE_RIBBON_TEXT[] = "HARD";

std::string QuickCompletionsTitle(int32_t currentCount);
std::string CollectHeroOrbsDesc(std::string_view name);
}  // namespace StageString

namespace AutoExplore {
// The `<br>` is markup, so the label showing this text has to interpret it as a line break.
inline constexpr char AUTO_EXPLORE_DISABLED_REASON_NEW_ENEMY[] =
    "New enemies to discover in this stage,<br>auto explore is disabled";
// Worded like `STAGE_INFO_LOCKED` but separate from it, so an edit to one leaves the other
// unchanged.
inline constexpr char AUTO_EXPLORE_DISABLED_REASON_NOT_COMPLETE[] = "Complete to unlock Auto Explore";
inline constexpr char STAGE_INFO_UNLOCKED[] = "Auto Explore unlocked!";
inline constexpr char STAGE_INFO_LOCKED[] = "Complete to unlock Auto Explore";
inline constexpr float HEALTH_THRESHOLD_FOR_HEAL_PICKUP = 0.9f;
}  // namespace AutoExplore

namespace SagaDifficulty {
// Empty for an unlocked episode.
std::string GetTextForLockedReason(EpisodeUnlockState unlockState, velmora::SagaDifficulty difficulty);
}  // namespace SagaDifficulty

}  // namespace velmora::GameConsts
