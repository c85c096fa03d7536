/*
 * Puts the game's analytics behind one object, with typed reports for events and setters for the
 * properties that go with them. `Initialize` starts the product analytics before it sets any
 * property there. `ReportGenericEvent` leads to the sinks, and its `AnalyticsSinks` argument picks
 * which of them receive the event; the property setters know no such choice and write straight to
 * `product`. What is not ready at the start, such as the player or the remote settings, is
 * reported from callbacks, which check through `Tracked` whether the manager still exists.
 */
#pragma once

#include <functional>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/tracked.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/services/analytics/product_analytics.h"

namespace velmora {

// Names are enough here because these types appear only as arguments of `Inject`. A source file
// that calls into one of them needs its full definition.
class FacebookSafeExecutor;
class FirebaseManager;
class IAttributionService;
class IDeviceNotificationsHelper;
class IErrorReportService;
class ILocalPlayerProvider;
class IMixPanelScratchFile;
class IPlatformAccounts;
class IRemoteConfigManager;
class ISceneNavigationService;
class ISeasonManager;
class ISummonCurrencyHelper;
class ITimeProvider;

// Hands each event to the backend's analytics, the product analytics and the attribution service, as the event says.
// The typed reports stand in reports/, by subject.
class AnalyticsManager : public IAnalyticsManager, public IInitializable, public IDisposable, public Tracked {
 public:
  static constexpr size_t MAX_OFFERS_ANALYTICS_IDS_TO_REMEMBER = 10;

  // Sets the device's properties and the user's ids at once, and asks for three things that may
  // come later: the attribution data, the remote settings and the local player. A new property
  // that needs one of these belongs in its callback, not in the direct steps.
  void Initialize() override;
  // Stops only the product analytics. The callbacks given to the remote settings, the local player
  // and the social executor need no removal, since each finds its weak reference empty once the
  // manager is destroyed.
  void Dispose() override { product.Disable(); }

  // Default arguments are not virtual: a call through `IAnalyticsManager` uses the defaults
  // written there, so the two declarations have to agree.
  void ReportGenericEvent(const std::string& eventName, const AnalyticsParameters& parameters = {},
                          AnalyticsSinks sinks = {}) override;

  // Properties of the user, which accompany later events.
  void RefreshUserIDS() override;
  // The stage comes as text and the episode as a number; the episode is put in front of the stage,
  // so the caller passes the stage's own part alone.
  void RefreshEpisodeProperties(int32_t episodeNumber, const std::string& stageNumber) override;
  // Also counts the seasonal brew again, because another season may use another item. An empty
  // name stands for no season.
  void RefreshSeasonProperties(const std::string& seasonName) override;
  // Sends the amounts held at the moment of the call, so a later change of the items shows only
  // after another call. Without a local player each amount is 0.
  void SetBrewUserProperties() override;
  // Set as a super property alone, with no user property beside it.
  void SetPlayerPlayingDays(int32_t days) override;
  // An empty id is sent as "NA", which keeps players without a guild visible as a group.
  void UpdatePlayerGuild(const std::string& guildId) override;
  // Expects the whole list, not just the changed events, since each call replaces the ids sent
  // before. Whether an event is live is asked during the call, so one that ends later stays in the
  // property until the next refresh.
  void RefreshLiveEventProperty(const std::vector<Ref<LiveEvent>>& liveEvents) override;
  // Takes no number, unlike its neighbour for the cap: it waits for the local player and counts
  // the characters then.
  void RefreshArmySizeProperty() override;
  // Sends the given cap at once, without asking for the player.
  void RefreshArmyCapSizeProperty(int32_t armyCap) override;
  void UpdateDedovoTrophies(int32_t trophies) override;
  void UpdateDedovoTiers(TierType tier) override;
  // A user property alone, while the trophies and the tier are set as super properties too.
  void UpdateDedovoDefensePower(int32_t power) override;
  // The same level goes out under two names, `currCastleLevel` as the super property and
  // `PlayerCastleLevel` as the user property, so a change of name has to look at both.
  void UpdateCastleLevelSuperProperty(int32_t castleLevel) override;
  void UpdateUserCoreSegment(const std::string& segment) override;

