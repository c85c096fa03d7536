#pragma once

#include <functional>
#include <string>

#include "core/di/inject.h"
#include "core/ownership/tracked.h"
#include "core/ownership/weak.h"

namespace velmora {

namespace engine {
class SceneObject;
}  // namespace engine
class CharacterAlertDialog;
class IFirebaseStateProvider;
class IGameFlow;
class IGuildsUIController;
class IInternetConnectionManager;
class ILocalArenaPlayerProvider;
class ILocalPlayerProvider;
class ISupportMail;
class MapScreensManager;

// The screens of play with others, for the screens facade: the arena, only online and for a player who may play with
// others; the guilds, for a player whose account is not blocked, or their guard while they are locked; and the
// player's profile, which tests the connection first. A refusal is said by the sergeant, with a way to write to
// support where the player can do nothing else about it.
class MapOnlineScreens : public Tracked {
 public:
  // The facade's objects of these screens, set by the scene's template.
  struct Objects {
    const Weak<engine::SceneObject>& arenaScreen;
    const Weak<engine::SceneObject>& profileScreen;
    const Weak<engine::SceneObject>& guildsScreen;
    const Weak<engine::SceneObject>& guildGuardPopup;
  };

  MapOnlineScreens(MapScreensManager& screens, Objects objects) : screens(screens), objects(objects) {}

  void ShowArena();
  // On its first tab.
  void ShowProfile();
  // The guild popup on the tab that the player's standing in a guild shows first, or on a given one.
  void ShowGuilds() { ShowGuildsOn(nullptr); }
  void ShowGuildsMemberProfile();
  void ShowGuildsJoinTab();
  void ShowGuildEventsTab();
  // The last refusal said, while it stands.
  Weak<CharacterAlertDialog> Dialog() const { return dialog; }

 private:
  // The guild popup, or its guard while guilds are locked; an empty `showTab` leaves the popup on its first tab.
  void ShowGuildsOn(const std::function<void(IGuildsUIController&)>& showTab);
  // A refusal with a way to write to support.
  void AskForSupport(const std::string& text, const std::string& source);

  MapScreensManager& screens;
  Objects objects;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IInternetConnectionManager> internetConnection;
  Inject<IGameFlow> gameFlow;
  Inject<ISupportMail> supportMail;
  Inject<ILocalArenaPlayerProvider> localArenaPlayerProvider;
  Inject<IFirebaseStateProvider> firebaseStateProvider;
  Weak<CharacterAlertDialog> dialog;
};

}  // namespace velmora
