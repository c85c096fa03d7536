#pragma once

#include <string>

#include "engine/view.h"

namespace velmora {

// One row of a building's statistics: what it is, its value now, and what the next level adds.
class UpgradeMineDialogCell : public Component {
 public:
  void Bind(Binder& b) override;

  void Init(const std::string& descriptionText, const std::string& descriptionValueText, const std::string& upgradeText,
            bool shouldShowUpgrade);
  void SetBackground(const SpriteRef& sprite);

  Weak<Text> description;
  Weak<Text> descriptionValue;
  Weak<Text> upgrade;
  Weak<Image> icon;
  Weak<Image> backgroundImage;
};

}  // namespace velmora
