/*
 * Runs the chat window: tabs pick a channel, the channel's messages fill a list of reused rows,
 * and the player's own lines go to the backend. The channel's message list is the source for the
 * rows, so sending, receiving, deleting and muting all end in ReloadScreenData, which draws the
 * list again. One channel at a time is listened to, and LoadWithChannel moves the listening when
 * the tab changes. Whether the list follows new lines depends on shouldAutoScroll, which the
 * scroll position keeps up to date. The send button's state gates sending, whether it starts from
 * the button or the keyboard.
 */
#include "screens/chat/chat_popup.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/text/string_functions.h"
#include "core/time/time_formatter.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/text_input.h"
#include "engine/controls/toggle.h"
#include "engine/templates/component_registry.h"
#include "game/arena/arena_league.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_player.h"
#include "game/arena/players/arena_permissions.h"
#include "game/backend/connection/i_internet_connection_manager.h"
#include "game/backend/i_chat_backend.h"
#include "game/backend/i_sign_in_backend.h"
#include "game/data/consts/system_consts.h"
#include "game/events/live_event.h"
#include "game/guilds/records/guild_item_data.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/save/player_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/social/chat/chat_rules.h"
#include "platform/device/desktop.h"
#include "platform/preferences.h"
#include "screens/arena/profile/i_online_player_profile_ui_controller.h"
#include "screens/ui/dialogs/quick_alert_dialog.h"
#include "screens/ui/motion/scroll_rect_extension_methods.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

// ---- A tab ----

void ChatTabButton::Bind(Binder& b) {
  b("type", type);
  // Optional because arenaType matters only to PvPArea tabs, and RefreshAvailableChannels checks
  // for a label before it writes one.
  b.Optional("arenaType", arenaType);
  b("toggle", toggle);
  b.Optional("label", label);
}

// ---- A line ----

void ChatListItem::Bind(Binder& b) {
  b("colors", colors);
  b("senderName", senderName);
  b("senderGuildName", senderGuildName);
  b("sendDate", sendDate);
  b("messageText", messageText);
  b("error", error);
  b("senderButton", senderButton);
  b("messageButton", messageButton);
}

void ChatListItem::OnCreated() {
  senderButton->onClick.Add(this, [this] { onChatUserPressed(*this); });
  messageButton->onClick.Add(this, [this] { onChatMessagePressed(*this); });
}

// Players are followed only while the row is enabled. LoadWithChatMessage makes the same choice
// when it swaps messages on a row that is already active.
void ChatListItem::OnEnabled() { followed.Follow(); }

void ChatListItem::OnDisabled() { followed.StopFollowing(); }

// Rows are reused, so a different message first drops the players of the old one and their cached
// names. The same message again skips all that and only redraws, which keeps the players already
// followed.
void ChatListItem::LoadWithChatMessage(const Ref<ChatMessage>& message) {
  if (message != msg) {
    followed.StopFollowing();
    arenaPlayers.clear();
    msg = message;
    arenaPlayer = arena->GetPlayer(msg->userId);
    followed.Show(arenaPlayer ? std::vector{arenaPlayer} : std::vector<Ref<ArenaExtendedPlayer>>{});
    if (Object().IsActive()) followed.Follow();
  }
  Refresh();
}

void ChatListItem::Refresh() {
  // Set both ways on each refresh, so the mark goes once a failed line is prepared for another
  // try.
  error->SetActive(msg && msg->errorSending);
  UpdateMessageTime();
  UpdatePlayerInfo();
}

void ChatListItem::UpdateMessageTime() {
  if (msg) sendDate->SetText(TimeFormatter::FormatChatTime(LocalTimeFromTimestamp(msg->time)));
}

