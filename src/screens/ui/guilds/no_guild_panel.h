#pragma once

#include <string>

#include "core/di/inject.h"
#include "engine/view.h"

namespace velmora {

class BigActionButton;
class CharacterAlertDialog;
class GuildBanner;
class IGuildsBackend;

// Shown in the profile of a player without a guild: an empty banner, and for a guild's leader the invitation.
class NoGuildPanel : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(const std::string& userId, bool showInvite);
  void OnInviteClicked();
  bool OnBackgroundTapped();

 protected:
  void OnCreated() override;

 private:
  Weak<GuildBanner> banner;
  Weak<BigActionButton> inviteButton;
  std::string userId;
  Weak<CharacterAlertDialog> alert;
  Inject<IGuildsBackend> backend;
};

}  // namespace velmora
