/*
 * Restocks the tavern with orb packs, artifacts and skins, and rotates the treasury along with it.
 * A refresh runs when the player asks for it or when the stock is stale; it clears each list and
 * then fills it, gold offers before diamond offers. The offers of one refresh share a pool from
 * which every pick is removed, so a hero or artifact sold for gold does not come up again for
 * diamonds. Special days add a second pass of orb packs and raise some of the starting rarities.
 */
#include "core/collections/list_functions.h"
#include "core/di/project_services_locator.h"
#include "core/math/mathf.h"
#include "core/random/game_random.h"
#include "core/random/random_picks.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/consts/character_consts.h"
#include "game/data/consts/shop_consts.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/evolution_item_data.h"
#include "game/player/economy/gold_system.h"
#include "game/player/player.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_tavern_data.h"

namespace velmora::GoldSystem {

namespace {

using GameConsts::Shop::Artifacts::ARTIFACT_SALE_SLOTS;

constexpr int32_t ORB_SLOTS_PER_PASS = 3;
// From this army size on, two slots of each pass sell the orbs of owned heroes instead of one.
constexpr size_t LARGE_ARMY = 7;
// Discounts are rounded to a multiple of this many percent.
constexpr int32_t DISCOUNT_STEP = 5;

// An empty list counts as stale even while time remains, so a tavern without stock is filled at
// the next check.
bool IsStale(const PlayerTavernData& tavern) {
  return tavern.SecondsToRefresh() <= 0 || tavern.availableTavernPurchases.empty() ||
         tavern.availableArtifactPurchases.empty();
}

// The rarity's entry goes with its last hero. AddTavernPurchases depends on this: a rarity that is
// present has at least one hero to draw.
void Remove(HeroesByRarity& heroes, const Ref<CharacterBaseData>& hero) {
  const auto ofRarity = heroes.find(hero->charValue);
  if (ofRarity == heroes.end()) return;
  std::erase(ofRarity->second, hero);
  if (ofRarity->second.empty()) heroes.erase(ofRarity);
}

// Gathers the rarities in which the player owns a hero still in the pool, both bounds included,
// and picks among them at random.
std::vector<ObjectRarity> PickOwnedRarities(const HeroesByRarity& owned, ObjectRarity from, ObjectRarity to,
                                            int32_t count) {
  std::vector<ObjectRarity> rarities;
  for (const auto& [rarity, heroes] : owned) {
    if (IsRarerOrEqual(rarity, from) && IsLessRareOrEqual(rarity, to)) rarities.push_back(rarity);
  }
  return RandomElements(rarities, count);
}

// Fills up to 6 packs on an ordinary day, 3 for each currency, and up to 12 on a special day. The
// pool is built once for both currencies; building it per offer would let the same hero appear
// twice.
void RollOrbPacks(const Player& player, PlayerTavernData& tavern, bool isSpecialDay) {
  OrbOptions options = GetPlayerRelevantCharsForOrbsGen(player);
  const int32_t useOwnedAmount = player.AllCharacters().size() < LARGE_ARMY ? 1 : 2;
  const auto offer = [&](PurchaseCurrency currency, ObjectRarity startRarity) {
    // Each pass starts again at the lowest rarity and picks its owned rarities anew from what is
    // left.
    for (int32_t pass = 0; pass < (isSpecialDay ? 2 : 1); ++pass) {
      AddTavernPurchases(tavern, options, useOwnedAmount, ORB_SLOTS_PER_PASS, currency, startRarity,
                         player.Data().kingdomData.kingdomLevel);
    }
  };
  tavern.availableTavernPurchases.clear();
  offer(PurchaseCurrency::Gold, isSpecialDay ? ObjectRarity::Rare : ObjectRarity::Uncommon);
  offer(PurchaseCurrency::Diamonds, ObjectRarity::Rare);
}

void RollArtifacts(PlayerTavernData& tavern, bool isSpecialDay) {
  std::vector<Ref<ArtifactData>> options = DataLoader::GetPurchaseableArtifactsData();
  const auto offer = [&](PurchaseCurrency currency, ObjectRarity startRarity) {
    AddArtifactToPurchase(tavern, options, ARTIFACT_SALE_SLOTS, currency, startRarity, ObjectRarity::Legendary, false);
  };
  tavern.availableArtifactPurchases.clear();
  offer(PurchaseCurrency::Gold, isSpecialDay ? ObjectRarity::Rare : ObjectRarity::Uncommon);
  offer(PurchaseCurrency::Diamonds, isSpecialDay ? ObjectRarity::Epic : ObjectRarity::Rare);
  // Skins are added to the same list as the artifacts, so this has to follow the clearing above.
  RefreshPurchasableSkins(tavern);
}

// Turns a random share into a whole percentage on the step: 0.23 is 4.6 steps, which round to 5
// and give 25.
int32_t RollDiscount() {
  const GameEconomyDataObject& economy = DataLoader::GameEconomyData();
  const float share = GameRandom::NextFloat(economy.artifactDiscountRangeMin, economy.artifactDiscountRangeMax);
  return RoundToInt(share * 100 / DISCOUNT_STEP) * DISCOUNT_STEP;
}

// A missing season manager and a missing season both count as no holiday.
SeasonHolidayType CurrentHoliday() {
  const auto* seasons = ProjectServicesLocator::TryLocate<ISeasonManager>();
  const Ref<Season> season = seasons ? seasons->CurrentSeason() : nullptr;
  return season ? season->Config().seasonHolidayType : SeasonHolidayType::None;
}

}  // namespace

void RefreshTavernDataIfNeeded(Player& localPlayer, bool playerRequestedRefresh) {
  PlayerTavernData& tavern = *localPlayer.Data().tavernData;
  if (!playerRequestedRefresh && !IsStale(tavern)) return;

  const bool isSpecialDay = IsTodaySpecialDay().isSpecial;
  RollOrbPacks(localPlayer, tavern, isSpecialDay);
  RollArtifacts(tavern, isSpecialDay);
  // The timer moves on first: the treasury's listeners may ask whether the tavern is stale.
  if (playerRequestedRefresh) {
    // A refresh the player asked for is counted and leaves the timer running; only a refresh that
    // was due sets the next time.
    ++tavern.resetsUsed;
  } else {
    tavern.ResetNextUpdateTime();
  }
  // Forced, so the treasury changes with the tavern even when it still has items.
  RotateTreasuryDataIfNeeded(localPlayer, true, playerRequestedRefresh);
}

// Sorts the heroes on sale by rarity into two maps. An owned hero goes into both and one whose
// tavern is merely found only into the full map, so the owned heroes are always part of the full
// pool.
OrbOptions GetPlayerRelevantCharsForOrbsGen(const Player& localPlayer) {
  OrbOptions options;
  for (const Ref<CharacterBaseData>& hero : DataLoader::GetAvailablePurchaseList()) {
    const auto [isOwned, isTavernFound] = localPlayer.CanPurchaseCharacter(*hero);
    if (isOwned || isTavernFound) options.all[hero->charValue].push_back(hero);
    if (isOwned) options.owned[hero->charValue].push_back(hero);
  }
  return options;
}

// Each slot sells one rarity higher than the slot before it, beginning at startRarity. A slot
// whose rarity has no hero left is skipped, so fewer than `amount` packs may be added.
void AddTavernPurchases(PlayerTavernData& tavernData, OrbOptions& options, int32_t useOwnedAmount, int32_t amount,
                        PurchaseCurrency currency, ObjectRarity startRarity, int32_t kingdomLevel) {
  std::vector<ObjectRarity> ownedPicks =
      PickOwnedRarities(options.owned, startRarity, Add(startRarity, amount), useOwnedAmount);
  for (int32_t slot = 0; slot < amount; ++slot) {
    ObjectRarity rarity = Add(startRarity, slot);
    // A draw of 1 to 5 lowers an Uncommon slot to Common. This happens before the pool is checked,
    // so it is the final rarity that needs a hero.
    if (rarity == ObjectRarity::Uncommon && GameRandom::GetRandom().Next(1, 11) < 6) rarity = ObjectRarity::Common;
    if (!options.all.contains(rarity)) continue;

    // Erasing both tests for the pick and uses it up, so a pick serves one slot. The picks were
    // taken from the owned map, which is why the lookup there finds the rarity.
    const bool fromOwned = std::erase(ownedPicks, rarity) > 0;
    const Ref<CharacterBaseData> hero = RandomElement((fromOwned ? options.owned : options.all).at(rarity));
    // The hero leaves both maps, or a later slot could still draw it from the other one.
    Remove(options.all, hero);
    Remove(options.owned, hero);
    const int32_t orbs = TavernOrbsAmountPerSinglePack(rarity, currency, kingdomLevel);
    tavernData.availableTavernPurchases.push_back(MakeRef<EvolutionItemData>(hero->id, orbs, currency));
  }
}

// Varies the base amount by a random share either way: a base of 20 with a spread of 0.1 gives 22,
// with -0.1 it gives 18.
int32_t TavernOrbsAmountPerSinglePack(ObjectRarity orbRarity, PurchaseCurrency currency, int32_t kingdomLevel) {
  using namespace GameConsts::Characters::EvolutionValues;
  const int32_t base = EVO_AMOUNT_PER_ORBS_PACK(orbRarity, currency, kingdomLevel);
  const float spread = GameRandom::NextFloat(-EVO_AMOUNTS_RANGE_PER_ORBS_PACK, EVO_AMOUNTS_RANGE_PER_ORBS_PACK);
  return base + RoundToInt(static_cast<float>(base) * spread);
}

// The rarity rises by one step a slot, with maxRarity as its limit. The picks are erased from the
// caller's list, which is how successive offers avoid selling the same artifact.
void AddArtifactToPurchase(PlayerTavernData& tavernData, std::vector<Ref<ArtifactData>>& allOptions, int32_t slots,
                           PurchaseCurrency currency, ObjectRarity startRarity, ObjectRarity maxRarity,
                           bool shouldIgnoreRarity) {
  ObjectRarity rarity = startRarity;
  for (int32_t slot = 0; slot < slots; ++slot, rarity = Add(rarity, 1, maxRarity)) {
    const auto candidates =
        Where(allOptions, [&](const auto& option) { return shouldIgnoreRarity || option->rarity == rarity; });
    // The offer ends at the first slot without a candidate, so it may add fewer than `slots`
    // artifacts.
    if (candidates.empty()) return;
    const Ref<ArtifactData> artifact = RandomElement(candidates);
    std::erase(allOptions, artifact);

    // The currency and discount are set on a new object, so the entry in the option list keeps its
    // own values.
    const auto offer = MakeRef<ArtifactData>(*artifact, std::nullopt);
    offer->OverrideCurrency(currency);
    // Gold offers carry no discount; only the others roll one.
    offer->discount = currency == PurchaseCurrency::Gold ? 0 : RollDiscount();
    tavernData.availableArtifactPurchases.push_back(offer);
  }
}

void RefreshPurchasableSkins(PlayerTavernData& tavernData) {
  const SeasonHolidayType holiday = CurrentHoliday();
  // Only skins with one star that are not unique qualify. During a holiday its own skins join the
  // epic ones that belong to no holiday.
  std::vector<Ref<ArtifactData>> skins = Where(DataLoader::GetSkinsData(), [&](const Ref<ArtifactData>& skin) {
    const bool isAlwaysSold = skin->holidayType == SeasonHolidayType::None && skin->rarity == ObjectRarity::Epic;
    return skin->Stars() == 1 && !skin->isUnique && (isAlwaysSold || skin->holidayType == holiday);
  });
  // The last argument switches the rarity test off, so the two rarities passed here do not
  // restrict the choice.
  AddArtifactToPurchase(tavernData, skins, ARTIFACT_SALE_SLOTS, PurchaseCurrency::Diamonds, ObjectRarity::Uncommon,
                        ObjectRarity::Uncommon, true);
}

}  // namespace velmora::GoldSystem