void ChatListItem::UpdatePlayerInfo() {
  // An inactive row keeps its old name and text. It is drawn when ReloadScreenData activates it
  // and loads its message again.
  if (!Object().IsActive() || !arenaPlayer || !msg) return;
  const bool isSystem = msg->type == ChatMessage::Types::System;
  senderName->SetText(isSystem ? "SYSTEM" : arenaPlayer->DisplayName());
  // Hidden first because the row may still show the guild of an earlier sender; it comes back only
  // for a player's line whose sender has loaded guild data.
  senderGuildName->Object().SetActive(false);
  Color nameColor = colors.empty() ? Color::WHITE : colors.front();
  std::string text = msg->text;
  if (!isSystem) {
    if (msg->userId == signIn->UserId()) {
      nameColor = SELF_COLOR;
    } else if (arenaPlayer->profile && !colors.empty()) {
      // The user type is an index into colors, held to the last entry: with 4 colors, type 2 takes
      // colors[2] and type 6 takes colors[3]. The empty check matters, since size() - 1 would wrap
      // round on an empty list.
      nameColor = colors.at(std::min<size_t>(static_cast<size_t>(arenaPlayer->profile->userType), colors.size() - 1));
    }
    if (arenaPlayer->HasGuild() && arenaPlayer->guildItemData) {
      senderGuildName->SetText("[" + arenaPlayer->guildItemData->displayName + "]");
      senderGuildName->Object().SetActive(true);
    }
  } else if (!text.empty()) {
    nameColor = SYSTEM_COLOR;
    text = ChatRules::ReplaceTokens(text, arenaPlayer->DisplayName(), [this](const std::string& userId) {
      // The map entry is taken by reference, so the lookup below fills the cache in place. A
      // player named twice in one text, or again on a later refresh, is fetched and added to the
      // followed players once.
      Ref<ArenaExtendedPlayer>& named = arenaPlayers[userId];
      if (!named) {
        named = arena->GetPlayer(userId);
        followed.Add(named);
      }
      return named->DisplayName();
    });
  }
  senderName->SetColor(nameColor);
  senderName->SetOutlineColor(nameColor);
  messageText->SetText(text);
}

// ---- The menu of a line ----

void ChatMessageContextMenu::Bind(Binder& b) {
  b("deleteButton", deleteButton);
  b("OnDeleteClicked", &ChatMessageContextMenu::OnDeleteClicked);
  b("Hide", &ChatMessageContextMenu::Hide);
}

// Pressing a line that may not be deleted also closes a menu left open by another line, because
// the object's active state is set from mayDelete either way.
void ChatMessageContextMenu::Display(ChatListItem& item) {
  context = item.Message();
  const bool mayDelete =
      context && ChatRules::CanDelete(*context, signIn->UserId(), ArenaPermissions::CanDeleteMessages());
  Object().SetActive(mayDelete);
  deleteButton->SetActive(mayDelete);
}

void ChatMessageContextMenu::Hide() { Object().SetActive(false); }

void ChatMessageContextMenu::OnDeleteClicked() {
  // The chat is looked up among the parents on the first click and kept for later ones.
  if (!chatVisualsManager) chatVisualsManager = Object().GetInParents<ChatVisualsManager>();
  if (context && chatVisualsManager) chatVisualsManager->DeleteMessage(*context);
  Hide();
}

// ---- The chat ----

void ChatVisualsManager::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("availableButtons", availableButtons);
  b("discordContainer", discordContainer);
  b("chatRules", chatRules);
  b("rowContainer", rowContainer);
  b("sendButton", sendButton);
  b("sendButtonIcon", sendButtonIcon);
  b("spriteSend", spriteSend);
  b("spriteOffline", spriteOffline);
  b("textInput", textInput);
  b("cooldownTimer", cooldownTimer);
  b("chatScroll", chatScroll);
  b("messageContextMenu", messageContextMenu);
  b("rowTemplate", rowTemplate);
  b("sendChatMessage", &ChatVisualsManager::sendChatMessage);
  b("SelectedTabChanged", &ChatVisualsManager::SelectedTabChanged);
  b("AcceptChatRules", &ChatVisualsManager::AcceptChatRules);
  b("JoinDiscordPressed", &ChatVisualsManager::JoinDiscordPressed);
  b("DismissJoinDiscordPressed", &ChatVisualsManager::DismissJoinDiscordPressed);
}

