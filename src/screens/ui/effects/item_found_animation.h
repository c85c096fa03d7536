#pragma once

#include <functional>

#include "engine/view.h"

namespace velmora {

// The overlay that announces an item picked up in a stage: its picture and name, a sound and a turning background.
// Its presenter destroys it.
class ItemFoundAnimation : public Component {
 public:
  void Bind(Binder& b) override;

  Task<> ShowCollectibleCollected(std::string itemSprite, std::string itemName, std::function<void()> finished);
  void SkipAnimation();
  Task<> WaitForSecondsOrCancel(float duration);

 protected:
  void FixedUpdate() override;

 private:
  Weak<Image> backgroundImage;
  Weak<Image> itemImage;
  Weak<Text> titleText;
  std::vector<SpriteRef> backgroundSprites;
  std::string sound;
  int32_t currentBackground = 0;
  bool skip = false;
};

}  // namespace velmora
