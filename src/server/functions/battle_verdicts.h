#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/ownership/ref.h"
#include "game/battle/effects/potential_status.h"
#include "platform/cloud/transport/protocol.h"

namespace velmora {
enum class BattleInfoResult : int32_t;
struct CharacterData;
}  // namespace velmora

namespace velmora::server {

class Arguments;

// A side of a battle as the server holds it: the heroes that it let into the battle, where it holds them, and the
// statuses that its player stands with.
struct HeldSide {
  std::optional<std::vector<Ref<CharacterData>>> heroes;
  std::vector<PotentialStatus> statuses;
};

// The heroes of a party as the server keeps it: each the tree of a hero's record, or of an entry with its record in
// `extendedCharacter`.
std::vector<Ref<CharacterData>> HeroesOf(const Json& heroes);
std::vector<PotentialStatus> StatusesOf(const Json& statuses);
// A battle that the server opened and keeps until its end, an arena's log or a structure's attack: the key of the seed
// that it gave the battle's dice.
struct OpenedBattle {
  struct Keys {
    static constexpr char SEED[] = "seed";
  };
};

// The seed that the server gave a battle as it opened it, as kept in `opened`; 0 for one kept without.
int64_t KeptSeed(const Json& opened);

// How the battle of the record that the call sends ended, worked out by fighting it again with the game's own rules:
// `Victory` is the attacker's. Each side's heroes must be those held, where the server holds them, and
// otherwise each one that the game can make; its rolls must be those of the dice of `seed`, which the game sends
// back beside it. A record that is missing, is not one the game makes, holds other heroes, was rolled with
// other dice or does not replay is refused with `PermissionDenied`.
BattleInfoResult WorkOutBattle(const Arguments& params, const HeldSide& attacker, const HeldSide& defender,
                               int64_t seed);

}  // namespace velmora::server