void ChatVisualsManager::OnCreated() {
  ModalPopup::OnCreated();
  // Must come before SelectedTabChanged below, which skips tabs that are switched off and so needs
  // their state worked out from their channels.
  RefreshAvailableChannels();
  UntilDestroyed().Add(backend->OnChatMessageReceived, &ChatVisualsManager::handleChatMessage);
  UntilDestroyed().Add(backend->OnChatMessageDeleted, &ChatVisualsManager::handleChatMessageDeleted);
  for (const Weak<ChatTabButton>& tab : availableButtons) {
    tab->toggle->onValueChanged.Add(this, [this](bool isOn) {
      // Only the tab being switched on matters; reacting to the one going off as well would run
      // the selection while the toggles are still changing.
      if (isOn) SelectedTabChanged();
    });
  }
  textInput->onValueChanged.Add(this, [this](const std::string&) { UpdateSendButton(); });
  // The button follows the connection, so that a line written while the server was away goes once it is back.
  UntilDestroyed().Add(connection->onInternetConnectionChanged, &ChatVisualsManager::UpdateSendButton);
  sendButton->onDisabledClick.Add(this, &ChatVisualsManager::SendRefused);
  // The window is typed into from the desk's own keyboard, which covers none of it: the list keeps its whole height
  // while the player writes, and there is no on-screen keyboard whose height it would make room for.
  textInput->onSubmit.Add(this, [this](const std::string&) { sendChatMessage(); });
  // A vertical position of 0 is the bottom of the list, with a small margin for rounding. At
  // 0.0005 the list keeps following new lines; at 0.2 the player is reading older ones and is left
  // there.
  chatScroll->onValueChanged.Add(this, [this](Vector2 position) { shouldAutoScroll = position.y <= 0.001f; });
  SelectedTabChanged();
  UpdateSendButton();
  chatRules->SetActive(Preferences::GetInt(CHAT_CONSENT_KEY) != 1);
  // Puts the timer, the text input and the send button into one consistent state before the
  // listener set up in OnEnabled reports a cooldown.
  onPlayerChatCooldownUpdated(0);
  // Offered only where the settings give the community's address.
  discordContainer->SetActive(!Preferences::HasKey(CHAT_JOIN_DISCORD_KEY) &&
                              !GameConsts::SocialValues::DISCORD_INVITE_URL().empty());
}

void ChatVisualsManager::OnDestroyed() {
  // The channel is listened to for as long as the window exists, even while disabled, unlike the
  // cooldown, which is dropped in OnDisabled.
  if (currChannel) backend->ListenToChatChannel(*currChannel, false);
  ModalPopup::OnDestroyed();
}

void ChatVisualsManager::OnEnabled() {
  ModalPopup::OnEnabled();
  // The callback holds the window weakly, so a cooldown reported after the window is gone does
  // nothing.
  backend->ListenToLocalPlayerChatCooldown(true, [self = Weak<ChatVisualsManager>(this)](int64_t end) {
    if (self) self->onPlayerChatCooldownUpdated(end);
  });
  // A player muted or heard again from a profile over the chat leaves the talk, or comes back into it, at once.
  if (const Ref<Player> player = localPlayerProvider->LocalPlayer())
    UntilDisabled().Add(player->onOnlinePlayerMuteChanged, &ChatVisualsManager::ReloadScreenData);
  if (shouldAutoScroll) ScrollToBottom();
}

void ChatVisualsManager::OnDisabled() {
  backend->ListenToLocalPlayerChatCooldown(false, nullptr);
  ModalPopup::OnDisabled();
}

