/*
 * Runs the campaigns' list of areas, the map of the one chosen, the dialogue about a tile on it,
 * and the controller that brings the whole popup up. The three views share one view model:
 * SetCurrentCampaign puts the area, campaign and tile there, and the others read them back. A
 * tapped card leads through CampaignsManager::Load, by way of the difficulty popup if no
 * difficulty is chosen yet, to CampaignVisuals::LoadCampaign, and a tapped hex leads to the
 * dialogue or straight into its stage. The selection must therefore be stored before a view is
 * shown, because the views draw themselves from it on being enabled.
 */
#include "screens/campaigns/campaigns_screens.h"

#include <algorithm>

#include "core/async/waits.h"
#include "core/collections/sort.h"
#include "core/di/container.h"
#include "core/log/vortisan_logger.h"
#include "core/text/number_text.h"
#include "core/text/string_functions.h"
#include "engine/templates/component_registry.h"
#include "game/arena/arena_player.h"
#include "game/arena/i_local_arena_player_provider.h"
#include "game/campaigns/campaign.h"
#include "game/campaigns/campaign_reward_provider.h"
#include "game/campaigns/campaign_unlock_manager.h"
#include "game/campaigns/random_area.h"
#include "game/campaigns/records/campaign_map_level.h"
#include "game/campaigns/strategies/campaign_logic_strategy.h"
#include "game/campaigns/strategies/character_filtered_counter.h"
#include "game/campaigns/wire/guild_campaign_dtos.h"
#include "game/data/stages/stage_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/heroes/viewing/player_viewing_context.h"
#include "game/maps/areas/player_random_areas_manager.h"
#include "game/player/player.h"
#include "game/progress/saga/i_stage_data_mutator.h"
#include "game/progress/unlocks/play_modes_manager.h"
#include "game/rewards/chance/chance_reward.h"
#include "game/rewards/chance/i_chance_reward_ui_controller.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/rewards/stages/stage_rewards.h"
#include "game/rewards/tables/i_reward_data_container.h"
#include "game/save/places/player_campaign_progress.h"
#include "game/save/places/player_random_area_progress.h"
#include "game/session/i_local_player_provider.h"
#include "screens/campaigns/campaign_extras.h"
#include "screens/campaigns/campaign_map_background_manager.h"
#include "screens/campaigns/campaign_map_visuals.h"
#include "screens/campaigns/campaign_preview_manager.h"
#include "screens/campaigns/campaign_widgets.h"
#include "screens/campaigns/campaigns_view_model.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/buttons/action_buttons.h"
#include "screens/ui/loading/i_loading_overlay.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/rewards/stage_preview_widgets.h"
#include "screens/ui/timers/text_timer_visuals.h"
#include "screens/ui/tooltips/tooltip_handler.h"
#include "screens/ui/top_bar/top_panel.h"

namespace velmora {

// ---- CampaignDetailsDialogue ----

void CampaignDetailsDialogue::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("stageTitle", title);
  b("exploreButton", exploreButton);
  b("enemiesContainerView", enemiesContainerView);
  b("partyContainerView", partyContainerView);
  b("exploreButtonTooltipHandler", exploreButtonTooltipHandler);
  b("rewardPreviewListContent", rewardPreviewListContent);
  b("exploreTopTextColor", exploreTopTextColor);
  b("OnExploreButtonClicked", &CampaignDetailsDialogue::OnExploreButtonClicked);
  b("ShowExploreDisabledTooltipIfNeeded", &CampaignDetailsDialogue::ShowExploreDisabledTooltipIfNeeded);
  b("OnEditPartyButtonClicked", &CampaignDetailsDialogue::OnEditPartyButtonClicked);
}

// The dialogue takes no arguments: CoordPressed has already put the tile into the view model.
// ViewStarted is matched by ViewEnded in OnDisabled, and the tutorial and the revive prompt come
// last, over a dialogue that is already filled.
void CampaignDetailsDialogue::OnEnabled() {
  ModalPopup::OnEnabled();
  viewModel->ViewStarted();
  // A later change of data calls RefreshUI and not SetupUI, so the title stays and no viewing
  // context is pushed again.
  UntilDisabled().Add(viewModel->OnDataChanged, &CampaignDetailsDialogue::RefreshUI);
  SetupUI();
  viewModel->ShowHpTutorialIfNeeded();
  viewModel->ShowReviveIfNeeded();
}

void CampaignDetailsDialogue::OnDisabled() {
  ModalPopup::OnDisabled();
  viewModel->ViewEnded();
}

