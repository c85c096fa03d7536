/*
 * Runs the guild screens: founding, searching, the player's own guild, any guild's profile, and
 * the editing of a guild and its banner. GuildInfoForm holds the draft that both GuildCreate and
 * GuildEdit submit, and the banner chooser writes back into that form through a callback. Guilds
 * picks the tabs by whether the local arena player has a guild. Server calls are awaited in
 * coroutines, several of which check a weak owner or a load number before they touch a widget.
 * Taps on the background go to the innermost open dialog first, and close the popup when nothing
 * inside takes them.
 */
#include "screens/guilds/guilds_popup.h"

#include "game/backend/i_guilds_backend.h"
#include "game/data/consts/general_strings.h"
#include "screens/guilds/guilds_ui_controller.h"
#include "screens/ui/guilds/guild_dialog_helper.h"

#include "core/log/vortisan_logger.h"
#include "core/random/random_picks.h"
#include "core/text/format.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/text_input.h"
#include "engine/controls/toggle.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_message.h"
#include "game/arena/arena_player.h"
#include "game/arena/players/reporter.h"
#include "game/backend/gateway/error_codes.h"
#include "game/backend/gateway/error_data.h"
#include "game/guilds/guild_change_interval_checker.h"
#include "game/guilds/guild_consts.h"
#include "game/guilds/guild_membership_service.h"
#include "game/guilds/guilds_manager.h"
#include "game/maps/areas/player_detached_random_areas_manager.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "game/session/scenes/scene_messages.h"
#include "screens/ui/buttons/action_buttons.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/guilds/guild_asking.h"
#include "screens/ui/guilds/guild_banner.h"
#include "screens/ui/guilds/no_guild_panel.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

namespace {

Ref<ArenaPlayer> LocalArenaPlayer(ArenaManager& arena) { return arena.LocalArenaPlayer(); }

// A local player who is not there yet counts as having no guild.
bool IsInGuild(ArenaManager& arena) {
  const Ref<ArenaPlayer> local = LocalArenaPlayer(arena);
  return local && local->HasGuild();
}

}  // namespace

// ---- The form ----

void GuildInfoForm::Bind(Binder& b) {
  b("nameInput", nameInput);
  b("descriptionInput", descriptionInput);
  b("powerInput", powerInput);
  b("joinTypeInput", joinTypeInput);
  b("banner", banner);
  b("ShiftTypeRight", &GuildInfoForm::ShiftTypeRight);
  b("ShiftTypeLeft", &GuildInfoForm::ShiftTypeLeft);
  b("PowerRight", &GuildInfoForm::PowerRight);
  b("PowerLeft", &GuildInfoForm::PowerLeft);
  b("OnEditBannerPressed", &GuildInfoForm::EditBannerPressed);
}

void GuildInfoForm::OnCreated() {
  // Of the four inputs, the name is the one whose typing rechecks whether the form may be
  // submitted.
  nameInput->onValueChanged.Add(this, [this](const std::string& text) {
    form.SetName(text);
    UpdateSubmittable();
  });
  descriptionInput->onValueChanged.Add(this, [this](const std::string& text) { form.SetDescription(text); });
  // Read when the typing ends, not at each key. The refresh then writes back the value that the
  // form holds, so the field and the draft agree even if the form changed what was typed.
  powerInput->onEndEdit.Add(this, [this](const std::string& text) {
    form.SetRequiredPower(text);
    RefreshDisplay();
  });
  // The arrows are the usual way; a type typed by its name or number is read when the typing ends.
  joinTypeInput->onEndEdit.Add(this, [this](const std::string& text) {
    form.SetJoinType(text);
    RefreshDisplay();
  });
}

// Raises the event even when nothing has changed, so the listening button gets the right state at
// each showing. UpdateSubmittable raises it on a change alone.
void GuildInfoForm::OnEnabled() {
  isSubmittable = form.IsSubmittable();
  onSubmittableChanged(isSubmittable);
}

void GuildInfoForm::DisplayDefaultValues() {
  const GuildBannerSprites& pieces = PrefabeStoreManager::Instance().guildBannerSprites;
  // This local hides the widget field of the same name. A kind of piece with no entries keeps the
  // default value of GuildBannerData.
  GuildBannerData banner;
  if (!pieces.shapes.empty()) banner.shape = RandomElement(pieces.shapes).value;
  if (!pieces.colors.empty()) banner.color = BannerColorString(RandomElement(pieces.colors));
  if (!pieces.symbols.empty()) banner.symbol = RandomElement(pieces.symbols).value;
  form.StartNew(banner);
  UpdateSubmittable();
  RefreshDisplay();
}

void GuildInfoForm::InitWithGuildData(const GuildItemData& guild) {
  form.Edit(guild);
  UpdateSubmittable();
  RefreshDisplay();
}

