/*
 * Records a battle's actions and rolls, and plays a recorded one back. SettleRolls joins the two:
 * a live battle draws rolls and stores them, while a scripted one reads them from the record in
 * the same order. The record keeps separate positions for orders, rolls, checks and special
 * events. If health or rolls don't fit the record, SkipReplay jumps to the end and takes the
 * stored outcome.
 */
#include "game/battle/battle.h"

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/battle/battle_info.h"
#include "game/heroes/character.h"

namespace velmora {

void Battle::RecordAction(const HeroAction& action) {
  auto& recorded = battleInfo->recordedActions;
  // The count before the insertion serves as the new entry's index, so the first one gets 0.
  recorded.emplace_back(action, localPlayer->heroes, enemyPlayer->heroes, Count(recorded));
}

void Battle::AdvancePlayback() {
  if (IsRecordedStateValid()) {
    ++battleInfo->data->actionsIndex;
    return;
  }
  VortisanLogger::LogError("Could not validate state - Skipping replay");
  // The index isn't advanced here, as SkipReplay moves it to the end itself.
  SkipReplay(true);
}

bool Battle::IsRecordedStateValid() {
  BattleData& record = *battleInfo->data;
  const BattleActionData* order = record.CurrActionData();
  // There is nothing to compare without an order or its recorded health, or when this index was
  // checked before; all of these count as valid.
  if (!order || order->liveHeroesHP.empty() || record.validatedActionsIndex >= record.actionsIndex) return true;
  record.validatedActionsIndex = record.actionsIndex;

  const std::vector<int32_t> health = Select(allLiveHeroes, &Character::CurrHealth);
  // The sets ignore the order of the heroes and how often a value occurs: 10, 10, 5 agrees with 5,
  // 10.
  if (std::set(health.begin(), health.end()) == std::set(order->liveHeroesHP.begin(), order->liveHeroesHP.end()))
    return true;
  VortisanLogger::LogWarning(Format("Wrong HP, last action index is {0}", record.actionsIndex));
  return false;
}

// Gives the action its rolls, from the record or into it, and returns the script's say over its damage. This is done
// even where the main target needs no rolls, since the others in the area may.
ActionValueResult Battle::SettleRolls(HeroAction& action) {
  const auto keepOrTake = [&](const PrecalcRandomResults* recorded) {
    // Rolls that the action already carries are kept, so they are never drawn twice.
    if (!action.randomOdds.didCalculate)
      action.randomOdds = recorded ? *recorded : PrecalcRandomResults::Calc(battleInfo->Dice());
  };
  if (!battleInfo->IsScripted()) {
    keepOrTake(nullptr);
    // One entry is stored per call, just as a scripted battle uses up one per call. Skipping a
    // call on either side would shift all later rolls.
    battleInfo->recordedActionResults.push_back(action.randomOdds);
    return {};
  }

  BattleData& record = *battleInfo->data;
  const int32_t index = record.precalcIndex++;
  const bool hasRolls = HasIndex(record.actionRandomResults, index);
  // If the entry is missing, fresh rolls let the current action finish while the replay is being
  // skipped.
  keepOrTake(hasRolls ? &record.actionRandomResults[index] : nullptr);
  if (!hasRolls) {
    VortisanLogger::LogError("Missing action stats - skipping replay");
    SkipReplay(true);
  }
  // Recorded values are optional; without an entry, a default result is returned.
  return HasIndex(record.actionValueResults, index) ? record.actionValueResults[index] : ActionValueResult();
}

bool Battle::DidRecordRunOut() const {
  // Queued follow-ups must finish first. A script without any data counts as run out.
  return battleInfo->IsScripted() && actionsQueue.empty() && !(battleInfo->data && battleInfo->data->CurrActionData());
}

// Other playbacks go on until the next hero would act; in a tutorial no time passes, so nothing more can happen.
bool Battle::IsPlaybackOver() const {
  return DidRecordRunOut() && (battleInfo->battleType == BattleType::Tutorial || currAction == 0);
}

void Battle::EndPlayback() {
  if (HasResult()) return;
  // Only a summary battle has its stored outcome applied here; other playbacks end as a Retreat
  // with the enemy as winner.
  if (battleInfo->battleType != BattleType::SummaryBattle) {
    EndWave(BattleInfoResult::Retreat, *enemyPlayer);
    return;
  }
  EndWithStoredOutcome();
}

void Battle::EndWithStoredOutcome() {
  // The update must come first, as the next line reads the result from battleInfo. Any result but
  // Victory names the enemy as winner.
  battleInfo->UpdateSummaryResults();
  EndWave(battleInfo->result, battleInfo->result == BattleInfoResult::Victory ? *localPlayer : *enemyPlayer);
}

void Battle::SkipReplay(bool replayIssueFound) {
  // Only the first call has an effect, so several mismatches can't end the wave twice.
  if (std::exchange(isSkipping, true)) return;
  if (!battleInfo->IsScripted()) {
    VortisanLogger::LogWarning("It shouldn't be allowed to skip a non-scripted battle");
    return;
  }
  if (battleInfo->data) battleInfo->data->actionsIndex = Count(battleInfo->data->actions);
  battleInfo->replayIssueFound = replayIssueFound;
  EndWithStoredOutcome();
}

Ref<BattleSpecialEvent> Battle::GetSpecialEventToRun() {
  BattleData* record = battleInfo->data.Get();
  if (!record || !HasIndex(record->specialEvents, record->specialEventIndex)) return {};
  const Ref<BattleSpecialEvent>& event = record->specialEvents[record->specialEventIndex];
  // An event set after action 2 waits until actionsIndex is 3. Each call hands out at most one
  // event, in the order of the list.
  if (event->afterActionIndex >= record->actionsIndex) return {};
  ++record->specialEventIndex;
  return event;
}

}  // namespace velmora
