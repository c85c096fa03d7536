#pragma once

#include "engine/view.h"
#include "screens/ui/sprites/sprite_address_locator.h"

namespace velmora {

VELMORA_ENUM(SpriteCacheType, None = 0, SmallSprites = 1, LargeSprites = 2);

using SpriteCallback = std::function<void(SpriteRef)>;

// Keeps a view's pictures loaded, one for each slot. It lets them go while it is disabled, and delivers them again when
// it is enabled.
class AddressableSpriteHolder : public Component {
 public:
  using Address = SpriteAddressLocator::Address;
  using CacheType = SpriteCacheType;
  static constexpr char TAG[] = "ASH";

  void Bind(Binder& b) override { b("cacheType", cacheType); }

  // The callback runs inside the call; after a failure, which is reported, it does not run.
  void LoadSprite(const Address& address, SpriteCallback onLoaded);
  void ClearByAddressOwnerId(const std::string& id);
  void ClearAll() { entries.clear(); }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override { isDestroyed = true; }

 private:
  struct Entry {
    Address address;
    SpriteRef sprite;
    SpriteCallback onLoaded;
  };

  void CacheSpriteInAddress(const Address& address, const SpriteRef& sprite) const;

  std::vector<Entry> entries;
  CacheType cacheType = CacheType::SmallSprites;
  bool isDestroyed = false;
};

}  // namespace velmora
