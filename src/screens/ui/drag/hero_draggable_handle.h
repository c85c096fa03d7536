#pragma once

#include "engine/view.h"

namespace velmora {

class Character;

// The hero's picture that follows the finger while the hero is dragged.
class HeroDraggableHandle : public Component {
 public:
  void Bind(Binder& b) override;
  void LoadCharacter(Ref<Character> character, const std::string& heroSprite);

 private:
  Weak<Image> heroImage;
  Ref<Character> loadedCharacter;
};

}  // namespace velmora
