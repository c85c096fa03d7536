/*
 * Shows the stage held in the view model's configuration and turns taps into calls on that model,
 * whose results come back as a status to explain or a screen to open. ShowDialog stores the
 * configuration before anything else, as filling the popup, pushing the heroes' viewing context
 * and starting the stage all read it. An explore runs from the button to the model and, for a
 * large roster, through the army screen and back to OnPartySelectionConfirmed. A quick completion
 * is finished inside the model, and the popup then closes and presents its rewards.
 */
#include "screens/maps_view/episode/stage_info/stage_info_popup_view.h"
#include "screens/ui/tables/prefabe_store_manager.h"

#include <algorithm>
#include <utility>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "engine/engine.h"
#include "engine/render/foresight.h"
#include "game/battle/effects/battle_rules_system.h"
#include "game/data/consts/chest_consts.h"
#include "game/data/consts/stage_consts.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/stages/saga_difficulties_config_object.h"
#include "game/data/stages/stage_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/party/party_query.h"
#include "game/player/economy/gold_system.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/i_stage_data_mutator.h"
#include "game/progress/saga/player_party_key_provider.h"
#include "game/progress/story/stage_progress.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/rewards/tables/i_reward_data_container.h"
#include "screens/maps_view/encounters/get_more_energy_popup.h"
#include "screens/maps_view/episode/stage_info/quest_additional_info.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/dialogs/treasury_full_view_model.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/rewards/stage_preview_widgets.h"
#include "screens/ui/theme/star_rating.h"

namespace velmora {

namespace {

// The promise that no energy was spent holds because the view model tests the map before it spends
// anything.
constexpr char UNREADABLE_MAP[] =
    "My lord, the map of this stage is damaged and cannot be read, so we cannot set out. No energy was spent.";

}  // namespace

void StageInfoPopupView::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("stageNumberingTitle", stageNumberingTitle);
  b("stageTitle", stageTitle);
  b("stageDescription", stageDescription);
  b("ribbon", ribbon);
  b("ribbonText", ribbonText);
  b("starsController", starsController);
  b("dailyCompletionsTitle", dailyCompletionsTitle);
  b("resetDailyCompletionsButton", resetDailyCompletionsButton);
  b("OnClickResetDailyCompletionsButton", &StageInfoPopupView::OnClickResetDailyCompletionsButton);
  b("autoExploreText", autoExploreText);
  b("autoExploreLockedContainer", autoExploreLockedContainer);
  b("autoExploreUnlockedContainer", autoExploreUnlockedContainer);
  b("exploreEnergyAmount", exploreEnergyAmount);
  b("quickEnergyAmount", quickEnergyAmount);
  b("exploreButton", exploreButton);
  b("quickButton", quickButton);
  b("quickCompletionUnlockText", quickCompletionUnlockText);
  b("enemiesContainerView", enemiesContainerView);
  // This and starsInfoPopupView may be absent from a layout, so each use of them tests for null
  // first.
  b.Optional("questInfo", questInfo);
  b("rewardPreviewListContent", rewardPreviewListContent);
  b.Optional("starsInfoPopupView", starsInfoPopupView);
  b("OnClickInfoButton", &StageInfoPopupView::OnClickInfoButton);
  b("OnClickExploreButton", &StageInfoPopupView::OnClickExploreButton);
  b("OnClickQuickButton", &StageInfoPopupView::OnClickQuickButton);
  b("treasuryFullButton", treasuryFullButton);
  b("energyCostIcons", energyCostIcons);
  b("OnClickTreasuryFullButton", &StageInfoPopupView::OnClickTreasuryFullButton);
}

void StageInfoPopupView::OnEnabled() {
  // While shown, the heroes are seen as on the stage's map at the difficulty on show.
  if (viewModel->currentConfiguration && !isViewingContextPushed) {
    const StageInfoViewModel::Configuration& config = *viewModel->currentConfiguration;
    // The result of the push is kept so that OnDisabled pops only what was really pushed here, and
    // a second enabling does not push twice.
    isViewingContextPushed = playerViewingContextManager->PushContext(
        PlayerViewingContext::Create(OverworldLocation(0, 0, config.stageData->mapId),
                                     ContextHealthBehaviour::InheritParentContext, config.difficulty),
        PlayerViewingContextSource::StageInfoPopupView);
  }
  // Called after the push, so whatever the base class does on enabling already runs under the
  // stage's viewing context. OnDisabled undoes the two in the opposite order.
  ModalPopup::OnEnabled();
}

