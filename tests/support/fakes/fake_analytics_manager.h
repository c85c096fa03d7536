/*
 * Stands in for the game's analytics and turns reports into lines of text that a test can read
 * back. An override hands its own name and its arguments to Record, which describes each argument
 * and appends "Name(arg, arg)" to `calls`, so the list keeps the order in which the game reported.
 * No report leaves the process and no totals are kept. The name given to Record is a plain string
 * that nothing ties to the method, and CallsOf and Count search by it, so whoever renames a method
 * must change the string and the tests too.
 */
#pragma once

#include "game/arena/arena_types.h"
#include "game/arena/dedovo/battle_result.h"
#include "game/arena/dedovo/tier_type.h"
#include "game/data/consts/stage_consts.h"
#include "game/data/enums/chest_faction.h"
#include "game/data/enums/episode_type.h"
#include "game/data/enums/object_rarity.h"
#include "game/player/energy/energy_data.h"
#include "game/progress/kingdom/kingdom_structure_type.h"
#include "game/progress/missions/mission_type.h"
#include "game/progress/story/stars_flags.h"
#include "game/progress/unlocks/unlock_item_type.h"
#include "game/rewards/records/player_reward.h"
#include "game/services/ads/i_ads_manager.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/shop/live_sale_data.h"
#include "support/fakes/call_log.h"

