/*
 * Shows the player's messages as a list of reused cells and turns presses on them into claims,
 * deletions or a further popup. InboxManager fills the cells from the local player's message
 * manager and refills them when that manager reports a change. A pressed cell hands itself back to
 * InboxManager, which picks the response by message type. Claims that give rewards go through
 * InboxClaims, while invitations and join requests are marked claimed directly on the manager. The
 * announcement popup claims nothing itself: it raises an event that InboxManager answers.
 */
#include "screens/inbox/inbox_popup.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/templates/component_registry.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_message.h"
#include "game/arena/arena_player.h"
#include "game/backend/gateway/error_data.h"
#include "game/backend/i_guilds_backend.h"
#include "game/data/consts/arena_consts.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_local_player_provider.h"
#include "game/social/inbox/inbox_claims.h"
#include "game/social/inbox/inbox_rules.h"
#include "game/social/inbox/player_messages_manager.h"
#include "platform/cloud/cloud_web.h"
#include "screens/maps_view/map_buildings/i_mines_ui_controller.h"
#include "screens/ui/buttons/action_buttons.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/dialogs/quick_alert_dialog.h"
#include "screens/ui/guilds/guild_banner.h"
#include "screens/ui/guilds/guild_dialog_helper.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/rewards/reward_cell.h"

namespace velmora {
namespace {

constexpr Color WARNING_COLOR{1, 0, 0, 1};
// Opacity of a claimed cell, against 1 for one still waiting.
constexpr float CLAIMED_ALPHA = 0.65f;

// Gives null while there is no local player, so callers test the result. The pointer belongs to
// the player and this function keeps no hold on it, which is why handlers that run later ask again
// instead of capturing it.
PlayerMessagesManager* InboxOf(ILocalPlayerProvider& players) {
  const Ref<Player> player = players.LocalPlayer();
  return player ? &player->MessagesManager() : nullptr;
}

// Turns a failed lookup into null, so the claim calls below receive a pointer that may be null.
IVictoryAnimationManager* Presentation(IVictoryAnimationManagerProvider& provider) {
  const auto found = provider.Get();
  return found.IsOk() ? found.Value() : nullptr;
}

}  // namespace

// ---- A cell ----

void InboxCell::Bind(Binder& b) {
  b("buttonText", buttonText);
  b("content", content);
  b("icon", icon);
  b("iconFrame", iconFrame);
  b("didCollect", didCollect);
  b("viewButton", viewButton);
  b("deleteButton", deleteButton);
  b("loadingSpinner", loadingSpinner);
  b("guildBanner", guildBanner);
}

// Both handlers read the cell when pressed, not when created. A cell refilled with another message
// therefore reports the one it shows now.
void InboxCell::OnCreated() {
  viewButton->onClick.Add(this, [this] { onViewPressed(*this); });
  viewButton->onDisabledClick.Add(this, &InboxCell::DisabledViewPressed);
  deleteButton->onClick.Add(this, [this] { onDeletePressed(message); });
}

// Cells are reused, so each property is set for both outcomes. A cell that showed a claimed
// invitation must lose its banner, its fading and its delete button when it is refilled with an
// unclaimed reward.
void InboxCell::Init(const Player& player, const Ref<ArenaMessage>& shown) {
  message = shown;
  const bool claimed = const_cast<Player&>(player).MessagesManager().DidClaimMessage(*message);
  // Has to be known before ToggleLoading runs, since that combines it with the loading state to
  // enable the button.
  canView = InboxRules::CanView(*message, claimed);
  ToggleLoading(false);
  const bool isInvite = message->type == ArenaMessageType::GuildInvite;
  guildBanner->Object().SetActive(isInvite);
  iconFrame->SetActive(!isInvite);
  if (isInvite) {
    guildBanner->DisplayBanner(message->banner);
  } else {
    icon->SetSprite(message->Icon());
  }
  content->SetText(message->FormattedDisplayText(true, &player));
  PlayerMessagesManager& inbox = const_cast<Player&>(player).MessagesManager();
  deleteButton->Object().SetActive(claimed);
  didCollect->SetActive(claimed);
  Object().SetAlpha(claimed ? CLAIMED_ALPHA : 1);
  buttonText->SetText(InboxRules::ButtonText(*message, claimed));
  buttonText->SetColor(inbox.ShouldWarnMessageBeDeletedSoon(*message) ? WARNING_COLOR : Color::WHITE);
}

// Ending a load does not simply enable the button: it goes back to what canView allows, so a
// message with nothing to view stays disabled.
void InboxCell::ToggleLoading(bool showLoading) {
  buttonText->Object().SetActive(!showLoading);
  loadingSpinner->SetActive(showLoading);
  viewButton->SetInteractable(!showLoading && canView);
}

// The button is disabled for two reasons, loading or nothing to view, and the spinner tells them
// apart.
void InboxCell::DisabledViewPressed() {
  QuickAlertDialog::LoadQuickAlert(loadingSpinner->IsActive() ? "Loading..." : "Already seen", Color::WHITE,
                                   Weak<SceneObject>(&viewButton->Object()));
}

// ---- An announcement in full ----

void InboxDetailedMessage::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("heading", title);
  b("textDescription", textDescription);
  b("buttonLabel", buttonLabel);
  b("claimButton", claimButton);
  b("rewardCells", rewardCells);
  b("ClaimPressed", &InboxDetailedMessage::ClaimPressed);
}

