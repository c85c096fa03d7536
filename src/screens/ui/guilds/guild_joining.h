#pragma once

#include <string>

#include "core/di/inject.h"
#include "core/ownership/ref.h"
#include "core/ownership/weak.h"
#include "engine/view.h"

namespace velmora {

class CharacterAlertDialog;
class IGameSceneManager;
class IGuildChangeIntervalChecker;
class IGuildJoiningService;
class ILocalPlayerProvider;
struct GuildItemData;

// Joining a guild, from its profile or with an invitation from the inbox, as the screen that offers it shows it: who
// may, and the server's refusal or the welcome that leads into the guild's scene. The join itself is the game's
// (`IGuildJoiningService`). A member of the screen that offers the join.
class GuildJoining {
 public:
  // The guild that a screen offers to join and how it came to offer it.
  struct Offer {
    std::string guildId;
    // The invitation's message, empty for a join from the guild's profile.
    std::string inviteMessageKey;
    std::string guildName;
    // The guild's summary; without it the summary is read once the player has joined.
    Ref<GuildItemData> guild;
    // What the join is reported as coming from.
    std::string source;
  };

  // The join of the guild that the screen shows. `alert` is the owner's, which the owner keeps for as long as it
  // lives.
  void Join(Component& owner, Weak<CharacterAlertDialog>& alert, const Offer& offer);

 private:
  Inject<IGuildJoiningService> joining;
  Inject<IGuildChangeIntervalChecker> intervalChecker;
  Inject<IGameSceneManager> sceneManager;
  Inject<ILocalPlayerProvider> localPlayerProvider;
};

}  // namespace velmora
