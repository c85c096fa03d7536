#pragma once

#include "game/progress/unlocks/unlock_item_type.h"
#include "screens/ui/tables/sprite_list.h"

namespace velmora {

// The picture of each feature that can be unlocked, by its value.
struct FeatureUnlockedPopupData {
  void Bind(Binder& b) { popupSprites.Read(b, "popupSprites"); }
  // None, and logged, for a type beyond the list.
  SpriteRef GetPopupSprite(UnlockItemType popupType) const;

  SpriteList popupSprites;
};

}  // namespace velmora
