#pragma once

#include <optional>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class Character;
class CharacterBattleStatus;
class Player;

// A status on the board and the hero who bears it.
struct BorneStatus {
  Ref<Character> hero;
  Ref<CharacterBattleStatus> status;
};

// The first status that one of `heroes` bears, in their order and then in its own, of a kind that the player has not
// met yet: the one that the battle explains next.
std::optional<BorneStatus> FirstStatusUnknownTo(const Player& player, const std::vector<Ref<Character>>& heroes);

}  // namespace velmora