void StageInfoPopupView::OnDisabled() {
  ModalPopup::OnDisabled();
  // The flag is read and cleared in one step, so being disabled twice in a row pops the context
  // once.
  if (std::exchange(isViewingContextPushed, false)) {
    playerViewingContextManager->PopContext(PlayerViewingContextSource::StageInfoPopupView);
  }
}

// isSetAhead is true only while Show runs, and only if the contents were already set by
// ForeseeOpening; a ReloadScreenData inside Show then returns at once. It is cleared straight
// after, or later reloads would leave the popup with old contents.
void StageInfoPopupView::ShowDialog(StageInfoViewModel::Configuration configuration) {
  viewModel->currentConfiguration = std::move(configuration);
  isSetAhead = ForeseeOpening();
  Show();
  isSetAhead = false;
}

// As it opens it shows its stage: the name, the story, the enemies, the rewards and the prices, some thirty pictures
// and words that the stack's foresight of it at rest cannot know, as they are set as it is enabled. Where the frames
// are drawn, they are set on it here while it is still hidden, under the heroes' view that it shows them in, and not
// again as it is enabled (its enemies' figures would be made anew), and made before the frame that first shows it,
// its words on the game's core and its pictures on others, so that no frame of its opening is held for them.
bool StageInfoPopupView::ForeseeOpening() {
  engine::Foresight& foresight = GetEngine().GetForesight();
  // With no frames drawn, the popup already active or no stage to show, nothing is prepared, and
  // the popup is filled in the usual way.
  if (!foresight.IsDrawn() || Object().IsActive() || !viewModel->currentConfiguration) return false;
  const StageInfoViewModel::Configuration& config = *viewModel->currentConfiguration;
  // This push is separate from the one in OnEnabled: it lasts only for the preparation and is
  // popped below, so isViewingContextPushed is left alone.
  const bool pushed = playerViewingContextManager->PushContext(
      PlayerViewingContext::Create(OverworldLocation(0, 0, config.stageData->mapId),
                                   ContextHealthBehaviour::InheritParentContext, config.difficulty),
      PlayerViewingContextSource::StageInfoPopupView);
  // isSetAhead is still false here, since ShowDialog sets it from this method's result. Setting it
  // any earlier would make this call return without filling anything.
  ReloadScreenData();
  foresight.Foresee(Object(), engine::Foresight::Detail::Everything);
  if (pushed) playerViewingContextManager->PopContext(PlayerViewingContextSource::StageInfoPopupView);
  return true;
}

// Fills every part of the popup from the configuration. It does nothing without a configuration,
// or when ForeseeOpening has just done the same work.
void StageInfoPopupView::ReloadScreenData() {
  if (isSetAhead || !viewModel->currentConfiguration) return;
  const StageInfoViewModel::Configuration& config = *viewModel->currentConfiguration;
  stageNumberingTitle->SetText(config.StageShortDisplayName());
  stageTitle->SetText(ToUpper(config.stageData->Title()));
  stageDescription->SetText(config.stageData->Description());
  // When there are no sprites for this energy type, the icons keep the picture they have.
  const ConsumableInventorySprites::EnergySprites* energy =
      PrefabeStoreManager::Instance().inventorySprites.GetEnergySprites(viewModel->EnergyTypeForEpisodeType());
  for (const Weak<Image>& icon : energyCostIcons) {
    if (icon && energy) icon->SetSprite(energy->energy);
  }
  // The explore price depends on the stage, episode and difficulty, while the quick price is one
  // figure for all stages.
  exploreEnergyAmount->SetText(Format("{0}", viewModel->GetAttemptEnergyCost()));
  quickEnergyAmount->SetText(Format("{0}", StageInfoViewModel::GetEnergyCostForQuickCompletion()));
  // Loaded before questInfo, whose army strength is worked out from the strongest enemies this
  // same view gives.
  enemiesContainerView->LoadEnemyPreviews(*config.stageData, config.difficulty);
  if (questInfo) {
    questInfo->LoadAdditionalInfo(config.stageData->GetStrongestEnemyPartyPower(
                                      enemiesContainerView->StrongestEnemies(), config.difficulty, *stageDataMutator),
                                  config.stageData->GetStageFixedRewardsList());
  }
  // Progress is asked for at the configuration's difficulty, the same one the possible rewards are
  // worked out for just below.
  const Ref<const StageProgress> progress =
      gameProgressManager->GetOrCreateStageProgress(config.stageData->stageID, config.difficulty);
  const StageData::RewardsByType rewards = config.stageData->GetRewardPossibilities(
      *rewardDataContainer, progress.Get(), config.difficulty, &stageDataMutator.Get());
  const auto guaranteed = rewards.find(StageRewardType::Guaranteed);
  // A sure chest comes in two forms, as a chest reward or as an item of the chest type, and either
  // one counts. Without a Guaranteed entry the flag is false. It has to be set before
  // SetupTreasuryFull runs, which reads it, and OnClickExploreButton reads it later.
  guaranteesChest =
      guaranteed != rewards.end() && std::ranges::any_of(guaranteed->second, [](const Ref<PlayerReward>& reward) {
        return reward &&
               (reward->rewardType == RewardType::chest ||
                (reward->rewardType == RewardType::item && reward->ItemType() == PurchaseableItemTypes::Chest));
      });
  UntilDestroyed().Add(treasuryFull->OnDataChanged, &StageInfoPopupView::SetupTreasuryFull);
  SetupTreasuryFull();
  rewardPreviewListContent->SetRewards(rewards, rewardTypesWithBadge);
  ribbon->SetActive(!config.ribbonText.empty());
  ribbonText->SetText(config.ribbonText);
  // Quick completion needs every star: with one missing, the button is off and the text that tells
  // how to unlock it is shown in its place.
  const bool allStars = config.starsFlags == ALL_STARS_FLAGS;
  quickButton->SetInteractable(allStars);
  quickCompletionUnlockText->SetActive(!allStars);
  RefreshDailyCompletions();
  const SagaDifficultyUIConfig& look = sagaDifficultiesConfigObject->ui.GetData(config.difficulty);
  starsController->SetCount(ToStarCount(config.starsFlags), 3);
  starsController->SetSprites(look.starSpriteFull, look.starSpriteEmpty);
  SetupAutoExploreInfo();
  // AttemptExplore switches this button off when it sends the player to the army screen, so a
  // fresh fill switches it on again.
  exploreButton->SetInteractable(true);
}

