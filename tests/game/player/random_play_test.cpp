/*
 * Plays 1500 random steps on one game and checks after each that the balances, the inventory and
 * the roster still make sense. PlayOneStep picks one of nine actions, and the fixture keeps its
 * own count of heroes to compare with the save. Every hundredth step also reloads the game and
 * compares what comes back. The fixed seed makes a failure repeatable.
 */
#include "core/json/archive.h"
#include "core/random/game_random.h"
#include "game/data/progression/hero_points_cost_config.h"
#include "game/player/economy/gold_system.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/items/consumable_item_system.h"
#include "game/save/collection/player_consumable_item.h"
#include "tests/game/player/player_test.h"

namespace velmora {

namespace {

class RandomPlayTest : public PlayerTest {
 protected:
  void PlayOneStep() {
    // The hero and the amount are drawn before the action, even if it ignores them. An added or
    // removed draw changes all later steps. The roster must not be empty here.
    const Ref<Character> hero = Me().AllCharacters().at(random.Next(Count(Me().AllCharacters())));
    const int32_t amount = random.Next(1, 200);
    switch (random.Next(9)) {
      case 0:
        Me().CollectReward(*Reward(RewardType::gold, amount), "Test");
        break;
      case 1:
        Me().CollectRewards({Reward(RewardType::diamond, amount / 10), Reward(RewardType::xp, amount)}, "Test");
        break;
      case 2:
        Me().CollectReward(*PlayerReward::PlayerRewardHero(random.Next(SWORDSMAN, HEALER), 1, 1), "Test");
        ++heroes;
        break;
      case 3:
        // A refused sacrifice must leave the count alone, or it would no longer match the save.
        if (!Me().CanSacrificeHero(*hero).allowed) break;
        Me().RemoveCharacterFromPlayer(hero);
        --heroes;
        break;
      case 4:
        // The cast to void gives both branches of the conditional the same type.
        hero->IsInReserves() ? void(Me().AddCharacterToPlayer(hero, random.Next(-1, 5)))
                             : Me().AddCharacterToReserves(hero);
        break;
      case 5: {
        const auto item = amount % 2 ? DataLoader::GetAnyInventoryItemData(ItemType::XP, 21)
                                     : DataLoader::GetAnyInventoryItemData(ItemType::SpecialCurrency, 12);
        // The purchase may fail for lack of gold. The result is ignored because a refusal is a
        // valid step too.
        item->PurchaseItem(Me(), *item, random.Next(1, 5), true);
        break;
      }
      case 6:
        ConsumableItemSystem::UseItemMultipleTimes(Me(), *hero, ItemType::XP, 21, 2, Get<HeroPointsCostConfig>());
        break;
      case 7:
        Me().GetEnergyManagerProvider().GetEnergyManager(EnergyType::World).UseEnergy(amount / 10);
        break;
      default:
        clock.Advance(TimeSpan::FromMinutes(amount));
        GoldSystem::RefreshTavernDataIfNeeded(Me());
    }
  }

  template <class Key>
  static bool AreDistinct(const Player::Characters& list, Key key) {
    // Duplicates shrink the distinct list, so equal sizes mean that all keys differ.
    return Distinct(Select(list, key)).size() == list.size();
  }

  Random random{7};
  // Starts at 1 for the hero recruited before the first step.
  size_t heroes = 1;
};

TEST_F(RandomPlayTest, NoBalanceGoesNegativeNoHeroIsLostAndASaveComesBackTheSame) {
  Recruit();
  for (int step = 1; step <= 1500; ++step) {
    PlayOneStep();
    // Fetched again on each step, because a reload may replace the player's data.
    const PlayerData& data = Me().Data();
    // Compares the two stored totals directly, so spending more than was ever added fails.
    ASSERT_GE(data.gold, data.goldSpent);
    ASSERT_GE(Me().Diamonds(), 0);
    ASSERT_TRUE(All(data.consumableItems, [](const auto& item) { return item->itemAmount >= 0; }));
    ASSERT_EQ(data.characters.size(), heroes);
    ASSERT_TRUE(AreDistinct(Me().AllCharacters(), &Character::SerialId));
    ASSERT_TRUE(AreDistinct(Me().AllCharacters(), &Character::ReservesPosition));
    ASSERT_TRUE(AreDistinct(Me().Party(), &Character::Position));

    if (step % 100 != 0) continue;
    const std::string saved = ToJson(Me().Data().characters) + ToJson(Me().Data().consumableItems);
    const int64_t gold = Me().Gold();
    // Play continues on the reloaded game, so a loss in loading would also carry into later steps.
    Session().Reload();
    ASSERT_EQ(ToJson(Me().Data().characters) + ToJson(Me().Data().consumableItems), saved);
    ASSERT_EQ(Me().Gold(), gold);
  }
}

}  // namespace

}  // namespace velmora