// The guild's tab follows the player's guild: it goes with it, and a new guild brings a new channel.
Ref<ChatChannel> ChatVisualsManager::getChatChannel(ChatChannel::Types type, ArenaTypes arenaType) {
  // A null result means the tab has nothing to show, and RefreshAvailableChannels hides it.
  switch (type) {
    case ChatChannel::Types::General:
      // Made once and kept, because LoadWithChannel compares channels by reference and the
      // messages live in the channel object. A fresh one on each call would look like a new
      // channel with an empty list.
      if (!globalChannel) {
        globalChannel = MakeRef<ChatChannel>(type, ChatChannel::GLOBAL_CHANNEL, ChatChannel::GLOBAL_GROUP);
      }
      return globalChannel;
    case ChatChannel::Types::PvPArea: {
      const Ref<ArenaLeague> league = arena->GetLeague(arenaType);
      // A league that is not in progress gives no channel, so its tab is hidden.
      return league && league->Status() == ArenaLeagueStatus::InProgress ? league->GetChatChannel() : nullptr;
    }
    case ChatChannel::Types::Event: {
      const Ref<Player> player = localPlayerProvider->LocalPlayer();
      const Ref<LiveEvent> event = player ? player->SideQuestManager().GetLiveEvent() : nullptr;
      return event ? event->chatChannel : nullptr;
    }
    case ChatChannel::Types::Guild: {
      const Ref<ArenaPlayer> local = arena->LocalArenaPlayer();
      if (!local || !local->HasGuild()) return nullptr;
      // The group is the guild's id, so the kept channel serves while the id stays the same.
      // Moving from guild A to guild B fails the comparison and makes a new channel.
      if (!guildChannel || guildChannel->group != local->GuildId()) {
        guildChannel = MakeRef<ChatChannel>(type, ChatChannel::GUILDS_CHANNEL, local->GuildId());
      }
      return guildChannel;
    }
  }
  VortisanLogger::LogError("Unsupported chat type");
  return nullptr;
}

void ChatVisualsManager::RefreshAvailableChannels() {
  for (const Weak<ChatTabButton>& tab : availableButtons) {
    tab->channel = getChatChannel(tab->type, tab->arenaType);
    tab->Object().SetActive(static_cast<bool>(tab->channel));
    if (tab->type == ChatChannel::Types::PvPArea && tab->label) {
      tab->label->SetText(GetArenaDefinition(tab->arenaType).displayName);
    }
  }
}

// Matches on the group alone and may return a hidden tab, so a caller that needs a visible one
// checks that itself.
Weak<ChatTabButton> ChatVisualsManager::findChatButton(const std::string& groupId) const {
  const auto found = std::ranges::find_if(
      availableButtons, [&](const Weak<ChatTabButton>& tab) { return tab->channel && tab->channel->group == groupId; });
  return found == availableButtons.end() ? nullptr : *found;
}

void ChatVisualsManager::SelectedTabChanged() {
  if (availableButtons.empty()) return;
  const auto on = std::ranges::find_if(availableButtons, [](const Weak<ChatTabButton>& tab) {
    return tab->toggle->IsOn() && tab->Object().IsActiveSelf();
  });
  // With no visible tab switched on, the first button is taken and switched on silently, so its
  // listener does not call this method a second time.
  const Weak<ChatTabButton> tab = on == availableButtons.end() ? availableButtons.front() : *on;
  if (on == availableButtons.end()) tab->toggle->SetOnWithoutNotify(true);
  LoadWithChannel(getChatChannel(tab->type, tab->arenaType));
}

