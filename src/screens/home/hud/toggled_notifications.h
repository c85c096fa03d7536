#pragma once

#include "core/di/inject.h"
#include "engine/view.h"

namespace velmora {

class ILocalPlayerProvider;
class PlayerChestManager;

// Marks that follow the player's state on every frame: a chest ready in the treasury, an item waiting in the forge and
// unclaimed messages in the inbox. A mark that the template leaves out is simply not kept.
class ToggledNotifications : public Component {
 public:
  void Bind(Binder& b) override;

  bool IsTreasuryNotificationOn() const;
  bool IsForgeNotificationOn() const;
  bool IsInboxNotificationOn() const;

 protected:
  void Update() override;

 private:
  Weak<SceneObject> treasuryNotification;
  Weak<SceneObject> forgeNotification;
  Weak<SceneObject> inboxNotification;
  Inject<PlayerChestManager> playerChestManager;
  Inject<ILocalPlayerProvider> localPlayerProvider;
};

}  // namespace velmora