void InboxDetailedMessage::LoadWithMessage(const Ref<ArenaMessage>& shown) {
  Show();
  message = shown;
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  title->SetText(message->FormattedDisplayText(true, player.Get()));
  textDescription->SetText("Loading...");
  // The number is raised for each message shown and its new value travels with the load. If A
  // opens as load 1 and B as load 2 before A's text arrives, A returns with 1, finds 2 in
  // loadNumber and leaves B's text alone.
  StartRoutine(LoadContent(message, ++loadNumber));
  LoadRewards();
}

// The message is taken as a Ref by value, so it stays alive across the wait even if the popup
// moves on to another. A failed download ends as an empty optional rather than an exception, and
// ShownText then chooses the words.
Task<> InboxDetailedMessage::LoadContent(Ref<ArenaMessage> shown, int64_t load) {
  std::optional<std::string> text;
  if (InboxRules::IsOnline(*shown)) {
    try {
      text = co_await web->Get(shown->infoPath);
    } catch (const std::exception&) {
      text.reset();
    }
  } else {
    text = GetAssets().ReadText(shown->infoPath);
  }
  // Must come after the wait and before the text is set, because another message may have been
  // opened in between.
  if (load != loadNumber) co_return;
  const std::string body = InboxRules::ShownText(*shown, text);
  // A what's-new text that did not come has words of its own to stand in; only a message left without any is a fault.
  if (body == InboxRules::CONTENT_ERROR) VortisanLogger::LogWarning("Could not load message text");
  textDescription->SetText(body);
}

// Rewards keep their index, so one with no amount leaves its cell hidden instead of moving the
// next one up. With three cells and amounts 50, 0 and 20, the first and third show. Rewards beyond
// the number of cells are not displayed.
void InboxDetailedMessage::LoadRewards() {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  const bool claimed = player && player->MessagesManager().DidClaimMessage(*message);
  bool shown = false;
  for (size_t i = 0; i < rewardCells.size(); ++i) {
    const bool has = i < message->rewards.size() && message->rewards[i]->amount > 0;
    rewardCells[i]->Object().SetActive(has);
    if (!has) continue;
    rewardCells[i]->LoadReward(player, message->rewards[i], false);
    rewardCells[i]->SetCollected(claimed);
    shown = true;
  }
  // "Collect" needs at least one visible reward that is still unclaimed. This affects the label
  // alone; ClaimPressed makes its own check.
  buttonLabel->SetText(shown && !claimed ? "Collect" : "Done");
}

const std::string& InboxDetailedMessage::ShownText() const { return textDescription->GetText(); }

