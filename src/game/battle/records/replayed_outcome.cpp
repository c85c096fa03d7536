#include "game/battle/records/replayed_outcome.h"

#include "core/random/game_random.h"
#include "game/battle/battle.h"
#include "game/battle/records/battle_data.h"
#include "game/battle/records/battle_record_check.h"
#include "game/heroes/viewing/scoped_viewing_context.h"

namespace velmora {
namespace {

// A battle rolls its dice once for each attack that it performs, in the order performed, and for nothing else.
bool WereRolledWith(const BattleData& record, int64_t seed) {
  Random dice(seed);
  for (const PrecalcRandomResults& rolls : record.actionRandomResults) {
    if (rolls != PrecalcRandomResults::Calc(dice)) return false;
  }
  return true;
}

}  // namespace

Expected<BattleInfoResult> ReplayedOutcome(const BattleData& record,
                                           const std::vector<PotentialStatus>& attackerStatuses,
                                           const std::vector<PotentialStatus>& defenderStatuses,
                                           std::optional<int64_t> diceSeed) {
  if (!IsEngineVersionPlayable(record)) return Unexpected{"The record is of another engine"};
  if (diceSeed && !WereRolledWith(record, *diceSeed)) return Unexpected{"The record's rolls are not its battle's dice"};
  if (auto checked = CheckBattleRecord(record); !checked) return Unexpected{checked.Error()};
  if (record.actions.empty()) return Unexpected{"The record holds no order"};

  const Random dice = GameRandom::GetRandom();
  // The heroes are seen as in the battle scene, with the health they fought with, whatever the game shows meanwhile.
  const ScopedViewingContext context(PlayerViewingContext::DEFAULT_DONT_HEAL, PlayerViewingContextSource::BattleManager,
                                     PushMode::PushIgnoringLock);
  const Ref<BattleInfo> replay = BattleInfo::ReplayOfRecord(record, attackerStatuses, defenderStatuses);
  {
    Battle engine;
    engine.PrepareForQuickBattle(replay);
    while (!engine.RunQuickBattleAction()) {
    }
  }
  GameRandom::GetRandom() = dice;
  if (replay->replayIssueFound) return Unexpected{"An order of the record is not what the battle allows"};
  return replay->result;
}

}  // namespace velmora