  // The application.
  void ReportGameStart() override;
  void ReportPlayerInitialGameMessage(const std::string& state, const std::string& currentVersion,
                                      const std::string& recommendedVersion, const std::string& minSupportedVersion,
                                      const std::string& minSupportedVersionAdvancedPlayers) override;
  void ReportScreenOpen(const std::string& screenName, const AnalyticsParameters& parameters) override;
  void ReportTimedEvent(const std::string& eventName, const DateTime& startTime, const DateTime& endTime) override;
  void ReportSavedDataValidationError(SaveDataValidationErrorKind kind) override;
  void ReportMemoryWarning() override;
  void ReportPushNotificationDialogResponse(bool accepted) override;
  void ReportUserInvite() override;
  void ReportAskForRating() override;
  void ReportRatingResult(int32_t rateResult) override;

  // Tutorials and cutscenes.
  void ReportTutorialStart(const std::string& tutorialName) override;
  void ReportTutorialStepComplete(const std::string& tutorialName, int32_t stepNumber, bool isLastStep,
                                  bool didSkip) override;
  void ReportTutorialCompleted(const std::string& tutorialName, int32_t tutorialId) override;
  void ReportCutsceneStart(const std::string& sceneName) override;
  void ReportCutsceneSkip(const std::string& sceneName, int64_t skipTime) override;
  void ReportCutsceneEnded(const std::string& sceneName) override;

  // Battles, stages and campaigns.
  void ReportBattleStart(const BattleInfo& battle) override;
  void ReportBattleWon(const BattleInfo& battle) override;
  void ReportBattleFailed(const BattleInfo& battle) override;
  void ReportMineBattle(const Mine& mine) override;
  void ReportChallengeComplete(const ArenaChallenge& challenge) override;
  // The optional id keeps "no hero" apart from every number, so no id has to be set aside to mean
  // none.
  void ReportStageExploreStart(const std::string& displayName, bool isFirstTime, SagaDifficulty difficulty,
                               std::optional<int32_t> heroStageCharacterId, int32_t currentStars) override;
  void ReportStageExploreWon(const std::string& displayName, StarsFlags starFlags, bool isFirstTime,
                             SagaDifficulty difficulty, std::optional<int32_t> heroStageCharacterId,
                             bool didUseAutoExplore) override;
  void ReportStageExploreLost(const std::string& displayName, SagaDifficulty difficulty,
                              std::optional<int32_t> heroStageCharacterId, bool didUseAutoExplore) override;
  void ReportStageQuick(const std::string& displayName, SagaDifficulty difficulty,
                        std::optional<int32_t> heroStageCharacterId) override;
  void ReportStageAbandon(const std::string& displayName, SagaDifficulty difficulty,
                          std::optional<int32_t> heroStageCharacterId, bool didUseAutoExplore) override;
  void ReportStageStateComplete(const std::string& displayName, const std::string& stateLabel,
                                SagaDifficulty difficulty) override;
  void ReportGoToEpisode(int32_t fromEpisode, int32_t toEpisode, const std::string& source) override;
  void ReportStarsCompletionRewardCollected(EpisodeType episodeType, int32_t episodeIndex,
                                            SagaDifficulty sagaDifficulty, int32_t milestone) override;
  // The two optional flags have three states, yes, no and not given; passing false is not the same
  // as leaving one out.
  void ReportCampaignHexAction(CampaignHexAction action, const std::string& campaignName, int32_t mapId,
                               int32_t mapLevel, int32_t stageLevel, int32_t diffLevel, int32_t heroesLeft,
                               int32_t heroesDied, std::optional<bool> didUseAutoExplore,
                               std::optional<bool> didClickFasterExplore,
                               const AnalyticsParameters& additionalProperties) override;
  void ReportCampaignMapLevelComplete(const std::string& campaignName, int32_t mapId, int32_t mapLevel,
                                      int32_t diffLevel, int32_t stagesCompleted, int32_t totalNumOfStages) override;
  void ReportCampaignReviveHeroes(const std::string& source, int32_t numOfHeroesRevived, int32_t numOfRevives,
                                  int32_t diamondsUsed, int32_t minutesLeft) override;