// The viewing context lasts just for the drawing between push and pop, so that the previews are
// built under the tile's map and the selected difficulty. RefreshUI can return early without a
// stage, which is why the pop stands here, where it is reached in that case too. Without a stage
// the location falls back to map 0.
void CampaignDetailsDialogue::SetupUI() {
  const Ref<StageData>& stage = viewModel->StageData();
  playerViewingContextManager->PushContext(PlayerViewingContext::Create(OverworldLocation(stage ? stage->mapId : 0),
                                                                        ContextHealthBehaviour::InheritParentContext,
                                                                        viewModel->SelectedDifficultySagaDifficulty()),
                                           PlayerViewingContextSource::CampaignDetailsDialogue);
  const Ref<Campaign> campaign = viewModel->Campaign();
  // The campaign's own name: the stage's number is for the explore screen that the tile leads into.
  title->SetText(campaign && campaign->data ? campaign->data->name : "");
  RefreshUI();
  playerViewingContextManager->PopContext(PlayerViewingContextSource::CampaignDetailsDialogue);
}

// Without a stage this leaves what was drawn before and does not touch the button. Enemies and
// rewards are both asked for at Normal, whatever difficulty the campaign has.
void CampaignDetailsDialogue::RefreshUI() {
  const Ref<StageData>& stage = viewModel->StageData();
  if (!stage) return;
  enemiesContainerView->LoadEnemyPreviews(*stage, SagaDifficulty::Normal);
  RewardPreviewsList::RewardsByType allRewards =
      stage->GetRewardPossibilities(*rewardDataContainer, nullptr, SagaDifficulty::Normal, &stageDataMutator.Get());
  // The tile's own completion reward comes from the view model, not from the stage, so it is added
  // by hand to whatever the stage lists under Completion. A tile without one adds nothing.
  if (const Ref<PlayerReward> completion = viewModel->RewardForTileCompletion())
    allRewards[StageRewardType::Completion].push_back(completion);
  rewardPreviewListContent->SetRewards(allRewards, {StageRewardType::Completion});
  // The party is made of copies that carry the tile's positions: a card opened from one shows it and changes nothing.
  partyContainerView->LoadPreviews(viewModel->GetUpdatedParty(), *stage, [weak = Weak(this)] {
    // The container keeps this callback, so it holds the dialogue weakly and a tap that comes
    // after the dialogue is gone does nothing.
    if (weak) weak->OnEditPartyButtonClicked();
  });
  SetupConfirmButton();
}

// Two separate questions: whether the button is seen at all (no stage under way and the local
// player as owner) and whether it reacts (IsExploreEnabled). The texts and colours are worked out
// just for a visible button.
void CampaignDetailsDialogue::SetupConfirmButton() {
  const bool shown = !viewModel->IsCampaignInProgress() && viewModel->IsOwnedByLocalPlayer();
  exploreButton->Object().SetActive(shown);
  if (shown) SetExploreButtonStateAccordingToParty();
  exploreButton->SetIsInteractable(viewModel->IsExploreEnabled());
}

void CampaignDetailsDialogue::SetExploreButtonStateAccordingToParty() {
  // The button's look is recorded on the first call, before the branch below can turn it red.
  // Without the flag a second call could record red as the original, and the last branch would
  // then restore red.
  if (!didSaveButtonColor) {
    exploreButtonOriginalColorPreset = static_cast<int32_t>(exploreButton->ButtonColorPreset());
    exploreButtonOriginalColor = exploreButton->ButtonColor();
    didSaveButtonColor = true;
  }
  // The first condition that holds gives the text, so an empty party gets its own message even if
  // it fails the requirements as well. A party that is merely not full is a warning: it is the one
  // case that also recolours the button.
  if (viewModel->IsPartyEmpty()) {
    exploreButton->SetTopText(WithHTMLColor(PARTY_EMPTY, exploreTopTextColor));
  } else if (!viewModel->IsPartyValid()) {
    exploreButton->SetTopText(WithHTMLColor(REQUIREMENTS_NOT_MET, exploreTopTextColor));
  } else if (viewModel->ShouldShowPartyNotFull()) {
    exploreButton->SetTopText(WithHTMLColor(PARTY_NOT_FULL, exploreTopTextColor));
    exploreButton->SetButtonColorPreset(ActionButtonColors::Red);
  } else {
    exploreButton->SetTopText("");
    const auto preset = static_cast<ActionButtonColors>(exploreButtonOriginalColorPreset);
    // Custom means that the colour did not come from a preset, so the saved colour itself has to
    // be put back; for the others the preset is enough.
    if (preset == ActionButtonColors::Custom) {
      exploreButton->SetButtonColor(exploreButtonOriginalColor);
    } else {
      exploreButton->SetButtonColorPreset(preset);
    }
  }
}

void CampaignDetailsDialogue::ShowExploreDisabledTooltipIfNeeded() {
  if (!viewModel->IsPartyValid()) exploreButtonTooltipHandler->ShowTooltip(INVALID_PARTY);
}

void CampaignDetailsDialogue::OnEditPartyButtonClicked() { (void)viewModel->EditParty(); }