// Covers hidden cells too, so position i belongs to cell i whatever the current message holds.
std::vector<Vector2> InboxDetailedMessage::RewardPositions() const {
  std::vector<Vector2> positions;
  for (const Weak<RewardCell>& cell : rewardCells) positions.push_back(cell->Object().WorldPosition());
  return positions;
}

// An unclaimed message without rewards is claimed here as well, although its button reads "Done".
// Checking the claim again at the press keeps a message claimed in the meantime from being sent a
// second time.
void InboxDetailedMessage::ClaimPressed() {
  Close();
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (message && player && !player->MessagesManager().DidClaimMessage(*message)) onClaimPressed(message);
}

// ---- A guild's invitation ----

void GuildInboxInviteMessage::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("guildName", guildName);
  b("description", description);
  b("banner", banner);
  b("descriptionContainer", descriptionContainer);
  b("joinButton", joinButton);
  b("OnJoinClicked", &GuildInboxInviteMessage::OnJoinClicked);
  b("OnGuildInfoClicked", &GuildInboxInviteMessage::OnGuildInfoClicked);
}

void GuildInboxInviteMessage::LoadWithMessage(const Ref<ArenaMessage>& shown) {
  message = shown;
  Show();
  guildName->SetText(message->displayName);
  banner->DisplayBanner(message->banner);
  descriptionContainer->SetActive(!message->description.empty());
  description->SetText(message->description);
}

// Sets the button once for the present state, then follows changes until the popup is disabled.
void GuildInboxInviteMessage::ReloadScreenData() {
  RefreshJoinButtonStatus();
  UntilDisabled().Add(gameFlow->onAllowGuildInteractionsChanged, &GuildInboxInviteMessage::RefreshJoinButtonStatus);
}

// The loading look stands for guild interactions being closed for now, not for a join started from
// this popup.
void GuildInboxInviteMessage::RefreshJoinButtonStatus() {
  joinButton->SetIsLoading(!gameFlow->AllowGuildInteractions());
}

void GuildInboxInviteMessage::OnJoinClicked() {
  if (!message) return;
  joining.Join(*this, alert,
               {.guildId = message->guildId,
                .inviteMessageKey = message->key,
                .guildName = message->displayName,
                .source = "GuildInboxInviteMessage"});
}

// The controller is looked up only on demand, and where the scene's container has none the press
// just closes the popup.
void GuildInboxInviteMessage::OnGuildInfoClicked() {
  Close();
  const auto guilds = GetScene().GetContainer().TryResolve<IGuildsUIController>();
  if (guilds && message) guilds->ShowGuildProfileFromMessage(message);
}

// An alert over the popup gets the tap first; the popup handles it only if the alert did not take
// it.
void GuildInboxInviteMessage::BackgroundTapped() {
  if (GuildDialogHelper::TakeBackgroundTap(alert)) return;
  ModalPopup::BackgroundTapped();
}

// ---- A request to join ----

void GuildInboxInviteRequestMessage::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("inviteButton", inviteButton);
  b("nameText", nameText);
  b("armyPowerText", armyPowerText);
  b("heroCountText", heroCountText);
  b("OnInvitePressed", &GuildInboxInviteRequestMessage::OnInvitePressed);
}

void GuildInboxInviteRequestMessage::LoadWithMessage(const Ref<ArenaMessage>& shown) {
  message = shown;
  // Stops listening to the player of the previous request, whose updates would otherwise go on
  // redrawing this popup.
  heardOfPlayer.End();
  player = arena->GetPlayer(message->requestedBy);
  Show();
  RefreshUI();
}

void GuildInboxInviteRequestMessage::ReloadScreenData() {
  // The player's details can be updated after the popup opens, so each update redraws the name and
  // figures.
  if (player) heardOfPlayer.Add(player->onPlayerDetailsUpdated, &GuildInboxInviteRequestMessage::RefreshUI);
  RefreshUI();
}