namespace velmora {

// Keeps every report in its call log.
class FakeAnalyticsManager : public IAnalyticsManager, public CallLog {
 public:
  // The sinks are left out of the text, so a test cannot tell from the log where an event was
  // meant to go. The parameters become one bracketed argument: an event "Open" with a=1 and b=2
  // reads "ReportGenericEvent(Open, [a=1, b=2])".
  void ReportGenericEvent(const std::string& eventName, const AnalyticsParameters& parameters,
                          AnalyticsSinks) override {
    Record("ReportGenericEvent", eventName, parameters);
  }
  // Only the type and the amount of the reward are written, as two arguments, so rewards that
  // differ in other fields leave the same text. ReportOrbRewardEarned passes the whole reward
  // instead.
  void ReportRewardEarned(const PlayerReward& reward, const std::string& source,
                          std::optional<int64_t> currBalance) override {
    // Describe drops no argument: a value for which AnalyticsValue has no text is written as
    // "none", so the places of the others do not shift.
    Record("ReportRewardEarned", reward.rewardType, reward.amount, source, currBalance);
  }
  void RefreshUserIDS() override { Record("RefreshUserIDS"); }
  // The episode is a number but the stage number arrives as text, and it is not parsed or checked
  // here.
  void RefreshEpisodeProperties(int32_t episodeNumber, const std::string& stageNumber) override {
    Record("RefreshEpisodeProperties", episodeNumber, stageNumber);
  }
  void RefreshSeasonProperties(const std::string& seasonName) override {
    Record("RefreshSeasonProperties", seasonName);
  }
  void SetBrewUserProperties() override { Record("SetBrewUserProperties"); }
  void SetPlayerPlayingDays(int32_t days) override { Record("SetPlayerPlayingDays", days); }
  void UpdatePlayerGuild(const std::string& guildId) override { Record("UpdatePlayerGuild", guildId); }
  // The list goes in as one argument. Unless AnalyticsValue can be built from it, it reads "_",
  // and a test can then count these calls but not see which events they carried.
  void RefreshLiveEventProperty(const std::vector<Ref<LiveEvent>>& liveEvents) override {
    Record("RefreshLiveEventProperty", liveEvents);
  }
  // Without arguments the text is "RefreshArmySizeProperty()". The empty brackets matter, since
  // CallsOf looks for the name followed by an opening bracket.
  void RefreshArmySizeProperty() override { Record("RefreshArmySizeProperty"); }
  void RefreshArmyCapSizeProperty(int32_t armyCap) override { Record("RefreshArmyCapSizeProperty", armyCap); }
  void UpdateDedovoTrophies(int32_t trophies) override { Record("UpdateDedovoTrophies", trophies); }
  // An enum gets whatever text AnalyticsValue gives it, or "_" when none can be built from it, so
  // find out which before a test expects a tier by name.
  void UpdateDedovoTiers(TierType tier) override { Record("UpdateDedovoTiers", tier); }
  void UpdateDedovoDefensePower(int32_t power) override { Record("UpdateDedovoDefensePower", power); }
  void UpdateCastleLevelSuperProperty(int32_t castleLevel) override {
    Record("UpdateCastleLevelSuperProperty", castleLevel);
  }
  void UpdateUserCoreSegment(const std::string& segment) override { Record("UpdateUserCoreSegment", segment); }
  void ReportGameStart() override { Record("ReportGameStart"); }
  void ReportPlayerInitialGameMessage(const std::string& state, const std::string& currentVersion,
                                      const std::string& recommendedVersion, const std::string& minSupportedVersion,
                                      const std::string& minSupportedVersionAdvancedPlayers) override {
    // All five are strings, so swapping two of them would still compile and show only in the text
    // of the log.
    Record("ReportPlayerInitialGameMessage", state, currentVersion, recommendedVersion, minSupportedVersion,
           minSupportedVersionAdvancedPlayers);
  }
  // Empty parameters still take their place, so the text then ends in "[])".
  void ReportScreenOpen(const std::string& screenName, const AnalyticsParameters& parameters) override {
    Record("ReportScreenOpen", screenName, parameters);
  }
  // The two moments are written side by side and no duration is worked out. If AnalyticsValue
  // cannot be built from a DateTime, both read "_".
  void ReportTimedEvent(const std::string& eventName, const DateTime& startTime, const DateTime& endTime) override {
    Record("ReportTimedEvent", eventName, startTime, endTime);
  }
  void ReportSavedDataValidationError(SaveDataValidationErrorKind kind) override {
    Record("ReportSavedDataValidationError", kind);
  }
  void ReportMemoryWarning() override { Record("ReportMemoryWarning"); }
  void ReportPushNotificationDialogResponse(bool accepted) override {
    Record("ReportPushNotificationDialogResponse", accepted);
  }
  void ReportUserInvite() override { Record("ReportUserInvite"); }
  void ReportAskForRating() override { Record("ReportAskForRating"); }
  void ReportRatingResult(int32_t rateResult) override { Record("ReportRatingResult", rateResult); }
  void ReportTutorialStart(const std::string& tutorialName) override { Record("ReportTutorialStart", tutorialName); }
  // `isLastStep` is only written down. It does not add a ReportTutorialCompleted entry; that one
  // appears when the game makes that call itself.
  void ReportTutorialStepComplete(const std::string& tutorialName, int32_t stepNumber, bool isLastStep,
                                  bool didSkip) override {
    Record("ReportTutorialStepComplete", tutorialName, stepNumber, isLastStep, didSkip);
  }
  void ReportTutorialCompleted(const std::string& tutorialName, int32_t tutorialId) override {
    Record("ReportTutorialCompleted", tutorialName, tutorialId);
  }
  void ReportCutsceneStart(const std::string& sceneName) override { Record("ReportCutsceneStart", sceneName); }
  // The time is written as a bare integer, in whatever unit the caller uses. A skip adds no
  // ReportCutsceneEnded entry of its own.
  void ReportCutsceneSkip(const std::string& sceneName, int64_t skipTime) override {
    Record("ReportCutsceneSkip", sceneName, skipTime);
  }
  void ReportCutsceneEnded(const std::string& sceneName) override { Record("ReportCutsceneEnded", sceneName); }
  // The battle is turned into text before Record returns and no reference to it is kept, so it may
  // change or go away afterwards. For the same reason the log cannot show later changes to it.
  void ReportBattleStart(const BattleInfo& battle) override { Record("ReportBattleStart", battle); }
  void ReportBattleWon(const BattleInfo& battle) override { Record("ReportBattleWon", battle); }
  void ReportBattleFailed(const BattleInfo& battle) override { Record("ReportBattleFailed", battle); }
  void ReportMineBattle(const Mine& mine) override { Record("ReportMineBattle", mine); }
  void ReportChallengeComplete(const ArenaChallenge& challenge) override {
    Record("ReportChallengeComplete", challenge);
  }
  // The stage reports do not line up by position: the difficulty is the third argument here, the
  // fourth in ReportStageExploreWon and the second in ReportStageExploreLost. Compare whole lines,
  // or count places for each report separately.
  void ReportStageExploreStart(const std::string& displayName, bool isFirstTime, SagaDifficulty difficulty,
                               std::optional<int32_t> heroStageCharacterId, int32_t currentStars) override {
    Record("ReportStageExploreStart", displayName, isFirstTime, difficulty, heroStageCharacterId, currentStars);
  }
  // The star flags are one argument, in second place, and they come before `isFirstTime`, which is
  // second in the start report.
  void ReportStageExploreWon(const std::string& displayName, StarsFlags starFlags, bool isFirstTime,
                             SagaDifficulty difficulty, std::optional<int32_t> heroStageCharacterId,
                             bool didUseAutoExplore) override {
    Record("ReportStageExploreWon", displayName, starFlags, isFirstTime, difficulty, heroStageCharacterId,
           didUseAutoExplore);
  }
  void ReportStageExploreLost(const std::string& displayName, SagaDifficulty difficulty,
                              std::optional<int32_t> heroStageCharacterId, bool didUseAutoExplore) override {
    Record("ReportStageExploreLost", displayName, difficulty, heroStageCharacterId, didUseAutoExplore);
  }
  // Ends with the hero's id; unlike the reports of a win, a loss or an abandoned stage, it has no
  // flag for auto explore.
  void ReportStageQuick(const std::string& displayName, SagaDifficulty difficulty,
                        std::optional<int32_t> heroStageCharacterId) override {
    Record("ReportStageQuick", displayName, difficulty, heroStageCharacterId);
  }
  // Writes the same four arguments as ReportStageExploreLost, so only the operation name tells
  // giving up from losing.
  void ReportStageAbandon(const std::string& displayName, SagaDifficulty difficulty,
                          std::optional<int32_t> heroStageCharacterId, bool didUseAutoExplore) override {
    Record("ReportStageAbandon", displayName, difficulty, heroStageCharacterId, didUseAutoExplore);
  }
  void ReportStageStateComplete(const std::string& displayName, const std::string& stateLabel,
                                SagaDifficulty difficulty) override {
    Record("ReportStageStateComplete", displayName, stateLabel, difficulty);
  }
  void ReportGoToEpisode(int32_t fromEpisode, int32_t toEpisode, const std::string& source) override {
    Record("ReportGoToEpisode", fromEpisode, toEpisode, source);
  }
  // Episodes of different types share this one operation, so a test that cares about the type must
  // read the first argument rather than use Count.
  void ReportStarsCompletionRewardCollected(EpisodeType episodeType, int32_t episodeIndex,
                                            SagaDifficulty sagaDifficulty, int32_t milestone) override {
    Record("ReportStarsCompletionRewardCollected", episodeType, episodeIndex, sagaDifficulty, milestone);
  }
  // Different hex actions are logged under one name, so Count adds them all up; the first argument
  // tells them apart.
  void ReportCampaignHexAction(CampaignHexAction action, const std::string& campaignName, int32_t mapId,
                               int32_t mapLevel, int32_t stageLevel, int32_t diffLevel, int32_t heroesLeft,
                               int32_t heroesDied, std::optional<bool> didUseAutoExplore,
                               std::optional<bool> didClickFasterExplore,
                               const AnalyticsParameters& additionalProperties) override {
    // Eleven arguments are written in any case, even when both optional flags are empty and there
    // are no additional properties. The properties stay last, in their square brackets.
    Record("ReportCampaignHexAction", action, campaignName, mapId, mapLevel, stageLevel, diffLevel, heroesLeft,
           heroesDied, didUseAutoExplore, didClickFasterExplore, additionalProperties);
  }
  // Completed stages come before the total: 4 of 9 reads "4, 9". ReportKingdomLevelMissionComplete
  // has its two counts the other way round.
  void ReportCampaignMapLevelComplete(const std::string& campaignName, int32_t mapId, int32_t mapLevel,
                                      int32_t diffLevel, int32_t stagesCompleted, int32_t totalNumOfStages) override {
    Record("ReportCampaignMapLevelComplete", campaignName, mapId, mapLevel, diffLevel, stagesCompleted,
           totalNumOfStages);
  }
  // The heroes revived come before the number of revives: three heroes in a first revive, for 20
  // diamonds with 90 minutes left, read "3, 1, 20, 90" after the source.
  void ReportCampaignReviveHeroes(const std::string& source, int32_t numOfHeroesRevived, int32_t numOfRevives,
                                  int32_t diamondsUsed, int32_t minutesLeft) override {
    Record("ReportCampaignReviveHeroes", source, numOfHeroesRevived, numOfRevives, diamondsUsed, minutesLeft);
  }
  void ReportCharacterSelected(const Character& character, bool autoSelected) override {
    Record("ReportCharacterSelected", character, autoSelected);
  }
  // The event's name is an argument and not the operation, so search with
  // CallsOf("ReportCharacterEvent") and look for the name inside the results.
  void ReportCharacterEvent(const std::string& eventName, const Character& character) override {
    Record("ReportCharacterEvent", eventName, character);
  }
  void ReportRecruit(const Character& character, const std::string& gameSource) override {
    Record("ReportRecruit", character, gameSource);
  }
  // Spelled "Levelup", while the training grounds report has "LevelUp". CallsOf compares letter
  // case, so a test must use the exact form.
  void ReportCharacterLevelup(const Character& character, const std::string& source) override {
    Record("ReportCharacterLevelup", character, source);
  }
  void ReportCharacterRankup(const Character& character, int64_t goldSpent) override {
    Record("ReportCharacterRankup", character, goldSpent);
  }
  // The souls and the gold can be checked as numbers. The map of heroes per rarity is a single
  // argument, and reads "_" unless AnalyticsValue can be built from such a map.
  void ReportCharacterAscended(const Character& character, int32_t heroSoulsUsed, int64_t goldSpend,
                               const std::map<ObjectRarity, int32_t>& heroesUsedPerRarity) override {
    Record("ReportCharacterAscended", character, heroSoulsUsed, goldSpend, heroesUsedPerRarity);
  }
  // The hero that gains comes first and the one given up second. When both are written as "_", the
  // log cannot reveal that they were swapped.
  void ReportCharacterSacrifice(const Character& characterToUpgrade, const Character& sacrificedCharacter,
                                const std::string& gameSource) override {
    Record("ReportCharacterSacrifice", characterToUpgrade, sacrificedCharacter, gameSource);
  }
  void ReportAltarSelectedAssignedCharacter(const Character& character, const std::string& gameSource) override {
    Record("ReportAltarSelectedAssignedCharacter", character, gameSource);
  }
  // Logged for either value of `didUnassign`, so the number of calls does not say how many heroes
  // were really unassigned; read the last argument for that.
  void ReportAltarUnassignCharacter(const Character& character, const std::string& gameSource,
                                    bool didUnassign) override {
    Record("ReportAltarUnassignCharacter", character, gameSource, didUnassign);
  }
  // The order is before, after, cost. Like other arguments they are described at once, so later
  // training does not alter an earlier entry.
  void ReportTrainCharacterEvent(const Character& original, const Character& upgraded,
                                 const ImmutableTrainingCosts& trainingCosts) override {
    Record("ReportTrainCharacterEvent", original, upgraded, trainingCosts);
  }
  void ReportTrainingGroundsAssign(const Character& character, int32_t structureUpgradeLevel) override {
    Record("ReportTrainingGroundsAssign", character, structureUpgradeLevel);
  }
  void ReportTrainingGroundsLevelUp(const Character& character, int32_t structureUpgradeLevel) override {
    Record("ReportTrainingGroundsLevelUp", character, structureUpgradeLevel);
  }
  // The owner is a pointer and is handed on as it is, without being followed here, so an artifact
  // without an owner can be reported with null.
  void ReportArtifactUpgraded(const ArtifactData& artifact, const Character* owner, int64_t goldNeeded,
                              const std::vector<Ref<ArtifactData>>& artifactsUsed) override {
    Record("ReportArtifactUpgraded", artifact, owner, goldNeeded, artifactsUsed);
  }
  // The power is a float whose text is made by AnalyticsValue, so expect the digits that it
  // produces rather than those of a literal in the test.
  void ReportStatBonusUpgrade(const std::string& className, const std::string& statName, int32_t level, float power,
                              const std::vector<int32_t>& amountUsed) override {
    Record("ReportStatBonusUpgrade", className, statName, level, power, amountUsed);
  }
  void ReportFeatureUnlocked(UnlockItemType itemType, const std::string& itemName) override {
    Record("ReportFeatureUnlocked", itemType, itemName);
  }
  void ReportStructureUpgrade(KingdomStructureType type, int32_t toLevel) override {
    Record("ReportStructureUpgrade", type, toLevel);
  }
  // The total comes before the completed count: 4 of 6 missions reads "6, 4".
  void ReportKingdomLevelMissionComplete(int32_t kingdomLevel, KingdomLevelMissionType missionType,
                                         const std::string& missionDescription, int32_t totalLevelMissions,
                                         int32_t totalLevelMissionsCompleted, bool didCompleteAllMissions,
                                         int32_t daysSinceLastKingdomUpgrade) override {
    Record("ReportKingdomLevelMissionComplete", kingdomLevel, missionType, missionDescription, totalLevelMissions,
           totalLevelMissionsCompleted, didCompleteAllMissions, daysSinceLastKingdomUpgrade);
  }
  // The total comes first here too, as in the kingdom mission report.
  void ReportSideQuestComplete(const SideQuest& sideQuest, int32_t totalQuests, int32_t totalQuestsCompleted) override {
    Record("ReportSideQuestComplete", sideQuest, totalQuests, totalQuestsCompleted);
  }
  // The points just earned come before the running total: 30 points that bring a player to 150
  // read "30, 150". Both are the caller's figures; nothing is added up here.
  void ReportLiveEventPointsEarned(const std::string& eventId, int32_t amountOfPointsEarned, int32_t accumulatedPoints,
                                   const std::string& groupName) override {
    Record("ReportLiveEventPointsEarned", eventId, amountOfPointsEarned, accumulatedPoints, groupName);
  }
  void ReportDailyRewardCollect(const std::string& name, int32_t day) override {
    Record("ReportDailyRewardCollect", name, day);
  }
  void ReportDailyCalendarCollected(const std::string& calendar, int32_t day, const std::string& rewardName,
                                    int32_t rewardAmount) override {
    Record("ReportDailyCalendarCollected", calendar, day, rewardName, rewardAmount);
  }
  // Takes the reward as one object, so unless AnalyticsValue can be built from it the text shows
  // only "_" and the source, not the amount.
  void ReportOrbRewardEarned(const PlayerReward& reward, const std::string& source) override {
    Record("ReportOrbRewardEarned", reward, source);
  }
  // The amount spent comes before the balance: 20 diamonds that leave 80 read "20, 80". The log
  // does not check that the two agree, so a test has to expect both numbers.
  void ReportDiamondsUsage(const std::string& description, int64_t diamondsUsed, int64_t diamondsBalance) override {
    Record("ReportDiamondsUsage", description, diamondsUsed, diamondsBalance);
  }
  void ReportGoldsUsage(const std::string& description, int64_t goldUsed, int64_t goldBalance) override {
    Record("ReportGoldsUsage", description, goldUsed, goldBalance);
  }
  // The source comes before the balance, as it does in ReportEnergySpentAtLocation.
  void ReportEnergyGained(int32_t amount, EnergyType energyType, const std::string& source,
                          int64_t currBalance) override {
    Record("ReportEnergyGained", amount, energyType, source, currBalance);
  }
  // Here the balance comes before the source, the reverse of the other two energy reports, so an
  // expected line cannot be copied from one to the other.
  void ReportBattleEnergySpent(const BattleInfo& battle, EnergyType energyType, int32_t energySpent,
                               int64_t currBalance, const std::string& source) override {
    Record("ReportBattleEnergySpent", battle, energyType, energySpent, currBalance, source);
  }
  void ReportEnergySpentAtLocation(const OverworldLocation& location, EnergyType energyType, int32_t energySpent,
                                   const std::string& source, int64_t currBalance) override {
    Record("ReportEnergySpentAtLocation", location, energyType, energySpent, source, currBalance);
  }
  // The old cap comes first: going from 50 to 60 starts with "50, 60". The third argument says
  // whether the cost that follows it is in diamonds.
  void ReportArmyCapIncrease(int32_t oldCap, int32_t newCap, bool isDiamonds, int32_t cost) override {
    Record("ReportArmyCapIncrease", oldCap, newCap, isDiamonds, cost);
  }
  // The chest reports all start with rarity, faction and level; what follows differs.
  void ReportChestOpen(ObjectRarity rarity, ChestFaction faction, int32_t level, const std::string& chestType,
                       const std::string& gameSource) override {
    Record("ReportChestOpen", rarity, faction, level, chestType, gameSource);
  }
  // The choice comes first, then where the dialog belongs, then what opened it. They are three
  // strings, so an exchange would still compile.
  void ReportFullTreasuryDialog(const std::string& playerChoice, const std::string& gameSource,
                                const std::string& openedBy) override {
    Record("ReportFullTreasuryDialog", playerChoice, gameSource, openedBy);
  }
  // Whether the treasury is full is the fourth argument here but the last one in
  // ReportLockedChestSkipped.
  void ReportLockedChestRewardedAction(ObjectRarity rarity, ChestFaction faction, int32_t level, bool isTreasuryFull,
                                       const std::string& action) override {
    Record("ReportLockedChestRewardedAction", rarity, faction, level, isTreasuryFull, action);
  }
  // The seconds left and the amount are both numbers, with the means of skipping between them: 600
  // seconds skipped for 5 has "600" in fourth place and "5" in sixth.
  void ReportLockedChestSkipped(ObjectRarity rarity, ChestFaction faction, int32_t level, int64_t secondsLeft,
                                const std::string& skippedUsing, int32_t amount, const std::string& gameSource,
                                bool isTreasuryFull) override {
    Record("ReportLockedChestSkipped", rarity, faction, level, secondsLeft, skippedUsing, amount, gameSource,
           isTreasuryFull);
  }
  // Thirteen arguments, several of them flags and counts that convert into each other silently, so
  // a wrong order would compile. Keep the Record call in the order of the parameters, because
  // tests compare the text by place.
  void ReportSummonPerformed(const SummonConfigData& summonConfig, const std::string& summonResult,
                             const std::string& heroName, bool wasFree, const std::string& rewardedAd, int32_t amount,
                             bool isHeroAlreadyOwned, const std::string& featuredHeroName,
                             const std::string& featuredHeroType, bool wasFeaturedHeroSummoned,
                             std::optional<int32_t> mercyTries, std::optional<int32_t> featuredTries,
                             bool isBoostedSummon) override {
    Record("ReportSummonPerformed", summonConfig, summonResult, heroName, wasFree, rewardedAd, amount,
           isHeroAlreadyOwned, featuredHeroName, featuredHeroType, wasFeaturedHeroSummoned, mercyTries, featuredTries,
           isBoostedSummon);
  }
  // A separate operation from ReportSummonPerformed, so neither call adds to the count of the
  // other.
  void ReportSummonedWithDiamonds(const std::string& summonName, int32_t numOfSummons, int32_t diamondUsed,
                                  const std::string& featuredHeroName, const std::string& featuredHeroType) override {
    Record("ReportSummonedWithDiamonds", summonName, numOfSummons, diamondUsed, featuredHeroName, featuredHeroType);
  }
  void ReportItemClicked(const std::string& itemName) override { Record("ReportItemClicked", itemName); }
  void ReportConfirmPurchaseShown(const std::string& itemName) override {
    Record("ReportConfirmPurchaseShown", itemName);
  }
  // The balance comes before the amount, the other way round from ReportDiamondsUsage and
  // ReportGoldsUsage.
  void ReportItemAcquired(const std::string& itemName, int64_t balance, int64_t amount) override {
    Record("ReportItemAcquired", itemName, balance, amount);
  }
  // `type` is the second argument here and in ReportGetMoreSuggestionClicked, while the first is a
  // count here and the clicked suggestion there.
  void ReportGetMoreScreenOpened(int32_t numOfSuggestions, const std::string& type, int32_t numOfCurrentItems,
                                 const std::string& gameSource) override {
    Record("ReportGetMoreScreenOpened", numOfSuggestions, type, numOfCurrentItems, gameSource);
  }
  void ReportGetMoreSuggestionClicked(const std::string& suggestionClicked, const std::string& type,
                                      int32_t numOfCurrentItems, const std::string& gameSource) override {
    Record("ReportGetMoreSuggestionClicked", suggestionClicked, type, numOfCurrentItems, gameSource);
  }
  void ReportSaleShown(SaleType saleType) override { Record("ReportSaleShown", saleType); }
  // Both overloads log the same operation name, so CallsOf and Count put offers from the backend
  // together with those already in the game's own form.
  void ReportOfferReceived(const BackendOfferDTO& dto) override { Record("ReportOfferReceived", dto); }
  void ReportOfferReceived(const Offer& offer) override { Record("ReportOfferReceived", offer); }
  void ReportOfferShown(const Offer& offer) override { Record("ReportOfferShown", offer); }
  void ReportOfferOnScreen(const OfferData& data) override { Record("ReportOfferOnScreen", data); }
  void ReportOfferBubbleClicked(const Offer& offer) override { Record("ReportOfferBubbleClicked", offer); }
  // The character may be absent and the offer data may be null; the pointer is passed on without
  // being followed here.
  void ReportOfferPurchased(const std::string& offerId, std::optional<int32_t> characterId,
                            const OfferData* offerData) override {
    Record("ReportOfferPurchased", offerId, characterId, offerData);
  }
  // A start is not linked to its outcome: failure and success are entries of their own, and a test
  // pairs them by the item's id and their order in `calls`.
  void ReportIAPTransactionStarted(const std::string& itemId, const OfferData* offerData) override {
    Record("ReportIAPTransactionStarted", itemId, offerData);
  }
  void ReportIAPTransactionFailed(const std::string& itemId, int32_t error, const std::string& source) override {
    Record("ReportIAPTransactionFailed", itemId, error, source);
  }
  void ReportIAPTransactionSuccessful(const std::string& productId, double usdPriceForAnalytics) override {
    Record("ReportIAPTransactionSuccessful", productId, usdPriceForAnalytics);
  }
  // The price goes with the currency code beside it, in contrast to the dollar price of
  // ReportIAPTransactionSuccessful. Neither is converted.
  void ReportInAppPurchase(double localizedPrice, const std::string& currencyCode) override {
    Record("ReportInAppPurchase", localizedPrice, currencyCode);
  }
  void ReportAdStarted(const std::string& gameSource) override { Record("ReportAdStarted", gameSource); }
  // No source is written here, so only its place in `calls` after a ReportAdStarted entry shows
  // which advert ended.
  void ReportAdComplete(AdsResult result) override { Record("ReportAdComplete", result); }
  // Millionths of a dollar as a whole number, written undivided: 1.5 dollars reads 1500000.
  void ReportAdRevenue(const std::string& gameSource, int64_t usdMicros) override {
    Record("ReportAdRevenue", gameSource, usdMicros);
  }
  void ReportLeagueJoined(ArenaTypes leagueType) override { Record("ReportLeagueJoined", leagueType); }
  void ReportLeagueJoinFailed(ArenaTypes leagueType, const std::string& error) override {
    Record("ReportLeagueJoinFailed", leagueType, error);
  }
  // The cost is text, while the minutes and the enemies left are numbers.
  void ReportDedovoRefresh(const std::string& refreshCost, int32_t timeLeftMinutes, int32_t enemiesLeft) override {
    Record("ReportDedovoRefresh", refreshCost, timeLeftMinutes, enemiesLeft);
  }
  // The powers come first and then the arena points, the local player ahead of the enemy in each
  // pair: 500 against 450 with 1000 and 1020 points reads "500, 450, 1000, 1020".
  void ReportDedovoAttackStart(int32_t localPartyPower, int32_t enemyPartyPower, int32_t localArenaPoints,
                               int32_t enemyArenaPoints) override {
    Record("ReportDedovoAttackStart", localPartyPower, enemyPartyPower, localArenaPoints, enemyArenaPoints);
  }
  // Repeats the four values of ReportDedovoAttackStart in the same order, after the result, the
  // retreat flag and the change in points, so the two entries of one attack can be matched.
  void ReportDedovoAttack(BattleResult result, bool isRetreat, int32_t pointsDelta, int32_t localPartyPower,
                          int32_t enemyPartyPower, int32_t localArenaPoints, int32_t enemyArenaPoints,
                          int32_t actionsPerformed, const PlayerReward* battleReward) override {
    // The reward is a pointer that may be null, and it is passed on without being followed here.
    Record("ReportDedovoAttack", result, isRetreat, pointsDelta, localPartyPower, enemyPartyPower, localArenaPoints,
           enemyArenaPoints, actionsPerformed, battleReward);
  }
  // The capital O in "DedOvo" is part of the logged name, unlike in the other Dedovo reports, and
  // a search with a small one finds nothing.
  void ReportDedOvoError(const std::string& analyticsEventName, int32_t errorCode) override {
    Record("ReportDedOvoError", analyticsEventName, errorCode);
  }
};

}  // namespace velmora