// The button is switched off before the attempt starts, so a second tap cannot begin another while
// the first is pending. One of the two callbacks follows: OnEnterTile switches it on again, while
// OnDisallowedEnterTile closes the dialogue, and the next opening sets the button anew through
// SetupConfirmButton.
void CampaignDetailsDialogue::OnExploreButtonClicked() {
  exploreButton->SetIsInteractable(false);
  viewModel->AttemptEnterTileAndDo(
      [weak = Weak(this)]() -> Task<> { return weak ? weak->OnEnterTile() : Task<>(); },
      [weak = Weak(this)]() -> Task<> { return weak ? weak->OnDisallowedEnterTile() : Task<>(); });
}

// Undoes the switching off in OnExploreButtonClicked once Explore has run to its end.
Task<> CampaignDetailsDialogue::OnEnterTile() {
  co_await viewModel->Explore();
  if (exploreButton) exploreButton->SetIsInteractable(true);
}

// Nothing is awaited here; co_return makes the function a coroutine, so that it fits the Task
// callback that AttemptEnterTileAndDo takes.
Task<> CampaignDetailsDialogue::OnDisallowedEnterTile() {
  CloseIfShowing();
  viewModel->OnDisallowedEnteringTile();
  co_return;
}

// ---- CampaignVisuals ----

void CampaignVisuals::Bind(Binder& b) {
  b("screenTitle", screenTitle);
  b("MapVisuals", mapVisuals);
  b("campaignButton", campaignButton);
  b("backManager", backManager);
  // The popups over the map stand beside it in the campaigns' scene.
  b.Optional("campaignDetailsDialogue", campaignDetailsDialogue);
  b.Optional("campaignInfoDialogue", campaignInfoDialogue);
  b("nextAreaButton", nextAreaButton);
  b("campaignStatesView", campaignStatesView);
  b("milestonesSliderView", milestonesSliderView);
  b("endTimer", endTimer);
  b("endTimerCountdown", endTimerCountdown);
  b("OnNextAreaButtonClickedHandler", &CampaignVisuals::OnNextAreaButtonClickedHandler);
  b("ShowInfo", &CampaignVisuals::ShowInfo);
}

// These hooks are set once for the life of the object, unlike the subscriptions in OnEnabled.
// ownParty is a function and not a stored list, so the map gets the party as it is at the moment
// of asking.
void CampaignVisuals::OnCreated() {
  mapVisuals->onHexClicked.Add(this, &CampaignVisuals::CoordPressed);
  mapVisuals->ownParty = [this] { return viewModel->PartyOnTheMap(); };
  // Choosing the campaign shown draws it again as it stands.
  campaignButton->onButtonSelected = [this](Ref<RandomArea> area, Ref<Campaign> campaign) {
    if (area && campaign) LoadCampaign(std::move(area), std::move(campaign));
  };
}

void CampaignVisuals::OnEnabled() {
  backManager->Object().SetActive(true);
  UntilDisabled().Add(viewModel->OnDataChanged, &CampaignVisuals::Refresh);
  UntilDisabled().Add(viewModel->OnRefreshCampaignVisualsNeeded, &CampaignVisuals::Refresh);
  UntilDisabled().Add(milestonesSliderView->onStepPressed, &CampaignVisuals::ShowChanceReward);
  // The object can be enabled before a campaign is chosen; it then stays undrawn until
  // LoadCampaign stores one and fills it.
  if (viewModel->Campaign()) {
    Refresh();
    SubscribeToLiveEvents();
    FocusMap();
  }
}

void CampaignVisuals::OnDisabled() {
  backManager->Object().SetActive(false);
  UnsubscribeFromLiveEvents();
}

void CampaignVisuals::ShowChanceReward(Ref<ChanceReward> reward) {
  // A step that was given no reward hands over null, and its tap shows nothing.
  if (reward) chanceRewardUIController->ShowChanceRewardPopup(reward);
}

void CampaignVisuals::ShowInfo() {
  if (campaignInfoDialogue) campaignInfoDialogue->Show();
}

// The selection is stored before the object is activated because OnEnabled reads it: with an empty
// view model it would neither draw nor subscribe.
void CampaignVisuals::LoadCampaign(Ref<RandomArea> area, Ref<Campaign> campaign) {
  viewModel->SetCurrentCampaign(area, campaign, nullptr);
  backManager->Init(area->Id());
  campaignStatesView->Init(*area);
  // Activating a hidden map runs OnEnabled, which subscribes to the live events. A map already on
  // show gets no OnEnabled, so the move to another campaign has to renew the subscription itself.
  const bool wasShown = Object().IsActiveSelf();
  Object().SetActive(true);
  if (wasShown) SubscribeToLiveEvents();
  Refresh();
  // The hexes around those finished open, and the map shows them at once.
  viewModel->RefreshAllHexesStates();
  mapVisuals->AnimateSelection();
  FocusMap();
  backManager->AdjustBackgroundToContent(mapVisuals->Object());
}

