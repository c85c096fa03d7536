#include "screens/battle_view/map/placeable_battle_objects_manager.h"

#include "engine/animation/animator.h"
#include "game/battle/board/battle_hex.h"
#include "game/player/rewards/player_reward.h"

namespace velmora {

void PlaceableBattleObjectsManager::Bind(Binder& b) {
  Component::Bind(b);
  b("rewardPrefab", rewardPrefab);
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

void PlaceableBattleObjectsManager::CreateBattleRewardObject(BattleHex& hex, const Ref<PlayerReward>& reward,
                                                             ObjectRef tile) {
  const auto view = Instantiate(rewardPrefab, tile);
  view->GetInChildren<SpriteRenderer>()->SetSprite(SpriteFor(*reward));
  objects.push_back({&hex, reward, view});
}

void PlaceableBattleObjectsManager::ShowUpdates() {
  for (Placed& placed : objects) {
    if (!placed.view || !placed.hex || placed.hex->reward == placed.reward) continue;
    if (const auto animator = placed.view->Get<Animator>()) animator->SetTrigger("Picked");
    placed.view->DestroyAfter(0.6f);
    placed.view = nullptr;
  }
  std::erase_if(objects, [](const Placed& placed) { return !placed.view; });
}

void PlaceableBattleObjectsManager::HideAllRemainingObjects() {
  for (const Placed& placed : objects) {
    if (placed.view) placed.view->SetActive(false);
  }
}

size_t PlaceableBattleObjectsManager::Count() const {
  return static_cast<size_t>(
      std::count_if(objects.begin(), objects.end(), [](const Placed& p) { return p.view && p.view->IsActive(); }));
}

}  // namespace velmora
