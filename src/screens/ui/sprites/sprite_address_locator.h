#pragma once

#include <string>

namespace velmora {

struct CharacterBaseData;

namespace engine {
class SpriteSources;
}

namespace SpriteAddressLocator {

inline constexpr char ADDRESS_PREFIX[] = "Assets/Prefabs/Heroes";

// A picture's address, and the slot of a view that will hold it.
struct Address {
  std::string value;
  std::string id;

  bool IsValid() const { return !value.empty() && !id.empty(); }
  std::string ToString() const { return value + " (" + id + ")"; }
  bool operator==(const Address&) const = default;
};

Address ByPath(std::string path, std::string id);
// A skin's name is its figure's key and its id: "Rowan/1".
Address SkinByName(const std::string& skinName, std::string id);
// The bust, the head alone and the orb.
Address HeadByClassName(const std::string& className, std::string id);
Address EvoHeadByClassName(const std::string& className, std::string id);
Address EvoItemByCharBase(const CharacterBaseData& baseData, std::string id);
Address EvoItemByCharId(int32_t charId, std::string id);

// Makes these addresses lead to the pictures that are composed from the figures.
void AddHeroAddresses(engine::SpriteSources& sources);

}  // namespace SpriteAddressLocator

}  // namespace velmora
