/*
 * Produces the texts that tell a player how to unlock something and the popup shown once a feature
 * is unlocked. Lock texts are formatted from an episode and stage or from a castle level, with
 * overloads choosing between the two. Popups come from a constant table whose row number is the
 * `UnlockItemType` value, so the order of enum and table must stay in step.
 */
#include "game/data/consts/unlock_consts.h"
#include "core/text/format.h"
#include "game/data/consts/campaign_consts.h"

namespace velmora::GameConsts {

namespace {

// Indexed by UnlockItemType.
constexpr auto POPUPS = std::to_array<FeatureUnlockedPopup::FeatureUnlockedPopupConfig>({
    {"Arena Unlocked!", "Fight other warlords in PvP battles! Each week starts a new Arena Cycle!"},
    {"Tournaments Unlocked!", "Fight other warlords, capture their towers and hold your positions!"},
    {"Campaigns Unlocked!", "Progress through the Campaigns to collect Hero Orbs and upgrade your Heroes!"},
    {"Altar of Ascension Unlocked!", "Ascend your heroes to great power by sacrificing lesser heroes"},
    {"Gold Mine Unlocked!", "You can assign your heroes to mine precious Gold for your kingdom!"},
    {"King's Trials Unlocked!", "Complete the King's Trials to get training tomes to upgrade your heroes!"},
    {"Guilds Unlocked!", "Join a Guild or create one to explore the Guild story episode!"},
    {"Forge Unlocked!", "The Blacksmith is forging new artifacts for you!"},
    {"Guild Campaigns Unlocked!", ""},
    {"Expeditions Unlocked!", "Send your heroes on Expeditions, who knows what they might find..."},
    {"Training Grounds Unlocked!", "From now on, you can train your heroes in your sleep!"},
    {"Altar of Souls Unlocked!", "Bestow great power upon your heroes, but at a terrible cost...!"},
    {"Hard Story difficulty unlocked!", "Replay the story in Hard mode for even greater challenges and rewards!"},
    {"Brutal Story difficulty unlocked!", "Replay the story in Brutal mode for even greater rewards!"},
    {"Nightmare Story difficulty unlocked!", "You think you're strong? You think you're ready? Think again."},
    {"Pillars of Power Unlocked!", "Upgrade Pillars of Power to gain powerful buffs for your heroes!"},
});

}  // namespace

namespace UnlockValues {

// Guild stages are named by stage alone and ignore the episode number: stage "5" gives "COMPLETE
// GUILD STAGE 5 TO UNLOCK". Other stages pass episode and then stage to the campaign format, so
// that pattern must expect them in this order.
std::string LockedTooltipText(int32_t episodeNumber, std::string_view stageNumber, bool isGuildEpisode) {
  return isGuildEpisode ? Format("COMPLETE GUILD STAGE {0} TO UNLOCK", stageNumber)
                        : Format(GameConsts::Campaigns::UNLOCK_CAMPAIGN_FORMAT, episodeNumber, stageNumber);
}

// The single-argument overload is for things locked by castle level instead of story progress.
std::string LockedTooltipText(int32_t kingdomLevel) { return Format("UNLOCKS AT CASTLE LEVEL {0}", kingdomLevel); }

// Episode 2, stage "4" gives "Guild 2-4" for a guild episode and "Story 2-4" otherwise.
std::string LockedKingdomStructureText(int32_t episodeNumber, std::string_view stageNumber, bool isGuildEpisode) {
  return Format("{0} {1}-{2}", isGuildEpisode ? "Guild" : "Story", episodeNumber, stageNumber);
}

std::string LockedKingdomStructureText(int32_t kingdomLevel) { return Format("Castle Level {0}", kingdomLevel); }

// Differs from the text above by saying "Stage" and leaving ordinary episodes unmarked: "Guild
// Stage 2-4" or "Stage 2-4". The space belongs to the "Guild " prefix, so no stray space appears
// without it.
std::string LockedKingdomStructureByStage(int32_t episodeNumber, std::string_view stageNumber, bool isGuildEpisode) {
  return Format("{0}Stage {1}-{2}", isGuildEpisode ? "Guild " : "", episodeNumber, stageNumber);
}

// Coming soon is checked first and wins over any episode index. After that, an index below 1 names
// no episode and gives the generic text, while 3 gives "Complete episode 3 to unlock".
std::string StoryPlayModeUnlockText(int32_t unlockEpisodeIndex, EpisodeAvailability availability) {
  if (availability == EpisodeAvailability::ComingSoon) return "Coming soon...";
  return unlockEpisodeIndex < 1 ? COMPLETE_STAGES_GENERIC
                                : Format("Complete episode {0} to unlock", unlockEpisodeIndex);
}

}  // namespace UnlockValues

namespace FeatureUnlockedPopup {

// The table has 16 rows, so indexes 0 to 15 return a popup and higher ones return `std::nullopt`.
// A negative enum value turns into a huge `size_t` and fails the same check. The returned copy
// stays valid because its views point at string literals.
std::optional<FeatureUnlockedPopupConfig> GetPopupConfig(UnlockItemType popupType) {
  const auto index = static_cast<size_t>(popupType);
  return index < POPUPS.size() ? std::optional(POPUPS[index]) : std::nullopt;
}

}  // namespace FeatureUnlockedPopup

}  // namespace velmora::GameConsts