// Redraws every field from the draft, which is the one source of truth. The texts are set without
// notifying, so a redraw is not taken for the player's typing and does not run the listeners
// above.
void GuildInfoForm::RefreshDisplay() {
  const GuildItemData& guild = form.Guild();
  nameInput->SetTextWithoutNotify(guild.displayName);
  descriptionInput->SetTextWithoutNotify(guild.description);
  joinTypeInput->SetTextWithoutNotify(ToDisplayString(guild.joinType));
  powerInput->SetTextWithoutNotify(std::to_string(guild.requiredPower));
  banner->DisplayBanner(guild.banner);
}

// Changes the draft alone; the server hears of the banner when the form is submitted.
void GuildInfoForm::ChangeBanner(const GuildBannerData& chosen) {
  form.SetBanner(chosen);
  RefreshDisplay();
}

// Called after each change of the name and after a new draft, but passes on only a real change of
// state.
void GuildInfoForm::UpdateSubmittable() {
  const bool now = form.IsSubmittable();
  if (now == isSubmittable) return;
  isSubmittable = now;
  onSubmittableChanged(now);
}

void GuildInfoForm::ShiftGuildTypeField(int step) {
  form.ShiftJoinType(step);
  RefreshDisplay();
}

void GuildInfoForm::ShiftPower(int step) {
  form.ShiftRequiredPower(step);
  RefreshDisplay();
}

// ---- Founding ----

void GuildCreate::Bind(Binder& b) {
  b("createButton", createButton);
  b("form", form);
  b("OnCreateGuildPressed", &GuildCreate::OnCreateGuildPressed);
}

void GuildCreate::OnCreated() {
  createButton->SetLeftText(Format("{0:n0}", GuildDataConsts::GUILD_CREATION_COST));
  // The form decides when the button works. Places below that lock the button for a while ask
  // IsSubmittable again to unlock it.
  form->onSubmittableChanged.Add(this, [this](bool submittable) { createButton->SetIsInteractable(submittable); });
  form->onEditBannerPressed.Add(this, &GuildCreate::OnEditBannerPressed);
}

// Each showing of the tab starts a new draft with a new random banner, and what was typed before
// is dropped.
void GuildCreate::OnEnabled() { form->DisplayDefaultValues(); }

void GuildCreate::OnCreateGuildPressed() {
  // The waiting time is checked before the button is locked, so this way out has nothing to
  // unlock.
  if (const int64_t seconds = intervalChecker->SecondsUntilGuildJoinAllowed(); seconds > 0) {
    GuildDialogHelper::Hold(*this, alert, GuildDialogHelper::GuildIntervalConditionNotMetDialog(seconds, true));
    return;
  }
  // Locked before the gold is checked, so a second press cannot start another founding while a
  // dialog is open or the server answers.
  createButton->SetIsInteractable(false);
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  // This compares the gold and spends none here. A missing player is handled like missing gold.
  if (player && player->Gold() >= GuildDataConsts::GUILD_CREATION_COST) return CreateGuild();
  alert = GuildDialogHelper::GuildCreateMissingGoldDialog();
  if (!alert) return createButton->SetIsInteractable(true);
  // Accepting goes on to the same CreateGuild as having enough gold.
  alert->onAccept.Add(this, &GuildCreate::CreateGuild);
  // Asks the form again instead of simply unlocking, since the draft must still be fit to submit.
  const auto release = [this] { createButton->SetIsInteractable(form->IsSubmittable()); };
  alert->onCancel.Add(this, release);
  alert->onReject.Add(this, release);
  alert->onDismiss.Add(this, [this] { alert.Reset(); });
}

void GuildCreate::CreateGuild() {
  createButton->SetIsLoading(true);
  // The coroutine gets a weak tab and a plain pointer to the service, because the tab may be gone
  // when the answer comes while the service is still needed.
  Found(membership->Found(form->GuildData()), this, &*membership);
}

Task<> GuildCreate::Found(Task<BackendResult<bool>> founding, Weak<GuildCreate> self,
                          IGuildMembershipService* membership) {
  const BackendResult<bool> founded = co_await founding;
  if (!self) {
    // No tab is left to welcome the player into the guild, which is theirs all the same.
    if (founded.IsOk()) membership->WelcomeFounder();
    co_return;
  }
  self->createButton->SetIsLoading(false);
  // After a failure the draft stays in the form, so the player can change it and press again.
  if (!founded.IsOk()) {
    self->createButton->SetIsInteractable(self->form->IsSubmittable());
    GuildDialogHelper::Hold(*self, self->alert, GuildDialogHelper::GuildCreateErrorDialog(founded.Error()));
    co_return;
  }
  // The move into the guild waits until the player closes the dialog. If no dialog could be shown,
  // it happens at once, so the player is not left on the founding tab.
  if (const auto dialog = GuildDialogHelper::Hold(*self, self->alert, GuildDialogHelper::GuildCreatedDialog())) {
    dialog->onDismiss.Add(&*self, &GuildCreate::OnGuildCreated);
  } else {
    self->OnGuildCreated();
  }
}

