/*
 * Backend records of battles become cards seen from the local player's side. `isAttack` tells
 * which side that is: it selects the other side's name, id and score, and decides whether the
 * attacker's result is flipped. `ReadParty` then builds the opponent's heroes. The remaining
 * constructors start from a finished card and replace its result and end time.
 */
#include "game/arena/dedovo/battle_card_model.h"

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/time/timestamps.h"
#include "game/arena/dedovo/ded_ovo_dtos.h"
#include "game/data/consts/arena_consts.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/player/statuses/fake_player.h"

namespace velmora {

// `characterGlobalStatuses` is declared before `owner`, so it is filled when the fake player is
// made from it. The party is read in the body because its heroes need `owner`.
BattleCardModel::BattleCardModel(const PotentialBattleDTO& dto)
    : potentialBattleId(dto.potentialBattleId),
      playerName(dto.isAttack ? dto.defenderDisplayName : dto.attackerDisplayName),
      playerId(dto.isAttack ? dto.defenderId : dto.attackerId),
      playerArenaPoints(dto.isAttack ? dto.defenderScore : dto.attackerScore),
      battleResult(GetRelativeBattleResult(dto.isAttack, dto.battleResult)),
      attackStats(dto.isAttack ? dto.attackStats : dto.defendStats),
      endTime(LocalTimeFromTimestamp(dto.endTime)),
      isAttack(dto.isAttack),
      characterGlobalStatuses(dto.party.globalStatuses),
      owner(MakeRef<FakePlayer>(characterGlobalStatuses)) {
  ReadParty(dto);
}

BattleCardModel::BattleCardModel(BattleCardModel previous, BattleResult result, DateTime endTime)
    : BattleCardModel(std::move(previous)) {
  // `isAttack` comes from the copied card. A result that is already the local player's must not be
  // passed in: on a defended battle it would be flipped a second time.
  battleResult = GetRelativeBattleResult(isAttack, result);
  this->endTime = endTime;
}

void BattleCardModel::ReadParty(const PotentialBattleDTO& dto) {
  const auto& members = dto.party.characters;
  // An oversized party is reported and cut to the limit rather than refused.
  if (Count(members) > Player::PARTY_MAX_SIZE) {
    VortisanLogger::LogReportedError(
        Format("Unexpected party count={0} potentialBattleId={1}", Count(members), potentialBattleId));
  }
  for (const auto& member : Take(members, Player::PARTY_MAX_SIZE)) {
    party.push_back(MakeRef<Character>(MakeRef<CharacterData>(*member.extendedCharacter), /*fullStats=*/false, owner));
  }
  // Must be noted before the placeholder goes in, after which the party is no longer empty.
  isDefensePartyEmpty = party.empty();
  if (isDefensePartyEmpty) party.push_back(MakeRef<Character>(GameConsts::DedOvo::EMPTY_PARTY_CHAR_ID, 1));
  SortBy(party, &Character::Position);
}

// A `Win` on a battle that the local player defended becomes `Lose`; `None` stays as it is for
// both sides.
BattleResult BattleCardModel::GetRelativeBattleResult(bool isAttack, BattleResult originalResult) {
  using enum BattleResult;
  switch (originalResult) {
    case Win:
      return isAttack ? Win : Lose;
    case Lose:
      return isAttack ? Lose : Win;
    case None:
      return None;
  }
  throw std::invalid_argument(Format("originalResult: {0} is no battle result", originalResult));
}

bool BattleCardModel::operator==(const BattleCardModel& other) const {
  return potentialBattleId == other.potentialBattleId && battleResult == other.battleResult &&
         endTime == other.endTime && isAttack == other.isAttack;
}

// The card first takes the result inside `potentialBattle`, then the log's own result replaces it,
// while the end time is kept.
BattleLogModel::BattleLogModel(const BattleLogDTO& dto)
    : BattleLogModel(dto.id, BattleCardModel(dto.potentialBattle), dto.result) {}

}  // namespace velmora