  // Heroes.
  void ReportCharacterSelected(const Character& character, bool autoSelected) override;
  void ReportCharacterEvent(const std::string& eventName, const Character& character) override;
  void ReportRecruit(const Character& character, const std::string& gameSource) override;
  void ReportCharacterLevelup(const Character& character, const std::string& source) override;
  void ReportCharacterRankup(const Character& character, int64_t goldSpent) override;
  void ReportCharacterAscended(const Character& character, int32_t heroSoulsUsed, int64_t goldSpend,
                               const std::map<ObjectRarity, int32_t>& heroesUsedPerRarity) override;
  // Both characters have the same type, so a call with the two swapped still compiles. The one
  // that is kept and upgraded comes first.
  void ReportCharacterSacrifice(const Character& characterToUpgrade, const Character& sacrificedCharacter,
                                const std::string& gameSource) override;
  void ReportAltarSelectedAssignedCharacter(const Character& character, const std::string& gameSource) override;
  void ReportAltarUnassignCharacter(const Character& character, const std::string& gameSource,
                                    bool didUnassign) override;
  // The character before the training comes first and the one after it second; the compiler cannot
  // tell them apart.
  void ReportTrainCharacterEvent(const Character& original, const Character& upgraded,
                                 const ImmutableTrainingCosts& trainingCosts) override;
  void ReportTrainingGroundsAssign(const Character& character, int32_t structureUpgradeLevel) override;
  void ReportTrainingGroundsLevelUp(const Character& character, int32_t structureUpgradeLevel) override;
  // The owner is a pointer, so the signature allows for an artifact without one, while the
  // artifact itself must exist.
  void ReportArtifactUpgraded(const ArtifactData& artifact, const Character* owner, int64_t goldNeeded,
                              const std::vector<Ref<ArtifactData>>& artifactsUsed) override;
  void ReportStatBonusUpgrade(const std::string& className, const std::string& statName, int32_t level, float power,
                              const std::vector<int32_t>& amountUsed) override;

  // The kingdom, quests and events.
  void ReportFeatureUnlocked(UnlockItemType itemType, const std::string& itemName) override;
  void ReportStructureUpgrade(KingdomStructureType type, int32_t toLevel) override;
  void ReportKingdomLevelMissionComplete(int32_t kingdomLevel, KingdomLevelMissionType missionType,
                                         const std::string& missionDescription, int32_t totalLevelMissions,
                                         int32_t totalLevelMissionsCompleted, bool didCompleteAllMissions,
                                         int32_t daysSinceLastKingdomUpgrade) override;
  void ReportSideQuestComplete(const SideQuest& sideQuest, int32_t totalQuests, int32_t totalQuestsCompleted) override;
  void ReportLiveEventPointsEarned(const std::string& eventId, int32_t amountOfPointsEarned, int32_t accumulatedPoints,
                                   const std::string& groupName) override;
  void ReportDailyRewardCollect(const std::string& name, int32_t day) override;
  void ReportDailyCalendarCollected(const std::string& calendar, int32_t day, const std::string& rewardName,
                                    int32_t rewardAmount) override;

  // Rewards, currencies and energy.
  void ReportRewardEarned(const PlayerReward& reward, const std::string& source,
                          std::optional<int64_t> currBalance) override;
  void ReportOrbRewardEarned(const PlayerReward& reward, const std::string& source) override;
  void ReportDiamondsUsage(const std::string& description, int64_t diamondsUsed, int64_t diamondsBalance) override;
  void ReportGoldsUsage(const std::string& description, int64_t goldUsed, int64_t goldBalance) override;
  void ReportEnergyGained(int32_t amount, EnergyType energyType, const std::string& source,
                          int64_t currBalance) override;
  void ReportBattleEnergySpent(const BattleInfo& battle, EnergyType energyType, int32_t energySpent,
                               int64_t currBalance, const std::string& source) override;
  void ReportEnergySpentAtLocation(const OverworldLocation& location, EnergyType energyType, int32_t energySpent,
                                   const std::string& source, int64_t currBalance) override;
  void ReportArmyCapIncrease(int32_t oldCap, int32_t newCap, bool isDiamonds, int32_t cost) override;

