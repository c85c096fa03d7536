#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/rewards/records/reward_type.h"

namespace velmora {

class Archive;
class Character;
struct AbstractPlayerChest;
struct ArtifactData;
struct Color;
struct ConsumableItemData;
struct PlayerRewardsPackData;
enum class ObjectRarity : int32_t;
enum class OverworldObject : int32_t;
enum class PurchaseableItemTypes : int32_t;
enum class TavernType : int32_t;

// Anything the game grants. What the numbers mean depends on the type:
//
//   type               amount              itemId            var1
//   gold, xp, diamond  quantity
//   item               count               item id           item type; 0 until it is first looked up
//   evoItem            orbs                hero base id
//   chest              count               rarity            level + faction * 10000
//   hero, npc          rank + level * 1000 hero base id
//   dailyPack                              pack serial id
//   energy             points              energy item id
//   structure          1                   structure kind    tavern type
//   OrbSack            1                                     level + faction * 10000
//   ChanceReward       1                   box item id       box level
struct PlayerReward {
  RewardType rewardType = RewardType::gold;
  int32_t amount = 0;
  int32_t itemId = 0;
  mutable int32_t var1 = 0;

  // How the reward is presented. Neither saved nor copied.
  bool isBonus = false;
  bool deservesOwnScreen = false;
  bool chestDeservesOwnScreen = false;

  PlayerReward() = default;
  // Without an item type, an item reward takes that of the first catalogue item with its id.
  PlayerReward(RewardType rewardType, int32_t amount, int32_t itemId = 0,
               std::optional<PurchaseableItemTypes> itemType = std::nullopt, bool deservesOwnScreen = false,
               Ref<Character> character = {});
  PlayerReward(RewardType rewardType, int32_t amount, int32_t itemId, int32_t var1, Ref<Character> character = {});
  explicit PlayerReward(const ArtifactData& artifact);
  PlayerReward(const PlayerReward& other);
  PlayerReward& operator=(const PlayerReward& other);
  PlayerReward(PlayerReward&&) = default;
  PlayerReward& operator=(PlayerReward&&) = default;

  static Ref<PlayerReward> PlayerRewardHero(const Ref<Character>& character);
  static Ref<PlayerReward> PlayerRewardHero(int32_t baseId, int32_t heroLevel, int32_t heroRank);
  static Ref<PlayerReward> PlayerRewardEvoItems(int32_t baseId, int32_t amount);
  static Ref<PlayerReward> PlayerNpcReward(int32_t baseId);
  static Ref<PlayerReward> PlayerStructureReward(OverworldObject structureType, int32_t var1 = 0);
  static Ref<PlayerReward> PlayerRewardArtifact(int32_t itemId, int32_t amount = 1);
  static Ref<PlayerReward> PlayerRewardChest(ObjectRarity rarity, int32_t amount = 1);
  static Ref<PlayerReward> PlayerChanceBoxReward(ChanceRewardType type, int32_t level);

  Ref<PlayerReward> GetCopy() const;

  // Equal in type, amount, item and var1.
  bool operator==(const PlayerReward& other) const { return IsSmiliarReward(other) && amount == other.amount; }
  // The same thing, whatever the amount.
  bool IsSmiliarReward(const PlayerReward& other) const {
    return rewardType == other.rewardType && itemId == other.itemId && var1 == other.var1;
  }

  OverworldObject StructureRewardType() const { return static_cast<OverworldObject>(itemId); }
  ObjectRarity ChestRarity() const { return static_cast<ObjectRarity>(itemId); }
  TavernType TavernRewardType() const { return static_cast<TavernType>(var1); }
  PurchaseableItemTypes ItemType() const;
  Ref<ConsumableItemData> ItemData() const;
  Ref<ArtifactData> GetArtifactData() const;
  // The hero of a hero or npc reward, made on first use; empty for the other types.
  Ref<Character> GetCharacter() const;

  bool IsItem() const { return rewardType == RewardType::item; }
  bool IsChest() const { return rewardType == RewardType::chest; }
  bool IsOrbSack() const { return rewardType == RewardType::OrbSack; }
  // A hero or a hero's orbs, whose item id is the hero's base id.
  bool IsHeroOrOrbs() const { return rewardType == RewardType::hero || rewardType == RewardType::evoItem; }
  bool IsChanceReward() const { return rewardType == RewardType::ChanceReward; }
  bool IsChestType() const { return IsChest() || IsOrbSack(); }
  bool IsEmpty() const { return rewardType == RewardType::gold && amount == 0; }
  bool IsAnvil() const;
  bool IsArtifact() const;
  bool IsXpItem() const;
  bool IsHealing() const;
  bool IsSummonCurrency() const;
  // An item that is used up where it is found, such as a healing pickup.
  bool IsExploreOnly() const;
  // Whether a small cell shows it well enough, with no opening sequence.
  bool IsQuickRewardType() const;
  bool IsTreasure() const;

  // Server messages use rewards as commands; these check such a command and log what is wrong with it.
  bool IsSetChestLevelDataValid() const;
  bool IsCurrencyResetValueValid() const;

  Ref<PlayerRewardsPackData> ConvertToRewardsPack() const;
  Ref<AbstractPlayerChest> ConvertToPlayerChest() const;

  std::string DisplayName() const;
  std::string NameWithoutQuantity() const;
  std::string AnalyticsName() const;
  Color TextColor() const;

  void Fields(Archive& a);

 private:
  bool IsItemOf(PurchaseableItemTypes type) const;

  mutable Ref<Character> character;
};

using PlayerRewards = std::vector<Ref<PlayerReward>>;

}  // namespace velmora