// Goes straight on when no chest is sure. Otherwise the treasury model decides whether to warn
// first, and the explore is handed to it as the action to carry out.
void StageInfoPopupView::OnClickExploreButton() {
  if (!guaranteesChest) return AttemptExplore();
  // The action may run after the player has answered an alert, when this popup may be gone, so it
  // holds a weak reference and does nothing if that is empty.
  const Weak<StageInfoPopupView> self(this);
  treasuryFull->ShowTreasuryFullAlertOnlyFirstTimeAndDo(
      [self] {
        if (self) self->AttemptExplore();
      },
      GameConsts::Treasury::Analytics::GAME_SOURCE_STORY);
}

void StageInfoPopupView::SetupAutoExploreInfo() {
  // When auto explore is open to all there is nothing to tell, so the text and both containers are
  // hidden. Otherwise exactly one container shows: the unlocked one for a stage with stars or a
  // difficulty other than Normal, the locked one for the rest.
  const bool told = !viewModel->IsAutoExploreOpenToAll();
  autoExploreText->Object().SetActive(told);
  autoExploreText->SetText(viewModel->AutoExploreInfoText());
  const bool unlocked = viewModel->IsAutoExploreUnlocked();
  autoExploreUnlockedContainer->SetActive(told && unlocked);
  autoExploreLockedContainer->SetActive(told && !unlocked);
}

void StageInfoPopupView::SetupTreasuryFull() {
  // Both conditions are needed: a full treasury does not matter to a stage with no sure chest.
  // This also runs when the treasury's data changes, so the warning follows it while the popup is
  // open.
  treasuryFullButton->SetActive(guaranteesChest && treasuryFull->ShouldShowTreasuryFull());
}

void StageInfoPopupView::OnClickTreasuryFullButton() {
  treasuryFull->ShowTreasuryFullAlertDialog(GameConsts::Treasury::Analytics::GAME_SOURCE_STORY, "Tap Warning");
}

// Explains whatever kept the stage from starting. Valid together with NoAction means the model has
// already started it, so that case needs no branch here.
void StageInfoPopupView::AttemptExplore() {
  const StageInfoViewModel::ExploreResult result = viewModel->Explore();
  if (result.attemptsAndEnergyStatus != AttemptsAndEnergyStatus::Valid) {
    ShowStatus(result.attemptsAndEnergyStatus);
  } else if (result.partyActionStatus == PartyActionStatus::InvalidParty) {
    // The whole roster went, and the stage's rules turned it away; nothing was spent.
    const Ref<Player> player = viewModel->LocalPlayer();
    DefaultCharacterAlertDialog(BattleRulesSystem::ValidatePartyDisplayText(
        viewModel->currentConfiguration->stageData->startRules, player->AllCharacters(), PlayerOptions::Attacker));
  } else if (result.partyActionStatus == PartyActionStatus::RequestAssignment) {
    // Switched off while the army screen loads, so that a second tap does not ask for it again.
    exploreButton->SetInteractable(false);
    ShowAssignmentScreen();
  }
}

