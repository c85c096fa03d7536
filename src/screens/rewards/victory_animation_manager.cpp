/*
 * Puts on screen what the VictoryPresentation rules decide. The rules raise events: a new
 * presentation goes to Layout, which dresses the overlay for its reason and starts the timed
 * sequence, while small rewards fly over the quick canvas without a layout. Each tap goes through
 * PlayerAccepted, which asks the rules for the next step and shows a page, previews a chest or
 * ends. Most of the routines started here pass through SafeStartCoroutine, whose count lets an
 * overlay that was opened only for them close itself after the last one.
 */
#include "screens/rewards/victory_animation_manager.h"

#include "core/collections/list_functions.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/ownership/scope_guard.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "engine/engine.h"
#include "engine/render/foresight.h"
#include "engine/scene/frame_budget.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/stages/saga_difficulties_config_object.h"
#include "game/player/chests/player_chest_levels_manager.h"
#include "game/player/chests/player_chest_provider.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_utils.h"
#include "game/services/audio/i_audio_manager.h"
#include "game/session/home_signals.h"
#include "screens/rewards/resource_cap_bonus.h"
#include "screens/rewards/reward_reasons.h"
#include "screens/rewards/timed_ad_panel.h"
#include "screens/ui/artifacts/upgrade_artifact_popup.h"
#include "screens/ui/dialogs/chest_open_preview_dialog.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/rewards/chest_level_view.h"
#include "screens/ui/rewards/reward_cell.h"
#include "screens/ui/rewards/stage_preview_widgets.h"
#include "screens/ui/top_bar/top_panel.h"

