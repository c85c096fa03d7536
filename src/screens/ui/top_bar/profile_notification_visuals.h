#pragma once

#include "engine/view.h"

namespace velmora {

class ILocalPlayerProvider;
class ISignInBackend;
class StandardNotificationVisuals;

// The badge on the profile's button that invites a player with an army worth keeping to link the account, shown once
// in the life of the button, and never to a player whose account is linked.
class ProfileNotificationVisuals : public Component {
 public:
  static constexpr int32_t HEROES_WORTH_LINKING = 10;

  void Bind(Binder& b) override;
  // The profile has been opened: its invitation has been seen.
  void HideBadge();

 protected:
  void OnEnabled() override;

 private:
  Weak<StandardNotificationVisuals> notification;
  bool didShowNotification = false;

  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<ISignInBackend> signIn;
};

}  // namespace velmora