// Runs across waits, so what held before the load may not hold after it: the chooser and the
// configuration are both tested again before use.
Task<> StageInfoPopupView::ShowAssignmentScreen() {
  const Weak<IPartyChooser> manager = co_await partyMgmtUIController->Load(LoadingScreenMode::OverlayAutoHide);
  if (!manager || !viewModel->currentConfiguration) co_return;
  // Listeners from an earlier opening are dropped first; otherwise one confirmed party would be
  // handled twice and could start the stage twice.
  heardOfPartyChooser.End();
  heardOfPartyChooser.Add(manager->OnPartyConfirmed(), &StageInfoPopupView::OnPartySelectionConfirmed);
  heardOfPartyChooser.Add(manager->OnClosed(), &StageInfoPopupView::OnPartySelectionDismissed);
  // The party that last went into this episode, or else the party that stands.
  const EpisodeType type = viewModel->SceneEpisodeType();
  std::vector<Ref<Character>> preferred = gameProgressManager->GetParty(
      PlayerPartyKeyProvider::GetStoryKey(type, gameProgressManager->GetActiveEpisodeIndex(type)), false);
  // Without a remembered party for this episode, the heroes whose status is Party are offered as
  // the first choice. The list may still be empty after this.
  if (preferred.empty()) {
    for (const Ref<Character>& hero : viewModel->LocalPlayer()->AllCharacters()) {
      if (hero->Status() == CharacterWorldStatus::Party) preferred.push_back(hero);
    }
  }
  manager->LoadWithStage(*viewModel->currentConfiguration->stageData, std::move(preferred));
  // The listeners outlive the closing of this popup below. They end when a party is accepted or
  // the chooser closes, so a confirmation still arrives here while the popup is hidden.
  co_await partyMgmtUIController->ShowFormation(false);
  // The army screen now stands for the stage; leaving it goes back to the map.
  CloseIfShowing();
}

void StageInfoPopupView::UnregisterFromPartySelectionEvents() { heardOfPartyChooser.End(); }

// Whoever opens the army screen later for a battle or a challenge of its own does not start this stage.
void StageInfoPopupView::OnPartySelectionDismissed() { UnregisterFromPartySelectionEvents(); }

// Handles a party sent from the army screen. When the stage cannot start, for want of energy or
// attempts or because the party breaks a rule, the listeners are kept, so the player can change
// something and confirm again. They end once the stage has started or if there is no configuration
// left.
void StageInfoPopupView::OnPartySelectionConfirmed(std::vector<CharacterAssignment> assignments) {
  if (!viewModel->currentConfiguration) return UnregisterFromPartySelectionEvents();
  // The army screen checks the rules before it lets a party go; the energy and attempts may have changed meanwhile.
  const AttemptsAndEnergyStatus status = viewModel->VerifyCanStartStage(false);
  if (status != AttemptsAndEnergyStatus::Valid) {
    ShowStatus(status);
    return;
  }
  // The model checks the party before it spends anything, so a false result has cost nothing and
  // only needs explaining.
  if (viewModel->OnPartySelectionConfirmed(assignments)) {
    UnregisterFromPartySelectionEvents();
  } else {
    const Ref<Player> player = viewModel->LocalPlayer();
    // The same assignments are resolved again to the heroes chosen, so that the text speaks of
    // this party and not of the whole roster, as it does in AttemptExplore.
    const std::vector<Ref<Character>> party =
        PartyQuery::SelectPartyByAssignments(player->AllCharacters(), assignments);
    DefaultCharacterAlertDialog(BattleRulesSystem::ValidatePartyDisplayText(
        viewModel->currentConfiguration->stageData->startRules, party, PlayerOptions::Attacker));
  }
}

