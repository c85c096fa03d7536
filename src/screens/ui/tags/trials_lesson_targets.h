#pragma once

#include <optional>

#include "core/ownership/weak.h"
#include "game/player/items/item_kinds.h"

namespace velmora {

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

// The trials' list as the trials' lesson finds it on the scene, to point at the entry of one trial.
class ITrialsListLessonTargets {
 public:
  virtual ~ITrialsListLessonTargets() = default;
  // The entry of the trial of that tome class; nothing while the list shows no such trial.
  virtual std::optional<Weak<engine::Button>> EnterButtonOf(TomeClass tomeClass) const = 0;
};

// A trial's levels as the trials' lesson finds them on the scene, to point at the first level's battle.
class ITrialLevelsLessonTargets {
 public:
  virtual ~ITrialLevelsLessonTargets() = default;
  // Nothing while no level is listed yet.
  virtual std::optional<Weak<engine::SceneObject>> FirstLevelBattleButton() const = 0;
};

}  // namespace velmora
