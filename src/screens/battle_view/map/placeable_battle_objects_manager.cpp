#include "screens/battle_view/map/placeable_battle_objects_manager.h"

#include <algorithm>

#include "game/battle/battle_info.h"
#include "game/battle/board/battle_hex.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/rewards/player_reward.h"
#include "screens/battle_view/heroes/hero_visuals.h"
#include "screens/battle_view/map/heroes_manager.h"
#include "screens/maps_view/explore/map/tile_kinds.h"
#include "screens/rewards/reward_cell.h"

namespace velmora {

void PlaceableBattleObjectsManager::Bind(Binder& b) {
  Component::Bind(b);
  b("rewardPrefab", rewardPrefab);
  b("heroesManager", heroesManager);
}

std::string PlaceableBattleObjectsManager::SpriteFor(const PlayerReward& reward) {
  switch (reward.rewardType) {
    case RewardType::gold:
      return "icons/currencies/gold_pile";
    case RewardType::diamond:
      return "icons/currencies/diamond";
    case RewardType::xp:
      return "icons/items/xp_pouch";
    case RewardType::energy:
      return "icons/energy/spark";
    default:
      return "icons/chests/closed@rare";
  }
}

float PlaceableBattleObjectsManager::CustomScaleForReward(const PlayerReward& battleReward) {
  if (battleReward.rewardType == RewardType::chest) return 0.45f;
  if (battleReward.rewardType == RewardType::item) {
    const PurchaseableItemTypes type = battleReward.ItemType();
    if (type == PurchaseableItemTypes::Anvil || type == PurchaseableItemTypes::Chest) return 0.25f;
  }
  return 0.6f;
}

Weak<SceneObject> PlaceableBattleObjectsManager::CreateBattleRewardObject(BattleHex& hex,
                                                                          const Ref<PlayerReward>& reward,
                                                                          ObjectRef tile) {
  const auto view = Instantiate(rewardPrefab, tile);
  const auto icon = view->Find("icon");
  icon->Get<SpriteRenderer>()->SetSprite(SpriteFor(*reward));
  const float scale = CustomScaleForReward(*reward);
  icon->SetScale({scale, scale});
  if (OverworldMapTileCollectible::ShouldLowerRewardPosition(*reward)) {
    const Vector2 at = icon->LocalPosition();
    icon->SetLocalPosition({at.x, at.y + LOWER_REWARD_Y_OFFSET});
  }
  createdObjects.push_back({&hex, reward, view});
  return view;
}

void PlaceableBattleObjectsManager::Update() {
  if (!heroesManager || createdObjects.empty()) return;
  std::erase_if(createdObjects, [](const Placed& placed) { return !placed.view; });
  // A figure walking its path touches the rewards in the order it reaches them.
  for (const Weak<HeroVisuals>& figure : heroesManager->AllViews()) {
    for (size_t i = 0; i < createdObjects.size(); ++i) {
      const Weak<SceneObject> placed = createdObjects[i].view;
      if (!figure || !placed || !placed->IsActive()) continue;
      if (Distance(figure->Object().WorldPosition(), placed->WorldPosition()) >= TOUCH_DISTANCE) continue;
      CharacterCollidedWithObject(placed, *figure);
      if (i < createdObjects.size() && createdObjects[i].view != placed) --i;
    }
  }
}

void PlaceableBattleObjectsManager::CharacterCollidedWithObject(const Weak<SceneObject>& placed,
                                                                HeroVisuals& collidedCharacter) {
  if (collidedCharacter.IsBattleScene() || !collidedCharacter.IsLocalPlayerHero()) return;
  const auto found =
      std::find_if(createdObjects.begin(), createdObjects.end(), [&](const Placed& p) { return p.view == placed; });
  if (found == createdObjects.end() || !placed) return;
  const Ref<PlayerReward> reward = found->reward;
  if (battleInfo) battleInfo->collectedRewards.push_back(reward);
  const Vector2 at = placed->WorldPosition();
  createdObjects.erase(found);
  placed->Destroy();
  if (const auto cell = QuickRewardCell::LoadQuickReward(reward, Object(), at, true, true)) {
    cell->Object().SetScale({QUICK_REWARD_SCALE, QUICK_REWARD_SCALE});
  }
}

void PlaceableBattleObjectsManager::HideAllRemainingObjects() {
  for (const Placed& placed : createdObjects) {
    if (placed.view) placed.view->Destroy();
  }
  createdObjects.clear();
}

size_t PlaceableBattleObjectsManager::Count() const {
  return static_cast<size_t>(std::count_if(createdObjects.begin(), createdObjects.end(),
                                           [](const Placed& p) { return p.view && p.view->IsActive(); }));
}

}  // namespace velmora
