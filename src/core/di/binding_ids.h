#pragma once

#include <string_view>

// The ids of the bindings that carry one, for whoever binds them and whoever injects them.
namespace velmora::BindingIds {

// Hours a player waits between two guilds, a 64-bit whole number.
inline constexpr std::string_view GUILD_JOIN_INTERVAL_HOURS = "GuildJoinIntervalHours";

// The viewing context that a scene holds while it is loaded.
namespace ViewingContext {
inline constexpr std::string_view CONTEXT_SOURCE = "ViewContextSource";
inline constexpr std::string_view CONTEXT_SCENE_NAME = "ViewContextSceneName";
inline constexpr std::string_view HEAL_BEHAVIOUR = "ViewingContextHealBehaviour";
}  // namespace ViewingContext

// The price list of training.
namespace Economy {
inline constexpr std::string_view TRAINING_GOLD_RARITY_MULTIPLIER = "TrainingGoldCostMultiplierPerRarity";
inline constexpr std::string_view TRAINING_SKILL_POINT_GOLD_COST = "TrainingSkillPointGoldCost";
inline constexpr std::string_view TRAINING_STAT_POINT_GOLD_COST = "TrainingStatPointGoldCost";
}  // namespace Economy

// What a UI scene is handed when its controller opens it.
namespace UIControlller {
inline constexpr std::string_view PAYLOAD = "UIControllerPayload";
}  // namespace UIControlller

}  // namespace velmora::BindingIds
