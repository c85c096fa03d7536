/*
 * Gives the player tests a new game without heroes, along with short helpers to recruit heroes,
 * define items and count events. TestGame sets up the services and static data, and SetUp then
 * starts the game, so the constructor of a derived fixture can still change static data that the
 * new game will read. The helpers look up the session and player on each call.
 */
#pragma once

#include "core/collections/list_functions.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"
#include "support/fakes/fake_analytics_manager.h"
#include "support/fakes/fake_session.h"
#include "support/test_game.h"

namespace velmora {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using ItemType = PurchaseableItemTypes;
using Status = CharacterWorldStatus;

// Heroes of the test content.
inline constexpr int32_t SWORDSMAN = 1;
inline constexpr int32_t ARCHER = 2;
inline constexpr int32_t SORCERESS = 3;
// The random play test draws its hero from the range SWORDSMAN to HEALER, so the ids in between
// have to exist.
inline constexpr int32_t HEALER = 4;
inline constexpr int32_t SKELETON = 101;

// A new game with no heroes yet.
class PlayerTest : public TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    Session().StartNewGame();
  }

  FakeSession& Session() { return Get<FakeSession>(); }
  FakeAnalyticsManager& Analytics() { return Get<FakeAnalyticsManager>(); }
  // Looked up afresh each time, so it follows the session when a test reloads or starts another
  // game. A reference kept across that may point to the old player.
  Player& Me() { return *Session().LocalPlayer(); }
  GameEconomyDataObject& Economy() { return *StaticData().gameEconomyDataObject; }

  // Joins the party while there is room.
  Ref<Character> Recruit(int32_t baseId = SWORDSMAN, int32_t level = 1, int32_t rank = 1) {
    const auto hero = MakeRef<Character>(baseId, level, Weak<IPlayer>(), rank);
    Me().AddCharacterToPlayer(hero);
    return hero;
  }

  // The hero first joins the player through Recruit and is then moved to the reserves, so it
  // already belongs to the roster.
  Ref<Character> RecruitToReserves(int32_t baseId = SWORDSMAN, int32_t level = 1, int32_t rank = 1) {
    const Ref<Character> hero = Recruit(baseId, level, rank);
    Me().AddCharacterToReserves(hero);
    return hero;
  }

  // Adds an item to the catalogue.
  Ref<ConsumableItemData> DefineItem(ItemType type, int32_t id, int32_t value, bool isKept = true) {
    const auto item = MakeRef<ConsumableItemData>();
    item->itemName = "Item" + std::to_string(id);
    item->type = type;
    item->itemID = id;
    item->value = value;
    item->inventoryItem = isKept;
    // Appended without a search for the same type and id, so a caller that may meet an existing
    // item has to look first. The result shares the object in the catalogue.
    return StaticData().consumableItemsData->consumableItems.emplace_back(item);
  }

  // How often the event is raised from now on.
  template <class... Args>
  const int& Raises(Event<Args...>& event) {
    // The handler owns the counter, so the returned reference stays valid after this method ends,
    // for as long as the event keeps the handler. Callers must bind it as a reference: a copy
    // would stay at 0.
    const Ref<int> count = MakeRef<int>(0);
    event.Add([count] { ++*count; });
    return *count;
  }

  static Ref<PlayerReward> Reward(RewardType type, int32_t amount, int32_t itemId = 0) {
    return MakeRef<PlayerReward>(type, amount, itemId);
  }

  static std::vector<int32_t> Positions(const Player::Characters& heroes) {
    return Select(heroes, [](const Ref<Character>& hero) { return hero->Position(); });
  }
};

}  // namespace velmora