// By the time Quick returns Valid, the stage is completed and its energy spent; what follows only
// closes the popup and presents the result. Any other status leaves the popup open under its
// explanation.
void StageInfoPopupView::OnClickQuickButton() {
  const StageInfoViewModel::QuickResult result = viewModel->Quick();
  if (result.attemptsAndEnergyStatus != AttemptsAndEnergyStatus::Valid) {
    ShowStatus(result.attemptsAndEnergyStatus);
    return;
  }
  Close();
  // The presentation grants the rewards when the player accepts them.
  const auto presentation = victoryAnimationManagerProvider->Get();
  if (!presentation.IsOk()) return;
  presentation.Value()->PresentStageCompletedRewards(
      {.stageData = result.preparedStageData,
       .stageDisplayName = viewModel->currentConfiguration->StageShortDisplayName(),
       .starsFlags = ALL_STARS_FLAGS,
       .allRewards = result.rewards,
       .stageCompletionType = VictoryAnimationStageCompletionType::QuickStageCompletion,
       .difficulty = viewModel->Difficulty()});
}

void StageInfoPopupView::OnClickInfoButton() {
  if (!starsInfoPopupView) {
    VortisanLogger::LogError("starsInfoPopupView is null");
    return;
  }
  if (viewModel->currentConfiguration) starsInfoPopupView->ShowDialog(viewModel->currentConfiguration->starsFlags);
}

// Reads the configuration without a test, so callers must know there is one. The whole parent of
// the reset button is shown, and only when the day's completions are used up.
void StageInfoPopupView::RefreshDailyCompletions() {
  const StageInfoViewModel::Configuration& config = *viewModel->currentConfiguration;
  dailyCompletionsTitle->SetText(GameConsts::StageString::QuickCompletionsTitle(config.completionsToday));
  resetDailyCompletionsButton->Parent()->SetActive(config.completionsToday == StageInfoViewModel::DAILY_COMPLETIONS);
}

void StageInfoPopupView::PresentMissingQuickSkipsAlert() {
  if (!viewModel->currentConfiguration) return;
  const std::string stageId = viewModel->currentConfiguration->stageData->StageID();
  // The count of resets decides both whether more can be bought and at what price. At 0, 1 or 2 a
  // purchase is offered, so three can be made; at 3 the limit is told instead.
  const int32_t resets =
      gameProgressManager->GetOrCreateStageProgress(stageId, viewModel->Difficulty())->completionsResetCount;
  // The merchant who sells the attempts also says when none are left to sell.
  if (resets > 2) {
    SetAlertDialog(CharacterAlertDialog::LoadDefaultDialog(CharacterAlertDialog::MERCHANT_ID,
                                                           GameConsts::StageString::COMPLETIONS_DAILY_LIMIT_REACHED));
    return;
  }
  const Weak<CharacterAlertDialog> dialog = CharacterAlertDialog::LoadStageQuickCompletionsPurchaseDialog(
      GoldSystem::StageQuickCompletionResetPriceInDiamonds(resets));
  SetAlertDialog(dialog);
  // With no dialog there is nothing to accept, so no reset can follow.
  if (!dialog) return;
  // The dialog has taken the diamonds by the time it accepts.
  dialog->onAccept.Add(this, [this, stageId] {
    // The stage's id was copied when the dialog opened, so the reset goes to the stage that was
    // paid for even if the popup has since moved to another.
    gameProgressManager->ResetStageCompletions(stageId);
    if (!viewModel->currentConfiguration || viewModel->currentConfiguration->stageData->StageID() != stageId) return;
    // The configuration carries its own count of the day's completions, and the model's attempt
    // check reads that one. Without this the next start would still be refused after the purchase.
    viewModel->currentConfiguration->UpdateCompletionsTodayCount(0);
    RefreshDailyCompletions();
  });
}

// Turns a refusal into what the player sees; Valid shows nothing, so callers may pass any status
// they were given.
void StageInfoPopupView::ShowStatus(AttemptsAndEnergyStatus status) {
  switch (status) {
    case AttemptsAndEnergyStatus::NoEnergy:
      if (const auto screens = MapScreensManager::NullableInstance()) {
        screens->ShowEnergyPopup(viewModel->EnergyTypeForEpisodeType(), GetMoreEnergyPopupState::OutOfEnergy);
      } else {
        // Without a map screens manager there is no energy popup to open, so a plain dialog tells
        // the reason.
        DefaultCharacterAlertDialog("My lord, we need more energy for this stage.");
      }
      return;
    case AttemptsAndEnergyStatus::NoAttempts:
      PresentMissingQuickSkipsAlert();
      return;
    case AttemptsAndEnergyStatus::UnreadableMap:
      DefaultCharacterAlertDialog(UNREADABLE_MAP);
      return;
    case AttemptsAndEnergyStatus::Valid:
      return;
  }
  // Every known status returns from the switch, so only a value outside the four gets here. A
  // status added later needs a case of its own above.
  throw std::out_of_range(Format("Unhandled result type: {0}", static_cast<int32_t>(status)));
}

}  // namespace velmora