void GuildInboxInviteRequestMessage::RefreshUI() {
  if (!message || !player) return;
  // Values below 1 count as unknown: 0 shows "N/A", while 1 and above are formatted as numbers.
  const auto count = [](int32_t value) {
    return value < 1 ? std::string("N/A") : ToGameString(value, GameStringShortenFormatCondition::From100K);
  };
  nameText->SetText(player->DisplayName());
  armyPowerText->SetText(count(player->totalArmyPower));
  heroCountText->SetText(count(player->charactersAmount));
}

void GuildInboxInviteRequestMessage::OnInvitePressed() {
  if (!message) return;
  // Disabled until the answer arrives, so a second press cannot send the same invitation twice.
  inviteButton->SetInteractable(false);
  AfterInvite(backend->InviteToGuild(message->requestedBy));
}

// The button returns before the result is examined, so an invitation that was refused can be tried
// again. An error leaves the popup open beneath its dialog, while success closes it once the
// confirming dialog is dismissed.
Task<> GuildInboxInviteRequestMessage::AfterInvite(Task<BackendResult<bool>> inviting) {
  const BackendResult<bool> invited = co_await inviting;
  inviteButton->SetInteractable(true);
  if (!invited.IsOk()) {
    GuildDialogHelper::Hold(*this, alert, GuildDialogHelper::GuildInvitedErrorDialog(invited.Error()));
  } else if (const auto dialog = GuildDialogHelper::Hold(*this, alert, GuildDialogHelper::GuildInvitedDialog())) {
    dialog->onDismiss.Add(this, [this] { Close(); });
  }
}

void GuildInboxInviteRequestMessage::BackgroundTapped() {
  if (GuildDialogHelper::TakeBackgroundTap(alert)) return;
  ModalPopup::BackgroundTapped();
}

// ---- The inbox ----

void InboxManager::Bind(Binder& b) {
  ModalPopup::Bind(b);
  // The popups that messages open stand beside the inbox in its scene.
  b.Optional("detailedMessage", detailedMessage);
  // These popups may be missing from the scene, so every use of them tests the reference first.
  b.Optional("guildInviteMessage", guildInviteMessage);
  b.Optional("guildInviteRequestMessage", guildInviteRequestMessage);
  b("cellsContainer", cellsContainer);
  b("cellTemplate", cellTemplate);
  b("emptyView", emptyView);
  b("collectAll", collectAll);
  b("deleteAll", deleteAll);
  b("mustBeCollected", mustBeCollected);
  b("claimAllPressed", &InboxManager::claimAllPressed);
  b("deleteAllPressed", &InboxManager::deleteAllPressed);
}

void InboxManager::OnCreated() {
  ModalPopup::OnCreated();
  if (detailedMessage) detailedMessage->onClaimPressed.Add(this, &InboxManager::claimMessage);
  mustBeCollected->SetText(Format(InboxRules::MUST_BE_COLLECTED, DAYS_KEPT));
  // A disabled button still answers a press, telling the player why there is nothing for it to do.
  deleteAll->onDisabledClick.Add(this, [this] {
    QuickAlertDialog::LoadQuickAlert("Removed all collected messages", Color::WHITE,
                                     Weak<SceneObject>(&deleteAll->Object()));
  });
  collectAll->onDisabledClick.Add(this, [this] {
    QuickAlertDialog::LoadQuickAlert("Nothing to claim", Color::WHITE, Weak<SceneObject>(&collectAll->Object()));
  });
}

void InboxManager::OnEnabled() {
  ModalPopup::OnEnabled();
  if (PlayerMessagesManager* inbox = InboxOf(*localPlayerProvider)) {
    // Subscribed before the old messages are cleared, so that an update raised by the clearing
    // already refills the list.
    UntilDisabled().Add(inbox->onMessageListUpdated, &InboxManager::ReloadScreenData);
    inbox->ClearOldMessages();
  }
}

