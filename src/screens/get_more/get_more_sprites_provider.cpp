#include "screens/get_more/get_more_sprites_provider.h"

#include "game/data/enums/unhandled_value.h"
#include "game/player/items/item_kinds.h"
#include "screens/ui/tables/sprite_list.h"

namespace velmora {

void GetMoreSpritesProvider::Bind(Binder& b) {
  b("wisdomTomesPackSprite", wisdomTomesPackSprite);
  b("forceTomesPackSprite", forceTomesPackSprite);
  b("faithTomesPackSprite", faithTomesPackSprite);
  b("valorTomesPackSprite", valorTomesPackSprite);
}

SpriteRef GetMoreSpritesProvider::GetTomesSprite(TomeClass tomeClass) {
  const std::string* address = nullptr;
  switch (tomeClass) {
    case TomeClass::Wisdom:
      address = &wisdomTomesPackSprite;
      break;
    case TomeClass::Force:
      address = &forceTomesPackSprite;
      break;
    case TomeClass::Faith:
      address = &faithTomesPackSprite;
      break;
    case TomeClass::Valor:
      address = &valorTomesPackSprite;
      break;
    default:
      ThrowUnhandledValue("tomeClass", tomeClass);
  }
  if (address->empty()) return {};
  SpriteRef& sprite = loaded[static_cast<size_t>(tomeClass)];
  if (!sprite) sprite = SpriteAt(*address);
  return sprite;
}

void GetMoreSpritesProvider::Destroy() { loaded = {}; }

void GetMoreSpritesProvider::OnDestroyed() { Destroy(); }

}  // namespace velmora
