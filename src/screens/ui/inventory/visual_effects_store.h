#pragma once

#include <string>

#include "engine/view.h"
#include "game/data/enums/purchaseable_item_types.h"

namespace velmora {

class Character;

// The effect and sound of an item used on a hero: a sparkle over the hero's place, gone after a while.
class VisualEffectsStore : public Component {
 public:
  static constexpr float EFFECT_SECONDS = 3;

  void Bind(Binder& b) override;
  void OnDestroyed() override;
  // Experience and the forgetting of training sparkle; other items show nothing here.
  void PlayItemEffect(const Character& character, PurchaseableItemTypes currItemType,
                      Weak<engine::SceneObject> characterCell);

 private:
  TemplateRef xpEffect;
  std::string healPotion = "explore/heal";
};

}  // namespace velmora