  // Chests and summons.
  void ReportChestOpen(ObjectRarity rarity, ChestFaction faction, int32_t level, const std::string& chestType,
                       const std::string& gameSource) override;
  void ReportFullTreasuryDialog(const std::string& playerChoice, const std::string& gameSource,
                                const std::string& openedBy) override;
  void ReportLockedChestRewardedAction(ObjectRarity rarity, ChestFaction faction, int32_t level, bool isTreasuryFull,
                                       const std::string& action) override;
  void ReportLockedChestSkipped(ObjectRarity rarity, ChestFaction faction, int32_t level, int64_t secondsLeft,
                                const std::string& skippedUsing, int32_t amount, const std::string& gameSource,
                                bool isTreasuryFull) override;
  // The two optional counts of tries can be left out, which is not the same as 0 tries.
  void ReportSummonPerformed(const SummonConfigData& summonConfig, const std::string& summonResult,
                             const std::string& heroName, bool wasFree, const std::string& rewardedAd, int32_t amount,
                             bool isHeroAlreadyOwned, const std::string& featuredHeroName,
                             const std::string& featuredHeroType, bool wasFeaturedHeroSummoned,
                             std::optional<int32_t> mercyTries, std::optional<int32_t> featuredTries,
                             bool isBoostedSummon) override;
  void ReportSummonedWithDiamonds(const std::string& summonName, int32_t numOfSummons, int32_t diamondUsed,
                                  const std::string& featuredHeroName, const std::string& featuredHeroType) override;

  // The shop, offers and the store.
  void ReportItemClicked(const std::string& itemName) override;
  void ReportConfirmPurchaseShown(const std::string& itemName) override;
  void ReportItemAcquired(const std::string& itemName, int64_t balance, int64_t amount) override;
  void ReportGetMoreScreenOpened(int32_t numOfSuggestions, const std::string& type, int32_t numOfCurrentItems,
                                 const std::string& gameSource) override;
  void ReportGetMoreSuggestionClicked(const std::string& suggestionClicked, const std::string& type,
                                      int32_t numOfCurrentItems, const std::string& gameSource) override;
  void ReportSaleShown(SaleType saleType) override;
  // The two overloads share one name, and the type of the argument picks between an offer as the
  // backend describes it and the game's own `Offer`.
  void ReportOfferReceived(const BackendOfferDTO& dto) override;
  void ReportOfferReceived(const Offer& offer) override;
  void ReportOfferShown(const Offer& offer) override;
  void ReportOfferOnScreen(const OfferData& data) override;
  void ReportOfferBubbleClicked(const Offer& offer) override;
  void ReportOfferPurchased(const std::string& offerId, std::optional<int32_t> characterId,
                            const OfferData* offerData) override;
  void ReportIAPTransactionStarted(const std::string& itemId, const OfferData* offerData) override;
  void ReportIAPTransactionFailed(const std::string& itemId, int32_t error, const std::string& source) override;
  void ReportIAPTransactionSuccessful(const std::string& productId, double usdPriceForAnalytics) override;
  void ReportInAppPurchase(double localizedPrice, const std::string& currencyCode) override;

  // Adverts.
  void ReportAdStarted(const std::string& gameSource) override;
  // An advert that is watched and then closed gives its callback RewardPlayer and then
  // VideoStopped, so a caller that passes on each result reports twice for one video.
  void ReportAdComplete(AdsResult result) override;
  // The amount is a whole number of millionths, so 1,250,000 stands for 1.25.
  void ReportAdRevenue(const std::string& gameSource, int64_t usdMicros) override;

  // Arenas.
  void ReportLeagueJoined(ArenaTypes leagueType) override;
  void ReportLeagueJoinFailed(ArenaTypes leagueType, const std::string& error) override;
  void ReportDedovoRefresh(const std::string& refreshCost, int32_t timeLeftMinutes, int32_t enemiesLeft) override;
  // The numbers go in pairs, first the local side and then the enemy's, for the power and then for
  // the points. All four have one type, so only the order keeps them apart.
  void ReportDedovoAttackStart(int32_t localPartyPower, int32_t enemyPartyPower, int32_t localArenaPoints,
                               int32_t enemyArenaPoints) override;
  void ReportDedovoAttack(BattleResult result, bool isRetreat, int32_t pointsDelta, int32_t localPartyPower,
                          int32_t enemyPartyPower, int32_t localArenaPoints, int32_t enemyArenaPoints,
                          int32_t actionsPerformed, const PlayerReward* battleReward) override;
  void ReportDedOvoError(const std::string& analyticsEventName, int32_t errorCode) override;

