/*
 * Rewrites a player's saved offers, purchase records and summons in place, one small step for each
 * change in their form. AddShopSteps ties each step to its Migrations value; the other functions
 * are local to the file and work on the PlayerData or PlayerSaveData they are given. Several steps
 * edit the same allOffers list, picking offers by id, end time, purchase state or rewards. The
 * summon steps work on summonsData and on generatedFeaturedHeroEvents, where a featured event can
 * sit in the list, in a summon, or in both.
 */
#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/text/string_functions.h"
#include "core/time/timestamps.h"
#include "game/arena/arena_types.h"
#include "game/data/consts/shop_consts.h"
#include "game/data/data_loader.h"
#include "game/data/offers/offer_data.h"
#include "game/player/items/consumable_item_data.h"
#include "game/rewards/stages/reward_probability.h"
#include "game/save/migrations/steps/all_steps.h"
#include "game/save/migrations/steps/step_tools.h"
#include "game/save/player_save_data.h"
#include "game/save/summons/featured_hero_event_data.h"
#include "game/save/summons/summon_instance_data.h"
#include "game/shop/offers/offer_layout_dto.h"

namespace velmora {

// Offers, the record of purchases, and summons.

namespace {

using namespace StepTools;

// Goes by id alone, so a listed offer leaves the save even if it was purchased or has already
// ended.
void Migration500ClearGeneratedOffers(PlayerData& data) {
  std::erase_if(data.allOffers,
                [](const auto& offer) { return Contains(GameConsts::Shop::Offers::ALL_GENERIC_OFFER_IDS, offer->id); });
}

// Whoever was offered the first starter offer is not offered its later variants.
void MigrationAdditionaOfferStarters(PlayerData& data) {
  // Serves twice: as the exact id of the first starter offer, and as the text that marks an id as
  // one of its variants.
  constexpr std::string_view STARTER = GameConsts::Shop::Offers::OFFER_STARTER_ID;
  if (!Exists(data.allOffers, [&](const auto& offer) { return offer->id == STARTER && offer->wasOfferedToPlayer; }))
    return;
  for (const auto& offer : DataLoader::LoadOffersData()) {
    // A variant has the starter id somewhere inside a longer id. The flag is set on the copy, not
    // on the offer that the loader returned.
    if (offer->id != STARTER && offer->id.find(STARTER) != std::string::npos)
      data.allOffers.emplace_back(offer->DeepCopy())->wasOfferedToPlayer = true;
  }
}

// The text must stand at the start of the id; an offer that has it further on stays.
void MigrateOffersV7(PlayerData& data) {
  std::erase_if(data.allOffers, [](const auto& offer) { return offer->id.starts_with("bundle.offer."); });
}

// Despite the name, purchased offers stay. What goes is an offer that was not purchased and has
// still to end: one ending tomorrow is removed, one that ended yesterday is kept.
void MigrationV7ClearPurchases(PlayerData& data) {
  std::erase_if(data.allOffers, [](const auto& offer) { return !offer->didPurchase && IsInFuture(offer->endTime); });
}

// Turns a list with one id per purchase into one record per id with its count: a, b, a becomes a
// with 2 and b with 1. The exchange empties the old list as it is read, so a second run would find
// nothing to count again.
void MigrationBackendPurchases(PlayerData& data) {
  const std::vector<std::string> bought = std::exchange(data.purchasedOffers, {});
  for (const std::string& id : Distinct(bought)) {
    const auto count = static_cast<int32_t>(std::ranges::count(bought, id));
    data.purchasedOffersAndCount.push_back(MakeRef<PurchasedOfferAndCount>(PurchasedOfferAndCount{id, count}));
  }
}

// Lower-cases the id first, so "Offer.Growth" is found as well as "offer.growth", anywhere in the
// id.
bool IsGrowthOffer(const OfferData& offer) { return ToLower(offer.id).find("offer.growth") != std::string::npos; }

// The hero of the offer's first reward of one of these types, or -1.
int32_t FeaturedHero(const OfferData& offer, const std::vector<RewardType>& types) {
  // The order of the rewards decides, not the order of the types. With hero and evoItem both asked
  // for, an evoItem that stands before a hero in the offer is the one used.
  const auto reward = Find(offer.rewards, [&](const auto& each) { return Contains(types, each->rewardType); });
  return reward ? reward->itemId : -1;
}

// Appends a layout and fills it through the reference. A characterId of -1 means that the layout
// names no hero, which is also what FeaturedHero gives when no reward fits.
void AddLayout(OfferData& offer, std::string type, int32_t characterId, std::string text = {}) {
  OfferLayoutDto& layout = *offer.layout.emplace_back(MakeRef<OfferLayoutDto>());
  layout.type = std::move(type);
  layout.characterId = characterId;
  layout.text = std::move(text);
}

// Gives a layout to offers that have none. The tests run in order and the first that holds
// decides, so a growth offer that also counts as a hero upgrade gets "upgrade.hero". An offer that
// passes none of them stays without a layout.
void MigrateOffersV720(PlayerData& data) {
  for (const auto& offer : data.allOffers) {
    // An existing layout is left alone, which also keeps a second run from appending another.
    if (!offer->layout.empty()) continue;
    if (offer->IsArtifactsOffer()) {
      AddLayout(*offer, "artifacts", -1);
    } else if (offer->IsHeroUpgrade()) {
      AddLayout(*offer, "upgrade.hero", FeaturedHero(*offer, {RewardType::evoItem}), "AT YOUR SERVICE MY LORD!");
    } else if (IsGrowthOffer(*offer)) {
      AddLayout(*offer, "daily.7", FeaturedHero(*offer, {RewardType::hero, RewardType::evoItem}));
    }
  }
}

// Renames the old type "3" to "daily.7", the type that MigrateOffersV720 gives to growth offers.
// Just the first layout is looked at, and the test for an empty list has to come before front(),
// which needs an element.
void MigrateGrowthOffer1(PlayerData& data) {
  for (const auto& offer : data.allOffers) {
    if (IsGrowthOffer(*offer) && !offer->layout.empty() && offer->layout.front()->type == "3")
      offer->layout.front()->type = "daily.7";
  }
}

// Ids are compared whole, so a longer id that merely begins with one of these is not touched. The
// ids in the table differ from each other, so an offer matches one row at most.
void MigrateTournamentOffers(PlayerData& data) {
  constexpr std::pair<std::string_view, ArenaTypes> TOURNAMENTS[] = {{"offer.goldenvale", ArenaTypes::GoldenVale},
                                                                     {"offer.forestarena", ArenaTypes::ForestArena},
                                                                     {"offer.midlandpits", ArenaTypes::MidlandPits},
                                                                     {"offer.oasis", ArenaTypes::Oasis},
                                                                     {"offer.sanitysprings", ArenaTypes::IronTourney}};
  for (const auto& offer : data.allOffers) {
    for (const auto& [id, tournament] : TOURNAMENTS) {
      if (offer->id == id) offer->tournamentType = tournament;
    }
  }
}

// Works on the list of offers in PlayerSaveData, not on the list of ids of the same name in
// PlayerData. The list is boiled down to two facts, the highest tier and whether real money was
// used, and then left empty.
void MigrationClearObsoletePurchasedOffers(PlayerSaveData& save) {
  // Without this return, a save with an empty list would have its offerTier set to 0 below, and so
  // would a second run.
  if (save.purchasedOffers.empty()) return;
  PlayerData& data = *save.playerData;
  // The tier is worked out afresh from the list: tiers 1, 3 and 2 give 3, whatever was stored
  // before.
  data.offerTier = 0;
  for (const auto& offer : std::exchange(save.purchasedOffers, {})) {
    // The flag is raised for a purchased offer priced in Fiat, and is not lowered here. The tier
    // below counts for each entry, purchased or not.
    if (offer->didPurchase && offer->currency == PurchaseCurrency::Fiat) data.didUseFiat = true;
    data.offerTier = std::max(data.offerTier, offer->tier);
  }
}

// The reward has to be an item before its itemId is compared, because other reward types use the
// same field for other ids; FeaturedHero reads a hero from it.
bool IsArenaBrew(const Ref<PlayerReward>& reward) {
  return reward->IsItem() && reward->itemId == ConsumableItemSystem::ITEM_ID_ARENA_SUMMON_CURRENCY;
}

// All three conditions must hold. Offers from the backend stay, and so do offers that have ended,
// even with this brew among their rewards.
void MigrationRemoveOldArenaBrewOffers(PlayerData& data) {
  std::erase_if(data.allOffers, [](const auto& offer) {
    return !offer->isBackendOffer && IsInFuture(offer->endTime) && Exists(offer->rewards, IsArenaBrew);
  });
}

void MigrationV7ResetSummons(PlayerData& data) { data.summonsData.clear(); }

// An event saved without the summon that it features is none of the King's summon's, and stays as it was.
bool ShouldRetainEvent(const Ref<FeaturedHeroEventData>& event) {
  constexpr int32_t KINGS_SUMMON_ID = 2;
  // An event is dropped when it belongs to summon 2 and at least one of its possible rewards is an
  // evoItem. Entries without a reward are passed over.
  return !event->eventDto || event->eventDto->summonId != KINGS_SUMMON_ID ||
         !Exists(event->possibleRewards.rewardProbabilities, [](const auto& entry) {
           return entry && entry->playerReward && entry->playerReward->rewardType == RewardType::evoItem;
         });
}

// Filters both places that can hold such an event. A summon that loses its event stays in the list
// with the rest of its state.
void MigrationV701KingsSummonFeaturedHeroFilterOrbs(PlayerData& data) {
  data.generatedFeaturedHeroEvents = Where(data.generatedFeaturedHeroEvents, ShouldRetainEvent);
  for (const auto& summon : data.summonsData) {
    // The pointer is tested first because ShouldRetainEvent reads through it.
    if (summon->featuredHeroEventData && !ShouldRetainEvent(summon->featuredHeroEventData))
      summon->featuredHeroEventData.Reset();
  }
}

void MigrationClearGeneratedFeaturedSummons(PlayerData& data) { data.generatedFeaturedHeroEvents.clear(); }

// Copies counts from a list indexed by the number of the rarity into a map keyed by the rarity.
// With a stored list of 4, 7, the rarity numbered 1 gets 7 and the rarity numbered 2, past the
// end, gets 0. The list itself is not changed, so a second run gives the same map.
void MigrationObjectRaritySummonInstance(PlayerData& data) {
  for (const auto& summon : data.summonsData) {
    const std::vector<int32_t>& byStoredNumber = summon->summonsSinceLastHeroPerRarity;
    for (const ObjectRarity rarity : OBJECT_RARITY_ORDER) {
      const auto index = static_cast<int32_t>(rarity);
      summon->summonsSinceLastHeroPerRarityMap[rarity] = HasIndex(byStoredNumber, index) ? byStoredNumber[index] : 0;
    }
  }
}

}  // namespace

// Names do not always agree across a pair: MIGRATION_V7_REMOVE_NON_PURCHASED_OFFERS stands for
// MigrationV7ClearPurchases. Add takes functions on PlayerData as well as the one here that needs
// the whole PlayerSaveData.
void AddShopSteps(MigrationSteps& steps) {
  using enum Migrations;
  steps.Add(MIGRATION_5_0_0_CLEAR_GENERATED_OFFERS, Migration500ClearGeneratedOffers);
  steps.Add(MIGRATION_ADDITIONAL_OFFER_STARTERS, MigrationAdditionaOfferStarters);
  steps.Add(MIGRATE_OFFERS_V7, MigrateOffersV7);
  steps.Add(MIGRATION_V7_RESET_SUMMONS, MigrationV7ResetSummons);
  steps.Add(MIGRATION_V7_REMOVE_NON_PURCHASED_OFFERS, MigrationV7ClearPurchases);
  steps.Add(MIGRATION_V701_KINGS_SUMMON_FEATURED_HERO_FILTER_ORBS, MigrationV701KingsSummonFeaturedHeroFilterOrbs);
  steps.Add(MIGRATION_BACKEND_PURCHASES, MigrationBackendPurchases);
  steps.Add(MIGRATION_CLEAR_GENERATED_FEATURED_SUMMONS, MigrationClearGeneratedFeaturedSummons);
  steps.Add(MIGRATE_OFFERS_V720, MigrateOffersV720);
  steps.Add(MIGRATE_GROWTH_OFFER1, MigrateGrowthOffer1);
  steps.Add(MIGRATION_TOURNAMENT_OFFERS, MigrateTournamentOffers);
  steps.Add(MIGRATION_CLEAR_OBSOLETE_PURCHASED_OFFERS, MigrationClearObsoletePurchasedOffers);
  steps.Add(MIGRATION_OBJECT_RARITY_SUMMON_INSTANCE, MigrationObjectRaritySummonInstance);
  steps.Add(MIGRATION_REMOVE_OLD_BREW_OFFERS, MigrationRemoveOldArenaBrewOffers);
}

}  // namespace velmora
