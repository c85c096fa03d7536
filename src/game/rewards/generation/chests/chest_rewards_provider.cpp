/*
 * Turns the stats of a chest or sack into concrete rewards. Both kinds share one orb draw, which
 * walks the slots with a single pool of heroes that shrinks with each stack drawn. A chest puts
 * XP, gold and possibly diamonds in front of its orbs. The stats passed in should belong to the
 * same chest, since the ranges come from them but the faction comes from the chest.
 */
#include "game/rewards/generation/chests/chest_rewards_provider.h"

#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/random/game_random.h"
#include "core/random/random_picks.h"
#include "game/data/consts/chest_consts.h"
#include "game/data/data_loader.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/heroes/character_base_data.h"
#include "game/player/economy/gold_system.h"
#include "game/rewards/records/chest_orbs_data_object.h"
#include "game/save/chests/player_chest.h"

namespace velmora {

namespace {

using Slot = std::vector<GenericChestItemStats>;

// The heroes whose orbs one chest may still give.
class OrbCandidates {
 public:
  explicit OrbCandidates(ChestFaction faction)
      : heroes(Where(DataLoader::GetAvailableCharactersForChests(),
                     [&](const auto& hero) { return AreCharacterOrbsRelevantForChest(*hero, faction); })) {}

  bool IsEmpty() const { return heroes.empty(); }

  // A rarity that has no hero left is drawn again.
  Ref<PlayerReward> DrawFromSlot(const Slot& slot) {
    std::vector<ObjectRarity> exhausted;
    const auto isOpen = [&](const GenericChestItemStats& entry) { return !Contains(exhausted, entry.rarity); };
    // Every failed draw closes one more rarity, so the loop ends once the slot has none open. With
    // two rarities, the first of which has no hero left, the second pass goes on with that one
    // marked as exhausted. An empty slot gives an empty result at once.
    while (Count(exhausted) < Count(slot) && Exists(slot, isOpen)) {
      const GenericChestItemStats entry = GoldSystem::RandomEvoItemStat(slot, exhausted);
      if (const Ref<PlayerReward> orbs = Draw(entry)) return orbs;
      exhausted.push_back(entry.rarity);
    }
    return {};
  }

  // Fallback for a slot whose own rarities have run out: it looks through the entries of all
  // slots, from the highest rarity down, and takes the first that still has a hero.
  Ref<PlayerReward> DrawHighestRarity(const std::vector<Slot>& slots) {
    Slot entries;
    for (const Slot& slot : slots) AddRange(entries, slot);
    SortByDescending(entries, [](const GenericChestItemStats& entry) { return RarityIndex(entry.rarity); });
    for (const GenericChestItemStats& entry : entries) {
      if (const Ref<PlayerReward> orbs = Draw(entry)) return orbs;
    }
    return {};
  }

 private:
  Ref<PlayerReward> Draw(const GenericChestItemStats& entry) {
    const auto options = Where(heroes, [&](const auto& hero) { return hero->charValue == entry.rarity; });
    if (options.empty()) return {};
    const Ref<CharacterBaseData> hero = RandomElement(options);
    // Taking the hero out of the pool here is what keeps a later slot from giving the same hero
    // again.
    RemoveFirst(heroes, hero);
    const AnimationCurve& curve = DataLoader::GetChestOrbsDataObject().chestOrbsRandomMultiplierCurve;
    // A uniform roll picks a point on the curve, whose value multiplies the base amount. A
    // multiplier of 1.5 on a base of 5 gives 7.5, cut to 7; 0.5 on a base of 1 would give 0 and is
    // raised to 1.
    const float orbs = curve.Evaluate(GameRandom::NextFloat(0, 1)) * static_cast<float>(entry.baseAmount);
    return PlayerReward::PlayerRewardEvoItems(hero->id, std::max(1, TruncateToInt(orbs)));
  }

  DataLoader::Characters heroes;
};

PlayerRewards StrictEvoRewardItemsForChest(const std::vector<Slot>& slots, ChestFaction faction) {
  OrbCandidates candidates(faction);
  PlayerRewards rewards;
  for (const Slot& slot : slots) {
    // Skipped before the pool is checked, so an empty slot neither logs an error nor uses up a
    // hero.
    if (slot.empty()) continue;
    if (candidates.IsEmpty()) {
      VortisanLogger::LogError("FAILED to add evo item reward because possibleCharacters list is empty");
      // The pool never refills, so later slots could give nothing either; the stacks drawn so far
      // are kept.
      break;
    }
    Ref<PlayerReward> orbs = candidates.DrawFromSlot(slot);
    if (!orbs) orbs = candidates.DrawHighestRarity(slots);
    if (orbs) rewards.push_back(orbs);
  }
  return rewards;
}

int32_t DrawAmount(const GenericChestItemStats& stats) {
  return GameRandom::NextIntInRange(stats.range.lowerBound, stats.range.upperBound);
}

int32_t DrawDiamonds(const IChestRewardsStatsProvider& stats) {
  const std::optional<GenericChestItemStats> diamonds = stats.DiamondsItemStats();
  const auto threshold =
      static_cast<float>(GameConsts::PlayerChestValues::BASE_DIAMOND_CHEST_RARITY(stats.ChestRarity()));
  return diamonds && GameRandom::NextFloat(0, 1) > threshold ? DrawAmount(*diamonds) : 0;
}

}  // namespace

// For All, a hero counts unless its orb type is Arena or Campaign. For another faction, it has to
// be listed in ALL_FACTIONS before it is turned into an orb area, which the hero's own orbs must
// include.
bool AreCharacterOrbsRelevantForChest(const CharacterBaseData& hero, ChestFaction faction) {
  if (faction == ChestFaction::All) return !IsContainedIn(hero.CharacterOrbType(), OrbType::Arena, OrbType::Campaign);
  return Contains(AbstractPlayerChest::ALL_FACTIONS, faction) && Contains(hero.orbs, ToOrbArea(faction));
}

PlayerRewards OrbSackRewardsProvider::GetRewards(const IChestRewardsStatsProvider& stats,
                                                 const AbstractPlayerChest& orbSack) const {
  return StrictEvoRewardItemsForChest(stats.EvolutionItems(), orbSack.type);
}

PlayerRewards ChestRewardsProvider::GetRewards(const IChestRewardsStatsProvider& stats,
                                               const AbstractPlayerChest& chest) const {
  const GenericChestItemStats xp = stats.XpStats();
  PlayerRewards rewards = {
      MakeRef<PlayerReward>(RewardType::item, DrawAmount(xp), xp.itemId, PurchaseableItemTypes::XP),
      MakeRef<PlayerReward>(RewardType::gold, DrawAmount(stats.GoldStats()))};
  // A draw of 0 means no diamonds, and adds no reward.
  if (const int32_t diamonds = DrawDiamonds(stats); diamonds > 0)
    rewards.push_back(MakeRef<PlayerReward>(RewardType::diamond, diamonds));
  AddRange(rewards, StrictEvoRewardItemsForChest(stats.EvolutionItems(), chest.type));
  return rewards;
}

// Anything that is not a PlayerChest is handled as an orb sack. NewChestStatsRewardsProvider makes
// the same test, so the two providers fit each other.
Ref<IChestRewardsProvider> NewChestRewardsProvider(const AbstractPlayerChest& chest) {
  if (dynamic_cast<const PlayerChest*>(&chest)) return MakeRef<ChestRewardsProvider>();
  return MakeRef<OrbSackRewardsProvider>();
}

}  // namespace velmora