void ChatVisualsManager::LoadWithChannel(const Ref<ChatChannel>& channel) {
  // The same-channel check also ends the loop between this method and ReloadScreenData, which
  // calls SelectedTabChanged when the shown tab has gone.
  if (!channel || channel == currChannel) return;
  if (currChannel) backend->ListenToChatChannel(*currChannel, false);
  // Set before the reload, which reads its messages from currChannel.
  currChannel = channel;
  backend->ListenToChatChannel(*currChannel, true);
  ReloadScreenData();
  ScrollToBottom();
  // Set after the reload and the scroll, since the scroll listener may have changed it while the
  // rows moved.
  shouldAutoScroll = true;
  lastTimesRefresh = timeProvider->Now();
}

void ChatVisualsManager::ReloadScreenData() {
  if (!currChannel) return VortisanLogger::LogError("Not reloading - curr channel is null");
  RefreshAvailableChannels();
  // A tab that went, such as the guild's of a player who left, leaves the game-wide channel in its place.
  if (const Weak<ChatTabButton> shown = findChatButton(currChannel->group); !shown || !shown->Object().IsActiveSelf()) {
    // Clearing the toggles makes SelectedTabChanged fall back to the first button. If that brings
    // another channel, LoadWithChannel comes back here and draws it, so this call stops.
    for (const Weak<ChatTabButton>& tab : availableButtons) tab->toggle->SetOnWithoutNotify(false);
    SelectedTabChanged();
    return;
  }
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  const std::vector<std::string> muted = player ? player->Data().mutePlayers : std::vector<std::string>();
  size_t row = 0;
  for (const Ref<ChatMessage>& message : currChannel->messages) {
    // Rows are made only when the list outgrows them. With 5 rows from an earlier channel and 3
    // messages now, rows 0 to 2 are reused, and the loop after this one hides rows 3 and 4.
    if (row >= chatListItems.size()) {
      const Weak<ChatListItem> made = Instantiate<ChatListItem>(rowTemplate, rowContainer);
      made->onChatUserPressed.Add(this, &ChatVisualsManager::chatUserPressed);
      made->onChatMessagePressed.Add(this, &ChatVisualsManager::chatMessagePressed);
      chatListItems.push_back(made);
    }
    const Weak<ChatListItem>& item = chatListItems[row++];
    const Ref<ArenaExtendedPlayer> sender = arena->GetPlayer(message->userId);
    // A blocked or muted sender's message still takes up a row, only a hidden one, so row numbers
    // and message positions stay in step.
    const bool hidden = sender->isBlocked || std::ranges::count(muted, message->userId) > 0;
    // The row is switched before loading, because LoadWithChatMessage follows players and draws
    // names only on an active row.
    item->Object().SetActive(!hidden);
    item->LoadWithChatMessage(message);
  }
  for (size_t i = row; i < chatListItems.size(); ++i) chatListItems[i]->Object().SetActive(false);
  UpdateSendButton();
}

void ChatVisualsManager::handleChatMessage(const std::string& groupId, const Ref<ChatMessage>& message) {
  const Weak<ChatTabButton> tab = findChatButton(groupId);
  if (!tab) return VortisanLogger::LogWarning("Got a message from a non-existant group " + groupId);
  // Runs for the tab's own channel even when another tab is on show; the rows are rebuilt only for
  // the shown channel in an active window.
  if (!ChatRules::AcceptIncoming(*tab->channel, message, signIn->UserId())) return;
  if (tab->channel != currChannel || !Object().IsActive()) return;
  // Read before the reload, because changing the rows can move the scroll position and make its
  // listener overwrite shouldAutoScroll.
  const bool wasAtBottom = shouldAutoScroll;
  ReloadScreenData();
  if (wasAtBottom) ScrollToBottom();
}

