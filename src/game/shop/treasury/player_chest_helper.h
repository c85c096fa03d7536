#pragma once

#include <functional>
#include <string>

#include "core/di/inject.h"
#include "core/ownership/ref.h"

namespace velmora {

class IChestScreens;
class IDeviceNotificationsHelper;
class ILocalPlayerProvider;
class PlayerChestManager;
class UnlockableChest;

// Opens treasury chests and takes the price of opening one early. A scene binds it beside its IChestScreens.
class PlayerChestHelper {
 public:
  using Callback = std::function<void()>;

  // Draws and presents the contents, and frees the slot.
  void OpenUnlockableChest(Ref<UnlockableChest> unlockableChest, const std::string& origin);

  // These three only take the payment: the callback opens the chest. Too few keys lead to the offer of diamonds.
  void AttemptOpenChestWithKeys(UnlockableChest& unlockableChest, const Callback& onChestOpenedWithKeys,
                                Callback onChestOpenedWithDiamonds);
  void SuggestChestInstantOpenWithDiamonds(UnlockableChest& unlockableChest, int32_t existingPlayerKeys,
                                           Callback onChestOpenedWithDiamonds);
  void AttemptOpenChestsWithDiamonds(UnlockableChest& unlockableChest, Callback onChestOpened,
                                     const std::string& diamondsUsageDescription);

  void RegisterChestUnlockNotification(UnlockableChest& unlockableChest);
  void ClearChestUnlockNotification(const UnlockableChest& unlockableChest);

 private:
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<PlayerChestManager> chestManager;
  Inject<IChestScreens> screens;
  Inject<IDeviceNotificationsHelper> notifications;
};

}  // namespace velmora
