/*
 * Declares the unlock texts and the popup lookup for newly unlocked features. Callers choose a
 * lock text by what blocks the player, either a stage or a castle level, and must be ready for a
 * feature without a popup.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/enums/episode_availability.h"

namespace velmora {
enum class UnlockItemType : int32_t;
}  // namespace velmora

namespace velmora::GameConsts {

namespace UnlockValues {
inline constexpr int32_t EPISODE_TO_UNLOCK_GUILDS = 2;
// `StoryPlayModeUnlockText` falls back to this when there is no episode number to name.
inline constexpr char COMPLETE_STAGES_GENERIC[] = "Complete stages to unlock";
inline constexpr char ALTAR_OF_ASCENSION_FEATURE_NAME[] = "Ascension Altar";

std::string LockedTooltipText(int32_t episodeNumber, std::string_view stageNumber, bool isGuildEpisode);
std::string LockedTooltipText(int32_t kingdomLevel);
std::string LockedKingdomStructureText(int32_t episodeNumber, std::string_view stageNumber, bool isGuildEpisode);
std::string LockedKingdomStructureText(int32_t kingdomLevel);
std::string LockedKingdomStructureByStage(int32_t episodeNumber, std::string_view stageNumber, bool isGuildEpisode);
std::string StoryPlayModeUnlockText(int32_t unlockEpisodeIndex, EpisodeAvailability availability);
}  // namespace UnlockValues

namespace FeatureUnlockedPopup {
// Both members are views and own no text, so whatever fills them must outlive every copy; string
// literals do.
struct FeatureUnlockedPopupConfig {
  std::string_view title;
  std::string_view descriptionText;
};
// An empty result means that the type has no row in the popup table.
std::optional<FeatureUnlockedPopupConfig> GetPopupConfig(UnlockItemType popupType);
}  // namespace FeatureUnlockedPopup

}  // namespace velmora::GameConsts