void ChatVisualsManager::handleChatMessageDeleted(const std::string& groupId, const Ref<ChatMessage>& message) {
  const Weak<ChatTabButton> tab = findChatButton(groupId);
  if (!tab) return VortisanLogger::LogWarning("Got a delete message from a non-existant group " + groupId);
  // Messages are matched by key, which is why KeepWhatWasSent stores the key the backend gives to
  // a sent line.
  if (!ChatRules::Remove(*tab->channel, message->key)) {
    return VortisanLogger::LogWarning("Couldn't find message to delete (groupId: " + groupId +
                                      ", key: " + message->key + ")");
  }
  if (tab->channel != currChannel || !Object().IsActive()) return;
  const bool wasAtBottom = shouldAutoScroll;
  ReloadScreenData();
  if (wasAtBottom) ScrollToBottom();
}

void ChatVisualsManager::UpdateSendButton() {
  connection->RefreshConnectionStatusIfNeeded();
  const bool online = connection->IsConnectedToInternet();
  // The button needs four things at once: no time-out, an input that accepts typing, some text and
  // a connection. The icon depends on the connection alone.
  const bool ready = !timedOut && textInput->IsInteractable() && !textInput->GetText().empty() && online;
  sendButton->SetInteractable(ready);
  sendButtonIcon->SetSprite(online ? spriteSend : spriteOffline);
}

void ChatVisualsManager::SendRefused() {
  // The button is also disabled for empty text or a time-out, and a click then passes without a
  // word; only a lost connection is explained.
  if (connection->IsConnectedToInternet()) return;
  connection->RefreshConnectionStatusIfOffline();
  QuickAlertDialog::LoadQuickAlert(OFFLINE, Color::WHITE, &textInput->Object());
}

void ChatVisualsManager::sendChatMessage() {
  // The submit key comes here without going through the button, so the button's state is worked
  // out afresh and then used as the test for both ways in.
  UpdateSendButton();
  if (!sendButton->IsInteractable() || !currChannel) return;
  shouldAutoScroll = true;
  const auto message = MakeRef<ChatMessage>(textInput->GetText(), *timeProvider);
  // The line joins the channel before the backend answers, so the player sees it at once.
  // KeepWhatWasSent later gives this same object its key or its error mark.
  currChannel->messages.push_back(message);
  ReloadScreenData();
  ScrollToBottom();
  SendMessage(message);
  textInput->SetText("");
}

// A line that could not be sent stays, marked, and is sent again from its sender's name.
void ChatVisualsManager::SendMessage(const Ref<ChatMessage>& message) {
  if (!currChannel) return;
  // Reported for each attempt, so a line sent again after a failure counts again.
  analytics->ReportGenericEvent("ChatMSG", {{"msgChannel", currChannel->channel}});
  KeepWhatWasSent(backend->SendChatMessage(message->text, *currChannel), this, message);
}

// The window may be destroyed while the send is awaited, so it is held weakly. The message is held
// by a Ref and takes its key or error mark even if the window is gone.
Task<> ChatVisualsManager::KeepWhatWasSent(Task<BackendResult<std::string>> sending, Weak<ChatVisualsManager> self,
                                           Ref<ChatMessage> message) {
  const BackendResult<std::string> sent = co_await sending;
  if (sent.IsOk()) {
    message->key = LastPathComponent(sent.Value());
    co_return;
  }
  message->errorSending = true;
  message->key = ChatMessage::LOCAL_ONLY_KEY;
  if (!self) co_return;
  self->ReloadScreenData();
  self->ScrollToBottom();
}

void ChatVisualsManager::DeleteMessage(const ChatMessage& message) {
  // This only asks the backend; the line leaves the channel's list when handleChatMessageDeleted
  // runs.
  if (currChannel) backend->DeleteChatMessage(*currChannel, message);
}

void ChatVisualsManager::chatUserPressed(ChatListItem& item) {
  const Ref<ChatMessage> message = item.Message();
  if (!message || message->type != ChatMessage::Types::Standard) return;
  if (message->userId != signIn->UserId()) {
    // The profile controller is optional in a scene, and without one the press does nothing.
    const auto profiles = GetScene().GetContainer().TryResolve<IOnlinePlayerProfileUIController>();
    if (profiles) profiles->ShowPlayerProfile(message->userId);
    return;
  }
  // On the player's own lines a press matters only after a failed send. The same message object is
  // sent again, so no second copy enters the list.
  if (!message->errorSending) return;
  ChatRules::PrepareResend(*message);
  SendMessage(message);
  item.Refresh();
}

