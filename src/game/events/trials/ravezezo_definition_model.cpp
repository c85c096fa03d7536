/*
 * Joins trial definitions with the player's saved progress into models that tell which levels are
 * open and when a trial can be played. The provider builds a model for each definition, and the
 * model builds its levels, which share one progress record. A level's state is worked out from
 * that record at each call, while the opening windows are gathered once, at construction.
 */
#include "game/events/trials/ravezezo_definition_model.h"

#include "core/collections/list_functions.h"
#include "core/time/time_provider.h"
#include "game/events/trials/ravezezo_definition_provider.h"
#include "game/events/trials/ravezezo_progress_data.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/progress/saga/i_game_progress_manager.h"

namespace velmora {
namespace {

constexpr int32_t DEFAULT_ENERGY_COST = 2;

// With ranges 0 to 4 at cost 1 and 5 to 9 at cost 3, level 5 costs 3, and level 10, which no range
// holds, costs the default 2.
int32_t EnergyCost(const RavezezoDefinition& trial, int32_t level) {
  const auto* range =
      FindPointer(trial.energyRanges, [&](const auto& entry) { return entry.levelRange.InRange(level); });
  return range ? range->energyCost : DEFAULT_ENERGY_COST;
}

}  // namespace

// Takes its own copy of the level's definition; a number outside the trial's list throws.
RavezezoLevelDefinitionModel::RavezezoLevelDefinitionModel(const RavezezoDefinition& trial, int32_t levelNumber,
                                                           Ref<SingleRavezezoProgressData> progressData)
    : LevelDefinition(trial.levelsDefinitions.at(levelNumber)),
      scenery(trial.scenery),
      energyCost(EnergyCost(trial, levelNumber)),
      levelNumber(levelNumber),
      tomeClass(trial.tomeClass),
      shouldAdjustTomesToMatchType(trial.shouldAdjustTomesToMatchType),
      progressData(std::move(progressData)) {}

RavezezoLevelState RavezezoLevelDefinitionModel::State() const {
  // With 3 as the next level to beat, level 2 is completed, 3 is unlocked and 4 is locked.
  const int32_t nextToBeat = progressData ? progressData->MaxUnlockedLevel() : 0;
  if (levelNumber < nextToBeat) return LevelState::Completed;
  return levelNumber == nextToBeat ? LevelState::Unlocked : LevelState::Locked;
}

RavezezoDefinitionModel::RavezezoDefinitionModel(const RavezezoDefinition& definition,
                                                 const Ref<SingleRavezezoProgressData>& progressData)
    : id(definition.id),
      displayName(definition.displayName),
      rewardIcon(definition.rewardIcon),
      descriptionText(definition.descriptionText),
      bossCharacterId(definition.bossCharacterId),
      tomeClass(definition.tomeClass),
      shouldAdjustTomesToMatchType(definition.shouldAdjustTomesToMatchType),
      isTimedTrial(definition.isTimedTrial) {
  for (int32_t level = 0; level < Count(definition.levelsDefinitions); ++level) {
    levelDefinitions.push_back(MakeRef<RavezezoLevelDefinitionModel>(definition, level, progressData));
  }
  for (const RepeatingWeeklyEvent& window : definition.repeatingWeeklyEvents) {
    // The offset 0 comes first because ClosestFutureTimeFrame falls back on the front of the list,
    // which should not be last week's window.
    for (const int32_t days : {0, 7, -7}) weeklyEvents.push_back(window.ToWeeklyEventWithDayOffset(days));
  }
  // These are copied, so a window added to the progress later appears only in a model built
  // afterwards.
  if (progressData) AddRange(weeklyEvents, progressData->CustomEvents());
}

EnergyType RavezezoDefinitionModel::EnergyTypeForRavezezo() { return EnergyType::World; }

std::optional<WeeklyEvent> RavezezoDefinitionModel::ActiveTimeFrame() const {
  const WeeklyEvent* active = FindPointer(weeklyEvents, &WeeklyEvent::IsActive);
  return active ? std::optional(*active) : std::nullopt;
}

std::optional<WeeklyEvent> RavezezoDefinitionModel::ClosestFutureTimeFrame() const {
  if (weeklyEvents.empty()) return std::nullopt;
  // A window that has already begun is passed over, even while it is still open.
  const auto ahead =
      Where(weeklyEvents, [now = time->Now()](const WeeklyEvent& window) { return window.StartTime() >= now; });
  return ahead.empty() ? weeklyEvents.front() : MinBy(ahead, &WeeklyEvent::startTimeMs);
}

void RavezezoDefinitionModelProvider::Reload() {
  // Builds new models instead of updating the old ones, so whoever still holds an old model keeps
  // its old windows.
  models = Select(definitions->GetAll(), [&](const auto& definition) {
    return MakeRef<RavezezoDefinitionModel>(*definition, gameProgress->GetOrCreateRavezezoProgresses(definition->id));
  });
}

Ref<RavezezoDefinitionModel> RavezezoDefinitionModelProvider::GetForTomeClass(TomeClass tomeClass) const {
  return Find(models, [&](const auto& model) { return model->tomeClass == tomeClass; });
}

}  // namespace velmora
