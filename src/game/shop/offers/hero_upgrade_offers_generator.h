#pragma once

#include <cstdint>

#include "core/di/inject.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"

namespace velmora {

class Character;
class ISeasonManager;
struct HeroUpgradeOfferConfiguration;
struct OfferData;
enum class ObjectRarity : int32_t;

class IHeroUpgradeOffersGenerator {
 public:
  virtual ~IHeroUpgradeOffersGenerator() = default;
  virtual Ref<OfferData> CreateHeroUpgradeOffer(const Character& hero,
                                                const HeroUpgradeOfferConfiguration& configuration) = 0;
};

// The real-money bundle that upgrades a hero who just joined: the rewards of its rarity, the orbs its own and the
// tomes of its class, on the scenery of its faction, for an hour.
class HeroUpgradeOffersGenerator final : public IHeroUpgradeOffersGenerator, public Tracked {
 public:
  Ref<OfferData> CreateHeroUpgradeOffer(const Character& hero,
                                        const HeroUpgradeOfferConfiguration& configuration) override;
  static int32_t CharacterRarityToOfferTier(ObjectRarity rarity);

 private:
  Inject<ISeasonManager> seasonManager;
};

}  // namespace velmora
