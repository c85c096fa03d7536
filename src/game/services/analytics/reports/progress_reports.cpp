/*
 * Turns moments of game progress, from stages and campaigns to unlocks, missions, quests and daily
 * rewards, into named analytics events. A report gathers its values as a list of key and value
 * pairs and hands it to ReportGenericEvent with the event name; optional values that are unset are
 * left out of the list. The reports that can name a stage's hero share WithStage for their common
 * keys. Two reports do more: the first start of the first stage also sets a user property and the
 * core segment, and a win also goes out as a social event.
 */
#include "game/services/analytics/analytics_manager.h"

#include <stdexcept>

#include "core/collections/list_functions.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "core/time/time_provider.h"
#include "game/data/enums/episode_type.h"
#include "game/data/enums/saga_difficulty.h"
#include "game/events/live/live_event_data.h"
#include "game/progress/kingdom/kingdom_structure_type.h"
#include "game/progress/missions/mission_type.h"
#include "game/progress/quests/side_quest.h"
#include "game/progress/story/stars_flags.h"
#include "game/progress/unlocks/unlock_item_type.h"

namespace velmora {

namespace {

// Compared letter for letter with the display name in ReportStageExploreStart, so the first-stage
// steps run only while callers pass this exact text. A reworded or translated name would skip them
// without an error.
constexpr char FIRST_STAGE_NAME[] = "Stage 0-1";

// One reportable feature: itemType is the search key, type goes out as FeatureType and stands in
// for an empty name, and suffix is appended to the name after a space. An empty suffix, the
// default, appends nothing.
struct FeatureText {
  UnlockItemType itemType;
  std::string_view type;
  std::string_view suffix = {};
};

// The features that are missing here are not reported.
constexpr FeatureText FEATURE_TEXTS[] = {
    {UnlockItemType::DedOvoArena, "Arena"},
    {UnlockItemType::Tournaments, "Tournaments"},
    {UnlockItemType::Campaigns, "Campaigns", "Campaign"},
    {UnlockItemType::GoldMine, "Gold Mine", "Mine"},
    {UnlockItemType::Ravezezo, "King's Trials"},
    {UnlockItemType::GuildStory, "Guild"},
    {UnlockItemType::Forge, "Blacksmith", "Blacksmith"},
    {UnlockItemType::Expeditions, "Expeditions", "Expedition"},
    {UnlockItemType::RankUpAltar, "Altar of Souls"},
    {UnlockItemType::SagaDifficulty2, "Hard Difficulty", "Hard Difficulty"},
    {UnlockItemType::SagaDifficulty3, "Brutal Difficulty", "Brutal Difficulty"},
    {UnlockItemType::SagaDifficulty4, "Nightmare Difficulty", "Nightmare Difficulty"},
    {UnlockItemType::PillarsOfPower, "Pillars of Power"},
};

// A forge is unlocked under its blacksmith's id.
std::string ForgeName(const std::string& itemName) {
  if (itemName == "1005") return "Forest";
  if (itemName == "1006") return "Midland";
  if (itemName == "1007") return "Barbarian";
  // An id outside these three passes through unchanged, so 1008 would be reported as "1008
  // Blacksmith".
  return itemName;
}

const char* HexEventName(CampaignHexAction action) {
  switch (action) {
    case CampaignHexAction::Start:
      return "HexStart";
    case CampaignHexAction::Complete:
      return "HexWin";
    case CampaignHexAction::Defeat:
      return "HexLose";
    case CampaignHexAction::Abandon:
      return "HexAbandon";
    default:
      // The name is worked out before ReportGenericEvent is entered, so an action without a case
      // throws and no event goes out.
      throw std::invalid_argument("action");
  }
}

}  // namespace

// Takes the list by value, so a caller's own list, such as victory in ReportStageExploreWon, stays
// as it was. The stage keys go behind the entries passed in: a list of 2 comes back with 4, or
// with 5 when a hero is given.
AnalyticsParameters AnalyticsManager::WithStage(AnalyticsParameters parameters, const std::string& displayName,
                                                SagaDifficulty difficulty, std::optional<int32_t> heroId) {
  parameters.emplace_back("stageName", displayName);
  parameters.emplace_back("Difficulty", difficulty);
  if (heroId) parameters.emplace_back("Hero", HeroName(*heroId));
  return parameters;
}

void AnalyticsManager::ReportStageExploreStart(const std::string& displayName, bool isFirstTime,
                                               SagaDifficulty difficulty, std::optional<int32_t> heroStageCharacterId,
                                               int32_t currentStars) {
  ReportGenericEvent("StageExploreStart", WithStage({{"FirstTime", isFirstTime}, {"stars", currentStars}}, displayName,
                                                    difficulty, heroStageCharacterId));
  // The event above is sent for all starts, the rest only for the first start of the first stage.
  // A first visit to "Stage 0-2" or a repeat of "Stage 0-1" ends here.
  if (!isFirstTime || displayName != FIRST_STAGE_NAME) return;
  // Converted to universal time before formatting, so values from different time zones can be
  // compared. Hours run to 23 and the largest unit comes first, so the text also sorts in time
  // order.
  product.SetUserPropertyOnce("firstStageStartTime", time->Now().ToUniversalTime().ToString("yyyy-MM-dd HH:mm:ss"));
  UpdateUserCoreSegment("Uninitialized");
}

void AnalyticsManager::ReportStageExploreWon(const std::string& displayName, StarsFlags starFlags, bool isFirstTime,
                                             SagaDifficulty difficulty, std::optional<int32_t> heroStageCharacterId,
                                             bool didUseAutoExplore) {
  // Compares with the flag rather than with zero, so a flag of several bits counts only when all
  // of them are set. With bits 101 set, a flag of 100 is true, while a flag of 110 leaves 100 and
  // is false.
  const auto has = [&](StarsFlags flag) { return (starFlags & flag) == flag; };
  const AnalyticsParameters victory = {{"FirstTime", isFirstTime},
                                       {"stars", ToStarCount(starFlags)},
                                       {"AllHeroesSurvived", has(StarsFlags::AllHeroesSurvived)},
                                       {"AllEnemiesDefeated", has(StarsFlags::AllEnemiesDefeated)},
                                       {"FirstTimeWon", isFirstTime},
                                       {"usedAutoExplore", didUseAutoExplore}};
  // Among the progress reports this is the one that names ALL_SINKS; the others leave that
  // argument out.
  ReportGenericEvent("StageExploreWon", WithStage(victory, displayName, difficulty, heroStageCharacterId), ALL_SINKS);
  ReportSocialEvent("fb_mobile_level_achieved");
}

void AnalyticsManager::ReportStageExploreLost(const std::string& displayName, SagaDifficulty difficulty,
                                              std::optional<int32_t> heroStageCharacterId, bool didUseAutoExplore) {
  ReportGenericEvent("StageExploreLost", WithStage({{"usedAutoExplore", didUseAutoExplore}}, displayName, difficulty,
                                                   heroStageCharacterId));
}

void AnalyticsManager::ReportStageQuick(const std::string& displayName, SagaDifficulty difficulty,
                                        std::optional<int32_t> heroStageCharacterId) {
  ReportGenericEvent("StageQuick", WithStage({}, displayName, difficulty, heroStageCharacterId));
}

void AnalyticsManager::ReportStageAbandon(const std::string& displayName, SagaDifficulty difficulty,
                                          std::optional<int32_t> heroStageCharacterId, bool didUseAutoExplore) {
  ReportGenericEvent("StageAbandon", WithStage({{"usedAutoExplore", didUseAutoExplore}}, displayName, difficulty,
                                               heroStageCharacterId));
}

void AnalyticsManager::ReportStageStateComplete(const std::string& displayName, const std::string& stateLabel,
                                                SagaDifficulty difficulty) {
  // Does not go through WithStage, so a change to the stageName or Difficulty key there has to be
  // repeated here.
  ReportGenericEvent("StageStateCompleted",
                     {{"stageName", displayName}, {"stateLabel", stateLabel}, {"Difficulty", difficulty}});
}

void AnalyticsManager::ReportGoToEpisode(int32_t fromEpisode, int32_t toEpisode, const std::string& source) {
  ReportGenericEvent("GoToEpisode", {{"FromEpisode", fromEpisode}, {"ToEpisode", toEpisode}, {"GameSource", source}});
}

void AnalyticsManager::ReportStarsCompletionRewardCollected(EpisodeType episodeType, int32_t episodeIndex,
                                                            SagaDifficulty sagaDifficulty, int32_t milestone) {
  // The episode goes out as text, so index 3 becomes "Episode 3"; the index is used as given, with
  // no shift between counting from zero and from one.
  ReportGenericEvent("StarsCompletionRewardCollected", {{"EpisodeType", episodeType},
                                                        {"Episode", Format("Episode {0}", episodeIndex)},
                                                        {"Difficulty", sagaDifficulty},
                                                        {"Milestone", milestone}});
}

// Start, win, loss and abandonment share this method: the action picks only the event name, and
// the parameters are built alike for all four. mapLevel is sent as campaignLevel, as in
// ReportCampaignMapLevelComplete.
void AnalyticsManager::ReportCampaignHexAction(CampaignHexAction action, const std::string& campaignName, int32_t mapId,
                                               int32_t mapLevel, int32_t stageLevel, int32_t diffLevel,
                                               int32_t heroesLeft, int32_t heroesDied,
                                               std::optional<bool> didUseAutoExplore,
                                               std::optional<bool> didClickFasterExplore,
                                               const AnalyticsParameters& additionalProperties) {
  AnalyticsParameters parameters = {{"campaignName", campaignName}, {"campaignLevel", mapLevel},
                                    {"stageLevel", stageLevel},     {"diffLevel", diffLevel},
                                    {"heroesLeft", heroesLeft},     {"mapId", mapId}};
  // The caller's extra entries are added behind the fixed ones and before the optional ones below,
  // so they should not reuse any of those keys.
  AddRange(parameters, additionalProperties);
  // A negative count leaves the key out, whereas 0 is sent: -1 adds no entry, 0 adds heroesDied
  // with 0.
  if (heroesDied >= 0) parameters.emplace_back("heroesDied", heroesDied);
  // Tests whether the optional is set, not whether it is true: a set false is still added, and
  // only an unset value drops the key. The same holds for the next line.
  if (didUseAutoExplore) parameters.emplace_back("usedAutoExplore", didUseAutoExplore);
  if (didClickFasterExplore) parameters.emplace_back("clickAutoExploreFaster", didClickFasterExplore);
  ReportGenericEvent(HexEventName(action), parameters);
}

void AnalyticsManager::ReportCampaignMapLevelComplete(const std::string& campaignName, int32_t mapId, int32_t mapLevel,
                                                      int32_t diffLevel, int32_t stagesCompleted,
                                                      int32_t totalNumOfStages) {
  ReportGenericEvent("CampaignLevelComplete", {{"campaignName", campaignName},
                                               {"mapId", mapId},
                                               {"campaignLevel", mapLevel},
                                               {"diffLevel", diffLevel},
                                               {"stagesCompleted", stagesCompleted},
                                               {"totalNumOfStages", totalNumOfStages}});
}

void AnalyticsManager::ReportCampaignReviveHeroes(const std::string& source, int32_t numOfHeroesRevived,
                                                  int32_t numOfRevives, int32_t diamondsUsed, int32_t minutesLeft) {
  ReportGenericEvent("CampaignReviveHeroes", {{"GameSource", source},
                                              {"NumOfHeroesRevived", numOfHeroesRevived},
                                              {"NumOfRevives", numOfRevives},
                                              {"DiamondsUsed", diamondsUsed},
                                              {"MinutesLeft", minutesLeft}});
}

// Builds the readable name in steps: find the feature, translate a forge id, fall back to the
// feature's type, add the suffix. A forge with id 1005 becomes "Forest" and then "Forest
// Blacksmith"; a guild story with an empty name becomes "Guild" and, having no suffix, stays so.
void AnalyticsManager::ReportFeatureUnlocked(UnlockItemType itemType, const std::string& itemName) {
  const auto* feature = std::ranges::find(FEATURE_TEXTS, itemType, &FeatureText::itemType);
  // An item type that the table does not list ends here without an event or an error, so a new
  // feature stays unreported until it gets a row.
  if (feature == std::end(FEATURE_TEXTS)) return;
  std::string name = itemType == UnlockItemType::Forge ? ForgeName(itemName) : itemName;
  if (name.empty()) name = feature->type;
  if (!feature->suffix.empty()) name = Format("{0} {1}", name, feature->suffix);
  ReportGenericEvent("FeatureUnlocked", {{"FeatureType", feature->type}, {"FeatureName", name}});
}

void AnalyticsManager::ReportStructureUpgrade(KingdomStructureType type, int32_t toLevel) {
  ReportGenericEvent("StructureUpgrade", {{"Structure", EnumToString(type)}, {"ToLevel", toLevel}});
}

void AnalyticsManager::ReportKingdomLevelMissionComplete(int32_t kingdomLevel, KingdomLevelMissionType missionType,
                                                         const std::string& missionDescription,
                                                         int32_t totalLevelMissions,
                                                         int32_t totalLevelMissionsCompleted,
                                                         bool didCompleteAllMissions,
                                                         int32_t daysSinceLastKingdomUpgrade) {
  // The event and its level key say Castle where the code says kingdom, so a search for one word
  // misses the other. AllMissionsCompleted is taken from the caller, not derived from the two
  // totals as ReportSideQuestComplete does with its counts.
  ReportGenericEvent("CastleLevelMissionCompleted", {{"MissionType", missionType},
                                                     {"CastleLevel", kingdomLevel},
                                                     {"MissionDescription", ToUpper(missionDescription)},
                                                     {"TotalMissions", totalLevelMissions},
                                                     {"TotalMissionsCompleted", totalLevelMissionsCompleted},
                                                     {"AllMissionsCompleted", didCompleteAllMissions},
                                                     {"DaysToComplete", daysSinceLastKingdomUpgrade}});
}

void AnalyticsManager::ReportSideQuestComplete(const SideQuest& sideQuest, int32_t totalQuests,
                                               int32_t totalQuestsCompleted) {
  // AllQuestsCompleted comes from comparing the two counts: 5 and 5 give true, 5 and 4 give false,
  // and 0 and 0 give true as well.
  AnalyticsParameters parameters = {{"TotalQuests", totalQuests},
                                    {"TotalQuestsCompleted", totalQuestsCompleted},
                                    {"AllQuestsCompleted", totalQuests == totalQuestsCompleted},
                                    {"questId", sideQuest.QuestID()},
                                    {"type", sideQuest.Type()}};
  const bool isOfEvent = IsContainedIn(sideQuest.Type(), SideQuestType::LiveEvent, SideQuestType::GuildLiveEvent,
                                       SideQuestType::PersonalLiveEvent);
  // The id is added only if the quest has one of the three event types and its data also yields
  // live event data; the second test guards the read of event->id.
  if (const auto event = sideQuest.Data().As<LiveEventData>(); isOfEvent && event)
    parameters.emplace_back("EventId", event->id);
  ReportGenericEvent("SideQuestComplete", parameters);
}

void AnalyticsManager::ReportLiveEventPointsEarned(const std::string& eventId, int32_t amountOfPointsEarned,
                                                   int32_t accumulatedPoints, const std::string& groupName) {
  // AccumulatedPoints is passed through as given; the amount just earned is not added to it here,
  // so the caller decides whether the total includes it.
  ReportGenericEvent("EventPointsEarned", {{"EventId", eventId},
                                           {"Amount", amountOfPointsEarned},
                                           {"AccumulatedPoints", accumulatedPoints},
                                           {"GroupName", groupName}});
}

void AnalyticsManager::ReportDailyRewardCollect(const std::string& name, int32_t day) {
  ReportGenericEvent("DailyRewardCollect", {{"name", name}, {"day", day}});
}

void AnalyticsManager::ReportDailyCalendarCollected(const std::string& calendar, int32_t day,
                                                    const std::string& rewardName, int32_t rewardAmount) {
  ReportGenericEvent(
      "CalendarRewardCollected",
      {{"Calendar", calendar}, {"Day", day}, {"RewardName", rewardName}, {"RewardAmount", rewardAmount}});
}

}  // namespace velmora