// Unregisters first, so repeated calls leave one registration and not several. liveArea and
// liveGuildId keep what was registered, since the area shown or the player's guild may be another
// one when it is time to unregister. If the area, campaign, strategy or online player is missing,
// the map stays unsubscribed and liveArea stays null.
void CampaignVisuals::SubscribeToLiveEvents() {
  UnsubscribeFromLiveEvents();
  const Ref<RandomArea> area = viewModel->Area();
  const Ref<Campaign> campaign = viewModel->Campaign();
  const Ref<ICampaignLogicStrategy> strategy = viewModel->CurrentCampaignStrategy();
  const Ref<ArenaPlayer> online = localArenaPlayerProvider->LocalArenaPlayer();
  if (!area || !campaign || !strategy || !online) return;
  liveArea = area;
  liveGuildId = online->GuildId();
  strategy->RegisterToUpdateEvents(*area, *campaign, liveGuildId, *this,
                                   [self = Weak(this)](const CampaignEventDto& event) {
                                     if (self) self->OnCampaignUpdateEvent(event);
                                   });
}

// Asked of the strategy rather than left to a scope that ends: the backend stops listening to the guild's campaign in
// the database only as its last listener unregisters.
void CampaignVisuals::UnsubscribeFromLiveEvents() {
  if (!liveArea) return;
  if (const Ref<ICampaignLogicStrategy> strategy = viewModel->CurrentCampaignStrategy())
    strategy->UnregisterFromUpdateEvents(*liveArea, liveGuildId, *this);
  liveArea = nullptr;
}

void CampaignVisuals::OnCampaignUpdateEvent(const CampaignEventDto& event) {
  const Ref<RandomArea> area = viewModel->Area();
  const Ref<Campaign> campaign = viewModel->Campaign();
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  // An event counts only while the area shown is the one subscribed to. This also drops an event
  // that arrives after unsubscribing: liveArea is null then and differs from the area on show.
  if (!area || !campaign || !player || area != liveArea) return;
  // Only a changed tile alters the map's data; an event of another type still moves the update
  // time and redraws.
  if (event.type == CampaignEventType::TileChanged)
    player->GetRandomAreaManager(area->Id()).UpdateTileDataFromDynamicDto(*campaign, event.data.tile);
  campaign->progress->lastOnlineUpdateTime = event.timestamp;
  Refresh();
}

void CampaignVisuals::FocusMap() {
  const Ref<Campaign> campaign = viewModel->Campaign();
  if (!campaign || !campaign->HexMap()) return;
  const auto& map = *campaign->HexMap();
  // Until a party has stood on this map there is no last location to trust, so the view goes to
  // the start hex.
  mapVisuals->FocusOnLocation(map.didSetLastPartyLocation ? map.lastPartyLocation : map.start);
}

// Answers changes of data, live events and the end of the countdown alike, so it rebuilds the
// whole view from the view model and can be repeated at any time. Without both an area and a
// campaign the view is left as it was.
void CampaignVisuals::Refresh() {
  const Ref<RandomArea> area = viewModel->Area();
  const Ref<Campaign> campaign = viewModel->Campaign();
  if (!area || !campaign) return;
  // A locked campaign keeps its name to itself, and one without data has none to show; both get
  // the general title.
  screenTitle->SetText(campaign->IsLocked() || !campaign->data ? CAMPAIGNS : campaign->data->name);
  mapVisuals->LoadCampaign(campaign, area);
  viewModel->SetCurrentCampaign(area, campaign, nullptr);
  RefreshNextAreaButton();
  campaignStatesView->Init(*area);
  campaignButton->Load(area, campaign);
  campaignButton->Refresh(campaign->MapLevel());
  milestonesSliderView->Init(*campaign);
  const Ref<ICampaignLogicStrategy> strategy = viewModel->CurrentCampaignStrategy();
  const bool showTimer = strategy && strategy->ShouldShowEndTimer(*area);
  endTimer->Object().SetActive(showTimer);
  // A guild's campaign counts down to its end, and the map changes when it comes.
  if (showTimer) {
    // The countdown holds its strategy and area by value, so it goes on measuring the campaign it
    // was set up for even if the view model moves to another. The view is held weakly, as the end
    // may come after it is gone.
    endTimerCountdown->SetRefreshMethod([strategy, area] { return strategy->GetSecondsUntilEnded(*area); }, true,
                                        [self = Weak(this)] {
                                          if (self) self->Refresh();
                                        });
  }
}

// Offered when the area is complete and its reward has not been taken. On the final level there is
// nothing to move on to, so the text speaks of collecting; MoveToNextCampaign makes the same
// distinction.
void CampaignVisuals::RefreshNextAreaButton() {
  const Ref<RandomArea> area = viewModel->Area();
  const Ref<Campaign> campaign = viewModel->Campaign();
  const bool shown = area && campaign && area->IsComplete() && !area->DidCollectLevelReward();
  nextAreaButton->Object().SetActive(shown);
  if (shown) nextAreaButton->SetLeftText(campaign->IsFinalLevel() ? COLLECT : NEXT_LEVEL);
}