// Reached when the tab outlived the founding. For a tab that is gone, Found calls WelcomeFounder
// itself.
void GuildCreate::OnGuildCreated() {
  membership->WelcomeFounder();
  // The scene's screens open the popup on the new guild's members, as from any other door to them.
  if (const auto screens = MapScreensManager::Instance()) screens->ShowGuildsMemberProfile();
}

void GuildCreate::OnEditBannerPressed() { ChooseBanner(*this, form); }

// Returns true when the tap was used up. The alert gets it before the banner chooser, and a false
// answer lets Guilds offer it to the next tab or close the popup.
bool GuildCreate::OnBackgroundTapped() {
  if (!Object().IsActive()) return false;
  if (GuildDialogHelper::TakeBackgroundTap(alert)) return true;
  const Weak<GuildEditBannerDialog> chooser = BannerChooserOf(*this);
  if (!chooser || !chooser->IsActive()) return false;
  chooser->Close();
  return true;
}

// ---- The list of guilds ----

void GuildsList::Bind(Binder& b) {
  b("loading", loading);
  b("error", error);
  b("empty", empty);
  b("container", container);
  b("searchInput", searchInput);
  b("rowTemplate", rowTemplate);
  b("LoadGuilds", &GuildsList::LoadGuilds);
  b("SearchGuilds", &GuildsList::SearchGuilds);
}

// The list is read again at each showing, whatever was searched for before.
void GuildsList::OnEnabled() { LoadGuilds(); }

// Pending answers share this counter and outlive the list. One that arrives later finds -1 instead
// of its own number and returns before it touches a widget.
void GuildsList::OnDestroyed() { *loadNumber = -1; }

// Rows from the last answer stay until the next one arrives; just the error and empty signs go at
// once.
void GuildsList::BeforeLoading() {
  error->SetActive(false);
  empty->SetActive(false);
  loading->SetActive(true);
}

void GuildsList::LoadGuilds() {
  BeforeLoading();
  const Ref<int64_t> number = loadNumber;
  // Listing and searching draw from one counter. If a listing takes 4 and a search then takes 5,
  // the listing's late answer finds 5 and is dropped, so it cannot cover the search's results.
  const int64_t thisLoad = ++*number;
  ShowAnswer(backend->GetGuildsForUser(), number, thisLoad);
}

void GuildsList::SearchGuilds() {
  const std::string text = searchInput->GetText();
  // A search of nothing but blanks brings the usual list. Other text goes to the server just as
  // typed, with its outer spaces.
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return LoadGuilds();
  BeforeLoading();
  const Ref<int64_t> number = loadNumber;
  const int64_t thisLoad = ++*number;
  ShowAnswer(backend->SearchGuilds(text), number, thisLoad);
}

// The counter comes as its own reference, since the list itself may be gone when the answer
// arrives and must not be read before the check.
Task<> GuildsList::ShowAnswer(Task<BackendResult<IGuildsBackend::GuildList>> answer, Ref<int64_t> number,
                              int64_t thisLoad) {
  const BackendResult<IGuildsBackend::GuildList> guilds = co_await answer;
  if (*number != thisLoad) co_return;
  if (guilds.IsOk()) {
    Show(guilds.Value());
  } else {
    Fail(guilds.Error());
  }
}

void GuildsList::Show(const std::vector<Ref<GuildItemData>>& guilds) {
  loading->SetActive(false);
  for (size_t i = 0; i < guilds.size(); ++i) {
    TakeRow(rows, i, [this] { return Instantiate<GuildListItem>(rowTemplate, container); })->DisplayGuild(guilds[i]);
  }
  HideRowsFrom(rows, guilds.size());
  // An answer with no guild says so, rather than leaving the tab blank.
  empty->SetActive(guilds.empty());
}

void GuildsList::Fail(const ErrorData& failure) {
  VortisanLogger::LogWarning("Could not list guilds: " + failure.message);
  loading->SetActive(false);
  // A failed load hides the earlier rows too, so the error does not stand above guilds from an
  // older answer.
  HideRowsFrom(rows, 0);
  error->SetActive(true);
}

// ---- The members tab ----

void GuildMembersProfile::Bind(Binder& b) {
  b("infoPanel", infoPanel);
  b("memberList", memberList);
  b("editButton", editButton);
  b("OnLeaveClicked", &GuildMembersProfile::OnLeaveClicked);
  b("OnEditClicked", &GuildMembersProfile::OnEditClicked);
}

void GuildMembersProfile::OnCreated() {
  memberList->onLoadCompleted.Add(this, &GuildMembersProfile::OnMembersLoaded);
  // The edit dialog is closed most of the time, so the search has to include inactive objects.
  if (const auto edit = GetScene().Root().GetInChildren<GuildEdit>(Search::IncludeInactive)) {
    edit->onGuildUpdated.Add(this, [this](const GuildItemData& guild) {
      // The saved guild goes straight into this tab's copy without a new load. The members are
      // unchanged, so the panel keeps the leader's name.
      shownGuild.Copy(guild);
      infoPanel->DisplayGuild(shownGuild, false);
    });
  }
}

