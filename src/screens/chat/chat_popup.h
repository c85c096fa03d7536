#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/time/date_time.h"
#include "engine/view.h"
#include "game/arena/arena_types.h"
#include "game/backend/gateway/error_data.h"
#include "game/social/chat/chat_channel.h"
#include "game/social/chat/chat_message.h"
#include "screens/ui/controllers/abstract_ui_controller.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/players/followed_players.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class ArenaExtendedPlayer;
class ArenaManager;
class IAnalyticsManager;
class IChatBackend;
class IDesktop;
class IInternetConnectionManager;
class ILocalPlayerProvider;
class ISignInBackend;
class ITimeProvider;
class TextTimerVisuals;

namespace engine {
class ScrollView;
class TextInput;
class Toggle;
}  // namespace engine

// One tab of the chat: the kind of channel it shows, and for a league's tab its arena.
class ChatTabButton : public Component {
 public:
  void Bind(Binder& b) override;

  ChatChannel::Types type = ChatChannel::Types::General;
  ArenaTypes arenaType = ArenaTypes::GoldenVale;
  Weak<engine::Toggle> toggle;
  // A league's tab takes its arena's name.
  Weak<Text> label;
  Ref<ChatChannel> channel;
};

// One line of the chat: who said it, their guild, when, and what, drawn as plain text.
class ChatListItem : public Component {
 public:
  static constexpr Color SELF_COLOR = Color::FromRgba(0x2F8A25FF);
  static constexpr Color SYSTEM_COLOR = Color::FromRgba(0xC9332BFF);

  void Bind(Binder& b) override;
  void LoadWithChatMessage(const Ref<ChatMessage>& message);
  void Refresh();
  void UpdateMessageTime();
  void UpdatePlayerInfo();
  const Ref<ChatMessage>& Message() const { return msg; }

  Event<ChatListItem&> onChatMessagePressed;
  Event<ChatListItem&> onChatUserPressed;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  std::vector<Color> colors;
  Weak<Text> senderName, senderGuildName, sendDate, messageText;
  Weak<SceneObject> error;
  Weak<Button> senderButton, messageButton;
  Ref<ChatMessage> msg;
  Ref<ArenaExtendedPlayer> arenaPlayer;
  // Those whom a system line names, by their ids.
  std::map<std::string, Ref<ArenaExtendedPlayer>> arenaPlayers;
  FollowedPlayers followed{[this] { UpdatePlayerInfo(); }};
  Inject<ArenaManager> arena;
  Inject<ISignInBackend> signIn;
};

class ChatVisualsManager;

// What a press on a line offers: taking it back, for those who may.
class ChatMessageContextMenu : public Component {
 public:
  void Bind(Binder& b) override;
  void Display(ChatListItem& item);
  void Hide();
  void OnDeleteClicked();

 private:
  Weak<ChatVisualsManager> chatVisualsManager;
  Weak<SceneObject> deleteButton;
  Ref<ChatMessage> context;
  Inject<ISignInBackend> signIn;
};

// The chat: a tab for each channel the player may use, the latest lines of the one shown, and a line to write.
class ChatVisualsManager : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "ChatVisualsManager"; }
  static constexpr char CHAT_CONSENT_KEY[] = "chatConsentKey";
  static constexpr char OFFLINE[] = "No connection";
  static constexpr char CHAT_JOIN_DISCORD_KEY[] = "CHAT_JOIN_DISCORD";

  void Bind(Binder& b) override;
  void ReloadScreenData() override;
  void BackgroundTapped() override;

  void LoadWithChannel(const Ref<ChatChannel>& channel);
  void SelectedTabChanged();
  void RefreshAvailableChannels();
  Ref<ChatChannel> getChatChannel(ChatChannel::Types type, ArenaTypes arenaType);
  Weak<ChatTabButton> findChatButton(const std::string& groupId) const;
  void sendChatMessage();
  void SendMessage(const Ref<ChatMessage>& message);
  // Gives the line its key once the server has it, or marks it unsent, whenever the server answers.
  static Task<> KeepWhatWasSent(Task<BackendResult<std::string>> sending, Weak<ChatVisualsManager> self,
                                Ref<ChatMessage> message);
  void DeleteMessage(const ChatMessage& message);
  void AcceptChatRules();
  void JoinDiscordPressed();
  void DismissJoinDiscordPressed();

  const Ref<ChatChannel>& CurrentChannel() const { return currChannel; }
  const std::vector<Weak<ChatListItem>>& Rows() const { return chatListItems; }

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void Update() override;

 private:
  void handleChatMessage(const std::string& groupId, const Ref<ChatMessage>& message);
  void handleChatMessageDeleted(const std::string& groupId, const Ref<ChatMessage>& message);
  void onPlayerChatCooldownUpdated(int64_t cooldownEnd);
  void UpdateSendButton();
  // The send button is off: while offline it says why, and asks for the connection to be tested again at once.
  void SendRefused();
  void ScrollToBottom();
  void chatUserPressed(ChatListItem& item);
  void chatMessagePressed(ChatListItem& item);

  std::vector<Weak<ChatTabButton>> availableButtons;
  Weak<SceneObject> discordContainer, chatRules, rowContainer;
  Weak<Button> sendButton;
  Weak<Image> sendButtonIcon;
  SpriteRef spriteSend, spriteOffline;
  Weak<engine::TextInput> textInput;
  Weak<TextTimerVisuals> cooldownTimer;
  Weak<engine::ScrollView> chatScroll;
  Weak<ChatMessageContextMenu> messageContextMenu;
  TemplateRef rowTemplate;
  Ref<ChatChannel> currChannel, globalChannel, guildChannel;
  std::vector<Weak<ChatListItem>> chatListItems;
  bool shouldAutoScroll = true;
  bool timedOut = false;
  DateTime lastTimesRefresh;
  Inject<ArenaManager> arena;
  Inject<IChatBackend> backend;
  Inject<ISignInBackend> signIn;
  Inject<IInternetConnectionManager> connection;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<ITimeProvider> timeProvider;
  Inject<IAnalyticsManager> analytics;
  Inject<IDesktop> desktop;
};

// Loads "ChatScene" when the chat is first asked for, and keeps it.
class ChatUIController : public AbstractUIController<ChatVisualsManager, IChatUIController> {
 public:
  static constexpr char SCENE_NAME[] = "ChatScene";

 protected:
  std::string SceneName() const override { return SCENE_NAME; }
  // The chat goes on hearing the channel it shows while it is closed.
  bool KeepsSceneWhenClosed() const override { return true; }
};

void InstallChat(Container& container);
void RegisterChatViews(Container& container);

}  // namespace velmora
