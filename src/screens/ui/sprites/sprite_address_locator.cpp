/*
 * Builds the addresses of hero pictures and leads them back to composed pictures. Each Family
 * pairs an address folder with the folder of its composed pictures; the address functions write
 * the first, and the composer set up by AddHeroAddresses swaps it for the second. Both directions
 * share Prefix, so they cannot drift apart.
 */
#include "screens/ui/sprites/sprite_address_locator.h"

#include <filesystem>

#include "engine/assets/sprite_sources.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"

namespace velmora {

namespace SpriteAddressLocator {
namespace {

struct Family {
  std::string_view folder;
  std::string_view composed;

  std::string Prefix() const { return ADDRESS_PREFIX + std::string(folder); }
  // SKINS.Of("Rowan/1", id) gives "Assets/Prefabs/Heroes/Skins/Rowan/1.png".
  Address Of(const std::string& name, std::string id) const { return {Prefix() + name + ".png", std::move(id)}; }
};

// The parts are joined without separators, so each folder needs both its slashes and each composed
// name its last one.
constexpr Family SKINS{"/Skins/", "stills/"};
constexpr Family BUSTS{"/HeadImages/All/", "portraits/"};
constexpr Family HEADS{"/HeadImages/Heads/", "heads/"};
constexpr Family ORBS{"/HeadImages/Orbs/", "orbs/"};

}  // namespace

Address ByPath(std::string path, std::string id) { return {std::move(path), std::move(id)}; }

Address SkinByName(const std::string& skinName, std::string id) { return SKINS.Of(skinName, std::move(id)); }

Address HeadByClassName(const std::string& className, std::string id) { return BUSTS.Of(className, std::move(id)); }

Address EvoHeadByClassName(const std::string& className, std::string id) { return HEADS.Of(className, std::move(id)); }

Address EvoItemByCharBase(const CharacterBaseData& baseData, std::string id) {
  return ORBS.Of(baseData.charClass, std::move(id));
}

Address EvoItemByCharId(int32_t charId, std::string id) {
  // The id must belong to a known hero, as the data is dereferenced at once.
  return EvoItemByCharBase(*DataLoader::GetCharactersBaseDataByID(charId), std::move(id));
}

void AddHeroAddresses(engine::SpriteSources& sources) {
  sources.AddComposer("Assets", [&sources](std::string_view name) {
    // "Prefabs/Heroes/Skins/Rowan/1.png" becomes "Assets/Prefabs/Heroes/Skins/Rowan/1" and ends as
    // "stills/Rowan/1". generic_string gives forward slashes on every platform, which the prefix
    // test relies on.
    const std::string address = (std::filesystem::path("Assets") / name).replace_extension().generic_string();
    for (const Family& family : {SKINS, BUSTS, HEADS, ORBS}) {
      if (!address.starts_with(family.Prefix())) continue;
      return sources.Picture(std::string(family.composed) + address.substr(family.Prefix().size()));
    }
    // Reached when the address lies in none of the four folders.
    throw std::runtime_error("no sprite '" + address + "'");
  });
}

}  // namespace SpriteAddressLocator

}  // namespace velmora