void GuildMembersProfile::OnEditClicked() {
  if (const auto edit = GetScene().Root().GetInChildren<GuildEdit>(Search::IncludeInactive))
    edit->InitAndDisplay(shownGuild);
}

void GuildMembersProfile::OnEnabled() {
  const Ref<ArenaPlayer> local = LocalArenaPlayer(*arena);
  // The summary is needed below as well as the membership. Without either, the tab gives way to
  // the join tab and does not subscribe to updates.
  if (!local || !local->HasGuild() || !local->guildItemData) {
    if (const auto guilds = GetScene().GetContainer().TryResolve<GuildsUIController>()) guilds->ShowJoinTab();
    return;
  }
  // Hidden until the members arrive, as the leader is not known before then.
  editButton->SetActive(false);
  DisplayGuildAndLoadMembers(*local->guildItemData);
  // The guild's summary follows the server: a member who joins or leaves meanwhile shows in the open list.
  UntilDisabled().Add(arena->onLocalPlayerUpdated, &GuildMembersProfile::OnLocalPlayerUpdated);
}

void GuildMembersProfile::OnLocalPlayerUpdated() {
  const Ref<ArenaPlayer> local = LocalArenaPlayer(*arena);
  if (!local || !local->guildItemData) return;
  const GuildItemData& guild = *local->guildItemData;
  // A changed member count is the sign to load again. With 12 shown, an update that says 13
  // reloads and one that still says 12 does nothing, which spares the server a read at each
  // update. An update for a different guild is ignored here.
  if (guild.guildId != shownGuild.guildId || guild.memberCount == shownGuild.memberCount) return;
  DisplayGuildAndLoadMembers(guild);
}

void GuildMembersProfile::DisplayGuildAndLoadMembers(const GuildItemData& guild) {
  // The copy is what later updates are compared with, so it must be made on each load or the same
  // count would trigger a reload again and again.
  shownGuild.Copy(guild);
  infoPanel->DisplayGuild(shownGuild, true);
  memberList->StartRoutine(memberList->LoadMembers(shownGuild.guildId, true));
}

// Only the leader edits the guild.
void GuildMembersProfile::OnMembersLoaded(const GuildExtendedData& detail) {
  infoPanel->OnGuildExtendedDataLoaded(detail);
  const GuildExtendedData::Member* leader = detail.GetLeader();
  const Ref<ArenaPlayer> local = LocalArenaPlayer(*arena);
  // With no leader or no local player, the button stays hidden.
  editButton->SetActive(leader && local && leader->userId == local->userId);
}

void GuildMembersProfile::OnLeaveClicked() {
  // The dialog is also told how many seconds remain before the player may join a guild again.
  alert = GuildDialogHelper::GuildLeaveConfirmationDialog(shownGuild, intervalChecker->SecondsUntilGuildJoinAllowed());
  if (!alert) return;
  alert->onAccept.Add(this, &GuildMembersProfile::Leave);
  alert->onDismiss.Add(this, [this] { alert.Reset(); });
}

void GuildMembersProfile::Leave() {
  alert.Reset();
  // The tab changes without waiting for the server. AfterLeaving brings the members tab back if
  // the request fails.
  AfterLeaving(membership->Leave(), this);
  if (const auto guilds = GetScene().GetContainer().TryResolve<GuildsUIController>()) guilds->ShowJoinTab();
}

Task<> GuildMembersProfile::AfterLeaving(Task<BackendResult<bool>> leaving, Weak<GuildMembersProfile> self) {
  const BackendResult<bool> left = co_await leaving;
  // With the tab gone, neither the home scene nor an error is shown.
  if (!self) co_return;
  if (left.IsOk()) {
    // A player who has left goes home, since this may be the scene of the guild they no longer
    // belong to.
    self->sceneManager->LoadHomeScene(std::nullopt, LoadingCanvasMode::ShowAndHideAuto);
    co_return;
  }
  GuildDialogHelper::Hold(*self, self->alert, GuildDialogHelper::GuildLeaveErrorDialog());
  if (const auto guilds = self->GetScene().GetContainer().TryResolve<GuildsUIController>()) guilds->ShowMembersTab();
}

bool GuildMembersProfile::OnBackgroundTapped() {
  if (!Object().IsActive()) return false;
  if (GuildDialogHelper::TakeBackgroundTap(alert)) return true;
  const auto edit = GetScene().Root().GetInChildren<GuildEdit>(Search::IncludeInactive);
  if (!edit || !edit->IsActive()) return false;
  // The edit dialog sorts out the tap itself: its alert first, then the banner chooser, then its
  // own closing.
  edit->BackgroundTapped();
  return true;
}

// ---- The tabs ----

