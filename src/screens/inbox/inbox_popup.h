#pragma once

#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "engine/view.h"
#include "game/backend/gateway/error_data.h"
#include "screens/ui/controllers/abstract_ui_controller.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/guilds/guild_joining.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

namespace engine {
class SceneManager;
}  // namespace engine

class ArenaExtendedPlayer;
class ArenaManager;
class BigActionButton;
class CharacterAlertDialog;
class CloudWeb;
class GuildBanner;
class IAnalyticsManager;
class IGameFlow;
class IGameSceneManager;
class IGuildChangeIntervalChecker;
class IGuildsBackend;
class ILocalPlayerProvider;
class ITimeProvider;
class IVictoryAnimationManagerProvider;
class Player;
class RewardCell;
struct ArenaMessage;

// One message of the inbox: its picture or its guild's banner, its short text, and what pressing it does.
class InboxCell : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(const Player& player, const Ref<ArenaMessage>& message);
  void ToggleLoading(bool showLoading);
  const Ref<ArenaMessage>& Message() const { return message; }

  Event<InboxCell&> onViewPressed;
  Event<Ref<ArenaMessage>> onDeletePressed;

 protected:
  void OnCreated() override;

 private:
  void DisabledViewPressed();

  Weak<Text> buttonText, content;
  Weak<Image> icon;
  Weak<SceneObject> iconFrame, didCollect, loadingSpinner, deleteMessageButton;
  Weak<Button> viewButton, deleteButton;
  Weak<GuildBanner> guildBanner;
  Ref<ArenaMessage> message;
  // Whether "View" has something to show, as the message stood when the cell was last filled.
  bool canView = true;
};

// An announcement in full: its text, from the server's files, the game's texts or the message itself, and its
// rewards with the button that claims them.
class InboxDetailedMessage : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "InboxDetailedMessage"; }
  void Bind(Binder& b) override;
  void LoadWithMessage(const Ref<ArenaMessage>& message);
  void ClaimPressed();
  std::vector<Vector2> RewardPositions() const;
  const std::string& ShownText() const;

  Event<Ref<ArenaMessage>> onClaimPressed;

 private:
  // A slower load of a message no longer shown is dropped.
  Task<> LoadContent(Ref<ArenaMessage> shown, int64_t load);
  void LoadRewards();

  Weak<Text> title, textDescription, buttonLabel;
  Weak<SceneObject> claimButton;
  std::vector<Weak<RewardCell>> rewardCells;
  Ref<ArenaMessage> message;
  int64_t loadNumber = 0;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<CloudWeb> web;
};

// An invitation to a guild: its banner, name and description, joining it with the invitation, or looking at it first.
class GuildInboxInviteMessage : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "GuildInboxInviteMessage"; }
  void Bind(Binder& b) override;
  void LoadWithMessage(const Ref<ArenaMessage>& message);
  void ReloadScreenData() override;
  void BackgroundTapped() override;
  void OnJoinClicked();
  void OnGuildInfoClicked();

 private:
  void RefreshJoinButtonStatus();

  Weak<Text> guildName, description;
  Weak<GuildBanner> banner;
  Weak<SceneObject> descriptionContainer;
  Weak<BigActionButton> joinButton;
  Ref<ArenaMessage> message;
  Weak<CharacterAlertDialog> alert;
  GuildJoining joining;
  Inject<IGameFlow> gameFlow;
};

// A player asks to join the guild: who they are, and an invitation sent back.
class GuildInboxInviteRequestMessage : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "GuildInboxInviteRequestMessage"; }
  void Bind(Binder& b) override;
  void LoadWithMessage(const Ref<ArenaMessage>& message);
  void RefreshUI();
  void ReloadScreenData() override;
  void BackgroundTapped() override;
  void OnInvitePressed();

 private:
  Task<> AfterInvite(Task<BackendResult<bool>> inviting);

  Weak<Button> inviteButton;
  Weak<Text> nameText, armyPowerText, heroCountText;
  Ref<ArenaMessage> message;
  Ref<ArenaExtendedPlayer> player;
  Subscriptions heardOfPlayer{*this, Subscriptions::Until::Disabled};
  Weak<CharacterAlertDialog> alert;
  Inject<ArenaManager> arena;
  Inject<IGuildsBackend> backend;
};

// The inbox: the player's messages, newest first, each claimed, read or deleted, with collecting and deleting all.
class InboxManager : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "InboxManager"; }
  static constexpr int32_t DAYS_KEPT = 7;

  void Bind(Binder& b) override;
  void ReloadScreenData() override;
  void BackgroundTapped() override;
  void onCellViewPressed(InboxCell& cell);
  void claimMessage(const Ref<ArenaMessage>& message);
  void claimAllPressed();
  void deleteAllPressed();
  const std::vector<Weak<InboxCell>>& Cells() const { return cells; }

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  Weak<InboxDetailedMessage> detailedMessage;
  Weak<GuildInboxInviteMessage> guildInviteMessage;
  Weak<GuildInboxInviteRequestMessage> guildInviteRequestMessage;
  Weak<SceneObject> cellsContainer, emptyView;
  TemplateRef cellTemplate;
  Weak<Button> collectAll, deleteAll;
  Weak<Text> mustBeCollected;
  std::vector<Weak<InboxCell>> cells;
  Weak<CharacterAlertDialog> alert;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IVictoryAnimationManagerProvider> victoryAnimations;
  Inject<IAnalyticsManager> analyticsManager;
  Inject<engine::SceneManager> sceneManager;
};

// The map's button to the inbox, marked while something waits to be claimed.
class InboxBubble : public Component {
 public:
  void Bind(Binder& b) override;
  void Update() override;
  void OnButtonClicked();

 protected:
  void OnEnabled() override;

 private:
  Weak<SceneObject> notification;
  Weak<Button> button;
  Inject<ILocalPlayerProvider> localPlayerProvider;
};

// Loads "InboxScene" when the inbox is first asked for, with the popups its messages open.
class InboxUIController : public AbstractUIController<InboxManager, IInboxUIController> {
 public:
  static constexpr char SCENE_NAME[] = "InboxScene";

 protected:
  std::string SceneName() const override { return SCENE_NAME; }
};

void InstallInbox(Container& container);
void RegisterInboxViews(Container& container);

}  // namespace velmora
