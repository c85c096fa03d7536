/*
 * Binds a drag handle's picture; each load keeps the character and shows the sprite that the
 * caller names separately.
 */
#include "screens/ui/drag/hero_draggable_handle.h"

#include "game/heroes/character.h"

namespace velmora {

void HeroDraggableHandle::Bind(Binder& b) {
  Component::Bind(b);
  b("heroImage", heroImage);
}

void HeroDraggableHandle::LoadCharacter(Ref<Character> character, const std::string& heroSprite) {
  loadedCharacter = std::move(character);
  heroImage->SetSprite(heroSprite);
}

}  // namespace velmora
