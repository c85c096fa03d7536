#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/data/enums/chest_faction.h"
#include "game/data/enums/object_rarity.h"
#include "game/player/economy/purchase_currency.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

class ChanceReward;
class IPurchaseable;
class Player;
class PlayerForgeData;
struct CharacterBaseData;
struct EvolutionItemData;
struct GenericChestItemStats;
struct OverworldDynamicTileData;
struct PlayerChest;
struct PlayerTavernData;
struct SideQuestData;

}  // namespace velmora

// The rules of the economy: what things cost, what they give, and what the shops stock.
namespace velmora::GoldSystem {

// Purchases

// `characterId` names the hero whose orbs pay, when orbs do.
bool HasEnoughStandardCurrency(const Player& player, int32_t price, PurchaseCurrency currency, int32_t characterId = 0);
// Gold and diamond prices are per unit; a price in orbs or items is for the whole purchase.
bool CanPlayerPurchase(const Player& player, const IPurchaseable& purchase, int32_t amount = 1);
bool CanPlayerPurchaseForPrice(const Player& player, const IPurchaseable& purchase, int32_t price);
// Takes the price. False, with nothing taken, when the player cannot pay.
bool PlayerCommitedPurchase(Player& player, const IPurchaseable& purchase, int32_t amount = 1);
void PlayerRefundedPurchase(Player& player, const IPurchaseable& purchase, int32_t amount = 1);
// Rounded up.
int32_t GoldToDiamonds(int64_t gold);
int32_t DiamondsToGold(int64_t diamonds);
void ConvertDiamondsForMissingGold(Player& player, int32_t diamonds, const std::string& description);

// Prices

int32_t CostPerItem(const ConsumableItemData& itemData);
// The diamond value of an offer of that tier.
int32_t CostPerOffer(int32_t offerTier);
int32_t ChestDiamondsPerSeconds(int32_t seconds);
int32_t ChestKeysPerSeconds(int32_t seconds);
bool AllowFreeSkipTrainigForHero(const Character& character);
int32_t EvoItemsInvestedForCharacter(const Character& character);
int32_t DeprecatedEvoItemsPerRankup(const CharacterBaseData& character, int32_t evoLevel);
int32_t GoldPerEvoItem(const EvolutionItemData& itemData);
int32_t GoldPerEvoRarity(ObjectRarity rarity);
int32_t MaxConsumeableItemsToBuy(const ConsumableItemData& itemData, int32_t gold);
int32_t StageQuickCompletionResetPriceInDiamonds(int32_t resetsCount);
// To the nearest multiple of `roundee`, halves up.
int32_t Round(int32_t value, int32_t roundee);
// 0 when no weight is positive.
int32_t GetRandomIndexByWeights(std::span<const int32_t> weights);

// Chest rewards

using Range = std::pair<int32_t, int32_t>;  // least and most

// A chest of a limited faction first takes the player's chest level.
PlayerRewards RewardsForPlayerChest(Player* localPlayer, AbstractPlayerChest& chest);
PlayerRewards RewardsForChanceReward(ChanceReward& chanceReward);
// How many XP items a chest holds; `xpItem` receives which.
Range XPRangeForPlayerChest(const PlayerChest& chest, Ref<ConsumableItemData>& xpItem);
// The first XP item of that rarity, if there is one.
Ref<ConsumableItemData> FindXpItem(ObjectRarity rarity);
Range GoldRangeForPlayerChest(const PlayerChest& chest);
Range DiamondRangeForPlayerChest(const PlayerChest& chest);
// baseVal * level^exponent, moved at random by up to the share `delta`.
int32_t GetAdjustedAmount(float baseVal, int32_t level, float exponent, float delta);
Range GetAdjustedRange(float baseVal, int32_t level, float exponent, float delta);
GenericChestItemStats RandomEvoItemStat(const std::vector<GenericChestItemStats>& allEvoItemStats,
                                        const std::vector<ObjectRarity>& raritiesToIgnore = {});

// Reward lists. The answers hold the given rewards themselves, and merging adds to the first of a kind.

// One reward per thing, with the amounts summed and empty ones dropped. Heroes stay apart.
PlayerRewards GetMergedRewards(const PlayerRewards& allRewards);
// Turns raw experience into at most `sameItemLimit` XP items.
PlayerRewards TransformXpItems(const PlayerRewards& rewards, int32_t sameItemLimit);
[[nodiscard]] PlayerRewards RemoveExploreOnlyRewards(PlayerRewards allRewards);
// A map treasure, followed by the party's gold bonus if it has one.
PlayerRewards GetModifiedRewards(const std::vector<Ref<Character>>& party,
                                 const OverworldDynamicTileData& dynamicTileData);

// Quest rewards

// `level` counts from 0. `eligibleCharacter` is the hero whose orbs an orb pack holds, or 0 for none.
Ref<PlayerReward> RewardForSideQuest(const SideQuestData& questData, int32_t level, int32_t eligibleCharacter);
Ref<PlayerReward> RewardForDailyLogin();
Ref<PlayerReward> GetOrbPackForCharacter(int32_t charId, int32_t level);
// In random order.
std::deque<int32_t> GetEligibleCharactersForOrbPack(const Player& player);

// Shop rotations

struct SpecialDay {
  bool isSpecial = false;
  std::string title;
};

using HeroesByRarity = std::map<ObjectRarity, std::vector<Ref<CharacterBaseData>>, ObjectRarityComparer>;

// The heroes whose orbs the tavern may offer to one player.
struct OrbOptions {
  HeroesByRarity owned;
  HeroesByRarity all;
};

SpecialDay IsTodaySpecialDay();
// Rolls the tavern, and with it the treasury, when its stock is stale or the player has paid for a roll.
void RefreshTavernDataIfNeeded(Player& localPlayer, bool playerRequestedRefresh = false);
OrbOptions GetPlayerRelevantCharsForOrbsGen(const Player& localPlayer);
// Fills slots of rising rarity. Each hero that is offered leaves the options.
void AddTavernPurchases(PlayerTavernData& tavernData, OrbOptions& options, int32_t useOwnedAmount, int32_t amount,
                        PurchaseCurrency currency, ObjectRarity startRarity, int32_t kingdomLevel);
int32_t TavernOrbsAmountPerSinglePack(ObjectRarity orbRarity, PurchaseCurrency currency, int32_t kingdomLevel);
// Each artifact that is offered leaves the options.
void AddArtifactToPurchase(PlayerTavernData& tavernData, std::vector<Ref<ArtifactData>>& allOptions, int32_t slots,
                           PurchaseCurrency currency, ObjectRarity startRarity, ObjectRarity maxRarity,
                           bool shouldIgnoreRarity);
void RefreshPurchasableSkins(PlayerTavernData& tavernData);
// Unless forced, these stock only an empty shop. They tell whether they rolled.
bool RotateForgeDataIfNeeded(Player& localPlayer, bool force);
bool RotateTreasuryDataIfNeeded(Player& localPlayer, bool force, bool ignoreFirst);
inline bool RotateFortDataIfNeeded(Player& localPlayer, bool force) {
  return RotateForgeDataIfNeeded(localPlayer, force);
}
ChestFaction GetRandomTreasuryFactionForPlayer(const Player& player, bool isSpecialDay, ChestFaction factionToAvoid);

// Forge anvils

PlayerRewards RewardsForCollectForge(const PlayerForgeData& forge, ObjectRarity rarity);
int32_t GetRewardsAmountForCollectForge(const PlayerForgeData& forge, ObjectRarity rarity);
std::vector<ObjectRarity> GetItemRaritiesForCollectForge(ObjectRarity rarity, int32_t rewardsAmount);
Ref<ArtifactData> SelectRandomArtifactForAnvilSpot(ObjectRarity rarity, ObjectRarity maxRarity);
// Not a clamp: a draw above `minRarity` gives `minRarity`, and any other draw below `maxRarity` gives `maxRarity`.
ObjectRarity RandomArtifactRarity(ObjectRarity minRarity, ObjectRarity maxRarity);

}  // namespace velmora::GoldSystem