void ChatVisualsManager::chatMessagePressed(ChatListItem& item) {
  if (messageContextMenu) messageContextMenu->Display(item);
}

// A time-out closes the line to write until it ends, with its countdown shown.
void ChatVisualsManager::onPlayerChatCooldownUpdated(int64_t cooldownEnd) {
  timedOut = ChatRules::IsTimedOut(cooldownEnd, ToTimestamp(timeProvider->Now()));
  cooldownTimer->Object().SetActive(timedOut);
  textInput->SetInteractable(!timedOut);
  if (timedOut) {
    // The end time is copied into the countdown, which outlives this call. When it runs out, this
    // method is called again with 0, so the timer, input and button are worked out anew in one
    // place.
    cooldownTimer->SetRefreshMethod([cooldownEnd] { return int64_t{LocalSecondsUntilTimestamp(cooldownEnd)}; }, true,
                                    [self = Weak<ChatVisualsManager>(this)] {
                                      if (self) self->onPlayerChatCooldownUpdated(0);
                                    });
  }
  UpdateSendButton();
}

void ChatVisualsManager::ScrollToBottom() {
  if (chatScroll) ScrollRectExtensionMethods::ScrollToBottom(*chatScroll);
}

void ChatVisualsManager::AcceptChatRules() {
  // OnCreated reads this key as an integer and leaves the rules hidden when it is 1.
  PlayerPrefsHelper::SetBool(CHAT_CONSENT_KEY, true);
  chatRules->SetActive(false);
}

void ChatVisualsManager::JoinDiscordPressed() {
  const std::string url = GameConsts::SocialValues::DISCORD_INVITE_URL();
  if (!desktop->OpenUrl(url))
    DefaultCharacterAlertDialog("My lord, I could not open the page. You will find it at\n" + url);
}

void ChatVisualsManager::DismissJoinDiscordPressed() {
  // The offer depends on whether the key exists, not on its value, so storing false is enough to
  // keep it away the next time the window is created.
  PlayerPrefsHelper::SetBool(CHAT_JOIN_DISCORD_KEY, false);
  discordContainer->SetActive(false);
}

// The labels of the times read "Today" until midnight, and "Yesterday" after it.
void ChatVisualsManager::Update() {
  const DateTime now = timeProvider->Now();
  // Only the dates are compared, so most calls stop here. Going from 23:59 to 00:00 changes the
  // date and rewrites the times on the active rows; hidden rows get theirs when they are next
  // loaded.
  if (now.Date() == lastTimesRefresh.Date()) return;
  lastTimesRefresh = now;
  for (const Weak<ChatListItem>& item : chatListItems) {
    if (item && item->Object().IsActive()) item->UpdateMessageTime();
  }
}

void ChatVisualsManager::BackgroundTapped() {
  // With the line menu open, the first tap outside closes just the menu, and the next one reaches
  // the popup's own handling.
  if (messageContextMenu && messageContextMenu->Object().IsActive()) return messageContextMenu->Hide();
  ModalPopup::BackgroundTapped();
}

// A single binding serves both the class and its interface.
void InstallChat(Container& container) { container.Bind<ChatUIController>().As<ChatUIController, IChatUIController>(); }

void RegisterChatViews(Container& container) {
  auto& views = container.Resolve<engine::ComponentRegistry>();
  views.Add<ChatTabButton>("ChatTabButton");
  views.Add<ChatListItem>("ChatListItem");
  views.Add<ChatMessageContextMenu>("ChatMessageContextMenu");
  views.Add<ChatVisualsManager>("ChatVisualsManager");
}

}  // namespace velmora
