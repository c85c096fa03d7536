#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/hex/offset_coord.h"
#include "core/ownership/ref.h"

namespace velmora {

class BattleHexMap;
class Character;
class Player;

// One of the two sides of a battle.
class BattlePlayer : public Tracked {
 public:
  static constexpr size_t FORMATION_SLOTS = 5;

  BattlePlayer(Ref<Player> player, std::vector<Ref<Character>> battleParty, bool isLocalPlayer);

  // For each formation slot, its column and its distance from the side's own edge.
  static std::array<OffsetCoord, FORMATION_SLOTS> GetDefaultSetupPositionsForMap(const BattleHexMap& map);

  // Lines the heroes up on the side's edge: the player's in their chosen slots, the enemy's spread evenly.
  void SetupPositions(BattleHexMap& map);
  // Puts each hero on the cell of its index; those beyond the list stand in their slots.
  void SetupPositions(BattleHexMap& map, const std::vector<OffsetCoord>& startPositions);

  bool Has(const Character& hero) const;
  // Also true of the heroes that have died or left.
  bool EverHad(const Character& hero) const;
  void Remove(const Ref<Character>& hero);

  std::string name;
  // Those on the board.
  std::vector<Ref<Character>> heroes;
  bool isLocalPlayer;
  Ref<Player> player;

 private:
  std::vector<Ref<Character>> formerHeroes;
};

}  // namespace velmora
