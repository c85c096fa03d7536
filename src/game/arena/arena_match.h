#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "game/battle/effects/potential_status.h"

namespace velmora {

class Archive;
class ArenaExtendedPlayer;
class BattleInfo;
struct BattleData;
struct CharacterData;

// A battle between two online players.
struct ArenaMatch {
  static constexpr int32_t ATTACKER_WON = 1;
  static constexpr int32_t DEFENDER_WON = -1;

  std::string matchKey;  // not stored
  std::string attackerId;
  int32_t attackerPower = 0;
  std::string defenderId;
  int32_t defenderPower = 0;
  int32_t result = 0;
  int64_t startTime = 0;
  std::vector<Ref<CharacterData>> attackerStartChars;
  std::vector<Ref<CharacterData>> defenderStartChars;
  std::vector<int32_t> defenderEndHP;
  std::vector<int32_t> attackerEndHP;
  std::vector<PotentialStatus> defenderGlobalStatuses;
  std::vector<PotentialStatus> attackerGlobalStatuses;
  // The replay, which travels as a file of its own. Not stored.
  Ref<BattleData> battleData;
  // The seed of the server's dice that the battle was fought with, which the server checks the replay by. Not stored.
  int64_t diceSeed = 0;

  ArenaMatch() = default;
  ArenaMatch(const ArenaExtendedPlayer& attacker, const ArenaExtendedPlayer& defender, bool didAttackerWin);
  // The attacker is the battle's local player.
  ArenaMatch(const ArenaExtendedPlayer& attacker, const ArenaExtendedPlayer& defender, const BattleInfo& battle);

  bool DidDefenderWin() const { return result == DEFENDER_WON; }
  bool ContainsSerializedInfo() const { return !attackerId.empty() && !defenderId.empty(); }

  void Fields(Archive& a);
};

}  // namespace velmora
