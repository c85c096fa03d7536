#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/ownership/ref.h"
#include "game/data/enums/chest_faction.h"
#include "game/data/enums/object_rarity.h"

namespace velmora {

class Archive;

// Something the player opens for rewards.
struct AbstractPlayerChest {
  using ChestFaction = velmora::ChestFaction;

  static constexpr std::array ALL_FACTIONS = {
      ChestFaction::All,        ChestFaction::Forest,     ChestFaction::Midlands,    ChestFaction::Duviris,
      ChestFaction::Barbarians, ChestFaction::GoldenVale, ChestFaction::ForestArena, ChestFaction::MidlandPits,
      ChestFaction::Oasis,      ChestFaction::Hive,       ChestFaction::IronCity,    ChestFaction::IronTourney};

  ChestFaction type = ChestFaction::All;
  ObjectRarity rarity = ObjectRarity::Uncommon;
  // The reward level of the contents.
  int32_t level = 0;

  virtual ~AbstractPlayerChest() = default;

  // Throws for a value outside the enumeration.
  static std::string ChestDisplayName(ChestFaction faction);
  static std::optional<ChestFaction> ChestFactionForOrbArea(OrbAreas orbArea);

  // Whether an advert may not double the contents. Not saved.
  bool IsDoubleRewardBlocked() const { return isDoubleRewardBlocked; }

  // Whether only so many can be opened in a day.
  virtual bool IsChestFactionLimited() const = 0;

  void Fields(Archive& a);

 protected:
  AbstractPlayerChest() = default;
  AbstractPlayerChest(ObjectRarity rarity, int32_t level, ChestFaction type, bool isDoubleRewardBlocked)
      : type(type), rarity(rarity), level(level), isDoubleRewardBlocked(isDoubleRewardBlocked) {}

 private:
  bool isDoubleRewardBlocked = false;
};

// A chest that the player can keep.
struct PlayerChest : AbstractPlayerChest {
  PlayerChest() = default;
  PlayerChest(ObjectRarity rarity, int32_t rewardLevel, ChestFaction type, bool isDoubleRewardBlocked = false)
      : AbstractPlayerChest(rarity, rewardLevel, type, isDoubleRewardBlocked) {}

  bool IsChestFactionLimited() const override;
};

// A sack of hero orbs, opened at once and never kept.
struct PlayerOrbSack : AbstractPlayerChest {
  PlayerOrbSack(int32_t rewardLevel, ChestFaction type)
      : AbstractPlayerChest(ObjectRarity::Legendary, rewardLevel, type, true) {}

  bool IsChestFactionLimited() const override { return false; }
  std::string DisplayName() const;
};

}  // namespace velmora
