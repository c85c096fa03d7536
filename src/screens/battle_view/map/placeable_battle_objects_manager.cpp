/*
 * Lays rewards on tiles and watches for figures coming near them. Update compares the distance
 * from the figures' colliders to the rewards and passes a new touch to the item, whose event is
 * bound to CharacterCollidedWithObject. That handler records the reward, drops its entry and shows
 * the pop-up. Both work on createdObjects, so the list can shrink while Update is walking it.
 */
#include "screens/battle_view/map/placeable_battle_objects_manager.h"

#include <algorithm>

#include "game/battle/battle_info.h"
#include "game/rewards/records/player_reward.h"
#include "screens/battle_view/heroes/hero_visuals.h"
#include "screens/battle_view/map/battle_placeable_item_visuals.h"
#include "screens/battle_view/map/heroes_manager.h"
#include "screens/ui/rewards/reward_cell.h"

namespace velmora {

void PlaceableBattleObjectsManager::Bind(Binder& b) {
  Component::Bind(b);
  b("placeableItemPrefab", placeableItemPrefab);
  b("heroesManager", heroesManager);
}

Weak<SceneObject> PlaceableBattleObjectsManager::CreateBattleRewardObject(BattleHex& hex,
                                                                          const Ref<PlayerReward>& reward,
                                                                          ObjectRef tile) {
  const auto item = Instantiate<BattlePlaceableItemVisuals>(placeableItemPrefab, tile);
  item->LoadItem(hex, reward);
  item->onHeroCollidedWithObject.Add(this, &PlaceableBattleObjectsManager::CharacterCollidedWithObject);
  // The touch list starts empty, so a figure already standing near counts as a new touch at the
  // next Update.
  createdObjects.push_back({item, {}});
  return &item->Object();
}

void PlaceableBattleObjectsManager::Update() {
  if (!heroesManager || createdObjects.empty()) return;
  std::erase_if(createdObjects, [](const Placed& placed) { return !placed.item; });
  std::vector<Weak<SceneObject>> colliders;
  for (const Weak<HeroVisuals>& figure : heroesManager->AllViews()) {
    if (figure->AllowCollisions()) colliders.push_back(figure->Collider());
  }
  // A figure walking its path touches the rewards in the order it reaches them.
  for (size_t i = 0; i < createdObjects.size(); ++i) {
    const Weak<BattlePlaceableItemVisuals> item = createdObjects[i].item;
    for (const Weak<SceneObject>& collider : colliders) {
      if (!item || !item->Object().IsActive() || !collider) break;
      auto& touching = createdObjects[i].touching;
      const bool near = Distance(collider->WorldPosition(), item->Object().WorldPosition()) < TOUCH_DISTANCE;
      const auto was = std::ranges::find(touching, collider);
      if (!near) {
        if (was != touching.end()) touching.erase(was);
        continue;
      }
      if (was != touching.end()) continue;
      // Recorded before the call below, because the handler may erase this entry and leave
      // `touching` dangling.
      touching.push_back(collider);
      item->OnTriggerEnter(*collider);
    }
    // When entry i was erased, the next one has slid into its place, so i steps back to meet it.
    // Of A, B, C with B taken at 1, C is now at 1: i drops to 0 and the loop raises it to 1 again.
    // At 0 the unsigned index wraps round and comes back to 0.
    if (i < createdObjects.size() && createdObjects[i].item != item) --i;
  }
}

void PlaceableBattleObjectsManager::CharacterCollidedWithObject(SceneObject& placed, BattleHex& /*hex*/,
                                                                const Ref<PlayerReward>& reward,
                                                                HeroVisuals& collidedCharacter) {
  if (collidedCharacter.IsBattleScene() || !collidedCharacter.IsLocalPlayerHero()) return;
  const auto found =
      std::ranges::find_if(createdObjects, [&](const Placed& p) { return p.item && &p.item->Object() == &placed; });
  // A reward that has already left the list is not paid out a second time.
  if (found == createdObjects.end()) return;
  // The reference may belong to the item destroyed below; this copy keeps the reward alive for the
  // pop-up.
  const Ref<PlayerReward> taken = reward;
  if (battleInfo) battleInfo->collectedRewards.push_back(taken);
  const Vector2 at = placed.WorldPosition();
  createdObjects.erase(found);
  placed.Destroy();
  if (const auto cell = QuickRewardCell::LoadQuickReward(taken, Object(), at, true, true)) {
    cell->Object().SetScale({QUICK_REWARD_SCALE, QUICK_REWARD_SCALE});
  }
}

void PlaceableBattleObjectsManager::HideAllRemainingObjects() {
  for (const Placed& placed : createdObjects) {
    if (placed.item) placed.item->Object().Destroy();
  }
  createdObjects.clear();
}

}  // namespace velmora
