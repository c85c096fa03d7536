#include "screens/maps_view/explore/map/tile_kinds.h"

#include "game/data/enums/character_intent.h"
#include "game/data/enums/character_world_status.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/player/rewards/player_reward.h"
#include "game/progress/quests/quest_manager.h"

namespace velmora {

std::string NotificationSprite(TileHighlightType type) {
  switch (type) {
    case TileHighlightType::Quest:
      return "explore/marks/notice_quest";
    case TileHighlightType::CharactersAvailable:
      return "explore/marks/notice_recruit";
    case TileHighlightType::SomethingToSell:
      return "explore/marks/notice_sell";
    default:
      return {};
  }
}

namespace OverworldMapTileStructure {

namespace {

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

std::pair<float, Vector2> GetScaleAndOffsetForStructureType(OverworldObject structure) {
  const auto value = static_cast<int32_t>(structure);
  for (const StructurePlacing& placing : STRUCTURE_PLACINGS) {
    for (const int32_t kind : placing.kinds)
      if (kind == value) return {placing.scale, placing.offset};
  }
  return {1, {0, 0}};
}

std::optional<TileHighlightType> Notification(const OverworldTile& tile) {
  if (tile.StaticData()->shouldDisableTileStructureNotification) return std::nullopt;
  if (tile.HasRewards(true) || tile.HasTileRequirements()) return TileHighlightType::Quest;
  return std::nullopt;
}

}  // namespace OverworldMapTileStructure

namespace OverworldMapTileParty {

std::optional<TileHighlightType> Notification(const OverworldTile& tile, Player* localPlayer) {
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

}  // namespace OverworldMapTileParty

namespace OverworldMapTileCollectible {

bool ShouldShowRaft(const OverworldTile& tile) {
  if (!tile.StaticData()->IsWater() || tile.HasChest() || tile.GetOverlayData().hasPathOverlay) return false;
  if (!tile.HasSingleReward(false)) return true;
  const PlayerReward& reward = *tile.DynamicData()->reward;
  return !(reward.rewardType == RewardType::item && reward.ItemType() == PurchaseableItemTypes::Collectible &&
           reward.itemId == BOTTLE_CONSUMABLE_ITEM_ID);
}

bool ShouldLowerRewardPosition(const PlayerReward& reward) {
  if (reward.rewardType == RewardType::item) return reward.ItemType() == PurchaseableItemTypes::XP;
  if (reward.rewardType == RewardType::gold) return reward.amount < 3001;
  if (reward.rewardType == RewardType::diamond) return reward.amount < 251;
  return false;
}

float GetItemVisualScaleByRewardType(const PlayerReward& reward) {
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

}  // namespace OverworldMapTileCollectible

}  // namespace velmora