// The list of cells grows to the longest list seen and never shrinks. If five cells exist and
// three messages remain, cells 0 to 2 are refilled and 3 and 4 are hidden.
void InboxManager::ReloadScreenData() {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (!player) return;
  PlayerMessagesManager& inbox = player->MessagesManager();
  const auto messages = inbox.GetInboxMessages();
  for (size_t i = 0; i < messages.size(); ++i) {
    if (i >= cells.size()) {
      const Weak<InboxCell> made = Instantiate<InboxCell>(cellTemplate, cellsContainer);
      // Handlers are attached only when a cell is made. Adding them on each refill would make one
      // press act several times.
      made->onViewPressed.Add(this, &InboxManager::onCellViewPressed);
      made->onDeletePressed.Add(this, [this](Ref<ArenaMessage> message) {
        if (PlayerMessagesManager* owner = InboxOf(*localPlayerProvider))
          owner->DeleteClaimedMessage(std::move(message));
      });
      cells.push_back(made);
    }
    cells[i]->Object().SetActive(true);
    cells[i]->Init(*player, messages[i]);
  }
  for (size_t i = messages.size(); i < cells.size(); ++i) cells[i]->Object().SetActive(false);
  emptyView->SetActive(messages.empty());
  const auto batch = [&](const Ref<ArenaMessage>& m) {
    return InboxRules::CanBatchClaim(*m, inbox.DidClaimMessage(*m));
  };
  // With no messages both checks are false, so both buttons are disabled. Otherwise a single
  // matching message is enough to enable either.
  collectAll->SetInteractable(std::ranges::any_of(messages, batch));
  deleteAll->SetInteractable(
      std::ranges::any_of(messages, [&](const Ref<ArenaMessage>& m) { return inbox.DidClaimMessage(*m); }));
  const bool warns = std::ranges::any_of(
      messages, [&](const Ref<ArenaMessage>& m) { return inbox.ShouldWarnMessageBeDeletedSoon(*m); });
  mustBeCollected->SetColor(warns ? WARNING_COLOR : Color::WHITE);
}

void InboxManager::onCellViewPressed(InboxCell& cell) {
  // A copy of the Ref, because claiming can refill the list and give this cell another message
  // before the method ends.
  const Ref<ArenaMessage> message = cell.Message();
  PlayerMessagesManager* inbox = InboxOf(*localPlayerProvider);
  if (!message || !inbox) return;
  switch (message->type) {
    case ArenaMessageType::Match: {
      const Ref<Player> player = localPlayerProvider->LocalPlayer();
      // A defence that held shows its rewards the first time, and its battle only when pressed again.
      if (player &&
          !InboxClaims::ClaimMatch(*player, message, Presentation(*victoryAnimations), *analyticsManager,
                                   detailedMessage ? detailedMessage->RewardPositions() : std::vector<Vector2>()))
        return;
      const Ref<Mine> mine = player ? player->TryGetMine(message->overworldLocation) : nullptr;
      const Weak<IMinesUIController> mines = sceneManager->FindFirst<IMinesUIController>();
      if (mine && mines) {
        // The message is claimed by now, so the match shows no victory of its own.
        cell.ToggleLoading(true);
        (void)mines->ShowMineMatch(mine, message, false, [shown = Weak(&cell)] {
          // The cell is held weakly, as it may be gone by the time the match reports back.
          if (shown) shown->ToggleLoading(false);
        });
        return;
      }
      // Reached when the mine or its controller cannot be found, so there is no battle to show.
      // Accepting the dialog claims the message.
      alert = CharacterAlertDialog::LoadDialog({.characterID = CharacterAlertDialog::SERGEANT_ID,
                                                .dialogText = GameConsts::ArenaValues::ARENA_INBOX_MESSAGE_BATTLE_ERROR,
                                                .okStringLeft = "OK"});
      if (alert) {
        alert->onAccept.Add(this, [this, message] {
          if (PlayerMessagesManager* owner = InboxOf(*localPlayerProvider)) owner->ClaimMessage(*message);
          alert.Reset();
        });
        SetAlertDialog(alert);
      }
      return;
    }
    case ArenaMessageType::Announcement:
    case ArenaMessageType::DedovoCycleEnded:
      // Opening an announcement does not claim it; that waits for the popup's own button.
      if (detailedMessage) detailedMessage->LoadWithMessage(message);
      return;
    // Invitations and join requests count as claimed once pressed, whatever the player then
    // answers in the popup.
    case ArenaMessageType::GuildInvite:
      if (guildInviteMessage) guildInviteMessage->LoadWithMessage(message);
      return inbox->ClaimMessage(*message);
    case ArenaMessageType::GuildJoinRequest:
      if (guildInviteRequestMessage) guildInviteRequestMessage->LoadWithMessage(message);
      return inbox->ClaimMessage(*message);
    case ArenaMessageType::Rewards:
    case ArenaMessageType::LeagueEnded:
    case ArenaMessageType::MineGuard:
      return claimMessage(message);
    default:
      VortisanLogger::LogError("Unsupported message type:" + std::string(ToString(message->type)));
  }
}

