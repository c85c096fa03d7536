#pragma once

#include "engine/view.h"

namespace velmora {

namespace engine {
class TextInput;
}

// Works out the army strength of a list of heroes at one level: hero ids split by commas, and the level.
class PowerCalc : public Component {
 public:
  void Bind(Binder& b) override;
  void Calc();

 private:
  Weak<engine::TextInput> CharIdsField;
  Weak<engine::TextInput> LevelField;
  Weak<Text> ResultText;
};

}  // namespace velmora