void GuildTabs::Bind(Binder& b) {
  std::vector<Weak<engine::Toggle>> buttons;
  std::vector<Weak<SceneObject>> items;
  b("tabButtons", buttons);
  b("displayItems", items);
  tabs.clear();
  // Buttons and pages are paired by their order, and extras on either side are ignored: 4 buttons
  // with 3 pages make 3 tabs. The list is cleared first, so binding again does not double it.
  for (size_t i = 0; i < buttons.size() && i < items.size(); ++i) tabs.push_back({buttons[i], items[i]});
}

void GuildTabs::OnCreated() {
  for (const TabTuple& tab : tabs) tab.tabButton->onValueChanged.Add(this, &GuildTabs::TabToggleChanged);
}

void GuildTabs::TabToggleChanged(bool isSelected) {
  // A change of tab can report one toggle going off and another going on; the second report is
  // enough.
  if (!isSelected) return;
  // The event does not say which toggle sent it, so the toggles are searched for the one that is
  // on and not hidden.
  const auto found = std::ranges::find_if(
      tabs, [](const TabTuple& tab) { return tab.tabButton->IsOn() && tab.tabButton->Object().IsActiveSelf(); });
  if (found == tabs.end()) return;
  // All pages go off before one goes on, so two tabs are never left showing together.
  for (const TabTuple& tab : tabs) tab.displayItem->SetActive(false);
  found->displayItem->SetActive(true);
}

void GuildTabs::SelectTabIndex(size_t index) {
  // An index past the tabs is ignored. The page itself is changed by TabToggleChanged, through the
  // toggle's event.
  if (index < tabs.size()) tabs[index].tabButton->SetOn(true);
}

// ---- The popup ----

void Guilds::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("tabs", tabs);
  b("createTab", createTab);
  b("membersTab", membersTab);
  b("toggles", toggles);
  b("eventsNotification", eventsNotification);
}

void Guilds::ReloadScreenData() {
  RefreshShownTabs();
  RefreshEventsNotification();
}

void Guilds::RefreshEventsNotification() {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  // Without a local player the notification stays hidden.
  eventsNotification->SetActive(player && player->DetachedRandomAreasManager().ShouldNotifyUser(""));
}

bool Guilds::IsMemberTabShown() const {
  return toggles.size() > static_cast<size_t>(Tab::Members) &&
         toggles[static_cast<size_t>(Tab::Members)]->Object().IsActiveSelf();
}

// A player without a guild sees the create and join tabs; a member, the members and events tabs.
void Guilds::RefreshShownTabs() {
  const bool inGuild = IsInGuild(*arena);
  // Nothing to do when the right set of tabs shows and its first tab is on. The test needs both,
  // as the toggles may match the membership while none of them is selected.
  if (IsMemberTabShown() == inGuild && toggles[static_cast<size_t>(inGuild ? Tab::Members : Tab::Create)]->IsOn()) {
    return;
  }
  for (size_t i = 0; i < toggles.size(); ++i) {
    // Relies on the order of the Tab values: those from Members onwards belong to members, those
    // before it to players without a guild.
    const bool isMemberTab = i >= static_cast<size_t>(Tab::Members);
    toggles[i]->Object().SetActive(isMemberTab == inGuild);
  }
  const Tab first = inGuild ? Tab::Members : Tab::Create;
  // A toggle that is on but was just hidden does not count, so a player whose membership changed
  // is moved to the first tab of the new set.
  const auto selected = std::ranges::find_if(
      toggles, [](const auto& toggle) { return toggle->IsOn() && toggle->Object().IsActiveSelf(); });
  if (selected == toggles.end()) {
    tabs->SelectTabIndex(static_cast<size_t>(first));
  } else {
    // The toggle is already on, so setting it again would bring no change to react to; the page is
    // refreshed directly.
    tabs->TabToggleChanged(true);
  }
}

void Guilds::ShowTab(Tab tab) {
  // The tabs are matched to the membership first, so that a toggle about to be selected is not a
  // hidden one.
  RefreshShownTabs();
  const bool inGuild = IsInGuild(*arena);
  const bool isMemberTab = tab == Tab::Members || tab == Tab::Events;
  // A tab that the player may not see is ignored. Asking for Events without a guild leaves the
  // create and join tabs as they are.
  if (isMemberTab != inGuild) return;
  tabs->SelectTabIndex(static_cast<size_t>(tab));
}

void Guilds::BackgroundTapped() {
  // The tabs come first, so a tap that closes an inner dialog does not close the whole popup with
  // it.
  if (createTab && createTab->OnBackgroundTapped()) return;
  if (membersTab && membersTab->OnBackgroundTapped()) return;
  ModalPopup::BackgroundTapped();
}

// ---- Any guild's profile ----

void GuildProfile::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("infoPanel", infoPanel);
  b("memberList", memberList);
  b("joinButton", joinButton);
  b("requestButton", requestButton);
  b("okButton", okButton);
  b("OnJoinClicked", &GuildProfile::OnJoinClicked);
  b("OnRequestInviteClicked", &GuildProfile::OnRequestInviteClicked);
  b("OnReportClicked", &GuildProfile::OnReportClicked);
}