// The dialogue is bound as optional, so a scene without it counts as one where it is not shown.
bool CampaignVisuals::IsTileDialogueShown() const {
  return campaignDetailsDialogue && campaignDetailsDialogue->IsActive();
}

void CampaignVisuals::CloseTileDialogue() {
  if (campaignDetailsDialogue) campaignDetailsDialogue->CloseIfShowing();
}

// Handles a tap on a hex in a fixed order: ignore it while something covers the map, explain a hex
// that cannot be chosen, and only then select the tile and act on it.
void CampaignVisuals::CoordPressed(CampaignHexVisuals& hex, bool isAvailable) {
  const auto presentation = victoryAnimationManager->Get();
  // A failed lookup of the animation manager counts as nothing playing, and the tap goes on.
  if (presentation.IsOk() && presentation.Value()->IsPlaying()) return;
  if (alertDialog || IsTileDialogueShown() || (campaignInfoDialogue && campaignInfoDialogue->IsActive())) return;
  const Ref<Campaign> campaign = viewModel->Campaign();
  if (!campaign) return;
  // A hex may be open in itself and still be refused because the campaign allows no selection. It
  // is then shown as blocked, except for one that another party occupies.
  if (!isAvailable || !campaign->AllowSelection()) {
    if (hex.visualState != CampaignHexVisualState::OccupiedByOther) mapVisuals->LoadBlocked(hex.location());
    return;
  }
  // Explore and the dialogue take the tile from the view model, so it must be stored before either
  // of them starts.
  viewModel->SetCurrentCampaign(viewModel->Area(), campaign, hex.baseData());
  const Ref<CampaignMapHexData>& tile = hex.baseData();
  // The player's own stage under way is resumed at once, without the dialogue, since the party has
  // already been committed.
  if (tile->state == CampaignHexState::InProgress && viewModel->IsOwnedByLocalPlayer()) {
    (void)viewModel->Explore();
    return;
  }
  // A new tile opens the dialogue just when no other location is current. For example, with one
  // tile in progress a tap on a second, available one selects it and does nothing more.
  if (tile->state == CampaignHexState::Available && !campaign->CurrentLocation() &&
      campaign->ShouldAllowStartNewLocation() && campaignDetailsDialogue)
    campaignDetailsDialogue->Show();
}

void CampaignVisuals::OnNextAreaButtonClickedHandler() {
  const Ref<Campaign> campaign = viewModel->Campaign();
  if (!campaign) return;
  // The question is asked only when moving on replaces a map that still has rewards on it. With
  // everything collected, or on the final level, which generates no next map, the step is taken
  // directly.
  if (campaign->DidCollectAllRewards() || campaign->IsFinalLevel()) {
    MoveToNextCampaign();
    return;
  }
  alertDialog = alertDialogs->LoadQuestion(IAlertDialogs::ADVISOR, PROCEED, "Yes", "Cancel", [weak = Weak(this)] {
    if (weak) weak->MoveToNextCampaign();
  });
  // The handle must be cleared on dismissal: CoordPressed ignores taps while it is set, and
  // CampaignsManager::BackgroundTapped sends its taps to it.
  if (alertDialog)
    alertDialog->onDismissed.Add(this, [weak = Weak(this)] {
      if (weak) weak->alertDialog.Reset();
    });
}

void CampaignVisuals::MoveToNextCampaign() {
  const Ref<RandomArea> area = viewModel->Area();
  const Ref<Campaign> campaign = viewModel->Campaign();
  if (!area || !campaign) return;
  // Takes no campaign, so it has to run while the view model still holds the finished one, before
  // the next is generated below.
  viewModel->CampaignCompletionReward();
  campaign->progress->didCollectCampaignLevelReward = true;
  viewModel->ReportCampaignMapLevelComplete();
  viewModel->ReportLegacyTutorialCompleteOnce();
  // The local campaign still refers to the finished level after generation, so the area is asked
  // again for its campaign. The final level keeps its map, and the Refresh at the end redraws it
  // with the reward marked as collected.
  if (!campaign->IsFinalLevel()) {
    viewModel->GenerateNextCampaignData(*area);
    LoadCampaign(area, area->GetCampaign());
  }
  Refresh();
}

// ---- CampaignsManager ----

void CampaignsManager::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("campaignPanelPrefab", campaignPanelPrefab);
  b("campaignsList", campaignsList);
  b("campaignsListContent", campaignsListContent);
  b("campaignVisuals", campaignVisuals);
  b("chooseDifficultyPopup", chooseDifficultyPopup);
  b("infoButton", infoButton);
}

bool CampaignsManager::IsMapShown() const { return campaignVisuals && campaignVisuals->IsActive(); }

std::string CampaignsManager::CurrentHealthLabel() const { return viewModel->CampaignsHealthLabel(); }

