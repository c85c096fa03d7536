/*
 * Ties the members of the arena's replies to their JSON keys. A reply is read from the outside in:
 * the outer `Fields` names a member, and a nested record or list entry is handled by the `Fields`
 * of its own type. The strings are the names agreed with the server, so a member can be renamed
 * freely but a key cannot. Keys taken from a `Keys` struct or from the server's contract are
 * shared with other code and have to be changed there.
 */
#include "game/arena/dedovo/ded_ovo_dtos.h"

#include "core/json/archive.h"
#include "game/backend/contract/server_contract.h"
#include "game/data/heroes/character_data.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

// Spelled `tiersVersion` here but `tierVersion` in the sets of tiers below; they are two separate
// keys.
void EventDto::DefinitionDto::Fields(Archive& a) { a("tiersVersion", tiersVersion); }

void EventDto::Fields(Archive& a) {
  a("id", id);
  a("startDate", startDate);
  a("endDate", endDate);
  a("definition", definition);
}

void PlayerDto::Fields(Archive& a) {
  a("score", score);
  a("defensePartyVersion", defensePartyVersion);
}

void RewardsWithRangeDTO::Range::Fields(Archive& a) {
  a("min", min);
  a("max", max);
}

void RewardsWithRangeDTO::Fields(Archive& a) {
  a("reward", reward);
  a("range", range);
}

void TierDto::Fields(Archive& a) {
  a("id", id);
  a("minScore", minScore);
  a("type", type);
  // The battle reward lies flat in the tier as four numbers, unlike the entries of
  // `playerRewards`, which are objects with a reward and a range.
  a("battleRewardType", battleRewardType);
  a("battleRewardItemId", battleRewardItemId);
  a("battleRewardAmount", battleRewardAmount);
  a("battleRewardVar1", battleRewardVar1);
  a("playerRewards", playerRewards);
}

void VersionedTiersDto::Fields(Archive& a) {
  a("tierVersion", tierVersion);
  a("tiers", tiers);
}

void InitSessionDto::Fields(Archive& a) {
  a("events", events);
  a("player", player);
  a("versionedTiers", versionedTiers);
}

void ScoresDTO::Fields(Archive& a) {
  // Both members come from the base `AttackStats`; this type adds only their names in JSON.
  a(Keys::WIN_SCORE_DELTA, winScoreDelta);
  a(Keys::LOSE_SCORE_DELTA, loseScoreDelta);
}

void CharacterPartyDTO::CharacterDTO::Fields(Archive& a) {
  a("id", id);
  a(Keys::EXTENDED_CHARACTER, extendedCharacter);
}

void CharacterPartyDTO::Fields(Archive& a) {
  a(Keys::ID, id);
  a("power", power);
  a(Keys::CHARACTERS, characters);
  a(Keys::GLOBAL_STATUSES, globalStatuses);
}

void PotentialBattleDTO::Fields(Archive& a) {
  a(Keys::POTENTIAL_BATTLE_ID, potentialBattleId);
  a(Keys::DEFENDER_DISPLAY_NAME, defenderDisplayName);
  a(Keys::ATTACKER_DISPLAY_NAME, attackerDisplayName);
  a(Keys::PARTY, party);
  // The card has a result of its own beside the one of the log around it; the filter for
  // unresolved battles in `ToLogs` reads the log's.
  a(Keys::BATTLE_RESULT, battleResult);
  a(Keys::ATTACK_STATS, attackStats);
  a(Keys::DEFEND_STATS, defendStats);
  a(Keys::END_TIME, endTime);
  a(Keys::IS_ATTACK, isAttack);
  a(Keys::ATTACKER_SCORE, attackerScore);
  a(Keys::DEFENDER_SCORE, defenderScore);
  a("attackerId", attackerId);
  a("defenderId", defenderId);
}

// The list comes wrapped in an object under a key that the battle logs' reply uses too.
void PotentialBattlesDTO::Fields(Archive& a) { a(ServerContract::Replies::ITEMS, items); }

// Of the log opened by a started battle only the id is read, which is enough to name the battle
// when it ends.
void StartBattleResponseDTO::PartialBattleLog::Fields(Archive& a) { a("id", id); }

void StartBattleResponseDTO::Fields(Archive& a) {
  a("battleLog", battleLog);
  a("seed", seed);
}

void BattleLogDTO::Fields(Archive& a) {
  a(Keys::ID, id);
  a(Keys::RESULT, result);
  a(Keys::POTENTIAL_BATTLE, potentialBattle);
}

void BattleLogsDTO::Fields(Archive& a) { a(ServerContract::Replies::ITEMS, items); }

void GetPlayerScoreResponseDTO::Fields(Archive& a) { a("score", score); }

// Also reads the reply to setting a defence party, whose type is an alias of this one, so a change
// of the key reaches both.
void EndBattleResponseDTO::Fields(Archive& a) { a("success", success); }

}  // namespace velmora
