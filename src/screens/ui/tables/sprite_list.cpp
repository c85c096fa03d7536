/*
 * Turns template attributes into loaded sprites, either one per listed address or one per rarity
 * of a single address.
 */
#include "screens/ui/tables/sprite_list.h"

#include "core/di/project_services_locator.h"
#include "core/text/string_functions.h"
#include "engine/assets/assets.h"

namespace velmora {

SpriteRef SpriteAt(const std::string& address) { return ProjectServicesLocator::Locate<Assets>().LoadSprite(address); }

void SpriteList::Read(Binder& b, std::string_view name) {
  const std::string* text = b.Raw(name);
  // Without the attribute the list keeps what it held.
  if (!text) return;
  clear();
  // The null keeps later entries at their index: "a - c" gives three places, with c at 2.
  for (const auto address : SplitWords(*text)) push_back(address == "-" ? nullptr : SpriteAt(std::string(address)));
}

void RaritySprites::Read(Binder& b, std::string_view name) {
  const std::string* address = b.Raw(name);
  if (!address) return;
  for (const ObjectRarity rarity : KEYS) SetData(rarity, SpriteAt(*address + "@" + ToLower(ToString(rarity))));
}

}  // namespace velmora
