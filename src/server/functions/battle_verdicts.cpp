#include "server/functions/battle_verdicts.h"

#include <nlohmann/json.hpp>

#include "core/collections/list_functions.h"
#include "game/arena/dedovo/ded_ovo_dtos.h"
#include "game/backend/contract/server_contract.h"
#include "game/backend/gateway/error_codes.h"
#include "game/battle/records/battle_data.h"
#include "game/battle/records/replayed_outcome.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "server/content/battle_rules.h"
#include "server/functions/function_registry.h"
#include "server/functions/hero_checks.h"
#include "server/requests/arguments.h"

namespace velmora::server {
namespace {

constexpr char DOES_NOT_REPLAY[] = "The battle's record does not replay.";

// What a hero fights with; its health is the record's own, as the game checks it against every order.
bool FightsAlike(const CharacterData& a, const CharacterData& b) {
  const auto abilities = [](const CharacterData& hero) {
    return Select(hero.abilities, [](const Ref<AbilityData>& ability) { return ability ? ToJson(*ability) : ""; });
  };
  return a.baseId == b.baseId && a.level == b.level && a.rank == b.rank && a.ascensionLevel == b.ascensionLevel &&
         a.statLevels == b.statLevels && a.equippedArtifacts == b.equippedArtifacts && a.boostType == b.boostType &&
         abilities(a) == abilities(b);
}

// A hero as the game fills it in when it stands in a battle: a record of a kind and tiers alone, such as a bot's, gets
// the abilities and stats of a fresh hero of them.
Ref<CharacterData> AsFought(const CharacterData& hero) {
  auto filled = MakeRef<CharacterData>(hero);
  const Character built(filled, false, {}, true);
  return filled;
}

// Each hero of the record is one of those held, each held one fighting once.
bool AreTheHeld(const std::vector<Ref<CharacterData>>& fought, const std::vector<Ref<CharacterData>>& held) {
  if (fought.size() != held.size() || Contains(held, nullptr)) return false;
  const std::vector<Ref<CharacterData>> expected =
      Select(held, [](const Ref<CharacterData>& hero) { return AsFought(*hero); });
  std::vector<bool> taken(held.size(), false);
  for (const Ref<CharacterData>& hero : fought) {
    if (!hero) return false;
    const Ref<CharacterData> filled = AsFought(*hero);
    bool found = false;
    for (size_t i = 0; i < held.size() && !found; ++i) {
      if (!taken[i] && FightsAlike(*filled, *expected[i])) taken[i] = found = true;
    }
    if (!found) return false;
  }
  return true;
}

// A side whose heroes the server does not hold fights with any that the game can make.
bool AreTheirOwn(const std::vector<Ref<CharacterData>>& fought, const HeldSide& side) {
  if (side.heroes) return AreTheHeld(fought, *side.heroes);
  return All(fought, [](const Ref<CharacterData>& hero) { return hero && IsWithinTheGamesTiers(*hero); });
}

}  // namespace

std::vector<Ref<CharacterData>> HeroesOf(const Json& heroes) {
  std::vector<Ref<CharacterData>> read;
  if (!heroes.is_array()) return read;
  for (const Json& hero : heroes) {
    using EntryKeys = CharacterPartyDTO::CharacterDTO::Keys;
    const Json& record = hero.contains(EntryKeys::EXTENDED_CHARACTER) ? hero[EntryKeys::EXTENDED_CHARACTER] : hero;
    if (auto parsed = FromJson<Ref<CharacterData>>(ToJsonText(record)); parsed && *parsed) read.push_back(*parsed);
  }
  return read;
}

std::vector<PotentialStatus> StatusesOf(const Json& statuses) {
  if (!statuses.is_array()) return {};
  auto read = FromJson<std::vector<PotentialStatus>>(ToJsonText(statuses));
  return read ? *read : std::vector<PotentialStatus>();
}

int64_t KeptSeed(const Json& opened) {
  using Keys = OpenedBattle::Keys;
  const Json& seed = opened.is_object() && opened.contains(Keys::SEED) ? opened[Keys::SEED] : Json();
  return seed.is_number_integer() ? seed.get<int64_t>() : 0;
}

BattleInfoResult WorkOutBattle(const Arguments& params, const HeldSide& attacker, const HeldSide& defender,
                               int64_t seed) {
  using ErrorCodes::General::PermissionDenied;
  namespace Params = ServerContract::Params::Battles;
  if (!params.Has(Params::RECORD)) Refuse(PermissionDenied, "A battle's end comes with its record.");
  if (!params.Has(Params::SEED) || params.Integer(Params::SEED, INT64_MIN, INT64_MAX) != seed) {
    Refuse(PermissionDenied, "The battle was not fought with the dice that it was given.");
  }
  const auto record = params.Record<BattleData>(Params::RECORD);
  if (!AreTheirOwn(record.playerHeroes, attacker) || !AreTheirOwn(record.enemyHeroes, defender)) {
    Refuse(PermissionDenied, "The battle's record holds other heroes than those who fought.");
  }
  const Expected<BattleInfoResult> outcome = [&] {
    const auto turn = BattleRules::TakeTurn();
    return ReplayedOutcome(record, attacker.statuses, defender.statuses, seed);
  }();
  if (!outcome) Refuse(PermissionDenied, DOES_NOT_REPLAY);
  return *outcome;
}

}  // namespace velmora::server
