/*
 * Gives the game one abstract interface for analytics, so callers depend on neither the
 * implementation nor the services behind it. The Refresh, Set and Update methods mostly maintain
 * user properties, which accompany later events and so must be current before the report they
 * should appear on. Reports are either typed, taking game objects and plain values, or generic,
 * with the name, parameters and sinks chosen by the caller. No method returns a result, so a
 * return value never tells the caller whether an event was delivered.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/services/analytics/analytics_parameters.h"

namespace velmora {

// Forward declarations are enough because these types appear below only behind references,
// pointers and Ref. Including their headers instead would make users of this interface rebuild
// whenever one of those game types changes.
class ArenaChallenge;
class BattleInfo;
class Character;
class DateTime;
class LiveEvent;
class Mine;
class Offer;
class SideQuest;
// The keyword should match the one at the type's definition, because some compilers encode class
// and struct differently in linked names.
struct ArtifactData;
struct OfferData;
struct BackendOfferDTO;
struct PlayerReward;
struct SummonConfigData;
struct ImmutableTrainingCosts;
// An enum that is only declared can still be passed by value, because its underlying type is
// fixed. The int32_t has to agree with the definition, or a file that sees both does not compile.
enum class AdsResult : int32_t;
enum class ArenaTypes : int32_t;
enum class BattleResult : int32_t;
enum class ChestFaction : int32_t;
enum class EnergyType : int32_t;
enum class EpisodeType : int32_t;
enum class KingdomStructureType : int32_t;
enum class KingdomLevelMissionType : int32_t;
enum class ObjectRarity : int32_t;
enum class SagaDifficulty : int32_t;
enum class SaleType : int32_t;
enum class StarsFlags : int32_t;
enum class TierType : int32_t;
enum class UnlockItemType : int32_t;

// None is 0, so a value-initialised action is None and not Start. Where an enum satisfies
// NamedEnum, AnalyticsValue stores the text from ToString, so renaming an enumerator can change
// what is sent.
VELMORA_ENUM(CampaignHexAction, None = 0, Start = 1, Complete = 2, Defeat = 3, Abandon = 4);
VELMORA_ENUM(SaveDataValidationErrorKind, CharacterWithBaseId0 = 0);

// Where the game reports what happens. Each typed report fixes its event's name, parameters and services.
class IAnalyticsManager {
 public:
  // The container binds the implementation as this interface. Being virtual, the destructor lets
  // an object be deleted through an IAnalyticsManager pointer and still run the derived cleanup.
  virtual ~IAnalyticsManager() = default;

  // With the defaults an event has no parameters and goes to the backend and the product service,
  // but not to attribution. Passing {.attribution = true} adds the third and keeps the other two.
  // Parameters such as {{"level", 3}, {"won", true}} hold the texts 3 and True. Default arguments
  // follow the static type of the call, so an override must repeat them to offer them through its
  // own class.
  virtual void ReportGenericEvent(const std::string& eventName, const AnalyticsParameters& parameters = {},
                                  AnalyticsSinks sinks = {}) = 0;

  // Properties of the user, which accompany later events.
  virtual void RefreshUserIDS() = 0;
  // The episode is a number but the stage is text, so a stage label need not be numeric.
  virtual void RefreshEpisodeProperties(int32_t episodeNumber, const std::string& stageNumber) = 0;
  virtual void RefreshSeasonProperties(const std::string& seasonName) = 0;
  virtual void SetBrewUserProperties() = 0;
  virtual void SetPlayerPlayingDays(int32_t days) = 0;
  virtual void UpdatePlayerGuild(const std::string& guildId) = 0;
  virtual void RefreshLiveEventProperty(const std::vector<Ref<LiveEvent>>& liveEvents) = 0;
  virtual void RefreshArmySizeProperty() = 0;
  virtual void RefreshArmyCapSizeProperty(int32_t armyCap) = 0;
  virtual void UpdateDedovoTrophies(int32_t trophies) = 0;
  virtual void UpdateDedovoTiers(TierType tier) = 0;
  virtual void UpdateDedovoDefensePower(int32_t power) = 0;
  virtual void UpdateCastleLevelSuperProperty(int32_t castleLevel) = 0;
  virtual void UpdateUserCoreSegment(const std::string& segment) = 0;

  // The application.
  virtual void ReportGameStart() = 0;
  // All five arguments are texts, so the compiler accepts them in any order. Check calls against
  // the names: a recommended version swapped with a minimum one would show only in the data.
  virtual void ReportPlayerInitialGameMessage(const std::string& state, const std::string& currentVersion,
                                              const std::string& recommendedVersion,
                                              const std::string& minSupportedVersion,
                                              const std::string& minSupportedVersionAdvancedPlayers) = 0;
  virtual void ReportScreenOpen(const std::string& screenName, const AnalyticsParameters& parameters = {}) = 0;
  // Takes both ends of the span instead of a duration. They share a type, so a swapped pair
  // compiles and reverses the span.
  virtual void ReportTimedEvent(const std::string& eventName, const DateTime& startTime, const DateTime& endTime) = 0;
  virtual void ReportSavedDataValidationError(SaveDataValidationErrorKind kind) = 0;
  virtual void ReportMemoryWarning() = 0;
  // A refusal is a report too, with `accepted` false.
  virtual void ReportPushNotificationDialogResponse(bool accepted) = 0;
  virtual void ReportUserInvite() = 0;
  virtual void ReportAskForRating() = 0;
  virtual void ReportRatingResult(int32_t rateResult) = 0;

  // Tutorials and cutscenes.
  virtual void ReportTutorialStart(const std::string& tutorialName) = 0;
  // The two flags are independent: a last step that was skipped has both set. The tutorial's id is
  // not passed here, only to ReportTutorialCompleted.
  virtual void ReportTutorialStepComplete(const std::string& tutorialName, int32_t stepNumber, bool isLastStep,
                                          bool didSkip) = 0;
  virtual void ReportTutorialCompleted(const std::string& tutorialName, int32_t tutorialId) = 0;
  virtual void ReportCutsceneStart(const std::string& sceneName) = 0;
  virtual void ReportCutsceneSkip(const std::string& sceneName, int64_t skipTime) = 0;
  virtual void ReportCutsceneEnded(const std::string& sceneName) = 0;

  // Battles, stages and campaigns.
  virtual void ReportBattleStart(const BattleInfo& battle) = 0;
  virtual void ReportBattleWon(const BattleInfo& battle) = 0;
  virtual void ReportBattleFailed(const BattleInfo& battle) = 0;
  virtual void ReportMineBattle(const Mine& mine) = 0;
  virtual void ReportChallengeComplete(const ArenaChallenge& challenge) = 0;
  // An absent hero id is nullopt, whereas 0 would count as a present id. The stars are a plain
  // number here but StarsFlags in ReportStageExploreWon, and a scoped enum does not convert
  // implicitly to or from an integer.
  virtual void ReportStageExploreStart(const std::string& displayName, bool isFirstTime, SagaDifficulty difficulty,
                                       std::optional<int32_t> heroStageCharacterId, int32_t currentStars) = 0;
  // An implementation has to test the optional id before adding it as a parameter, because an
  // AnalyticsValue made from nullopt has no text and is treated as an error.
  virtual void ReportStageExploreWon(const std::string& displayName, StarsFlags starFlags, bool isFirstTime,
                                     SagaDifficulty difficulty, std::optional<int32_t> heroStageCharacterId,
                                     bool didUseAutoExplore) = 0;
  virtual void ReportStageExploreLost(const std::string& displayName, SagaDifficulty difficulty,
                                      std::optional<int32_t> heroStageCharacterId, bool didUseAutoExplore) = 0;
  virtual void ReportStageQuick(const std::string& displayName, SagaDifficulty difficulty,
                                std::optional<int32_t> heroStageCharacterId) = 0;
  virtual void ReportStageAbandon(const std::string& displayName, SagaDifficulty difficulty,
                                  std::optional<int32_t> heroStageCharacterId, bool didUseAutoExplore) = 0;
  virtual void ReportStageStateComplete(const std::string& displayName, const std::string& stateLabel,
                                        SagaDifficulty difficulty) = 0;
  virtual void ReportGoToEpisode(int32_t fromEpisode, int32_t toEpisode, const std::string& source) = 0;
  virtual void ReportStarsCompletionRewardCollected(EpisodeType episodeType, int32_t episodeIndex,
                                                    SagaDifficulty sagaDifficulty, int32_t milestone) = 0;
  // A negative `heroesDied` is left out.
  virtual void ReportCampaignHexAction(CampaignHexAction action, const std::string& campaignName, int32_t mapId,
                                       int32_t mapLevel, int32_t stageLevel, int32_t diffLevel, int32_t heroesLeft,
                                       int32_t heroesDied = -1, std::optional<bool> didUseAutoExplore = {},
                                       std::optional<bool> didClickFasterExplore = {},
                                       const AnalyticsParameters& additionalProperties = {}) = 0;
  // The completed stages come before the total, so 3 of 10 ends the call with 3, 10.
  virtual void ReportCampaignMapLevelComplete(const std::string& campaignName, int32_t mapId, int32_t mapLevel,
                                              int32_t diffLevel, int32_t stagesCompleted, int32_t totalNumOfStages) = 0;
  // The time left is in minutes, as in ReportDedovoRefresh, while ReportLockedChestSkipped takes
  // seconds. The four trailing numbers share a type, so their order is not checked.
  virtual void ReportCampaignReviveHeroes(const std::string& source, int32_t numOfHeroesRevived, int32_t numOfRevives,
                                          int32_t diamondsUsed, int32_t minutesLeft) = 0;

  // Heroes.
  virtual void ReportCharacterSelected(const Character& character, bool autoSelected) = 0;
  // The caller supplies the event's name, so a misspelt one compiles as well as a correct one.
  virtual void ReportCharacterEvent(const std::string& eventName, const Character& character) = 0;
  virtual void ReportRecruit(const Character& character, const std::string& gameSource) = 0;
  virtual void ReportCharacterLevelup(const Character& character, const std::string& source) = 0;
  virtual void ReportCharacterRankup(const Character& character, int64_t goldSpent) = 0;
  // The map iterates in the numeric order of the rarities, and a rarity that was not used may
  // simply have no entry. AnalyticsValue has no constructor for a map, so the counts must be split
  // into parameters or joined into text.
  virtual void ReportCharacterAscended(const Character& character, int32_t heroSoulsUsed, int64_t goldSpend,
                                       const std::map<ObjectRarity, int32_t>& heroesUsedPerRarity) = 0;
  // Both heroes are references, so the sacrificed one must be reported while it still exists. The
  // hero being upgraded comes first, and swapped arguments would compile.
  virtual void ReportCharacterSacrifice(const Character& characterToUpgrade, const Character& sacrificedCharacter,
                                        const std::string& gameSource) = 0;
  virtual void ReportAltarSelectedAssignedCharacter(const Character& character, const std::string& gameSource) = 0;
  // The flag tells a completed removal from one that did not happen, so both outcomes can be
  // reported.
  virtual void ReportAltarUnassignCharacter(const Character& character, const std::string& gameSource,
                                            bool didUnassign) = 0;
  // Needs the hero before and after training, so the caller must hold the earlier state as a
  // separate object. Passing one object twice would show no change.
  virtual void ReportTrainCharacterEvent(const Character& original, const Character& upgraded,
                                         const ImmutableTrainingCosts& trainingCosts) = 0;
  virtual void ReportTrainingGroundsAssign(const Character& character, int32_t structureUpgradeLevel) = 0;
  virtual void ReportTrainingGroundsLevelUp(const Character& character, int32_t structureUpgradeLevel) = 0;
  // `owner` is null for an artifact that nobody wears.
  virtual void ReportArtifactUpgraded(const ArtifactData& artifact, const Character* owner, int64_t goldNeeded,
                                      const std::vector<Ref<ArtifactData>>& artifactsUsed) = 0;
  // Wrapped in an AnalyticsValue, `power` is formatted by Format and `level` by std::to_string.
  // The list `amountUsed` has no such conversion and must be split or joined first.
  virtual void ReportStatBonusUpgrade(const std::string& className, const std::string& statName, int32_t level,
                                      float power, const std::vector<int32_t>& amountUsed) = 0;

  // The kingdom, quests and events.
  virtual void ReportFeatureUnlocked(UnlockItemType itemType, const std::string& itemName) = 0;
  virtual void ReportStructureUpgrade(KingdomStructureType type, int32_t toLevel) = 0;
  // The last flag is passed separately from the counts, so the caller keeps them consistent: 5
  // missions with 5 completed goes with true.
  virtual void ReportKingdomLevelMissionComplete(int32_t kingdomLevel, KingdomLevelMissionType missionType,
                                                 const std::string& missionDescription, int32_t totalLevelMissions,
                                                 int32_t totalLevelMissionsCompleted, bool didCompleteAllMissions,
                                                 int32_t daysSinceLastKingdomUpgrade) = 0;
  virtual void ReportSideQuestComplete(const SideQuest& sideQuest, int32_t totalQuests,
                                       int32_t totalQuestsCompleted) = 0;
  // The points just earned come before the accumulated ones. Both are int32_t, so a swap compiles.
  virtual void ReportLiveEventPointsEarned(const std::string& eventId, int32_t amountOfPointsEarned,
                                           int32_t accumulatedPoints, const std::string& groupName) = 0;
  virtual void ReportDailyRewardCollect(const std::string& name, int32_t day) = 0;
  virtual void ReportDailyCalendarCollected(const std::string& calendar, int32_t day, const std::string& rewardName,
                                            int32_t rewardAmount) = 0;

  // Rewards, currencies and energy.
  virtual void ReportRewardEarned(const PlayerReward& reward, const std::string& source,
                                  std::optional<int64_t> currBalance = {}) = 0;
  // Has no balance, unlike ReportRewardEarned, where it is optional. There an explicit 0 is an
  // empty balance, which is not the same as an absent one.
  virtual void ReportOrbRewardEarned(const PlayerReward& reward, const std::string& source) = 0;
  virtual void ReportDiamondsUsage(const std::string& description, int64_t diamondsUsed, int64_t diamondsBalance) = 0;
  virtual void ReportGoldsUsage(const std::string& description, int64_t goldUsed, int64_t goldBalance) = 0;
  virtual void ReportEnergyGained(int32_t amount, EnergyType energyType, const std::string& source,
                                  int64_t currBalance) = 0;
  // The balance comes before the source here, but after it in ReportEnergySpentAtLocation.
  virtual void ReportBattleEnergySpent(const BattleInfo& battle, EnergyType energyType, int32_t energySpent,
                                       int64_t currBalance, const std::string& source) = 0;
  // OverworldLocation is declared by analytics_parameters.h and not in the list above, so this
  // line relies on that include.
  virtual void ReportEnergySpentAtLocation(const OverworldLocation& location, EnergyType energyType,
                                           int32_t energySpent, const std::string& source, int64_t currBalance) = 0;
  // The cost means little without `isDiamonds`, which tells the currency it is counted in.
  virtual void ReportArmyCapIncrease(int32_t oldCap, int32_t newCap, bool isDiamonds, int32_t cost) = 0;

  // Chests and summons.
  virtual void ReportChestOpen(ObjectRarity rarity, ChestFaction faction, int32_t level, const std::string& chestType,
                               const std::string& gameSource) = 0;
  virtual void ReportFullTreasuryDialog(const std::string& playerChoice, const std::string& gameSource,
                                        const std::string& openedBy) = 0;
  virtual void ReportLockedChestRewardedAction(ObjectRarity rarity, ChestFaction faction, int32_t level,
                                               bool isTreasuryFull, const std::string& action) = 0;
  // The amount has no unit of its own and is to be read together with `skippedUsing`.
  virtual void ReportLockedChestSkipped(ObjectRarity rarity, ChestFaction faction, int32_t level, int64_t secondsLeft,
                                        const std::string& skippedUsing, int32_t amount, const std::string& gameSource,
                                        bool isTreasuryFull) = 0;
  // A bool converts silently to int32_t and to std::optional<int32_t>, so a call with shifted
  // arguments can still compile. For the two counts of tries, nullopt means that there is no
  // count, while 0 is a count of none.
  virtual void ReportSummonPerformed(const SummonConfigData& summonConfig, const std::string& summonResult,
                                     const std::string& heroName, bool wasFree, const std::string& rewardedAd,
                                     int32_t amount, bool isHeroAlreadyOwned, const std::string& featuredHeroName,
                                     const std::string& featuredHeroType, bool wasFeaturedHeroSummoned,
                                     std::optional<int32_t> mercyTries, std::optional<int32_t> featuredTries,
                                     bool isBoostedSummon) = 0;
  virtual void ReportSummonedWithDiamonds(const std::string& summonName, int32_t numOfSummons, int32_t diamondUsed,
                                          const std::string& featuredHeroName, const std::string& featuredHeroType) = 0;

  // The shop, offers and the store. An `offerData` is null for a purchase that is no offer.
  virtual void ReportItemClicked(const std::string& itemName) = 0;
  virtual void ReportConfirmPurchaseShown(const std::string& itemName) = 0;
  // The balance comes before the amount, the reverse of ReportDiamondsUsage and ReportGoldsUsage.
  // All are int64_t, so a call copied from those would swap the two unnoticed.
  virtual void ReportItemAcquired(const std::string& itemName, int64_t balance, int64_t amount) = 0;
  virtual void ReportGetMoreScreenOpened(int32_t numOfSuggestions, const std::string& type, int32_t numOfCurrentItems,
                                         const std::string& gameSource) = 0;
  virtual void ReportGetMoreSuggestionClicked(const std::string& suggestionClicked, const std::string& type,
                                              int32_t numOfCurrentItems, const std::string& gameSource) = 0;
  virtual void ReportSaleShown(SaleType saleType) = 0;
  // One of two overloads, for a BackendOfferDTO and for an Offer. A derived class that declares
  // just one of them hides the other from calls made through its own type.
  virtual void ReportOfferReceived(const BackendOfferDTO& dto) = 0;
  virtual void ReportOfferReceived(const Offer& offer) = 0;
  virtual void ReportOfferShown(const Offer& offer) = 0;
  virtual void ReportOfferOnScreen(const OfferData& data) = 0;
  virtual void ReportOfferBubbleClicked(const Offer& offer) = 0;
  // The character and the offer can be missing independently, one as nullopt and the other as a
  // null pointer.
  virtual void ReportOfferPurchased(const std::string& offerId, std::optional<int32_t> characterId,
                                    const OfferData* offerData) = 0;
  virtual void ReportIAPTransactionStarted(const std::string& itemId, const OfferData* offerData) = 0;
  virtual void ReportIAPTransactionFailed(const std::string& itemId, int32_t error, const std::string& source) = 0;
  // This price is in US dollars. ReportInAppPurchase takes a local price whose unit is its
  // currency code, so the two numbers cannot be added or compared directly.
  virtual void ReportIAPTransactionSuccessful(const std::string& productId, double usdPriceForAnalytics) = 0;
  virtual void ReportInAppPurchase(double localizedPrice, const std::string& currencyCode) = 0;

  // Adverts.
  virtual void ReportAdStarted(const std::string& gameSource) = 0;
  virtual void ReportAdComplete(AdsResult result) = 0;
  // Counts millionths of a dollar in an integer, which avoids fractions: 12500 is 0.0125 dollars.
  virtual void ReportAdRevenue(const std::string& gameSource, int64_t usdMicros) = 0;

  // Arenas.
  virtual void ReportLeagueJoined(ArenaTypes leagueType) = 0;
  // The error is text here, but a numeric code in ReportDedOvoError.
  virtual void ReportLeagueJoinFailed(ArenaTypes leagueType, const std::string& error) = 0;
  virtual void ReportDedovoRefresh(const std::string& refreshCost, int32_t timeLeftMinutes, int32_t enemiesLeft) = 0;
  // The numbers come in pairs, local before enemy, first power and then points. ReportDedovoAttack
  // keeps this order.
  virtual void ReportDedovoAttackStart(int32_t localPartyPower, int32_t enemyPartyPower, int32_t localArenaPoints,
                                       int32_t enemyArenaPoints) = 0;
  // `pointsDelta` is signed, so a loss of points fits as a negative number, and it stands before
  // the two pairs. The reward is a pointer, so unlike in ReportRewardEarned it can be null.
  virtual void ReportDedovoAttack(BattleResult result, bool isRetreat, int32_t pointsDelta, int32_t localPartyPower,
                                  int32_t enemyPartyPower, int32_t localArenaPoints, int32_t enemyArenaPoints,
                                  int32_t actionsPerformed, const PlayerReward* battleReward) = 0;
  virtual void ReportDedOvoError(const std::string& analyticsEventName, int32_t errorCode) = 0;
};

}  // namespace velmora