void GuildProfile::OnCreated() {
  ModalPopup::OnCreated();
  memberList->onLoadCompleted.Add(
      this, [this](const GuildExtendedData& detail) { infoPanel->OnGuildExtendedDataLoaded(detail); });
}

void GuildProfile::DisplayGuildAndLoadMembers(const Ref<GuildItemData>& guild) {
  // Outdates a summary read still under way for the guild shown before, which would otherwise
  // overwrite this one. The guild must not be null.
  ++summaryLoad;
  shownGuild.Copy(*guild);
  infoPanel->DisplayGuild(shownGuild, true);
  // The caller brought the whole summary, so just the members are left to load.
  pendingLoads = {.members = true, .summary = false};
  // A hidden popup keeps the loads pending, and ReloadScreenData starts them when it shows.
  if (Object().IsActive()) StartLoads();
}

// Loads run while the popup shows, so one asked for before it opens waits for it.
void GuildProfile::StartLoads() {
  if (pendingLoads.members) memberList->StartRoutine(memberList->LoadMembers(shownGuild.guildId, false));
  if (pendingLoads.summary) StartRoutine(LoadGuildData(shownGuild.guildId));
  // Cleared once started, so a later reload of the screen does not read the same data again.
  pendingLoads = {};
}

void GuildProfile::DisplayFromMessageAndLoadMembers(const ArenaMessage& message) {
  GuildItemData guild;
  guild.guildId = message.guildId;
  guild.displayName = message.displayName;
  guild.description = message.description;
  guild.banner = message.banner;
  // The message carries no join type, power or member count. They are marked unknown until
  // LoadGuildData brings the real summary.
  guild.joinType = static_cast<GuildJoinType>(GuildItemData::UNKNOWN);
  guild.requiredPower = guild.totalPower = guild.memberCount = GuildItemData::UNKNOWN;
  shownGuild.Copy(guild);
  infoPanel->DisplayGuild(shownGuild, true);
  // Raised here although LoadGuildData raises it again, because that load may have to wait for the
  // popup to open. From 3, this makes 4 and the load 5, so an older read holding 3 is dropped in
  // between as well.
  ++summaryLoad;
  pendingLoads = {.members = true, .summary = true};
  if (Object().IsActive()) StartLoads();
}

// A slower read of a guild that is no longer shown is dropped.
Task<> GuildProfile::LoadGuildData(std::string guildId) {
  const int64_t thisLoad = ++summaryLoad;
  Ref<GuildItemData> guild;
  try {
    guild = co_await backend->GetGuildBaseData(guildId);
  } catch (const std::exception& failure) {
    VortisanLogger::LogError(Format("Unable to load guild for profile: ${0}", failure.what()));
    // After a failed read the panel keeps what the message gave.
    co_return;
  }
  if (thisLoad != summaryLoad || !guild) co_return;
  shownGuild.Copy(*guild);
  // The members load at the same time and may arrive first, so the leader's text is not reset.
  infoPanel->DisplayGuild(shownGuild, false);
}

// The buttons are chosen once a showing: a member is told so, a player may join an open guild, and asks any other.
void GuildProfile::ReloadScreenData() {
  requestButton->SetIsInteractable(true);
  const bool inGuild = IsInGuild(*arena);
  const bool canJoin = !inGuild && shownGuild.joinType == GuildJoinType::Open;
  okButton->SetActive(inGuild);
  joinButton->Object().SetActive(canJoin);
  requestButton->Object().SetActive(!inGuild && !canJoin);
  RefreshJoinButtonStatus();
  // Starts what was asked for while the popup was hidden; with nothing pending it does nothing.
  StartLoads();
  // Followed while the popup shows, so the button also reacts when a join ends or fails.
  UntilDisabled().Add(gameFlow->onAllowGuildInteractionsChanged, &GuildProfile::RefreshJoinButtonStatus);
}

// The button shows as loading while guild actions are held, as they are from the start of a join
// until the server has answered.
void GuildProfile::RefreshJoinButtonStatus() { joinButton->SetIsLoading(!gameFlow->AllowGuildInteractions()); }

void GuildProfile::OnJoinClicked() {
  // The join gets its own copy, as shownGuild may be filled with another guild before the server
  // answers.
  const auto joined = MakeRef<GuildItemData>();
  joined->Copy(shownGuild);
  joining.Join(
      *this, alert,
      {.guildId = joined->guildId, .guildName = joined->displayName, .guild = joined, .source = "GuildProfile"});
}

void GuildProfile::OnRequestInviteClicked() {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  // A player whose guilds are still locked, or who is not there, is shown the guard popup and no
  // request is sent.
  if (!player || !player->AreGuildsUnlocked()) {
    if (const auto screens = MapScreensManager::Instance()) screens->ShowGuildGuardPopup();
    return;
  }
  AskFromButton(*this, backend->RequestInviteToGuild(shownGuild.guildId), requestButton, &alert,
                GuildDialogHelper::GuildRequestInviteSuccessDialog, GuildDialogHelper::GuildRequestInviteErrorDialog);
}