void CampaignsManager::OnEnabled() {
  ModalPopup::OnEnabled();
  // Its own popup: heard once from its first enabling, also while it is disabled.
  UntilDestroyed().Add(chooseDifficultyPopup->OnDifficultySelected, &CampaignsManager::HandleDifficultySelected);
  // Pushed before the return for a missing player, because OnDisabled pops this context without a
  // condition.
  playerViewingContextManager->PushContext(
      PlayerViewingContext::Create(OverworldLocation::Zero, ContextHealthBehaviour::DontHeal, SagaDifficulty::Normal),
      PlayerViewingContextSource::CampaignsManager);
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (!player) return;
  // The cards are built once and kept; later changes reach them through ReloadScreenData. The flag
  // is set only after a player was found, so an enabling without one leaves the building to the
  // next.
  if (!didBuildPanels) {
    didBuildPanels = true;
    std::vector<Ref<RandomArea>> areas;
    for (const auto& [id, area] : player->RandomAreasManager().Areas()) areas.push_back(area);
    // Areas of equal order keep the sequence in which the manager lists them: orders 2, 1, 2 give
    // the second area, then the first, then the third.
    StableSort(areas, [](const Ref<RandomArea>& a, const Ref<RandomArea>& b) {
      return a->data->sortingOrder < b->data->sortingOrder;
    });
    for (size_t index = 0; index < areas.size(); ++index) {
      const Ref<RandomArea>& area = areas[index];
      const Ref<Campaign>& campaign = area->GetCampaign();
      if (!campaign) continue;
      // A campaign that opens while the list is away is news on the play modes.
      if (unlockManager->UnlockCampaignIfNeeded(*area, *campaign) && index != 0)
        playModesManager->MarkAsVisited(PlayModeType::Campaigns, false);
      // Only offline areas get a card. The unlocking above has by then run for an area of another
      // type too, so leaving it off the list does not keep its campaign locked.
      if (area->data->areaType == AreaType::Offline && unlockManager->ShouldCampaignBeShown(*campaign))
        CreateCampaignSelectionPanel(area);
    }
  }
  const Ref<Campaign> campaign = viewModel->Campaign();
  SetTopPanelCharacterCounter(campaign.Get());
  player->PushAndSetHealthLabelForAllCharacters(CurrentHealthLabel());
  didPushHealthLabel = true;
}

void CampaignsManager::OnDisabled() {
  ModalPopup::OnDisabled();
  // The label is popped only if OnEnabled got as far as pushing it; without a player it returned
  // earlier, and a pop here would take away a label that belongs to someone else.
  if (didPushHealthLabel)
    if (const Ref<Player> player = localPlayerProvider->LocalPlayer()) player->PopAndSetHealthLabelForAllCharacters();
  didPushHealthLabel = false;
  playerViewingContextManager->PopContext(PlayerViewingContextSource::CampaignsManager);
}

void CampaignsManager::OnScreenStop() { SetDefaultState(false); }

void CampaignsManager::CreateCampaignSelectionPanel(const Ref<RandomArea>& area) {
  const auto panel = Instantiate<CampaignAreaPanel>(campaignPanelPrefab, campaignsListContent);
  InitPanel(*panel, area);
  campaignPanels.push_back(panel);
}

// Serves both a new card and the reload of an old one, so the two cannot drift apart in data or
// callback.
void CampaignsManager::InitPanel(CampaignAreaPanel& panel, const Ref<RandomArea>& area) {
  panel.Init(previewManager->CreateCampaignPreviewData(area), [weak = Weak(this)](Ref<RandomArea> selected) {
    if (weak) weak->OnAreaPanelSelected(std::move(selected));
  });
}

// Runs the refresh first and then looks up each card's area by its id, as the card may hold an
// object that the manager has since replaced. A card whose area is no longer found keeps its old
// content; cards are neither added nor removed here.
void CampaignsManager::ReloadScreenData() {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (!player) return;
  player->RandomAreasManager().RefreshRandomMaps();
  for (const auto& panel : campaignPanels) {
    if (!panel) continue;
    if (const Ref<RandomArea> area = player->RandomAreasManager().FindArea(panel->Area()->Id()))
      InitPanel(*panel, area);
  }
}

void CampaignsManager::OnAreaPanelSelected(Ref<RandomArea> area) {
  area->progress->wasVisited = true;
  Load(area->Id());
}

void CampaignsManager::Load(int32_t areaId) {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (!player) return;
  // A guild's campaign is kept apart from the story's, by the player's manager for its map.
  const Ref<RandomArea> area = player->GetRandomAreaManager(areaId).FindArea(areaId);
  if (!area) return;
  Load(area, area->GetCampaign());
}

