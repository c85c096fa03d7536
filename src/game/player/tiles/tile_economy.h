#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "game/heroes/power_requirement.h"
#include "game/player/tiles/upgrade_mine_economy_data.h"

namespace velmora {

struct TileLocksInfo {
  int32_t minutes = 0;
  int32_t minutesPerLevel = 0;
  int32_t upgradeBonusMinutes = 0;

  bool operator==(const TileLocksInfo&) const = default;
};

// The tournament energy that an attack takes, and what the next level adds to it.
struct TileEnergyInfo {
  int32_t cost = 0;
  int32_t nextLevelIncrease = 0;

  bool operator==(const TileEnergyInfo&) const = default;
};

// How hard a kind of structure is to take: the power that it asks for grows with its level by the multiplier and the
// difficulty, and an attack on it costs that much more energy at each level.
struct TileDifficulty {
  float levelMultiplier = 0;
  float difficulty = 0;
  float energyCostPerLevel = 0;
};

// The numbers of one kind of producing structure, by its level. What it produces is each kind's own; how hard it is
// to take follows from its difficulty alone.
class ITileEconomy {
 public:
  explicit ITileEconomy(TileDifficulty difficulty) : difficulty(difficulty) {}
  virtual ~ITileEconomy() = default;

  virtual float ValueToCollect(int32_t level, float seconds) const = 0;
  virtual int32_t MaxToCollect(int32_t level) const = 0;
  // The price of reaching the level.
  virtual int32_t CostPerUpgrade(int32_t mapId, int32_t level) const = 0;
  virtual TileLocksInfo LocksInfo(int32_t level) const = 0;

  PowerRequirement PowerInfo() const;
  TileEnergyInfo EnergyInfo(int32_t level) const;

 private:
  TileDifficulty difficulty;
};

// Gold mines follow a table; a level that it lacks has nothing. The game's is that of its loaded content; a server
// that runs without the game's content hands it the table that it read itself.
class MineEconomy : public ITileEconomy {
 public:
  MineEconomy();
  explicit MineEconomy(std::map<int32_t, UpgradeMineEconomyData> levels);

  static std::optional<UpgradeMineEconomyData> GetMineEconomyData(int32_t mineLevel);

  float ValueToCollect(int32_t level, float seconds) const override;
  int32_t MaxToCollect(int32_t level) const override;
  int32_t CostPerUpgrade(int32_t mapId, int32_t level) const override;
  TileLocksInfo LocksInfo(int32_t level) const override;

 private:
  UpgradeMineEconomyData At(int32_t level) const;

  std::optional<std::map<int32_t, UpgradeMineEconomyData>> levels;
};

// The arena structures produce tourney points by one formula, and differ only in how hard they are to take: the power
// that each asks for, and the energy that an attack on it costs.
class ArenaStructureEconomy : public ITileEconomy {
 public:
  explicit ArenaStructureEconomy(TileDifficulty difficulty) : ITileEconomy(difficulty) {}

  float ValueToCollect(int32_t level, float seconds) const override;
  int32_t MaxToCollect(int32_t level) const override;
  int32_t CostPerUpgrade(int32_t mapId, int32_t level) const override;
  TileLocksInfo LocksInfo(int32_t level) const override;
};

}  // namespace velmora
