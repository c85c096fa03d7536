#pragma once

#include <optional>

#include "engine/animation/clip.h"

namespace velmora::engine {

VELMORA_ENUM(ParameterKind, Bool, Int, Float, Trigger);

// The states of an animator and the ways between them, shared by every animator that uses the file.
struct AnimatorController {
  struct Parameter {
    std::string name;
    ParameterKind kind;
    float initial;
  };
  struct Condition {
    enum class Test { Equal, NotEqual, Less, Greater };
    size_t parameter;
    Test test;
    float value;

    bool HoldsFor(float actual) const;
  };
  struct Transition {
    size_t to = 0;
    std::vector<Condition> conditions;
    // Not before this share of the clip has played.
    float after = 0;
    // Seconds of cross-fade.
    float blend = 0;
  };
  struct State {
    std::string name;
    std::string tag;
    Clip clip;
    float speed = 1;
    // The parameter that holds the share of the clip to start from.
    std::optional<size_t> cycleOffset;
    std::vector<Transition> transitions;
  };

  std::string file;
  std::vector<Parameter> parameters;
  // It starts in the first.
  std::vector<State> states;
  // Tried before the current state's own.
  std::vector<Transition> fromAnyState;

  std::optional<size_t> FindParameter(std::string_view name) const;
  std::optional<size_t> FindState(std::string_view name) const;
};

// Throws ContentError.
Ref<AnimatorController> ReadController(const XmlElement& root, Assets& assets);

}  // namespace velmora::engine