// Decides between the difficulty popup and the map. Without a chosen difficulty it stops after
// showing the popup, and HandleDifficultySelected calls it again with the choice made. A guild's
// campaign skips both the question and the difficulty data.
void CampaignsManager::Load(Ref<RandomArea> area, Ref<Campaign> campaign) {
  viewModel->SetCurrentCampaign(area, campaign, nullptr);
  if (area->data->areaType != AreaType::Guild) {
    if (!campaign->DidSelectDifficulty()) {
      chooseDifficultyPopup->Show();
      return;
    }
    viewModel->InitCampaignWithDifficultyData(*area);
    // Preparing the difficulty data may leave the area with another campaign object, so the
    // selection is stored a second time from the area; ShowCampaignMap reads it from the view
    // model.
    viewModel->SetCurrentCampaign(area, area->GetCampaign(), nullptr);
  }
  ShowCampaignMap();
}

// Resumes what Load broke off. With three scales the indices 0 to 2 are accepted, while -1 and 3
// return at the check and leave the popup open.
void CampaignsManager::HandleDifficultySelected(int32_t difficulty) {
  const Ref<RandomArea> area = viewModel->Area();
  const Ref<Campaign> campaign = viewModel->Campaign();
  // Start with no difficulty picked, or one past the scales, changes nothing.
  if (!area || !campaign || difficulty < 0 || difficulty >= std::ssize(viewModel->DifficultyScales())) return;
  // The choice is written to the progress before the campaign is generated, so the generation can
  // already see it.
  campaign->progress->selectedDifficulty = difficulty;
  campaign->progress->didSelectDifficulty = true;
  chooseDifficultyPopup->CloseIfShowing();
  viewModel->GenerateNextCampaignData(*area);
  Load(area, area->GetCampaign());
}

void CampaignsManager::ShowCampaignMap() {
  const Ref<RandomArea> area = viewModel->Area();
  const Ref<Campaign> campaign = viewModel->Campaign();
  if (!area || !campaign) return;
  SetupTopPanelEnergy();
  campaignsList->SetActive(false);
  campaignVisuals->LoadCampaign(area, campaign);
  infoButton->SetActive(area->data->areaType == AreaType::Offline);
  // The label is replaced here and not pushed, so the single pop in OnDisabled still matches the
  // single push in OnEnabled.
  if (const Ref<Player> player = localPlayerProvider->LocalPlayer())
    player->SetHealthLabelForAllCharacters(*characterFilteredCounter, CurrentHealthLabel());
  SetTopPanelCharacterCounter(campaign.Get());
}

// Changes the energy shown in the top bar's current state to the kind that this campaign spends.
// It needs the strategy, the screens and the bar; if one is missing, the bar stays as it is.
void CampaignsManager::SetupTopPanelEnergy() {
  const Ref<ICampaignLogicStrategy> strategy = viewModel->CurrentCampaignStrategy();
  const auto screens = MapScreensManager::NullableInstance();
  if (!strategy || !screens) return;
  if (const Weak<TopPanel> bar = screens->TopBar()) bar->ChangeEnergyTypeInCurrentState(strategy->GetEnergyType());
}

void CampaignsManager::SetTopPanelCharacterCounter(const Campaign* campaign) {
  // A campaign that asks for no faction counts every living hero under its own label: a counter left on the last
  // campaign's faction would count the wrong heroes.
  CharacterFilteredCounter::BaseMatchData match{.healthLabel = CurrentHealthLabel(), .forceFaction = false};
  if (campaign && campaign->data) {
    for (const BattleRule& rule : campaign->data->battleRules) {
      // The first faction rule that is a requirement for the party as a whole decides. One tied to
      // positions, or one that is not a requirement, does not narrow the count.
      if (rule.isRequirement && rule.type == BattleRuleType::Faction && !rule.IsPositionBased()) {
        match.forceFaction = true;
        match.characterFaction = rule.faction;
        break;
      }
    }
  }
  characterFilteredCounter->SetMatchData(match);
}

// Takes back one layer with each tap: first the question, then the tile's dialogue, then the map.
// On the list itself the tap goes to the popup's own handling.
void CampaignsManager::BackgroundTapped() {
  if (!IsMapShown()) {
    ModalPopup::BackgroundTapped();
    return;
  }
  if (campaignVisuals->alertDialog) {
    campaignVisuals->alertDialog->BackgroundTapped();
    return;
  }
  if (campaignVisuals->IsTileDialogueShown()) {
    campaignVisuals->CloseTileDialogue();
    return;
  }
  const Ref<RandomArea> area = viewModel->Area();
  // Noted before SetDefaultState, which hides the map and may reload the areas, so the way back
  // depends on what was open at the tap.
  const bool wasGuildCampaign = area && area->data->areaType == AreaType::Guild;
  SetDefaultState(true);
  // A guild's campaign was opened from the guild, which it goes back to.
  if (!wasGuildCampaign) return;
  ModalPopup::BackgroundTapped();
  if (const auto screens = MapScreensManager::Instance()) screens->ShowGuilds();
}

