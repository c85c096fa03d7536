#pragma once

#include <string>

#include "core/di/inject.h"
#include "core/ownership/ref.h"
#include "core/ownership/weak.h"
#include "engine/view.h"

namespace velmora {

class ArenaManager;
class CharacterAlertDialog;
class IAnalyticsManager;
class IFirebaseManager;
class IGameFlow;
class IGameSceneManager;
class IGuildChangeIntervalChecker;
class ILocalPlayerProvider;
class ITimeProvider;
struct GuildItemData;

// Joining a guild, from its profile or with an invitation from the inbox: who may, the hold on other guild actions
// while the server answers, and what a join leaves behind: the player's guild, the time of the join, the report, and
// the welcome that leads into the guild's scene. A member of the screen that offers the join.
class GuildJoining {
 public:
  // The services that a join's end needs, which outlive the screen that asked for it.
  struct Services {
    ArenaManager* arena;
    IGameFlow* gameFlow;
    IGameSceneManager* sceneManager;
    ILocalPlayerProvider* localPlayerProvider;
    ITimeProvider* timeProvider;
    IAnalyticsManager* analytics;
  };

  // The join of the guild that the screen shows. Without its summary (`guild` empty), the summary is read once the
  // player has joined. `alert` is the owner's, which the owner keeps for as long as it lives.
  void Join(Component& owner, Weak<CharacterAlertDialog>& alert, const std::string& guildId,
            const std::string& inviteMessageKey, const std::string& guildName, Ref<GuildItemData> guild,
            const std::string& source);

 private:
  Inject<ArenaManager> arena;
  Inject<IGameFlow> gameFlow;
  Inject<IFirebaseManager> backend;
  Inject<IGuildChangeIntervalChecker> intervalChecker;
  Inject<IGameSceneManager> sceneManager;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<ITimeProvider> timeProvider;
  Inject<IAnalyticsManager> analytics;
};

}  // namespace velmora
