#pragma once

#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/time/date_time.h"
#include "game/save/places/player_mine_data.h"

namespace velmora {

class Character;
class OverworldTile;
struct BattleRule;
struct CellLimit;
struct MineUpdateDTO;

// A structure that produces while heroes guard it: one of the player's gold mines, or a structure of an arena.
class Mine : public Tracked {
 public:
  static constexpr float MIN_PERCENTS_TO_COLLECT_FROM_KINGDOM = 0.2f;

  explicit Mine(Ref<PlayerMineData> mineData) : mineData(std::move(mineData)) {}

  const Ref<PlayerMineData>& MineData() const { return mineData; }
  OverworldObject MineType() const { return mineData->mineType; }
  const OverworldLocation& Location() const { return mineData->location; }
  bool IsOnlineMine() const { return Location().IsInOnlineMap(); }
  std::string DisplayName() const;
  std::string CurrencySprite() const;
  // Back to how the map defines it.
  void ResetData();

  // Status

  MineStatus Status() const { return mineData->status; }
  // Stopping work banks what has been produced.
  void SetStatus(MineStatus status);
  // Finds the guards and the status that follows from them. While the viewing context is locked, that waits.
  void RefreshStatus();

  // Production

  int32_t MaxCurrencyToHold() const;
  int32_t CurrencyToCollect() const;
  float CurrencyToCollectPercentsOutOfTotal() const;
  DateTime AccumulateStartLocalTime() const;
  // How long it has been producing.
  int32_t CurrecnySecondsToCollect() const;
  // The seconds until it is full.
  int32_t TimeToMaxGold() const;
  bool IsFullOfCurrency() const { return CurrencyToCollect() >= MaxCurrencyToHold(); }
  bool IsMining() const { return Status() == MineStatus::Working && !IsFullOfCurrency(); }
  bool IsOfflineAndFull() const;
  bool AllowCollect() const;
  bool ShouldAllowCollectFromKingdom() const;
  // Empties the mine. The caller credits the amount.
  int32_t Collected();
  void ResetAvailableGold();

  // Level

  int32_t Level() const { return mineData->level < 2 ? 1 : mineData->level; }
  void SetLevel(int32_t level);
  int32_t MaxLevel() const;
  bool AllowUpgrade() const;
  // Whether a mine of this kind at this level may go up one, as the game and the leagues' server both judge it.
  static bool AllowsUpgrade(OverworldObject type, int32_t level, bool isOnline);
  bool HasUpgradeBonus() const { return !IsOnlineMine(); }
  bool UpgradeRequiresCastleUpgrade() const;
  int32_t CostToUpgrade() const;

  // Guards

  // The local player's heroes, as of the last refresh.
  const std::vector<Ref<Character>>& Guards() const { return guards; }
  int32_t GuardsPower() const;
  float RequiredPower() const;
  bool IsPartyValid() const { return RequiredPower() <= static_cast<float>(GuardsPower()); }
  static int32_t PartySizePerMine(OverworldObject mineType, int32_t areaLevel);
  int32_t AllowedPartySize() const { return PartySizePerMine(MineType(), Level()); }
  int32_t MaxAllowedPartySize() const { return PartySizePerMine(MineType(), MaxLevel()); }
  // Those of an online mine, whoever holds it.
  const std::vector<Ref<CharacterData>>& DefendingCharacters() const { return mineData->characters; }
  void SetDefenders(std::vector<Ref<CharacterData>> characters) { mineData->characters = std::move(characters); }
  bool HasNonFullyLoadedCharacters() const;

  // Ownership and battles

  bool IsPlayerOwned() const;
  // "no_user_id" for a mine without an owner.
  std::string GetOwnerId() const;
  void SetOwner(std::string userId, bool sendNotification);
  int32_t SecondsToRemoveLock() const;
  int32_t SecondsToEndProtection() const;
  bool IsAvailableToCapture() const { return !IsOnlineMine() || SecondsToRemoveLock() == 0; }
  // The caller refreshes the status.
  void UpdateFromDto(const MineUpdateDTO& dto);
  std::vector<BattleRule> MineRules() const;
  CellLimit MinePositionLimit(int32_t position) const;
  static Ref<OverworldTile> CreateTileForBattle(const Mine& mine);

  // Set by the flows that collect from a mine and attack it.
  bool attemptingToCollect = false;
  bool waitingForOnlineUpdates = false;
  int32_t attackEnergyCost = 0;

  Event<> onStatusChanged;
  Event<> onRefresh;
  Event<> onLevelUp;
  Event<> onOnlineRelatedDataChanged;

 private:
  Task<> RefreshStatusWhenUnlocked();
  void RefreshStatusNow();
  MineStatus ChooseStatus() const;
  bool IsCollectable() const { return Status() == MineStatus::Working && !attemptingToCollect; }

  Ref<PlayerMineData> mineData;
  std::vector<Ref<Character>> guards;
  mutable int32_t savedCost = 0;
  mutable int32_t savedCostForLevel = 0;
};

}  // namespace velmora
