#pragma once

#include "core/async/task.h"
#include "core/di/inject.h"
#include "game/backend/gateway/error_data.h"
#include "screens/arena/profile/i_online_player_profile_ui_controller.h"
#include "screens/ui/controllers/abstract_ui_controller.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class ArenaManager;
class ArenaPlayer;
class IChatBackend;
class IGuildsBackend;
class IUsersBackend;
class SmallActionButton;
class Container;
class GuildListItem;
class NoGuildPanel;
class IReporter;

// Another online player: name, army power, heroes and guild, and what the local player may do about them: mute,
// report, time out from chat or make a counselor (a moderator), remove from or invite into the guild (its leader).
class OnlinePlayerProfileVisuals : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "OnlinePlayerProfileVisuals"; }
  void Bind(Binder& b) override;
  void LoadWithPlayerProfile(const Ref<ArenaPlayer>& arenaPlayer);
  void ReloadScreenData() override;
  const Ref<ArenaPlayer>& Player() const { return player; }

  void MutePlayerPressed();
  void ReportPlayerPressed();
  void TimeoutPlayerPressed();
  // The timeout button stays off once the server has taken the timeout.
  static Task<> AfterTimeout(Task<bool> timeout, Weak<OnlinePlayerProfileVisuals> self);
  void PromotePlayerPressed();
  void OnKickFromGuildClicked();
  // Whenever the server answers, while the profile is shown.
  Task<> AfterKick(Task<BackendResult<bool>> kicking);
  Task<> AfterPromoting(Task<bool> promoting);
  // A tap outside goes first to the no-guild panel's open alert.
  void BackgroundTapped() override;

 private:
  Weak<Text> playerName, muteLabel, power, charactersAmount, promoteLabel;
  Weak<Button> muteButton, reportButton, timeoutButton, promoteButton;
  Weak<GuildListItem> guildInfoPanel;
  Weak<NoGuildPanel> noGuildPanel;
  Weak<SmallActionButton> kickButton;
  Ref<ArenaPlayer> player;
  Subscriptions heardOfPlayer{*this, Subscriptions::Until::Disabled};
  Inject<ArenaManager> arena;
  Inject<IGuildsBackend> backend;
  Inject<IChatBackend> chat;
  Inject<IUsersBackend> users;
  Inject<IReporter> reporter;
};

// Loads "OnlinePlayerProfileScene" when a profile is first asked for.
class OnlinePlayerProfileUIController : public AbstractUIController<OnlinePlayerProfileVisuals>,
                                        public IOnlinePlayerProfileUIController {
 public:
  void ShowPlayerProfile(const std::string& userId) override;
  void Dismiss() override { AbstractUIController::Dismiss(); }

 protected:
  std::string SceneName() const override { return "OnlinePlayerProfileScene"; }

 private:
  Task<> Open(std::string userId);
  Inject<ArenaManager> arena;
};

void InstallOnlinePlayerProfile(Container& container);

}  // namespace velmora