// Returns to the list. Deactivating the map runs its OnDisabled, which also ends the live
// subscription. The reload is left out when the whole screen stops, where the cards are about to
// disappear anyway.
void CampaignsManager::SetDefaultState(bool shouldReload) {
  chooseDifficultyPopup->CloseIfShowing();
  campaignVisuals->Object().SetActive(false);
  campaignsList->SetActive(true);
  infoButton->SetActive(false);
  if (shouldReload) ReloadScreenData();
}

// ---- CampaignsUIController ----

void CampaignsUIController::ShowCampaigns(bool shouldHideLoadingProgress) {
  (void)ShowCampaignsTask(shouldHideLoadingProgress);
}

// The loading overlay is stopped only after Show has finished, so it covers the screen until there
// is something to see.
Task<> CampaignsUIController::ShowCampaignsTask(bool shouldHideLoadingProgress) {
  co_await Show({}, {.loadingScreenMode = LoadingScreenMode::OverlayAutoHide});
  if (shouldHideLoadingProgress && loadingProgressOverlay->IsDisplaying()) loadingProgressOverlay->StopLoading();
}

void CampaignsUIController::ShowAreaCampaigns(int32_t areaId, std::optional<int32_t> /*campaignId*/,
                                              bool shouldHidePopups) {
  (void)ShowAreaCampaignsTask(areaId, shouldHidePopups);
}

Task<> CampaignsUIController::ShowAreaCampaignsTask(int32_t areaId, bool shouldHidePopups) {
  // After a campaign's stage the kingdom waits under its loading screen for the campaign's map, and leaves the popups
  // open: what the stage's end presents (its rewards, or the defeat) comes first, and the map once it is closed.
  if (!shouldHidePopups) {
    if (loadingProgressOverlay->IsDisplaying()) loadingProgressOverlay->StopLoading();
    // An empty stack would end the next wait at once, so a few frames pass first to let the popups
    // of the stage's end get onto it.
    co_await WaitFrames(2);
    co_await WaitUntil([this] { return screensStackManager->IsEmpty(); });
  }
  co_await Show({}, {.loadingScreenMode = LoadingScreenMode::OverlayAutoHide});
  if (view) view->Load(areaId);
}

// Takes the area and campaign themselves, without a lookup by id. The overlay goes last, after
// Load has put up the map or the difficulty popup beneath it.
Task<> CampaignsUIController::ShowCampaignTileMap(Ref<RandomArea> areaToSet, Ref<Campaign> campaignToSet) {
  co_await Show({}, {.loadingScreenMode = LoadingScreenMode::OverlayAutoHide});
  if (view) view->Load(areaToSet, campaignToSet);
  if (loadingProgressOverlay->IsDisplaying()) loadingProgressOverlay->StopLoading();
}

void CampaignsUIController::Hide() {
  if (view) Dismiss();
}

// ---- Installation ----

void CampaignsSceneInstaller::InstallBindings(Container& /*container*/) {}

// The controller is bound under its class and its interface, so code that knows just
// ICampaignsUIController can ask for it as well.
void InstallCampaignScreens(Container& container) {
  container.Bind<CampaignsViewModel>();
  container.Bind<CampaignPreviewManager>();
  container.Bind<CampaignsUIController>().As<CampaignsUIController, ICampaignsUIController>();
}

// The strings are the keys under which the registry knows the types, so they have to match the
// names that the templates use, even if a class is renamed. A new component of these screens needs
// an entry here, including one declared in another header.
void RegisterCampaignViews(engine::ComponentRegistry& views) {
  views.Add<CampaignsSceneInstaller>("CampaignsSceneInstaller");
  views.Add<CampaignsManager>("CampaignsManager");
  views.Add<CampaignVisuals>("CampaignVisuals");
  views.Add<CampaignMapVisuals>("CampaignMapVisuals");
  views.Add<CampaignMapBackgroundManager>("CampaignMapBackgroundManager");
  views.Add<CampaignExtras>("CampaignExtras");
  views.Add<CampaignExtraRewardLoader>("CampaignExtraRewardLoader");
  views.Add<CampaignExtraCharLoader>("CampaignExtraCharLoader");
  views.Add<CampaignButton>("CampaignButton");
  views.Add<CampaignCell>("CampaignCell");
  views.Add<CampaignActiveQuestArrow>("CampaignActiveQuestArrow");
  views.Add<CampaignDetailsDialogue>("CampaignDetailsDialogue");
  views.Add<CampaignStatesView>("CampaignStatesView");
  views.Add<StagePartyContainerView>("StagePartyContainerView");
  views.Add<CampaignDifficultyButton>("CampaignDifficultyButton");
  views.Add<CampaignChooseDifficultyPopup>("CampaignChooseDifficultyPopup");
  views.Add<CampaignInfoPopupView>("CampaignInfoPopupView");
  views.Add<CampaignAreaPanel>("CampaignAreaPanel");
  views.Add<MilestoneStep>("MilestoneStep");
  views.Add<MilestonesSliderView>("MilestonesSliderView");
}

}  // namespace velmora