namespace velmora {

namespace {
// Used twice in FlyIn: as the delay handed to the cells' loader, and taken off the wait that
// follows it, so a change here moves both.
constexpr float FLY_IN_DELAY = 0.3f;
constexpr char CHEST_ORIGIN[] = "Victory";
}  // namespace

void VictoryAnimationManager::Bind(Binder& b) {
  PresentableScreen::Bind(b);
  b("contentCanvas", contentCanvas);
  b.Optional("contentAnimator", contentAnimator);
  b("blockingCanvas", blockingCanvas);
  b("quickCanvas", quickCanvas);
  b("fireworksContainer", fireworksContainer);
  b("banner", banner);
  b("title", title);
  b("subtitle", subtitle);
  b("completedStageTitle", completedStageTitle);
  b("timedAd", timedAd);
  b("rewardsPanel", rewardsPanel);
  b("tapToSkip", tapToSkip);
  b("tapToSkipImage", tapToSkipImage);
  b("skipText", skipText);
  b("QuestCompleteObject", QuestCompleteObject);
  b("VictoryObject", VictoryObject);
  b("StageVictoryObject", StageVictoryObject);
  b("ChestObject", ChestObject);
  b("ChanceRewardObject", ChanceRewardObject);
  b("OrbSackObject", OrbSackObject);
  b("ForgeObject", ForgeObject);
  b("LeagueRankingObject", LeagueRankingObject);
  b("UncollectedObject", UncollectedObject);
  b("DedOvoObject", DedOvoObject);
  b("RavezezoObject", RavezezoObject);
  b("structureFoundObject", structureFoundObject);
  b("chestLevelTitleContainer", chestLevelTitleContainer);
  b("chestLevelTitle", chestLevelTitle);
  b("chestDescriptionTitle", chestDescriptionTitle);
  b("chestLevelView", chestLevelView);
  b("structureNameText", structureNameText);
  b("starsRow", starsRow);
  b("starsInfoButton", starsInfoButton);
  b("starsInfoPopupView", starsInfoPopupView);
  b("energyCapSection", energyCapSection);
  b("resourceCapBonus", resourceCapBonus);
  b("dismissButton", dismissButton);
  b.Optional("chestOpenPreviewDialog", chestOpenPreviewDialog);
  b.Optional("artifactPopupTemplate", artifactPopupTemplate);
  b("quickRewardPrefab", quickRewardPrefab);
  b("backgroundColors", backgroundColors);
  b("bannerSprites", bannerSprites);
  b("shouldOfferAd", shouldOfferAd);
  b("presentsUncollectedOnStart", presentsUncollectedOnStart);
  b("PlayerAccepted", &VictoryAnimationManager::PlayerAccepted);
  b("StarsInfoClicked", &VictoryAnimationManager::StarsInfoClicked);
}

void VictoryAnimationManager::OnCreated() {
  PresentableScreen::OnCreated();
  rules = MakeRef<VictoryPresentation>();
  rules->onPresented.Add(this, &VictoryAnimationManager::Layout);
  // A completion without a layout still needs a running overlay to fire its signal from, so it
  // goes through SafeStartCoroutine, which presents a hidden overlay and lets it close again
  // afterwards.
  rules->onCompletionOnly.Add(this, [this] { StartRoutine(SafeStartCoroutine(FireCompletionSignal())); });
  rules->onRewardsChanged.Add(this, [this] { rewardsPanel->RefreshRewards(true); });
  rules->onFlyIn.Add(this, &VictoryAnimationManager::OnFlyIn);
  rules->onQuickReward.Add(this, &VictoryAnimationManager::OnQuickReward);
  rules->onQuickAnimation.Add(this, &VictoryAnimationManager::OnQuickAnimation);
  rewardsPanel->onRewardPressed.Add(this, &VictoryAnimationManager::RewardPressed);
  timedAd->onStartedAd.Add(this, &VictoryAnimationManager::AdStarted);
  timedAd->playerEarnedReward.Add(this, &VictoryAnimationManager::AdPaidOut);
  timedAd->onAdFinishedPlaying.Add(this, &VictoryAnimationManager::AdFinished);
  // The registry is given a bare pointer, which OnDestroyed has to take back with Clear before the
  // rules go.
  if (IMutableVictoryAnimationManagerProvider* registry = provider.TryGet()) registry->Set(rules.Get());
  // The overlay hides itself until it is presented, so the scene's start is awaited off its own routines.
  if (presentsUncollectedOnStart) CallAfter(*this, 0.3, [this] { PresentUncollectedOnStart(); });
}

// Answers only to artifacts. The popup is made from its template at the first press, as a child of
// the overlay, and used again for later presses.
void VictoryAnimationManager::RewardPressed(const Ref<PlayerReward>& reward) {
  if (!reward || !reward->IsArtifact() || artifactPopupTemplate.empty()) return;
  const Ref<ArtifactData> artifact = reward->GetArtifactData();
  if (!artifact) return;
  if (!artifactPopup) {
    if (const Weak<SceneObject> made = GetScene().Instantiate(artifactPopupTemplate, &Object()))
      artifactPopup = made->GetInChildren<UpgradeArtifactPopup>();
  }
  if (artifactPopup) artifactPopup->LoadWithArtifact(LocalPlayer(), artifact, {}, ArtifactPositions::Head, true);
}

void VictoryAnimationManager::OnEnabled() {
  PresentableScreen::OnEnabled();
  // An overlay that was switched off during an advert would come back with its tap area still
  // disabled, so enabling it ends the advert's state as well.
  AdFinished();
}

void VictoryAnimationManager::PresentUncollectedOnStart() {
  // Once per run of the game: the rewards that the last run won and never accepted.
  IMutableVictoryAnimationManagerProvider* registry = provider.TryGet();
  // The claim stands last in the condition, so a scene that finds nothing saved does not use it
  // up.
  if (registry && rules->HasSavedUncollectedRewards() && registry->ClaimUncollectedPresentation()) {
    rules->PresentSavedUncollectedRewards();
  }
}

void VictoryAnimationManager::OnDestroyed() {
  // A scene that ends under an open presentation still grants what it showed.
  rules->CollectUnaccepted();
  rules->MarkDestroyed();
  if (IMutableVictoryAnimationManagerProvider* registry = provider.TryGet()) registry->Clear(rules.Get());
  PresentableScreen::OnDestroyed();
}

// Back counts as a tap: it closes the stars' popup or moves the presentation one step on. The
// answer is always false, as the overlay is closed by its own routines once the rules have come to
// an end.
bool VictoryAnimationManager::OnBackCloseAttempt() {
  HandleBackPressed();
  return false;
}

void VictoryAnimationManager::HandleBackPressed() {
  // The stars' explanation goes first.
  if (starsInfoPopupView->Object().IsActive()) {
    starsInfoPopupView->Hide();
    return;
  }
  PlayerAccepted();
}

// The uncollected picture is also the fallback, so a kind that has no case of its own still gets a
// picture.
ReasonBase* VictoryAnimationManager::ReasonFor(VictoryReasonKind kind) const {
  switch (kind) {
    case VictoryReasonKind::Victory:
      return VictoryObject.Get();
    case VictoryReasonKind::StageVictory:
      return StageVictoryObject.Get();
    case VictoryReasonKind::Chest:
      return ChestObject.Get();
    case VictoryReasonKind::ChanceReward:
      return ChanceRewardObject.Get();
    case VictoryReasonKind::OrbSack:
      return OrbSackObject.Get();
    case VictoryReasonKind::Forge:
      return ForgeObject.Get();
    case VictoryReasonKind::Quest:
      return QuestCompleteObject.Get();
    case VictoryReasonKind::LeagueRanking:
      return LeagueRankingObject.Get();
    case VictoryReasonKind::StructureFound:
      return structureFoundObject.Get();
    case VictoryReasonKind::DedOvo:
      return DedOvoObject.Get();
    case VictoryReasonKind::Ravezezo:
      return RavezezoObject.Get();
    case VictoryReasonKind::Uncollected:
      break;
  }
  return UncollectedObject.Get();
}

void VictoryAnimationManager::ToggleContentCanvas(bool shouldShow) { contentCanvas->SetActive(shouldShow); }

// Layout calls it with false and ShowRewards with true, so a structure's name and its energy cap
// appear together with the rewards and not before. The layout must be in the rules by then, since
// the texts are read from it.
void VictoryAnimationManager::ShowRewardPanel(bool shown) {
  rewardsPanel->Object().SetActive(shown);
  const auto& look = rules->GetLayout().look;
  structureNameText->Object().SetActive(shown && look.isStructureReason);
  structureNameText->SetText(look.isStructureReason ? rules->GetLayout().structureName : std::string());
  const auto& cap = rules->GetLayout().energyCap;
  energyCapSection->SetActive(shown && look.isEnergyStructureReason && cap);
  if (shown && look.isEnergyStructureReason && cap) {
    // The reward of amount 0 is never granted; it is built only to look up the energy item's
    // sprite.
    resourceCapBonus->Show(cap->title,
                           RewardUtils::RewardToSprite(PlayerReward(RewardType::energy, 0, cap->energyItemId)),
                           cap->before, cap->after);
  }
}

void VictoryAnimationManager::Layout() {
  // Cleared before StopAllRoutines: stopping a guarded routine runs its scope guard. With one
  // quick reward still flying on an overlay opened for it, the count would drop from 1 to 0 with
  // the flag set, and the guard would close the overlay that is being laid out.
  shouldCloseWhenRoutinesFinish = false;
  if (!IsDisplayedInStack()) stackManager->PresentScreen(*this);
  StopAllRoutines();
  const auto& layout = rules->GetLayout();
  const auto& look = layout.look;
  const auto& reason = rules->GetReason();

  banner->SetActive(!look.hideBanner);
  if (!look.isStructureReason) title->SetText(look.title);
  const auto type = static_cast<size_t>(layout.type);
  // The presentation's type is an index into both lists. One past the end of a list is skipped,
  // and the colour or sprite of the presentation before stays.
  if (type < backgroundColors.size()) tapToSkipImage->SetColor(backgroundColors[type]);
  if (const auto picture = banner->Get<Image>(); picture && type < bannerSprites.size())
    picture->SetSprite(bannerSprites[type]);
  subtitle->SetText(layout.subtitle);
  skipText->SetText(rules->AcceptHint());
  skipText->Object().SetActive(look.showsHint);
  chestLevelTitleContainer->SetActive(look.hideBanner);
  dismissButton->SetActive(layout.showDismissButton);
  fireworksContainer->SetActive(false);
  ShowRewardPanel(false);
  rewardsPanel->RemoveRewards();
  timedAd->Object().SetActive(false);
  // While this canvas is active PlayerAccepted ignores taps; PerformVictorySequence switches it
  // off after the delay. With a delay of 0 it is never raised.
  blockingCanvas->SetActive(layout.delay > 0);
  ToggleContentCanvas(false);

  const bool isChest = reason.kind == VictoryReasonKind::Chest;
  // Levels are shown per faction, so a chest of all factions gets neither the level view nor the
  // level title, only its name.
  const bool showsChestLevel = isChest && reason.faction != ChestFaction::All;
  chestLevelView->Object().SetActive(showsChestLevel);
  chestLevelTitle->Object().SetActive(showsChestLevel);
  if (isChest) {
    const Ref<Player> player = LocalPlayer();
    if (player && showsChestLevel) {
      const auto [level, xp] = player->ChestLevelsManager()->ChestLevelAndTotalXp(reason.faction);
      chestLevelView->Init(reason.faction, level, xp);
    }
    chestLevelTitle->SetText(Format("{0} {1}", "Level", reason.level));
    chestDescriptionTitle->SetText(PlayerChestProvider::CreateChestName(reason.rarity, reason.faction));
  } else if (look.isStructureReason) {
    // A structure's title goes here and not into the banner's title, which was left untouched
    // above.
    chestDescriptionTitle->SetText(look.title);
  }

  victoryReasonObject = ReasonFor(reason.kind);
  for (const auto& each :
       {QuestCompleteObject, VictoryObject, StageVictoryObject, ChestObject, ChanceRewardObject, OrbSackObject,
        ForgeObject, LeagueRankingObject, UncollectedObject, DedOvoObject, RavezezoObject, structureFoundObject}) {
    // Switches off whatever reason the last presentation left on, before the chosen one loads.
    each->Object().SetActive(victoryReasonObject == each);
  }
  victoryReasonObject->Load(reason);
  starsRow->SetActive(layout.showStars);
  starsInfoButton->SetActive(layout.showStars);
  starsInfoPopupView->Hide();
  completedStageTitle->Object().SetActive(layout.showStars || !layout.completedStageTitle.empty());
  completedStageTitle->SetText(layout.completedStageTitle);
  if (layout.showStars && layout.starsFlags) {
    const auto flags = static_cast<int32_t>(*layout.starsFlags);
    int32_t stars = 0;
    // Counts the bits 1, 2 and 4, so flags of 5 give two stars. The row then fills its first two
    // pictures and leaves the third empty: it shows how many stars were won, not which.
    for (int32_t bit = 1; bit <= 4; bit <<= 1) stars += (flags & bit) ? 1 : 0;
    const SagaDifficultyUIConfig& style = sagaDifficultiesConfigObject->ui.GetData(layout.difficulty);
    int32_t index = 0;
    for (const auto& star : starsRow->Children()) {
      // The index moves on only for children that have a picture, so a child without one does not
      // use up a star.
      if (const Weak<Image> image = star->Get<Image>())
        image->SetSprite(index++ < stars ? style.starSpriteFull : style.starSpriteEmpty);
    }
  }
  // The overlay was presented above, so SafeStartCoroutine, finding it active, leaves the closing
  // flag off, and the overlay stays after this sequence ends, until the player accepts.
  StartRoutine(SafeStartCoroutine(PerformVictorySequence()));
}

Task<> VictoryAnimationManager::PerformVictorySequence() {
  const float delay = rules->GetLayout().delay;
  // The banner, its reason and its words, laid out already, are made while the overlay waits to show them: its ribbon
  // at the size it stands at held the frame at which it stood still.
  if (engine::Foresight& foresight = GetEngine().GetForesight(); foresight.IsDrawn() && !contentCanvas->IsActive()) {
    foresight.Foresee(*contentCanvas, engine::Foresight::Detail::Pictures);
    // Started without the guard, so it is not counted and cannot hold up the overlay's closing.
    StartRoutine(ForeseeWords());
  }
  // A layout without a delay still waits a tenth of a second before its content shows.
  co_await WaitSeconds(delay > 0 ? delay : 0.1);
  ToggleContentCanvas(true);
  blockingCanvas->SetActive(false);
  rules->SetOpening(false);
  // Otherwise the rewards wait for the player's tap, which reaches ShowRewards through
  // PlayerAccepted.
  if (!rules->GetLayout().look.showsRewardsByItself) co_return;
  co_await WaitSeconds(0.5);
  // The inner routine is counted while the outer one still is, so the count goes from 1 to 2 and
  // back and does not touch 0 between them.
  co_await SafeStartCoroutine(ShowRewards());
}

Task<> VictoryAnimationManager::ForeseeWords() {
  engine::Foresight& foresight = GetEngine().GetForesight();
  const engine::SceneManager& scenes = GetEngine().Scenes();
  // Half of what a scene's building may take of a frame, where frames come in real time: the other half is left to
  // whatever else the frame makes, as the loading screen's words for the scene that it uncovers.
  constexpr double SHARE_SECONDS = engine::SceneManager::DEFAULT_BUILD_SECONDS / 2;
  // Each pass spends one frame's share. The loop ends when everything is foreseen or when the
  // sequence shows the canvas, from where the words are drawn anyway.
  while (contentCanvas && !contentCanvas->IsActive()) {
    engine::FrameBudget share =
        scenes.FramesComeInRealTime() ? engine::FrameBudget(SHARE_SECONDS, true) : scenes.FrameShare();
    if (foresight.Foresee(*contentCanvas, engine::Foresight::Detail::Everything, share)) co_return;
    co_await NextFrame();
  }
}

// Shows one page, the first or a later one: the rules hand it out, the panel draws it, and the
// reason gets its RewardAccepted. An empty page leaves the panel hidden but still runs the
// animator and the reason.
Task<> VictoryAnimationManager::ShowRewards() {
  if (audioManager.TryGet()) audioManager->PlayEffect(rules->Sound());
  const auto type = rules->AnimationType();
  fireworksContainer->SetActive(type != VictoryAnimationType::DedOvoDefeat);
  const VictoryPresentation::Rewards page = rules->ShowRewards();
  if (!page.empty()) {
    ShowRewardPanel(true);
    // When the rules skip collection the panel is given no player.
    rewardsPanel->ShowRewards(rules->SkipsCollection() ? Ref<Player>() : LocalPlayer(), page, true);
  }
  if (contentAnimator) contentAnimator->SetTrigger("Rewards");
  if (victoryReasonObject) victoryReasonObject->RewardAccepted();
  skipText->SetText(rules->AcceptHint());
  if (rules->Pages().size() > 1) chestLevelTitle->SetText("Level " + std::to_string(chestLevelView->ChestLevel()));
  if (rules->ShouldAddChestXp()) {
    // The experience is added before the level is read back, so the view refreshes to the new
    // totals.
    rules->AddChestXp();
    if (const Ref<Player> player = LocalPlayer()) {
      const auto [level, xp] = player->ChestLevelsManager()->ChestLevelAndTotalXp(rules->GetReason().faction);
      if (chestLevelView->Object().IsActive()) chestLevelView->Refresh(level, xp);
    }
  }
  if (!page.empty() && shouldOfferAd) {
    // The offer comes half a second after the page. A tap that collects within that time stops
    // this routine, and no offer appears.
    co_await WaitSeconds(0.5);
    timedAd->OfferTimedAd(ToString(type));
  }
}

void VictoryAnimationManager::StarsInfoClicked() {
  if (const auto& stars = rules->GetLayout().starsFlags) starsInfoPopupView->ShowDialog(*stars);
}

void VictoryAnimationManager::PlayerAccepted() {
  if (!rules || blockingCanvas->IsActiveSelf()) return;
  // Worked out before Accept, which may move the rules on. Of three pages only index 2 collects.
  // The size is cast before 1 is taken off, so no pages give -1, which index 0 passes, where an
  // unsigned size would wrap to a huge number.
  const bool collects =
      rules->DidShowRewards() && rules->PageIndex() >= static_cast<int32_t>(rules->Pages().size()) - 1;
  if (collects) {
    // Nothing of the finished page runs on: neither its showing nor its advert.
    StopAllRoutines();
    timedAd->StopAllRoutines();
    rewardsPanel->RemoveRewards();
    // Has to come before Accept, so that the bar knows which gains to show before the rules act on
    // the pages.
    ArmTopBarGains();
  }
  switch (rules->Accept()) {
    case VictoryAcceptStep::ShowRewards:
    case VictoryAcceptStep::NextPage:
      StartRoutine(SafeStartCoroutine(ShowRewards()));
      break;
    case VictoryAcceptStep::TreasuryChest:
      PreviewTreasuryChest(rules->TakeTreasuryChest());
      break;
    case VictoryAcceptStep::QuickEnd:
    case VictoryAcceptStep::End:
      // The content goes at once, while the overlay itself closes only after the completion
      // signal, a frame later. The routine starts after StopAllRoutines above, which would
      // otherwise have stopped it.
      ToggleContentCanvas(false);
      StartRoutine(SafeStartCoroutine(FireCompletionSignalAndClose()));
      break;
    case VictoryAcceptStep::FollowUp:
    case VictoryAcceptStep::Ignored:
      break;
  }
}

// Goes through all pages, not just the last, since they are collected together. Only gold and
// diamonds with a positive amount arm the bar, and a scene without a bar is left alone.
void VictoryAnimationManager::ArmTopBarGains() const {
  const auto screens = MapScreensManager::NullableInstance();
  const Weak<TopPanel> bar = screens ? screens->TopBar() : Weak<TopPanel>{};
  if (!bar) return;
  for (const auto& page : rules->Pages()) {
    for (const auto& reward : page) {
      if (reward->amount <= 0) continue;
      if (reward->rewardType == RewardType::gold) bar->ShowGainEffects(TopPanelCurrency::Gold);
      if (reward->rewardType == RewardType::diamond) bar->ShowGainEffects(TopPanelCurrency::Diamond);
    }
  }
}

// The chest went to the treasury's slots when there was room. The preview offers to start its timer, open it at once
// or, without room, give it up; unless it was opened, whose presentation then takes over, the next follow-up goes on.
void VictoryAnimationManager::PreviewTreasuryChest(Ref<UnlockableChest> chest) {
  if (!chest || !chestOpenPreviewDialog) {
    // With nothing to preview, the step is passed over as if the player had tapped again.
    PlayerAccepted();
    return;
  }
  ToggleContentCanvas(false);
  const Weak<VictoryAnimationManager> self(this);
  chestOpenPreviewDialog->ShowWithUnlockableChest(
      std::move(chest),
      [self](bool opened) {
        // The dialog may answer after the overlay is gone, hence the weak pointer. An opened chest
        // leaves the content hidden for the presentation that takes over.
        if (!self || opened) return;
        self->ToggleContentCanvas(true);
        self->PlayerAccepted();
      },
      CHEST_ORIGIN, true, CHEST_ORIGIN);
}

// Not a coroutine itself, so the overlay is presented at the call and is there when the caller
// starts the task. Two quick rewards on a hidden overlay: the first sets the flag and is counted
// as 1, the second finds the overlay active and makes it 2, and the overlay closes when both are
// done.
Task<> VictoryAnimationManager::SafeStartCoroutine(Task<> routine) {
  if (!Object().IsActive()) {
    safeCoroutineCount = 0;
    shouldCloseWhenRoutinesFinish = true;
    stackManager->PresentScreen(*this);
  }
  return GuardedRoutine(std::move(routine));
}

Task<> VictoryAnimationManager::GuardedRoutine(Task<> routine) {
  ++safeCoroutineCount;
  // A scope guard, so the count also falls when the routine is stopped halfway or throws. The flag
  // is cleared before Close, so one opening closes once.
  const ScopeGuard done([this] {
    --safeCoroutineCount;
    if (safeCoroutineCount == 0 && shouldCloseWhenRoutinesFinish) {
      shouldCloseWhenRoutinesFinish = false;
      if (IsDisplayedInStack()) Close();
    }
  });
  co_await std::move(routine);
}

Task<> VictoryAnimationManager::FireCompletionSignal() {
  // Lets the call that ended the presentation return before the signal's listeners run.
  co_await NextFrame();
  signalBus->Fire(VictoryAnimationCompletedSignal{});
}

Task<> VictoryAnimationManager::FireCompletionSignalAndClose() {
  co_await FireCompletionSignal();
  // Checked after the signal, as a listener may have closed the overlay already.
  if (IsDisplayedInStack()) stackManager->CloseScreen(*this);
}

void VictoryAnimationManager::OnFlyIn(const VictoryPresentation::Rewards& flyIns, const std::vector<Vector2>& positions,
                                      bool /*announcement*/) {
  StartRoutine(SafeStartCoroutine(FlyIn(flyIns, positions)));
}

void VictoryAnimationManager::OnQuickReward(const Ref<PlayerReward>& reward, Vector2 position) {
  StartRoutine(SafeStartCoroutine(FlyIn({reward}, {position})));
}

// Takes its lists by value: the routine lives on for many frames, while the references that
// OnFlyIn was given may not.
Task<> VictoryAnimationManager::FlyIn(VictoryPresentation::Rewards rewards, std::vector<Vector2> positions) {
  if (!quickCanvas) {
    ErrorReportWrapper::Breadcrumb("Quick canvas is  null, early return in quick reward animation");
    co_return;
  }
  // Stopped or not, its cells go with it: a presentation that comes in the middle leaves none of them behind.
  const ScopeGuard gone([canvas = quickCanvas, rewards] {
    if (!canvas) return;
    // Cells are matched by their reward, so those of another fly-in on the same canvas stay.
    for (const Weak<QuickRewardCell>& cell : canvas->GetAllInChildren<QuickRewardCell>(Search::IncludeInactive)) {
      if (cell && Contains(rewards, cell->MyReward())) cell->Object().Destroy();
    }
  });
  co_await QuickRewardCell::LoadQuickRewardsWithDelay(rewards, std::move(positions), quickCanvas, FLY_IN_DELAY);
  // The last of them stays as long as any.
  co_await WaitSeconds(VictoryPresentation::WAIT_FOR_QUICK_ANIMATION - FLY_IN_DELAY);
}

void VictoryAnimationManager::OnQuickAnimation(const std::string& rewardSprite, Color color,
                                               const std::string& awardText, Vector2 position, Color outlineColor) {
  // The lambda captures nothing and takes everything as parameters, because a coroutine keeps
  // copies of its parameters, while captures would die with the temporary lambda at the end of the
  // statement.
  StartRoutine(SafeStartCoroutine([](VictoryAnimationManager* self, std::string sprite, Color shade, std::string text,
                                     Vector2 at, Color outline) -> Task<> {
    if (!self->quickCanvas) {
      ErrorReportWrapper::Breadcrumb("Quick canvas is  null, early return in quick reward animation");
      co_return;
    }
    const Weak<QuickRewardCell> cell = self->Instantiate<QuickRewardCell>(self->quickRewardPrefab, *self->quickCanvas);
    const ScopeGuard gone([cell] {
      if (cell) cell->Object().Destroy();
    });
    cell->Object().SetWorldPosition(at);
    cell->ShowSpriteAndText(sprite, shade, text, outline);
    // No reward record comes with this animation, so gold's sound is played whatever the sprite
    // shows.
    if (self->audioManager.TryGet()) self->audioManager->PlayEffectForRewardType(RewardType::gold);
    co_await WaitSeconds(VictoryPresentation::WAIT_FOR_QUICK_ANIMATION);
  }(this, rewardSprite, color, awardText, position, outlineColor)));
}

void VictoryAnimationManager::AdStarted() {
  timedAd->HideAdOffer();
  // A tap during the advert would accept the very page it may change. AdPaidOut or AdFinished
  // gives the tap back.
  tapToSkip->SetInteractable(false);
}

void VictoryAnimationManager::AdPaidOut() {
  rules->PlayerEarnedReward();
  tapToSkip->SetInteractable(true);
}

void VictoryAnimationManager::AdFinished() {
  tapToSkip->SetInteractable(true);
  // The rules are tested because OnEnabled comes through here too, and they exist only once
  // OnCreated has made them.
  if (rules && rules->DidCompleteAd()) rewardsPanel->RefreshRewards(true);
}

}  // namespace velmora