void GuildProfile::OnReportClicked() { reporter->ReportGuild(shownGuild); }

void GuildProfile::BackgroundTapped() {
  if (GuildDialogHelper::TakeBackgroundTap(alert)) return;
  ModalPopup::BackgroundTapped();
}

}  // namespace velmora

namespace velmora {

Weak<GuildEditBannerDialog> BannerChooserOf(const Component& owner) {
  // The chooser is normally closed, so inactive objects are searched too. The result is empty in a
  // scene without one, and callers check for that.
  return owner.GetScene().Root().GetInChildren<GuildEditBannerDialog>(Search::IncludeInactive);
}

void ChooseBanner(const Component& owner, const Weak<GuildInfoForm>& form) {
  const Weak<GuildEditBannerDialog> chooser = BannerChooserOf(owner);
  if (!chooser) return;
  // The chooser starts from the draft's banner, not the saved one. The form is held weakly, as it
  // may be gone by the time the player saves.
  chooser->InitAndDisplay(form->GuildData().banner, [form](const GuildBannerData& chosen) {
    if (form) form->ChangeBanner(chosen);
  });
}

// ---- The banner chooser ----

void ScrollSelectionItem::Bind(Binder& b) {
  b("image", image);
  b("toggle", toggle);
}

void ScrollSelectionItem::OnCreated() {
  toggle->onValueChanged.Add(this, [this](bool isOn) {
    // The toggle that goes off as another is picked stays silent, so one pick gives one event.
    if (isOn) onItemSelected(value);
  });
}

void ScrollSelectionItem::Init(SpriteRef sprite, Color tint, Value itemValue, Weak<engine::ToggleGroup> group) {
  image->SetSprite(std::move(sprite));
  image->SetColor(tint);
  value = std::move(itemValue);
  // The shared group is what keeps a single entry of the row selected.
  toggle->SetGroup(std::move(group));
}

void ScrollSelectionItem::Select() { toggle->SetOn(true); }

void ScrollSelection::Bind(Binder& b) {
  b("content", content);
  b("toggleGroup", toggleGroup);
  b("title", title);
  b("scroll", scroll);
  b("itemTemplate", itemTemplate);
}

void ScrollSelection::AddItem(SpriteRef sprite, Color tint, const ScrollSelectionItem::Value& value) {
  const Weak<ScrollSelectionItem> item = Instantiate<ScrollSelectionItem>(itemTemplate, content);
  item->Init(std::move(sprite), tint, value, toggleGroup);
  item->onItemSelected.Add(this, [this](const ScrollSelectionItem::Value& picked) { onSelectionChanged(picked); });
  // Entries keep the order in which they were added, and SelectIndex depends on it.
  items.push_back(item);
}

void ScrollSelection::SetTitle(const std::string& text) { title->SetText(text); }

void ScrollSelection::SelectIndex(size_t index, bool focus) {
  if (index >= items.size()) return;
  items[index]->Select();
  if (focus) ScrollToItem(*items[index]);
}

// Centres the entry where the row allows.
void ScrollSelection::ScrollToItem(const ScrollSelectionItem& item) {
  const float viewport = scroll->Object().Size().x;
  const float width = content->Size().x;
  // When everything fits there is nothing to scroll, and the division below would be by zero or
  // less.
  if (width <= viewport) return scroll->SetHorizontalPosition(0);
  const float right = item.Object().LocalPosition().x + item.Object().Size().x / 2;
  // The entry's centre, less half the view, as a share of the distance that can be scrolled. With
  // a view of 400, a content of 1000 and a centre at 450, it is (450 - 200) / 600, about 0.42. A
  // centre at 100 gives a negative share, which is clamped to 0, so the first entries sit at the
  // left edge.
  const float position = (right - item.Object().Size().x / 2 - viewport / 2) / (width - viewport);
  scroll->SetHorizontalPosition(std::clamp(position, 0.0f, 1.0f));
}

void GuildEditBannerDialog::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("symbols", symbols);
  b("colors", colors);
  b("shapes", shapes);
  b("preview", preview);
  b("colorSprite", colorSprite);
  b("emptySymbolSprite", emptySymbolSprite);
  b("OnSaveClicked", &GuildEditBannerDialog::OnSaveClicked);
}

