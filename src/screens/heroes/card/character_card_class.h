#pragma once

#include "engine/view.h"

namespace velmora {

struct CharacterClassData;

// A hero class: its name and its icon.
class CharacterCardClass : public Component {
 public:
  void Bind(Binder& b) override;
  void Load(int32_t classId);
  void Load(const CharacterClassData& classData);

 private:
  Weak<Text> className;
  Weak<Image> classIcon;
};

// The gold and the time a training costs; the card fills it.
class TrainButton : public Component {
 public:
  void Bind(Binder& b) override;

  Weak<Image> goldIcon;
  Weak<Text> goldCostText;
  Weak<Image> timeIcon;
  Weak<Text> timeCostText;
};

}  // namespace velmora
