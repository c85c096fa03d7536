/*
 * Shows a reward on its hex and reports the hero's figure that touches it. LoadItem sets the
 * picture, its scale and the hex; OnTriggerEnter then passes all of them on to the subscribers and
 * leaves the collecting to them.
 */
#include "screens/battle_view/map/battle_placeable_item_visuals.h"

#include "game/battle/board/battle_hex.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/maps/pictures/all_tile_types.h"
#include "game/maps/pictures/explore_tile_art.h"
#include "game/rewards/records/player_reward.h"
#include "screens/battle_view/heroes/hero_visuals.h"

namespace velmora {

void BattlePlaceableItemVisuals::Bind(Binder& b) {
  Component::Bind(b);
  b("itemSprite", itemSprite);
}

// The reward must not be null: its picture, scale and height are all read from it.
void BattlePlaceableItemVisuals::LoadItem(BattleHex& hexToPlace, Ref<PlayerReward> rewardToShow) {
  reward = std::move(rewardToShow);
  hex = &hexToPlace;
  itemSprite->SetSprite(AllTileTypes::Current().spriteForReward(*reward));
  const float scale = CustomScaleForReward(*reward);
  itemSprite->Object().SetScale({scale, scale});
  if (ExploreTileArt::ShouldLowerRewardPosition(*reward)) {
    const Vector2 at = itemSprite->Object().LocalPosition();
    itemSprite->Object().SetLocalPosition({at.x, at.y + LOWER_REWARD_Y_OFFSET});
  }
}

float BattlePlaceableItemVisuals::CustomScaleForReward(const PlayerReward& battleReward) {
  // A reward of type chest and an item of type Chest are different things, drawn at 0.45 and 0.25.
  if (battleReward.rewardType == RewardType::chest) return 0.45f;
  if (battleReward.rewardType == RewardType::item) {
    const PurchaseableItemTypes type = battleReward.ItemType();
    if (type == PurchaseableItemTypes::Anvil || type == PurchaseableItemTypes::Chest) return 0.25f;
  }
  return 0.6f;
}

void BattlePlaceableItemVisuals::OnTriggerEnter(SceneObject& other) {
  // Until LoadItem has run there is no hex or reward, and touches are ignored.
  if (other.Tag() != HeroVisuals::HERO_COLLIDER_TAG || !hex || !reward) return;
  // The tag sits on the collider's object, so the figure is searched for upward from there.
  const auto figure = other.GetInParents<HeroVisuals>();
  if (figure && onHeroCollidedWithObject.HasHandlers()) onHeroCollidedWithObject(Object(), *hex, reward, *figure);
}

}  // namespace velmora
