#pragma once

#include <optional>

#include "core/di/inject.h"
#include "core/text/enum.h"
#include "game/events/trials/ravezezo_definition.h"

namespace velmora {

class IGameProgressManager;
class ITimeProvider;
class RavezezoDefinitionProvider;
class SingleRavezezoProgressData;
enum class EnergyType : int32_t;

VELMORA_ENUM(RavezezoLevelState, Locked = 0, Unlocked = 1, Completed = 2);

// A level of a trial, with what it takes from the trial and where the player stands.
class RavezezoLevelDefinitionModel : public RavezezoDefinition::LevelDefinition {
 public:
  using LevelState = RavezezoLevelState;

  RavezezoLevelDefinitionModel(const RavezezoDefinition& trial, int32_t levelNumber,
                               Ref<SingleRavezezoProgressData> progressData);

  // Follows the saved progress. Without one, only the first level is unlocked.
  LevelState State() const;

  BattleScenery scenery;
  int32_t energyCost;
  int32_t levelNumber;  // From 0; the player sees one more.
  TomeClass tomeClass;
  bool shouldAdjustTomesToMatchType;

 private:
  Ref<SingleRavezezoProgressData> progressData;
};

// A trial with its levels, and its opening times of last week, this week and the next.
class RavezezoDefinitionModel {
 public:
  // The progress may be empty.
  RavezezoDefinitionModel(const RavezezoDefinition& definition, const Ref<SingleRavezezoProgressData>& progressData);

  static EnergyType EnergyTypeForRavezezo();

  bool IsTimeFrameActive() const { return !isTimedTrial || ActiveTimeFrame(); }
  std::optional<WeeklyEvent> ActiveTimeFrame() const;
  // When every window has begun, the first of the list.
  std::optional<WeeklyEvent> ClosestFutureTimeFrame() const;

  std::string id;
  std::string displayName;
  std::string rewardIcon;
  std::string descriptionText;
  std::vector<Ref<RavezezoLevelDefinitionModel>> levelDefinitions;
  std::vector<int32_t> bossCharacterId;
  TomeClass tomeClass;
  bool shouldAdjustTomesToMatchType;
  std::vector<WeeklyEvent> weeklyEvents;
  bool isTimedTrial;

 private:
  Inject<ITimeProvider> time;
};

// Each home-type scene binds one of its own, so that the opening times are those around its loading.
class RavezezoDefinitionModelProvider {
 public:
  RavezezoDefinitionModelProvider() { Reload(); }

  void Reload();
  const std::vector<Ref<RavezezoDefinitionModel>>& GetAll() const { return models; }
  // The first trial of that class, if any.
  Ref<RavezezoDefinitionModel> GetForTomeClass(TomeClass tomeClass) const;

 private:
  Inject<RavezezoDefinitionProvider> definitions;
  Inject<IGameProgressManager> gameProgress;
  std::vector<Ref<RavezezoDefinitionModel>> models;
};

}  // namespace velmora
