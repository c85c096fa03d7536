/*
 * Holds one side's heroes and sets them on the board. A hero's formation slot becomes a cell on
 * the side's own edge row, unless a start position is given. Heroes who leave move to
 * formerHeroes, so a caller can ask who is here now or who ever was.
 */
#include "game/battle/engine/battle_player.h"

#include "core/collections/list_functions.h"
#include "game/battle/board/battle_hex_map.h"
#include "game/heroes/character.h"
#include "game/player/player.h"

namespace velmora {

namespace {

// The formation slots of an enemy line, by its length less one.
constexpr int32_t DEFAULT_POSITIONS[][BattlePlayer::FORMATION_SLOTS] = {
    {2}, {1, 3}, {0, 2, 4}, {0, 1, 3, 4}, {0, 1, 2, 3, 4}};

// Two heroes never share a cell, as they would on a narrow board or where a stored one has put somebody already.
void Place(BattleHexMap& map, Character& hero, const OffsetCoord& coord) {
  BattleHex* hex = &map.GetHexByCoord(coord);
  // The nearby search may find nothing on a full board, which ends the setup with an exception.
  if (hex->GetCharacter()) hex = map.FindFreeHexNear(*hex);
  if (!hex) throw std::length_error("The battle board has no room for all of the heroes");
  map.SetCharacterOnTile(*hex, &hero);
}

OffsetCoord FormationCell(const BattleHexMap& map, bool isLocalPlayer, int32_t slot) {
  // Slots beyond the last wrap round: with five of them, slot 7 becomes 2.
  const OffsetCoord point =
      BattlePlayer::GetDefaultSetupPositionsForMap(map)[static_cast<size_t>(slot) % BattlePlayer::FORMATION_SLOTS];
  // The local side is mirrored to the opposite edge: on a board of height 8, row 0 becomes row 7.
  return {point.col, isLocalPlayer ? map.Height() - 1 - point.row : point.row};
}

}  // namespace

// Members are initialised in the order of their declaration, so `name` must be declared ahead of
// `player`, whose initialiser moves the parameter away.
BattlePlayer::BattlePlayer(Ref<Player> player, std::vector<Ref<Character>> battleParty, bool isLocalPlayer)
    : name(player->Name()), heroes(std::move(battleParty)), isLocalPlayer(isLocalPlayer), player(std::move(player)) {}

std::array<OffsetCoord, BattlePlayer::FORMATION_SLOTS> BattlePlayer::GetDefaultSetupPositionsForMap(
    const BattleHexMap& map) {
  const int32_t width = map.Width();
  // The columns spread over the width: a width of 9 gives 0, 2, 4, 6 and 8.
  return {{{0, 0}, {width / 4, 0}, {width / 2, 0}, {width * 3 / 4, 0}, {width - 1, 0}}};
}

void BattlePlayer::SetupPositions(BattleHexMap& map) {
  for (size_t index = 0; index < heroes.size(); ++index) {
    Character& hero = *heroes[index];
    // A line of three gets slots 0, 2 and 4. Longer enemy lines and the local side keep the
    // positions that their heroes already have.
    if (!isLocalPlayer && heroes.size() <= FORMATION_SLOTS)
      hero.SetPosition(DEFAULT_POSITIONS[heroes.size() - 1][index]);
    Place(map, hero, FormationCell(map, isLocalPlayer, hero.Position()));
  }
}

// Heroes beyond the end of the list fall back to their formation cell, so it may be shorter than
// the party.
void BattlePlayer::SetupPositions(BattleHexMap& map, const std::vector<OffsetCoord>& startPositions) {
  for (size_t index = 0; index < heroes.size(); ++index) {
    Character& hero = *heroes[index];
    Place(map, hero,
          index < startPositions.size() ? startPositions[index] : FormationCell(map, isLocalPlayer, hero.Position()));
  }
}

bool BattlePlayer::Has(const Character& hero) const { return Contains(heroes, &hero); }

bool BattlePlayer::EverHad(const Character& hero) const { return Has(hero) || Contains(formerHeroes, &hero); }

void BattlePlayer::Remove(const Ref<Character>& hero) {
  // `hero` may refer to an element of `heroes` itself, which the removal would shift or destroy.
  // The copy made first is what the removal compares against.
  formerHeroes.push_back(hero);
  RemoveFirst(heroes, formerHeroes.back());
}

}  // namespace velmora
