#pragma once

#include "core/di/inject.h"
#include "game/shop/treasury/i_chest_screens.h"

namespace velmora {

class ILocalPlayerProvider;
class IVictoryAnimationManagerProvider;

// A home-type scene's answers for opening treasury chests: the victory presentation shows and grants the contents,
// and the merchant asks for the diamonds. Without a presentation the contents are granted at once, never lost.
class TreasuryChestScreens : public IChestScreens {
 public:
  void PresentChestOpened(PlayerRewards rewards, Ref<PlayerChest> chest, const std::string& origin) override;
  void AskToBuyMissingKeys(int32_t diamonds, std::function<void()> onPaid) override;
  void AskToOpenWithDiamonds(int32_t diamonds, const std::string& usageDescription,
                             std::function<void()> onPaid) override;

 private:
  Inject<IVictoryAnimationManagerProvider> victoryAnimations;
  Inject<ILocalPlayerProvider> localPlayerProvider;
};

}  // namespace velmora
