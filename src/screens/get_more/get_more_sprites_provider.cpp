/*
 * Hands out one sprite per tome class, using the class's numeric value as the shared index into
 * the bound addresses and the cache of resolved sprites.
 */
#include "screens/get_more/get_more_sprites_provider.h"

#include "game/data/enums/unhandled_value.h"
#include "game/player/items/item_kinds.h"
#include "screens/ui/tables/sprite_list.h"

namespace velmora {

void GetMoreSpritesProvider::Bind(Binder& b) {
  b("wisdomTomesPackSprite", tomesPackSprites[static_cast<size_t>(TomeClass::Wisdom)]);
  b("forceTomesPackSprite", tomesPackSprites[static_cast<size_t>(TomeClass::Force)]);
  b("faithTomesPackSprite", tomesPackSprites[static_cast<size_t>(TomeClass::Faith)]);
  b("valorTomesPackSprite", tomesPackSprites[static_cast<size_t>(TomeClass::Valor)]);
}

SpriteRef GetMoreSpritesProvider::GetTomesSprite(TomeClass tomeClass) {
  const auto index = static_cast<size_t>(tomeClass);
  // The cast to size_t turns a negative value into a huge one, so this single comparison rejects
  // both ends of the range.
  if (index >= tomesPackSprites.size()) ThrowUnhandledValue("tomeClass", tomeClass);
  // An empty address yields an empty sprite and leaves the cache slot untouched.
  if (tomesPackSprites[index].empty()) return {};
  SpriteRef& sprite = loaded[index];
  if (!sprite) sprite = SpriteAt(tomesPackSprites[index]);
  return sprite;
}

void GetMoreSpritesProvider::Destroy() { loaded = {}; }

void GetMoreSpritesProvider::OnDestroyed() { Destroy(); }

}  // namespace velmora
