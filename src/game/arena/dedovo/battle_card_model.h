#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/time/date_time.h"
#include "game/arena/dedovo/attack_stats.h"
#include "game/arena/dedovo/battle_result.h"
#include "game/battle/effects/potential_status.h"

namespace velmora {

class BattleInfo;
class Character;
class FakePlayer;
struct BattleLogDTO;
struct PotentialBattleDTO;

// An opponent that the local player can attack, or a past battle, as the local player sees it.
struct BattleCardModel {
  int64_t potentialBattleId = 0;
  // The other player's name, score and heroes; the heroes by position.
  std::string playerName;
  // Empty for a bot.
  std::string playerId;
  int32_t playerArenaPoints = 0;
  std::vector<Ref<Character>> party;
  BattleResult battleResult = BattleResult::None;
  AttackStats attackStats;
  DateTime endTime;
  bool isAttack = false;
  // The party then holds one placeholder.
  bool isDefensePartyEmpty = false;
  std::vector<PotentialStatus> characterGlobalStatuses;

  BattleCardModel() = default;
  // Throws for a record that makes no sense.
  explicit BattleCardModel(const PotentialBattleDTO& dto);
  // The same card once it has been fought; `result` is the attacker's.
  BattleCardModel(BattleCardModel previous, BattleResult result, DateTime endTime);

  // Turns the attacker's result into the local player's. Throws for a value outside the enumeration.
  static BattleResult GetRelativeBattleResult(bool isAttack, BattleResult originalResult);

  // The same battle in the same state, whatever it shows of the opponent.
  bool operator==(const BattleCardModel& other) const;

 private:
  void ReadParty(const PotentialBattleDTO& dto);

  // Gives the heroes their statuses, for as long as a copy of the card lives.
  Ref<FakePlayer> owner;
};

struct BattleCardAndInfoModel {
  Ref<BattleInfo> battleInfo;
  BattleCardModel battleCardModel;
};

// A battle that the backend has on record. The results that the constructors take are the attacker's.
struct BattleLogModel {
  static constexpr int64_t INVALID_ID = -1;

  int64_t id = INVALID_ID;
  BattleCardModel originBattle;

  BattleLogModel() = default;
  BattleLogModel(int64_t id, const BattleCardModel& originBattle, BattleResult logResult)
      : id(id), originBattle(originBattle, logResult, originBattle.endTime) {}
  BattleLogModel(const BattleLogModel& previous, BattleResult result, DateTime endTime)
      : id(previous.id), originBattle(previous.originBattle, result, endTime) {}
  explicit BattleLogModel(const BattleLogDTO& dto);
};

}  // namespace velmora