 private:
  // Names only the attribution service and leaves the other sinks at the defaults of
  // `AnalyticsSinks`, so a change of those defaults changes this constant too.
  static constexpr AnalyticsSinks ALL_SINKS{.attribution = true};
  // Turns the backend off and leaves the rest at their defaults. `ReportExperiments` uses it, so
  // the choice of a variant does not reach the backend.
  static constexpr AnalyticsSinks PRODUCT_ONLY{.backend = false};

  // The class name of a hero; no value for an unknown id.
  static AnalyticsValue HeroName(int32_t baseId);
  // Takes the parameters by value and returns a set, so the caller's own copy stays as it was and
  // the result has to be used.
  static AnalyticsParameters WithStage(AnalyticsParameters parameters, const std::string& displayName,
                                       SagaDifficulty difficulty, std::optional<int32_t> heroId);

  // Waits for the attribution service and passes its answer to `OnConversionDataSuccess`.
  // `Initialize` starts it and does not keep the task.
  Task<> StartAttribution();
  // Expects the text of a JSON object and sets each entry as a user property under its own key.
  // Empty keys and null values are skipped, and a JSON failure is logged and goes no further.
  void OnConversionDataSuccess(const std::string& conversionData);
  // Called from `Initialize`, so `PushAllowed` there tells the permission as it stood at the
  // start.
  void SetDeviceProperties();
  // Has to wait for the remote settings, because they decide the variant; `Initialize` therefore
  // calls it from `ApplyWhenFetched`.
  void ReportExperiments();
  // Goes through `socialExecutor` to the social sink alone. `AnalyticsSinks` has no say here, and
  // no breadcrumb is left.
  void ReportSocialEvent(const std::string& eventName, const LogFields& values = {});
  // Stands apart from `SetBrewUserProperties` because a change of season needs this one amount
  // without the other four.
  void SetSeasonalBrewUserProperty();
  // Gives 0 both when there is no local player and when the player lacks the item, so the result
  // cannot tell these cases apart.
  int32_t ItemAmount(int32_t itemId) const;
  std::string TutorialSceneName() const;
  AnalyticsParameters ExtractBattleAnalytics(const BattleInfo& battle, bool endOfBattle) const;
  void ReportCurrencyUsage(const std::string& currency, const std::string& sink, int64_t amount, int64_t balance);
  void SetEnergyBalance(EnergyType energyType, int64_t balance);
  // Notes the offer in the player's record, and tells whether it was new there.
  bool RememberOffer(const std::string& analyticsId);

  // There may be no player yet: `ItemAmount` checks for that, and `RefreshArmySizeProperty` waits
  // until one is ready.
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<ISceneNavigationService> sceneNavigationService;
  // Loaded in `Initialize` with a limit of seven days for old entries, before the product
  // analytics start.
  Inject<IMixPanelScratchFile> mixPanelScratchFile;
  Inject<ISummonCurrencyHelper> summonCurrencyHelper;
  // `CurrentSeason` may give null, which counts as no seasonal brew.
  Inject<ISeasonManager> seasonManager;
  // Its permission holds back the backend sink only; the product and attribution sinks do not ask
  // it.
  Inject<FirebaseManager> firebaseManager;
  Inject<IRemoteConfigManager> remoteConfig;
  Inject<IDeviceNotificationsHelper> notifications;
  // Gets the id of a signed-in user as metadata, the same id that the attribution service and the
  // product analytics receive.
  Inject<IErrorReportService> errorReports;
  Inject<ITimeProvider> time;
  // `Initialize` sets it up before anything else.
  Inject<FacebookSafeExecutor> socialExecutor;
  Inject<IPlatformAccounts> accounts;
  // This sink and the next share one interface, so the key in the braces is what tells the
  // container which of them to supply.
  Inject<IAnalyticsSink> social{IAnalyticsSink::SOCIAL};
  Inject<IAnalyticsSink> backend{IAnalyticsSink::BACKEND};
  // Serves three ends: it supplies the device id and the conversion data, is told the user's id,
  // and takes the names of events whose sinks include it.
  Inject<IAttributionService> attribution;
  // Held by value, so it lives exactly as long as the manager; `Start` in `Initialize` and
  // `Disable` in `Dispose` mark its working time.
  ProductAnalytics product;
};

}  // namespace velmora