// Shared by reward cells and the announcement popup's event. Without that popup in the scene the
// list of positions is empty.
void InboxManager::claimMessage(const Ref<ArenaMessage>& message) {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (!player || !message) return;
  InboxClaims::Claim(*player, message, Presentation(*victoryAnimations), *analyticsManager,
                     detailedMessage ? detailedMessage->RewardPositions() : std::vector<Vector2>());
}

void InboxManager::claimAllPressed() {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (!player) return;
  // The returned list holds what was claimed, so an empty one means the press achieved nothing and
  // the player is told.
  if (InboxClaims::ClaimAll(*player, Presentation(*victoryAnimations), *analyticsManager).empty())
    QuickAlertDialog::LoadQuickAlert("Nothing to claim", Color::WHITE, Weak<SceneObject>(&collectAll->Object()));
}

void InboxManager::deleteAllPressed() {
  if (PlayerMessagesManager* inbox = InboxOf(*localPlayerProvider)) inbox->DeleteAllCollectedMessages();
}

// A tap while the announcement or the invitation is open goes to that popup, and the inbox behind
// it stays open.
void InboxManager::BackgroundTapped() {
  if (detailedMessage && detailedMessage->IsActive()) return detailedMessage->BackgroundTapped();
  if (guildInviteMessage && guildInviteMessage->IsActive()) return guildInviteMessage->BackgroundTapped();
  ModalPopup::BackgroundTapped();
}

// ---- The bubble ----

void InboxBubble::Bind(Binder& b) {
  b("notification", notification);
  b("button", button);
}

// The subscription ends with each disabling, so enabling the bubble again does not stack a second
// handler.
void InboxBubble::OnEnabled() { UntilDisabled().Add(button->onClick, &InboxBubble::OnButtonClicked); }

// Asks afresh on every update, so a change of player or a claim needs no subscription. The mark is
// touched only when the answer differs from its state, and without a player it is hidden.
void InboxBubble::Update() {
  const PlayerMessagesManager* inbox = InboxOf(*localPlayerProvider);
  const bool waiting = inbox && inbox->HasUnclaimedMessages();
  if (notification->IsActiveSelf() != waiting) notification->SetActive(waiting);
}

void InboxBubble::OnButtonClicked() {
  if (const auto screens = MapScreensManager::Instance()) screens->ShowInbox();
}

void InstallInbox(Container& container) {
  container.Bind<InboxUIController>().As<InboxUIController, IInboxUIController>();
}

void RegisterInboxViews(Container& container) {
  // Resolved on the spot, so the registry has to be bound in the container before this runs.
  auto& views = container.Resolve<engine::ComponentRegistry>();
  views.Add<InboxCell>("InboxCell");
  views.Add<InboxDetailedMessage>("InboxDetailedMessage");
  views.Add<GuildInboxInviteMessage>("GuildInboxInviteMessage");
  views.Add<GuildInboxInviteRequestMessage>("GuildInboxInviteRequestMessage");
  views.Add<InboxManager>("InboxManager");
  views.Add<InboxBubble>("InboxBubble");
}

}  // namespace velmora
