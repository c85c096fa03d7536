#pragma once

#include <string>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "engine/view.h"

namespace velmora {

class ArenaLeague;
class ArenaPlayer;
class IGameFlow;
class IInternetConnectionManager;
class ILeaderboardsBackend;
class ISignInBackend;
class LeaderboardRecord;
class Mine;
class TextTimerVisuals;

// Who holds a structure of an arena map: the owner's name, guild and rank, whether they are online, and the lock or
// the protection that keeps the structure; or that it is empty, loading or out of reach.
class OnlinePlayerPanelVisuals : public Component {
 public:
  static constexpr Color NAME_NORMAL = {1, 1, 1, 1};
  static constexpr Color NAME_BLOCKED = {1, 0, 0, 1};
  static constexpr Color GUILD_OTHER = {0.5f, 0.5f, 0.5f, 1};
  static constexpr Color GUILD_SELF = {1, 1, 1, 1};

  void Bind(Binder& b) override;
  // `league` may be null.
  void LoadOwner(const Ref<ArenaLeague>& league, const Ref<Mine>& mine);
  void UpdatePlayerDetails();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  // The owner's row, read once for an owner whom the league's board did not hold when it was read; then the owner
  // is shown again.
  Task<> LoadOwnersRank(Ref<ArenaLeague> shownLeague, Ref<Mine> shownMine, std::string ownerId);
  void ShowOwner(bool isOwnMine);
  // The guild's tag and the plate it stands on come and go together.
  void ShowGuild(bool shown);
  int64_t StatusSeconds();

  Weak<SceneObject> loadingSpinner, statusContainer, playerGuildPlate;
  Weak<Text> playerName, playerGuildName, playerRank;
  Weak<Image> background, statusImage, playerActivityStatus;
  SpriteRef selfBG, regularBG, lockedIcon, protectedIcon;
  Weak<TextTimerVisuals> timerVisuals;
  Ref<LeaderboardRecord> score;
  Ref<ArenaPlayer> player;
  Ref<ArenaLeague> league;
  Ref<Mine> mine;
  // The mine, its owner and the owner's row, heard until the panel shows another mine or is hidden.
  Subscriptions heardOfOwner{*this, Subscriptions::Until::Disabled};
  std::string rankAskedFor;
  Inject<IGameFlow> gameFlow;
  Inject<ILeaderboardsBackend> backend;
  Inject<ISignInBackend> signIn;
  Inject<IInternetConnectionManager> internetConnection;
};

}  // namespace velmora
