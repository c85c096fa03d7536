#include "screens/maps_view/explore/map/tile_kinds.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite_graphics.h"
#include "engine/tiles/tile_layer.h"
#include "game/data/enums/character_intent.h"
#include "game/data/enums/character_world_status.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/maps/pictures/explore_tile_art.h"
#include "game/progress/quests/quest_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_utils.h"
#include "screens/maps_view/explore/map/map_sorting.h"
#include "screens/maps_view/explore/map/overworld_map_tiles_manager.h"
#include "screens/maps_view/explore/map/single_cloud_visuals.h"
#include "screens/maps_view/explore/party/overworld_party.h"
#include "screens/ui/motion/motion_components.h"

namespace velmora {

namespace {

constexpr float CELL_SIZE = OverworldMapTilesManager::CELL_SIZE;
// The pictures of structures were drawn to fill their tile, so a kind's size and lift count for this share.
constexpr float STRUCTURE_SCALE_SHARE = 0.35f;
constexpr float STRUCTURE_OFFSET_SHARE = 0.25f;
// A ship that waits to be boarded lies as the party's own does under the party.
constexpr Vector2 PARKED_SHIP_OFFSET{0, -0.15f};
// Marks stand over people this high, over a structure this high.
constexpr Vector2 PEOPLE_MARK{0, 0.75f};
constexpr float STRUCTURE_MARK_HEIGHT = 1.1f;
// The icon of a reward at its kind's size 1 is this share of its own size; treasure lies a little below the middle
// of its tile, small piles lower still.
constexpr float ICON_SCALE_SHARE = 0.45f;
constexpr Vector2 TREASURE_PLACE{0, -0.1f};
constexpr Vector2 LOW_TREASURE_PLACE{0, -0.22f};
// Where the lamp of the lighthouse picture burns, above its foot.
constexpr float LIGHTHOUSE_LAMP_HEIGHT = 0.83f;

// People who keep a structure stand guard before it, around its wreck on the water; elsewhere they stand together.
OverworldPartyFormation PeopleFormation(const OverworldTile& tile) {
  if (!tile.HasStructure()) return OverworldPartyFormation::Standard;
  return tile.StaticData()->IsWater() ? OverworldPartyFormation::Shipwreck : OverworldPartyFormation::Guard;
}

// Miners stand a little lower, at the foot of their mine.
Vector2 PeopleOffset(const OverworldTile& tile) { return {0, tile.IsMine() ? -0.3f * CELL_SIZE : 0}; }

void ShowNotification(SpriteRenderer& mark, std::optional<TileHighlightType> type) {
  const std::string sprite = type ? AllTileTypes::Current().spriteForNotification(*type) : std::string();
  mark.SetEnabled(!sprite.empty());
  if (!sprite.empty()) mark.SetSprite(sprite);
}

// Kinds of structure by their stored value, with their size and lift; the game knows more kinds than its maps use.
struct StructurePlacing {
  std::initializer_list<int32_t> kinds;
  float scale;
  Vector2 offset;
};

const StructurePlacing STRUCTURE_PLACINGS[] = {
    {{1}, 2.8f, {0, 0}},
    {{2, 20, 25, 28, 37, 59, 172}, 1.8f, {0, 1}},
    {{3, 24, 26, 34, 38, 42, 43, 44, 45, 46, 50}, 2, {0, 1}},
    {{4, 5, 19, 21, 27, 31, 36, 57, 58, 72, 73, 74, 76, 77, 80, 81, 82, 85, 88, 95}, 1.4f, {0, 0.5f}},
    {{6, 61, 62, 64}, 1.2f, {0, 0}},
    {{7, 16, 29, 60, 65}, 1.6f, {0, 0.8f}},
    {{8, 13, 14, 30, 33, 35, 41, 47, 48}, 1.1f, {0, 0.7f}},
    {{9, 15}, 2.2f, {0, 1.5f}},
    {{10}, 2.2f, {0, -0.5f}},
    {{11, 12, 32, 70}, 1.8f, {0, 0.8f}},
    {{17}, 2.6f, {0, 0.5f}},
    {{18}, 2.1f, {0, 0.5f}},
    {{22}, 2.8f, {0, -0.5f}},
    {{23}, 2.4f, {0, 1.5f}},
    {{39, 40}, 2.6f, {0, 0.8f}},
    {{49}, 2, {0, 1.4f}},
    {{51}, 3, {0, 1.2f}},
    {{52}, 3, {0, 0.8f}},
    {{89, 90, 91, 93}, 1.4f, {0, 0}},
    {{92, 94}, 2, {0, 0}},
};

}  // namespace

std::pair<float, Vector2> OverworldMapTileStructure::GetScaleAndOffsetForStructureType(OverworldObject structure) {
  const auto value = static_cast<int32_t>(structure);
  for (const StructurePlacing& placing : STRUCTURE_PLACINGS) {
    for (const int32_t kind : placing.kinds)
      if (kind == value) return {placing.scale, placing.offset};
  }
  return {1, {0, 0}};
}

std::pair<float, Vector2> OverworldMapTileStructure::Placement(const OverworldTile& tile) {
  if (!tile.HasStructure()) return {1, PARKED_SHIP_OFFSET};
  const OverworldStaticTileData& placing = *tile.StaticData();
  const bool isPlacedByMap = placing.tileStructureScale != 0;
  const auto [kindScale, kindOffset] = GetScaleAndOffsetForStructureType(tile.TileStructure());
  const float scale = isPlacedByMap ? placing.tileStructureScale : kindScale;
  const Vector2 shift =
      isPlacedByMap ? Vector2{placing.tileStructureOffset.x, placing.tileStructureOffset.y} : kindOffset;
  return {1 + (scale - 1) * STRUCTURE_SCALE_SHARE, shift * (CELL_SIZE * STRUCTURE_OFFSET_SHARE)};
}

std::optional<TileHighlightType> OverworldMapTileStructure::Notification(const OverworldTile& tile) {
  if (tile.StaticData()->shouldDisableTileStructureNotification) return std::nullopt;
  if (tile.HasRewards(true) || tile.HasTileRequirements()) return TileHighlightType::Quest;
  return std::nullopt;
}

std::optional<TileHighlightType> OverworldMapTileParty::Notification(const OverworldTile& tile, Player* localPlayer) {
  if (!localPlayer || !tile.HasCharacters()) return std::nullopt;
  if (QuestManager::GetNextQuest(*localPlayer, &tile)) return TileHighlightType::Quest;
  const CharacterData& first = *tile.DynamicData()->characters.front();
  if (first.baseId == Character::MERCHANT_ID) return TileHighlightType::SomethingToSell;
  if (first.intent == CharacterIntent::Rescue) return TileHighlightType::Quest;
  if (first.intent == CharacterIntent::Recruit && first.worldStatus != CharacterWorldStatus::Reserves)
    return TileHighlightType::CharactersAvailable;
  if (tile.HasTileRequirements()) return TileHighlightType::Quest;
  return std::nullopt;
}

bool OverworldMapTileCollectible::ShouldShowRaft(const OverworldTile& tile) {
  if (!tile.StaticData()->IsWater() || tile.HasChest() || tile.GetOverlayData().hasPathOverlay) return false;
  if (!tile.HasSingleReward(false)) return true;
  const PlayerReward& reward = *tile.DynamicData()->reward;
  return !(reward.rewardType == RewardType::item && reward.ItemType() == PurchaseableItemTypes::Collectible &&
           reward.itemId == BOTTLE_CONSUMABLE_ITEM_ID);
}

std::pair<float, std::string> OverworldMapTileCollectible::GetItemVisualInfoByRewardType(const PlayerReward& reward) {
  const bool hasOwnPicture =
      reward.rewardType == RewardType::evoItem ||
      (reward.rewardType == RewardType::item && reward.ItemType() == PurchaseableItemTypes::Artifact);
  return {GetItemVisualScaleByRewardType(reward), hasOwnPicture ? RewardUtils::RewardToSprite(reward) : std::string()};
}

float OverworldMapTileCollectible::GetItemVisualScaleByRewardType(const PlayerReward& reward) {
  if (reward.rewardType == RewardType::evoItem) return 1.25f;
  if (reward.rewardType != RewardType::item) return 1.5f;
  switch (reward.ItemType()) {
    case PurchaseableItemTypes::Artifact:
      return 1.1f;
    case PurchaseableItemTypes::Chest:
    case PurchaseableItemTypes::Anvil:
      return 0.55f;
    case PurchaseableItemTypes::Energy:
      return 1.2f;
    case PurchaseableItemTypes::HeroSoul:
      return 0.65f;
    default:
      return 1.5f;
  }
}

std::string OverworldMapTileBase::objectName() const {
  return std::string(EnumName(type())) + " (" + tile()->Location().ToString() + ")";
}

void OverworldMapTileBase::Init(OverworldMapTilesManager& tilesManager, Ref<OverworldTile> newTile,
                                Ref<OverworldMap> newMap, Vector2 localPosition) {
  if (newTile != shownTile) {
    shownTile = std::move(newTile);
    shownMap = std::move(newMap);
    position = localPosition;
    Object().SetLocalPosition(localPosition);
    manager = &tilesManager;
    Object().SetName(objectName());
    Init();
  }
  Refresh();
}

void OverworldMapTileBase::Detach() {
  shownTile = nullptr;
  shownMap = nullptr;
}

void OverworldMapTileBase::ClearTile() {
  Detach();
  Object().SetActive(false);
}

void OverworldMapTileStructure::Bind(Binder& b) {
  OverworldMapTileBase::Bind(b);
  b("topMask", topMask);
  b("bottomMask", bottomMask);
  b("topSprite", topSprite);
  b("bottomSprite", bottomSprite);
  b("notificationContainer", notificationContainer);
  b("notification", notification);
  b("topAnimator", topAnimator);
  b("bottomAnimator", bottomAnimator);
}

void OverworldMapTileStructure::SetupAnimators(const std::string& controller) {
  for (const Weak<Animator>& animator : {topAnimator, bottomAnimator}) {
    if (!controller.empty()) animator->SetController(controller);
    animator->SetEnabled(!controller.empty());
  }
}

void OverworldMapTileStructure::UpdateSprite() {
  topSprite->SetSprite(sprite);
  bottomSprite->SetSprite(sprite);
  // The upper half is sorted a quarter of the picture higher, and drawn back where it belongs.
  const float quarter = topSprite->GetSprite() ? topSprite->GetSprite()->Size().y * 0.25f / PIXELS_PER_UNIT : 0;
  topMask->SetLocalPosition({0, quarter});
  topSprite->Object().SetLocalPosition({0, -quarter});
  bottomMask->SetLocalPosition({0, 0});
  bottomSprite->Object().SetLocalPosition({0, 0});
}

std::string OverworldMapTileStructure::objectName() const {
  const OverworldTile& shown = *tile();
  return std::string(shown.HasStructure() ? EnumName(shown.TileStructure()) : "Vehicle") + " (" +
         shown.Location().ToString() + ")";
}

void OverworldMapTileStructure::Refresh() {
  const OverworldTile& shown = *tile();
  const AllTileTypes& catalog = overworldTileSprites();
  std::string next;
  if (shown.HasStructure()) {
    SetupAnimators(catalog.AnimatorControllerForStructure(shown.TileStructure()));
    next = ExploreTileArt::StructureSprite(shown);
  } else {
    SetupAnimators("");
    next = catalog.spriteForVehicleType(shown.DynamicData()->vehicleData->type);
  }
  if (next != sprite) {
    sprite = next;
    UpdateSprite();
  }
  const auto [scale, offset] = Placement(shown);
  Object().SetScale({scale, scale});
  Object().SetLocalPosition(tilePosition() + offset);

  // The mark keeps its size and stands over the structure's top, where the map may move it further.
  ShowNotification(*notification, shown.IsVisible() ? Notification(shown) : std::nullopt);
  if (!notification->IsEnabled()) return;
  const TileOffset& extra = shown.StaticData()->tileStructureNotificationOffset;
  const Vector2 above = Vector2{offset.x, STRUCTURE_MARK_HEIGHT} + Vector2{extra.x, extra.y} * CELL_SIZE;
  notificationContainer->SetScale({1 / scale, 1 / scale});
  notificationContainer->SetLocalPosition((above - offset) / scale);
}

void OverworldMapTileParty::Bind(Binder& b) {
  OverworldMapTileBase::Bind(b);
  b("party", shownParty);
  b("notificationContainer", notificationContainer);
  b("notification", notification);
}

void OverworldMapTileParty::Init() {
  shownParty->Configure(tilesManager()->FigureScale(), tilesManager()->BubbleTemplate());
  peopleShown.clear();
}

void OverworldMapTileParty::Refresh() {
  const OverworldTile& shown = *tile();
  std::string ids;
  std::vector<int32_t> baseIds;
  if (shown.HasCharacters()) {
    for (const auto& character : shown.DynamicData()->characters) {
      ids += std::to_string(character->baseId) + " ";
      baseIds.push_back(character->baseId);
    }
  }
  if (ids != peopleShown) {
    peopleShown = ids;
    Object().SetLocalPosition(tilePosition());
    // Afloat without a harbour they stand on a ship's deck.
    shownParty->SetAboard(shown.StaticData()->IsWater() && !shown.HasStructure());
    shownParty->LoadPeople(baseIds, PeopleFormation(shown));
    shownParty->SetupInStandingPositions(*tilesManager(), shown.Location());
    shownParty->SetupLookingDirection((shown.HasDynamicData() && shown.DynamicData()->charactersLookLeft) ||
                                      shown.HasEnemies());
  }
  const Vector2 offset = PeopleOffset(shown);
  Object().SetLocalPosition(tilePosition() + offset);
  ShowNotification(*notification, Notification(shown, tilesManager()->LocalPlayer().Get()));
  notificationContainer->SetLocalPosition(PEOPLE_MARK - offset);
}

void OverworldMapTileCollectible::Bind(Binder& b) {
  OverworldMapTileBase::Bind(b);
  b("collectible", shownCollectible);
  b("shadow", shadow);
  b("raft", raft);
  b("waterAnimator", waterAnimator);
  b("groundRewardContainer", groundRewardContainer);
}

void OverworldMapTileCollectible::Refresh() {
  const OverworldTile& shown = *tile();
  const bool isWater = shown.StaticData()->IsWater();
  const PlayerReward* reward = shown.HasSingleReward(false) ? shown.DynamicData()->reward.Get() : nullptr;
  std::string treasure;
  float scale = 1;
  if (shown.HasChest()) {
    treasure = ExploreTileArt::TreasureSprite(shown);
  } else if (reward) {
    std::tie(scale, treasure) = GetItemVisualInfoByRewardType(*reward);
    if (treasure.empty()) treasure = overworldTileSprites().spriteForReward(*reward);
    // The piles are drawn for the tile; an icon of a reward to a size of its kind.
    scale = ExploreTileArt::IsPile(treasure) ? 1.0f : ICON_SCALE_SHARE * scale;
  } else {
    VortisanLogger::LogWarning("Tile has rewards but no chest or single reward found");
  }
  Object().SetActive(!treasure.empty());
  if (treasure.empty()) return;

  shownCollectible->SetSprite(treasure);
  shownCollectible->Object().MoveUnder(isWater ? waterAnimator->Object() : *groundRewardContainer);
  shownCollectible->Object().SetScale({scale, scale});
  // Small piles lie low on their tile; the raft just behind the treasure that it carries.
  const bool isLow = reward && ExploreTileArt::ShouldLowerRewardPosition(*reward);
  const Vector2 place = isLow ? LOW_TREASURE_PLACE : TREASURE_PLACE;
  shownCollectible->Object().SetLocalPosition(place);
  raft->Object().SetLocalPosition(place + Vector2{0, 0.01f});
  // The chests and piles lie on shadows of their own; an icon ashore on this one, but energy floats above it.
  shadow->SetEnabled(!isWater && reward && !ExploreTileArt::IsPile(treasure) &&
                     reward->rewardType != RewardType::energy);
  shadow->Object().SetLocalPosition(place);
  waterAnimator->SetEnabled(isWater);
  raft->SetEnabled(ShouldShowRaft(shown));
}

void OverworldMapTileFog::Bind(Binder& b) {
  OverworldMapTileBase::Bind(b);
  b("fog", fog);
}

void OverworldMapTileFog::OnEnabled() {
  if (!tile()) {
    Object().SetActive(false);
    return;
  }
  fog->Cloud().SetRandomMovement();
}

void OverworldMapTileFog::Init() {
  // Taken over while its cloud still drifted away: it stops and stands again.
  StopAllRoutines();
  Object().SetActive(false);
  Object().SetActive(true);
  fog->Cloud().SetRandomCloud();
  fog->ShowFog(true, false);
}

void OverworldMapTileFog::ClearTile() {
  Detach();
  fog->ShowFog(false, true);
  // The object is free at once; it hides once its cloud has gone, unless another tile has taken it meanwhile.
  After(SingleCloudVisuals::DISAPPEAR_SECONDS, [self = Weak<OverworldMapTileFog>(this)] {
    if (self && !self->tile()) self->Object().SetActive(false);
  });
}

void OverworldMapTileGeneral::Bind(Binder& b) {
  OverworldMapTileBase::Bind(b);
  b("tileType", tileType);
  b("positionOffset", positionOffset);
  b.Optional("emptyGoalSign", emptyGoalSign);
}

void OverworldMapTileGeneral::Init() {
  Vector2 offset = positionOffset;
  // The fire burns in the lamp of the lighthouse, wherever the map has put it.
  if (tileType == Types::LighthouseFireEffect) {
    const auto [scale, shift] = OverworldMapTileStructure::Placement(*tile());
    offset += shift + Vector2{0, LIGHTHOUSE_LAMP_HEIGHT * scale};
  }
  Object().SetLocalPosition(Object().LocalPosition() + offset);
  if (const auto bounce = Object().Get<Bounce>()) bounce->ResetStartPosition();
  Refresh();
}

void OverworldMapTileGeneral::Refresh() {
  if (!emptyGoalSign || !tile()) return;
  const OverworldTile& shown = *tile();
  emptyGoalSign->SetEnabled(!shown.HasStructure() && !shown.HasCharacters() && !shown.HasRewards(false));
}

}  // namespace velmora