void GuildEditBannerDialog::OnCreated() {
  ModalPopup::OnCreated();
  const GuildBannerSprites& pieces = PrefabeStoreManager::Instance().guildBannerSprites;
  // The pickers are filled once, in the order of the sprite lists, so an index looked up in those
  // lists also names the right entry in the row.
  for (const GuildBannerSprites::Symbol& symbol : pieces.symbols) {
    // A symbol without a sprite is still a choice and gets a picture of its own to stand for it.
    symbols->AddItem(symbol.sprite ? symbol.sprite : emptySymbolSprite, symbol.value);
  }
  for (const Color& color : pieces.colors) colors->AddItem(colorSprite, color, BannerColorString(color));
  for (const GuildBannerSprites::Shape& shape : pieces.shapes) shapes->AddItem(shape.outlineSprite, shape.value);
  symbols->SetTitle("Symbol");
  colors->SetTitle("Color");
  shapes->SetTitle("Shape");
  // The numbers 0, 1 and 2 tell Changed whether the symbol, the color or the shape was picked.
  symbols->onSelectionChanged.Add(this, [this](const auto& value) { Changed(0, value); });
  colors->onSelectionChanged.Add(this, [this](const auto& value) { Changed(1, value); });
  shapes->onSelectionChanged.Add(this, [this](const auto& value) { Changed(2, value); });
}

void GuildEditBannerDialog::InitAndDisplay(const GuildBannerData& banner,
                                           std::function<void(const GuildBannerData&)> saved) {
  Show();
  // Selecting the starting entries below raises the same events as the player's picks. While this
  // is false, Changed ignores them, so they cannot alter the banner halfway through.
  editing = false;
  bannerData = banner;
  onSave = std::move(saved);
  const GuildBannerSprites& pieces = PrefabeStoreManager::Instance().guildBannerSprites;
  // An index below zero becomes 0, so -1 selects the first entry instead of turning into a huge
  // unsigned number.
  const auto at = [](int index) { return static_cast<size_t>(std::max(index, 0)); };
  symbols->SelectIndex(at(pieces.GetSymbolIndexByValue(banner.symbol, 0)), true);
  colors->SelectIndex(
      at(pieces.GetColorIndexByValue(GuildBannerSprites::GetColorFromGuildBannerColorString(banner.color), 0)), true);
  shapes->SelectIndex(at(pieces.GetShapeIndexByValue(banner.shape, 0)), true);
  // The banner stays as it was given, even if a row had to fall back on another entry, until the
  // player picks something.
  bannerData = banner;
  editing = true;
  preview->DisplayBanner(bannerData);
}

void GuildEditBannerDialog::Changed(int picker, const ScrollSelectionItem::Value& value) {
  if (!editing) return;
  if (picker == 1) {
    // Colors travel as text, symbols and shapes as numbers. An entry added with the other type
    // would make std::get throw.
    bannerData.color = std::get<std::string>(value);
  } else {
    (picker == 0 ? bannerData.symbol : bannerData.shape) = std::get<int32_t>(value);
  }
  preview->DisplayBanner(bannerData);
}

void GuildEditBannerDialog::OnSaveClicked() {
  // The banner is handed over only here. Closing by a tap on the background leaves the form as it
  // was.
  if (onSave) onSave(bannerData);
  editing = false;
  Close();
}

// ---- Editing ----

void GuildEdit::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("saveButton", saveButton);
  b("form", form);
  b("OnSaveChangesPressed", &GuildEdit::OnSaveChangesPressed);
}

void GuildEdit::OnCreated() {
  ModalPopup::OnCreated();
  form->onSubmittableChanged.Add(this, [this](bool submittable) { saveButton->SetInteractable(submittable); });
  form->onEditBannerPressed.Add(this, &GuildEdit::OnEditBannerPressed);
}

void GuildEdit::InitAndDisplay(const GuildItemData& guild) {
  Show();
  form->InitWithGuildData(guild);
  // Set directly, because the form raises its event only when the state changes, and a failed or
  // finished save may have left the button off.
  saveButton->SetInteractable(form->IsSubmittable());
}

void GuildEdit::OnSaveChangesPressed() {
  // Locked until the answer comes, so the same changes are not sent twice.
  saveButton->SetInteractable(false);
  // A copy of the draft goes both to the server and to Save, so listeners are told what was sent
  // even if the form changes meanwhile.
  const GuildItemData guild = form->GuildData();
  Save(backend->UpdateGuild(guild), guild);
}

Task<> GuildEdit::Save(Task<BackendResult<bool>> saving, GuildItemData guild) {
  const BackendResult<bool> saved = co_await saving;
  if (saved.IsOk()) {
    // Listeners get the new guild before the dialog closes, so the members tab behind it is
    // already up to date.
    onGuildUpdated(guild);
    Close();
  } else {
    GuildDialogHelper::Hold(*this, alert, GuildDialogHelper::GuildEditErrorDialog(saved.Error()));
    // The dialog stays open with the draft intact, and the player can try again.
    saveButton->SetInteractable(true);
  }
}

void GuildEdit::OnEditBannerPressed() { ChooseBanner(*this, form); }

void GuildEdit::BackgroundTapped() {
  if (GuildDialogHelper::TakeBackgroundTap(alert)) return;
  const Weak<GuildEditBannerDialog> chooser = BannerChooserOf(*this);
  // One tap closes one layer: the alert, then the banner chooser, then this dialog.
  if (chooser && chooser->IsActive()) return chooser->Close();
  ModalPopup::BackgroundTapped();
}

}  // namespace velmora
