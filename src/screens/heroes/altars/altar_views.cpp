/*
 * Draws the altar screens and turns their taps into calls on the view models.
 * BaseAltarView::OnCreated hands the action panel its model and subscribes to the altar's events;
 * from then on a refresh event redraws target, offerings, texts, dead-end state and grid in one
 * pass, while other requests open dialogs whose answers go back to the view model. AltarActionView
 * works the same way for the button, with a model of its own. The ascension, level-up and rank-up
 * views override single steps of that refresh. BaseViewModel dereferences without a check, so the
 * lifecycle methods ask HasViewModel first.
 */
#include "screens/heroes/altars/altar_views.h"

#include <any>
#include <stdexcept>

#include "core/async/waits.h"
#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "core/text/number_text.h"
#include "engine/controls/recycling_list.h"
#include "game/data/consts/altar_consts.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/altar_offerings.h"
#include "game/player/player.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/session/i_game_flow.h"
#include "screens/heroes/altars/altar_action_view_model.h"
#include "screens/heroes/altars/ascension_altar_view_model.h"
#include "screens/heroes/altars/level_up_altar_view_model.h"
#include "screens/heroes/altars/rank_up_altar_view_model.h"
#include "screens/heroes/altars/sacrifice_animation.h"
#include "screens/heroes/altars/sacrifice_complete_popup_view.h"
#include "screens/ui/avatars/character_stars.h"
#include "screens/ui/avatars/hero_stage.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/buttons/action_buttons.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/effects/fades.h"
#include "screens/ui/effects/widget_effects.h"
#include "screens/ui/heroes_grid/all_heroes_visuals.h"
#include "screens/ui/sliders/generic_animated_slider.h"
#include "screens/ui/stats/stat_value_providers.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/top_bar/top_panel.h"

namespace velmora {

constexpr char NETWORK_UNSTABLE_TEXT[] =
    "My lord, our network connection is unstable. Please try moving from online activities later.";

// The altar's button

void AltarActionView::Bind(Binder& b) {
  Component::Bind(b);
  b("ctaButton", ctaButton);
  b("targetAura", targetAura);
  b("notificationController", notificationController);
  b("CtaClicked", &AltarActionView::CtaClicked);
}

// May be called again with another model: both groups of subscriptions end first, so nothing from
// the earlier model reaches this panel. The model is held by plain pointer, not owned, and must
// outlive the panel's use of it.
void AltarActionView::Init(AltarActionViewModel& model) {
  whileShown.End();
  heardOfSacrifice.End();
  viewModel = &model;
  // The upgrade asks for its animation after the altar has taken back the offerings, which hides this panel: the
  // request is heard while the panel is hidden.
  heardOfSacrifice.Add(model.OnSacrificeAnimationRequired, &AltarActionView::OnSacrificeAnimationRequired);
  Connect();
  Refresh();
}

// The panel can be enabled before Init has given it a model; then nothing happens here, and Init
// connects and refreshes by itself. On later showings this draws the model's present state.
void AltarActionView::OnEnabled() {
  if (viewModel) {
    Connect();
    Refresh();
  }
}

void AltarActionView::OnDisabled() {
  // The pointer is kept, so the next OnEnabled can connect again. The sacrifice subscription is
  // not ended here, since its request may come after the panel is hidden.
  if (viewModel) viewModel->Destroy();
}

void AltarActionView::Connect() {
  if (!viewModel) return;
  // Init and OnEnabled both come here; without ending the old subscriptions first, one event would
  // run Refresh twice.
  whileShown.End();
  whileShown.Add(viewModel->OnRefreshRequired, &AltarActionView::Refresh);
  whileShown.Add(viewModel->OnMoreGoldNeeded, &AltarActionView::OnMoreGoldNeeded);
}

void AltarActionView::CtaClicked() {
  if (viewModel) viewModel->HandleCtaClicked();
}

void AltarActionView::Refresh() {
  if (viewModel && ctaButton) RefreshCtaButton();
}

void AltarActionView::RefreshCtaButton() {
  // A cost of 500 gets the gold icon and its number; a cost of 0 gets an empty sprite and "FREE".
  const int32_t cost = viewModel->GoldCost();
  ctaButton->SetIcon(cost != 0 ? PrefabeStoreManager::Instance().goldSprite : SpriteRef());
  ctaButton->SetLeftText(cost != 0 ? ToGameString(cost, GameStringShortenFormatCondition::From100K) : "FREE");
  ctaButton->SetRightText("");
  if (const auto left = ctaButton->LeftTextComponent()) left->SetColor(viewModel->CtaTextColor());
  ctaButton->SetIsInteractable(viewModel->ShouldCtaBeInteractable());
  // Energized is Shown plus the aura and the exclamation mark. Each case sets the button, the aura
  // and the notification together, so nothing of the previous state lingers. A new state needs a
  // case of its own here, or the refresh throws.
  switch (viewModel->CtaState()) {
    case CtaStates::Hidden:
      ctaButton->Object().SetActive(false);
      targetAura->SetActive(false);
      notificationController->DisableAll();
      break;
    case CtaStates::Shown:
      ctaButton->Object().SetActive(true);
      targetAura->SetActive(false);
      notificationController->DisableAll();
      break;
    case CtaStates::Energized:
      ctaButton->Object().SetActive(true);
      targetAura->SetActive(true);
      notificationController->SetExclamationNotification();
      break;
    default:
      throw std::invalid_argument("CtaState");
  }
}

void AltarActionView::OnMoreGoldNeeded() {
  alertDialog = CharacterAlertDialog::LoadGoldNeededDialog(OnMoreGoldNeededUsageDescription(), viewModel->GoldCost());
  if (!alertDialog) return;
  // Accepting presses the button again instead of upgrading directly, so the view model's
  // HandleCtaClicked decides afresh whether the upgrade goes ahead.
  alertDialog->onAccept.Add(this, &AltarActionView::CtaClicked);
  alertDialog->onCancel.Add(this, [this] { alertDialog = {}; });
}

void AltarActionView::OnSacrificeAnimationRequired() {
  // Without a target there is no hero to animate, and the request is dropped silently.
  if (sacrificeAnimation && viewModel->TargetCharacter()) {
    sacrificeAnimation->ShowSacrificeAnimation(viewModel->TargetCharacter(), viewModel->MainBackgroundColor(),
                                               viewModel->AnimatedBackgroundColor());
  }
}

std::string AscendAltarActionView::OnMoreGoldNeededUsageDescription() const {
  return GameConsts::AscensionAltar::MORE_GOLD_DESC;
}

std::string RankUpAltarActionView::OnMoreGoldNeededUsageDescription() const {
  return GameConsts::RankUpAltar::MORE_GOLD_DESC;
}

void LevelUpAltarActionView::RefreshCtaButton() {
  // The base must run first: for a cost of 0 it writes "FREE", which is then replaced by the
  // level-up wording. Called the other way round, the base would overwrite that wording.
  AltarActionView::RefreshCtaButton();
  if (viewModel->GoldCost() < 1) {
    ctaButton->ClearIcon();
    ctaButton->SetLeftText(GameConsts::LevelUpAltar::CTA_LEVEL_UP);
  }
}

std::string LevelUpAltarActionView::OnMoreGoldNeededUsageDescription() const {
  return GameConsts::LevelUpAltar::MORE_GOLD_DESC;
}

// A place at the altar

void AscensionAltarHeroHolder::Bind(Binder& b) {
  b("heroHolder", heroHolder);
  b("characterStars", characterStars);
  b("dismissButton", dismissButton);
  b("heroSoulContainer", heroSoulContainer);
  b("nonHeroStage", nonHeroStage);
  b("classIcon", classIcon);
  b("OnCharacterDismiss", OnCharacterDismiss);
  b("OnHeroSoulDismiss", OnHeroSoulDismiss);
  b("DismissClicked", &AscensionAltarHeroHolder::DismissClicked);
}

// Shows a hero, or, given an empty hero, a free place: the stage if showStage asks for it, stars
// for the given rank, no class icon and no dismiss button. The scale comes as a percentage, so 85
// becomes an avatar scale of 0.85.
void AscensionAltarHeroHolder::Init(Ref<Character> hero, float characterScale, bool showStage, int32_t rank,
                                    int32_t ascensionLevel, bool shouldShowDismiss, bool isClickable) {
  displayedCharacter = std::move(hero);
  heroHolder->Object().SetActive(true);
  heroSoulContainer->SetActive(false);
  heroHolder->allowPressing = isClickable;
  heroHolder->LoadAvatar(displayedCharacter, {.avatarScale = characterScale / 100, .cardState = CardStates::ReadOnly});
  nonHeroStage->Object().SetActive(!displayedCharacter && showStage);
  nonHeroStage->SetDefaultColorForCharacter(displayedCharacter.Get());
  characterStars->Object().SetActive(true);
  characterStars->Init(rank, ascensionLevel);
  dismissButton->SetActive(displayedCharacter && shouldShowDismiss);
  classIcon->Object().SetActive(static_cast<bool>(displayedCharacter));
  if (displayedCharacter) {
    classIcon->SetSprite(PrefabeStoreManager::Instance().characterClasses.At(displayedCharacter->ClassId()));
  }
}

void AscensionAltarHeroHolder::InitWithHeroSoul(int32_t index, int32_t rank, bool shouldShowDismiss) {
  // Clearing the hero is what sends a later dismissal to OnHeroSoulDismiss, with the index kept on
  // the next line. The stars show the rank with an ascension level of 0.
  displayedCharacter = {};
  displayedIndex = index;
  nonHeroStage->Object().SetActive(true);
  heroSoulContainer->SetActive(true);
  heroHolder->Object().SetActive(false);
  characterStars->Object().SetActive(true);
  characterStars->Init(rank, 0);
  dismissButton->SetActive(shouldShowDismiss);
  classIcon->Object().SetActive(false);
  nonHeroStage->SetStageColor(HeroStage::PlatformSelectionType::Default);
}

// A place the upgrade does not use. Unlike a free place it shows no stars, and its stage takes the
// Disabled colour. The index of an earlier soul is left as it was, but with the dismiss button off
// it is not sent.
void AscensionAltarHeroHolder::InitWithDisabledState() {
  displayedCharacter = {};
  nonHeroStage->Object().SetActive(true);
  heroHolder->Object().SetActive(false);
  heroSoulContainer->SetActive(false);
  dismissButton->SetActive(false);
  characterStars->Object().SetActive(false);
  classIcon->Object().SetActive(false);
  nonHeroStage->SetStageColor(HeroStage::PlatformSelectionType::Disabled);
}

void AscensionAltarHeroHolder::DismissClicked() {
  // A free place would also fall to the soul branch, with whatever index was last stored; that is
  // why Init hides the dismiss button when there is no hero.
  if (displayedCharacter) {
    OnCharacterDismiss(displayedCharacter);
  } else {
    OnHeroSoulDismiss(displayedIndex);
  }
}

// The beast

void DeadEndContainer::Bind(Binder& b) { b("beastTextContainerFadeEffect", beastTextContainerFadeEffect); }

void DeadEndContainer::OnEnabled() {
  if (!beastTextContainerFadeEffect) return;
  // Alpha goes back to 1 before the effect starts, so each showing begins from the same value and
  // not from where the last one ended.
  beastTextContainerFadeEffect->Object().SetAlpha(1);
  beastTextContainerFadeEffect->Show();
}

void AltarBeastLoader::Bind(Binder& b) { b("beastPrefab", beastPrefab); }

// The beast is made once, as a child of this object, when the object is created; later showings
// reuse it.
void AltarBeastLoader::OnCreated() { Instantiate<SceneObject>(beastPrefab, Object()); }

// The altar

void BaseAltarView::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("allHeroesVisuals", allHeroesVisuals);
  b("targetCharacterElement", targetCharacterElement);
  // The offerings' places and the three altar buttons may be absent from a layout. The loops over
  // places then do nothing, and RefreshDeadEndState checks each button before using it.
  b.Optional("sacrificedCharactersElements", sacrificedCharactersElements);
  b("stepGuideText", stepGuideText);
  b("deadEndBeastText", deadEndBeastText);
  b("altarButtonsText", altarButtonsText);
  b("showOnDeadEnd", showOnDeadEnd);
  b("hideOnDeadEnd", hideOnDeadEnd);
  b.Optional("ascensionAltarButton", ascensionAltarButton);
  b.Optional("rankUpAltarButton", rankUpAltarButton);
  b.Optional("levelUpAltarButton", levelUpAltarButton);
  b("topPanelController", topPanelController);
  b("targetCharacterScale", targetCharacterScale);
  b("sacrificeCharacterScale", sacrificeCharacterScale);
  b("AscensionAltarButtonTapped", &BaseAltarView::AscensionAltarButtonTapped);
  b("RankUpAltarButtonTapped", &BaseAltarView::RankUpAltarButtonTapped);
  b("LevelUpAltarButtonTapped", &BaseAltarView::LevelUpAltarButtonTapped);
  b("InfoTapped", &BaseAltarView::InfoTapped);
}

void BaseAltarView::OnCreated() {
  ModalPopup::OnCreated();
  // Without a view model the popup still gets its base set-up, but no altar event is subscribed
  // to.
  if (!HasViewModel()) return;
  BaseAltarViewModel& model = BaseViewModel();
  ActionView().Init(model.ActionViewModel());
  UntilDestroyed().Add(model.OnRefreshRequired, &BaseAltarView::OnRefreshHandler);
  UntilDestroyed().Add(model.OnAltarMainActionRequested, &BaseAltarView::OnAltarMainActionHandler);
  UntilDestroyed().Add(model.OnMoveCharacterToReserveRequested, &BaseAltarView::OnMoveCharacterToReserveHandler);
  UntilDestroyed().Add(model.OnSacrificeLockedCharacterRequest, &BaseAltarView::OnSacrificeLockedCharacterHandler);
  UntilDestroyed().Add(model.OnCantSacrificeLastCopyRequested, &BaseAltarView::OnCantSacrificeLastCopyHandler);
  UntilDestroyed().Add(model.OnSacrificeNotAllowedRequested, &BaseAltarView::OnSacrificeNotAllowedHandler);
  targetCharacterElement->OnCharacterDismiss.Add(this, &BaseAltarView::OnTargetDismissed);
  for (const Weak<AscensionAltarHeroHolder>& slot : sacrificedCharactersElements) {
    // Target and offerings share one handler: dismissing either is passed on as a press on that
    // hero, just as if it had been chosen in the grid, and the view model works out what that
    // means.
    slot->OnCharacterDismiss.Add(this, &BaseAltarView::OnTargetDismissed);
    slot->Object().SetActive(model.ShouldShowSacrifices());
  }
}

void BaseAltarView::OnDestroyed() {
  if (!HasViewModel()) return ModalPopup::OnDestroyed();
  // The grid was given the view model as its data provider. It lets go of it before the popup is
  // torn down, so it cannot go on reading a model that may be gone.
  if (allHeroesVisuals) allHeroesVisuals->InitWithDataProvider(nullptr);
  ModalPopup::OnDestroyed();
}

Task<> BaseAltarView::SetupAllHeroesVisuals() {
  // The grid may not exist or be active yet when the altar is first enabled. Ready comes last,
  // once the provider and both handlers are in place.
  co_await WaitUntil([this] { return allHeroesVisuals && allHeroesVisuals->Object().IsActive(); });
  BaseAltarViewModel& model = BaseViewModel();
  allHeroesVisuals->InitWithDataProvider(&model);
  allHeroesVisuals->onCellPressed.Add(this, &BaseAltarView::OnCellPressed);
  allHeroesVisuals->onInfoPressed.Add(this, &BaseAltarView::OnCellInfoPressed);
  allHeroesVisuals->Ready();
}

void BaseAltarView::OnEnabled() {
  ModalPopup::OnEnabled();
  if (!HasViewModel()) return;
  if (!isGridSetUp) {
    // Set before the task has finished waiting, so hiding and showing the altar meanwhile does not
    // start a second set-up, which would add the cell handlers twice and report each press twice.
    isGridSetUp = true;
    gridSetup = SetupAllHeroesVisuals();
  }
  // A completion popup left from an earlier upgrade closes before the view model hears that the
  // altar is displayed again.
  if (sacrificeCompletePopupView) sacrificeCompletePopupView->CloseIfShowing();
  BaseViewModel().OnScreenDisplayed();
  topPanelController->SetActive(true);
}

void BaseAltarView::OnDisabled() {
  ModalPopup::OnDisabled();
  if (!HasViewModel()) return;
  topPanelController->SetActive(false);
  // Only a disable that happens inside Close, and with a ReturnCharacter present, counts as
  // leaving the altars. Being hidden for another reason does not raise OnAltarsClosed.
  if (isUserManualClose && BaseViewModel().ReturnCharacter()) BaseViewModel().OnAltarsClosed();
  isUserManualClose = false;
}

// While the altar is hidden the request is only stored, and OnEnabled picks it up through
// OnScreenDisplayed. An altar already on screen gets no such call, so it is made here.
void BaseAltarView::OpenWithTarget(Ref<Character> hero) {
  BaseViewModel().SetRequestedTarget(std::move(hero));
  if (Object().IsActive()) BaseViewModel().OnScreenDisplayed();
}

ScreenState BaseAltarView::SaveState() { return BaseViewModel().TargetCharacter(); }

void BaseAltarView::LoadState(const ScreenState& state) {
  // The pointer form of any_cast gives null for an empty state or one of another type, which then
  // loads as no target. The type must stay the one SaveState stores, or the saved hero would be
  // lost without an error.
  const auto* hero = std::any_cast<Ref<Character>>(&state);
  BaseViewModel().SetRequestedTarget(hero ? *hero : Ref<Character>{});
  BaseViewModel().OnScreenDisplayed();
}

bool BaseAltarView::HasOpenDialog() const { return openDialog && openDialog->Object().IsActive(); }

void BaseAltarView::HandleBackPressed() {
  // Back goes to the open dialog first, and the altar closes only when there is none, so one press
  // never closes both.
  if (HasOpenDialog()) {
    openDialog->HandleBackPressed();
    return;
  }
  Close();
}

void BaseAltarView::BackgroundTapped() {
  if (AlertDialog()) ModalPopup::BackgroundTapped();
}

void BaseAltarView::Close() {
  // Raised only around the base call, so that an OnDisabled running inside it can recognise the
  // user's own close. Lowering it afterwards matters if the popup was not disabled by that call: a
  // later hiding would otherwise pass for a manual close.
  isUserManualClose = true;
  ModalPopup::Close();
  isUserManualClose = false;
}

// The present target goes along, so the next altar can open with the same hero.
void BaseAltarView::SwitchAltar(AltarType type) { OnAltarSelected(type, BaseViewModel().TargetCharacter()); }

void BaseAltarView::OnCellPressed(IAllHeroesCell& cell) { BaseViewModel().OnCellPressed(cell); }

void BaseAltarView::OnCellInfoPressed(const Ref<Character>& hero, const std::vector<Ref<Character>>& presented) {
  BaseViewModel().OnCellInfoPressed(hero, presented);
}

void BaseAltarView::OnTargetDismissed(Ref<Character> hero) { BaseViewModel().OnCharacterPressed(std::move(hero)); }

// Redraws the whole altar from the view model. Handlers therefore change only the view model and
// leave the drawing to its refresh event. RefreshDisplayedData is the step that the level-up and
// rank-up altars fill with their own texts.
void BaseAltarView::OnRefreshHandler() {
  RefreshCharacters();
  stepGuideText->SetText(BaseViewModel().GetStepGuideText());
  RefreshDisplayedData();
  RefreshDeadEndState();
  if (allHeroesVisuals) allHeroesVisuals->RefreshData();
}

void BaseAltarView::RefreshCharacters() {
  RefreshTargetCharacter();
  // When the altar shows no sacrifices, its places were already hidden in OnCreated and need no
  // refresh.
  if (BaseViewModel().ShouldShowSacrifices()) RefreshSacrificeCharacters(BaseViewModel().SacrificesRequired());
}

void BaseAltarView::RefreshTargetCharacter() {
  const Ref<Character>& target = BaseViewModel().TargetCharacter();
  targetCharacterElement->Object().SetActive(static_cast<bool>(target));
  if (!target) return;
  targetCharacterElement->Init(target, targetCharacterScale, false, target->Rank(), target->AscensionLevel(), true,
                               true);
}

void BaseAltarView::InitSacrificeElementWithCharacter(int32_t index, Ref<Character> hero) {
  const Weak<AscensionAltarHeroHolder>& slot = sacrificedCharactersElements.at(static_cast<size_t>(index));
  // Read before the hero is moved into Init on the next statement. An empty hero counts as
  // ascension 0, while the rank shown is the one the sacrifice requires, so a free place tells the
  // player what to offer.
  const int32_t ascension = hero ? hero->AscensionLevel() : 0;
  slot->Init(std::move(hero), sacrificeCharacterScale, true, BaseViewModel().SacrificeRankRequired(), ascension, true,
             true);
}

void BaseAltarView::RefreshDeadEndState() {
  const BaseAltarViewModel& model = BaseViewModel();
  const bool deadEnd = model.IsAtDeadEnd();
  for (const Weak<SceneObject>& shown : showOnDeadEnd) shown->SetActive(deadEnd);
  for (const Weak<SceneObject>& hidden : hideOnDeadEnd) hidden->SetActive(!deadEnd);
  // Away from a dead end the texts and buttons below keep their last values; the two lists above
  // have already switched what is shown.
  if (!deadEnd) return;
  deadEndBeastText->SetText(model.DeadEndBeastText());
  altarButtonsText->SetText(model.AltarButtonsText());
  // An empty type equals none of the values compared below, so the text and the buttons are all
  // hidden. With AltarType::RankUp the text shows, and of the three buttons only the rank-up one.
  const std::optional<AltarType> button = model.AltarButtonType();
  altarButtonsText->Object().SetActive(button.has_value());
  if (ascensionAltarButton) ascensionAltarButton->SetActive(button == AltarType::Ascend);
  if (rankUpAltarButton) rankUpAltarButton->SetActive(button == AltarType::RankUp);
  if (levelUpAltarButton) levelUpAltarButton->SetActive(button == AltarType::LevelUp);
}

// Remembers the dialog that the back press should go to. Only a cancel clears it; after another
// answer the reference may remain, which is why HasOpenDialog also asks whether the dialog is
// active.
void BaseAltarView::KeepDialog(Weak<CharacterAlertDialog> dialog) {
  openDialog = dialog;
  if (!dialog) return;
  dialog->onCancel.Add(this, [this] { openDialog = {}; });
}

void BaseAltarView::OnMoveCharacterToReserveHandler(Ref<Character> hero) {
  IGameFlow* gameFlow = ProjectServicesLocator::TryLocate<IGameFlow>();
  // A hero who can leave the post only online gets a notice in place of the question while online
  // interactions are refused, and the view model hears nothing. With no game flow to ask, the
  // question is put as usual.
  if (AltarOfferings::LeavesPostOnlyOnline(*hero) && gameFlow && !gameFlow->AllowOnlineInteractions()) {
    KeepDialog(CharacterAlertDialog::LoadErrorDialog(NETWORK_UNSTABLE_TEXT, CharacterAlertDialog::SERGEANT_ID));
    return;
  }
  const auto dialog = CharacterAlertDialog::LoadDialog(
      {.characterID = hero->BaseId(),
       .dialogText = "My lord, I'm currently " + hero->StatusVerb() + ". Should I leave my position?",
       .okStringLeft = "Yes, unassign",
       .cancelStringLeft = "No"});
  KeepDialog(dialog);
  if (!dialog) return;
  // The lambdas hold the hero by Ref, so it stays alive while the dialog waits. Both answers reach
  // the view model, a refusal as false, whereas a cancel only clears openDialog.
  dialog->onAccept.Add(this, [this, hero] { BaseViewModel().HandleUnAssignInteraction(hero, true); });
  dialog->onReject.Add(this, [this, hero] { BaseViewModel().HandleUnAssignInteraction(hero, false); });
}

void BaseAltarView::OnSacrificeLockedCharacterHandler(Ref<Character> hero) {
  const auto dialog = CharacterAlertDialog::LoadDialog(
      {.characterID = CharacterAlertDialog::SERGEANT_ID,
       .dialogText = GameConsts::LockSacrifice::UnlockToSacrificeCharacter(hero->DisplayName()),
       .okStringLeft = GameConsts::LockSacrifice::UNLOCK_BUTTON,
       .cancelStringLeft = "Cancel"});
  KeepDialog(dialog);
  // Only accepting reaches the view model; cancelling leaves the hero locked and the choice of
  // offerings as it was.
  if (dialog) dialog->onAccept.Add(this, [this, hero] { BaseViewModel().HandleUnlockInteraction(hero); });
}

void BaseAltarView::OnCantSacrificeLastCopyHandler(Ref<Character> hero) {
  KeepDialog(CharacterAlertDialog::LoadErrorDialog(
      "My lord, " + hero->DisplayName() + " is required in certain stages and cannot be sacrificed.",
      CharacterAlertDialog::SERGEANT_ID));
}

void BaseAltarView::OnSacrificeNotAllowedHandler(Ref<Character>) {
  if (!allHeroesVisuals) return;
  // Where the visuals have no grid to give, the message is placed over the visuals' own object.
  const Weak<SceneObject> grid = allHeroesVisuals->Grid() ? Weak<SceneObject>(&allHeroesVisuals->Grid()->Object())
                                                          : Weak<SceneObject>(&allHeroesVisuals->Object());
  // The refusal floats up from the middle of the grid.
  if (const auto presentation = victoryAnimation->Get(); presentation.IsOk()) {
    presentation.Value()->QuickRewardAnimationOnly("", Color(1, 1, 1, 1), BaseViewModel().SacrificeNotAllowedMessage(),
                                                   grid->WorldRect().Center());
  }
}

void BaseAltarView::OnAltarMainActionHandler(BaseSacrificeCompletePopupViewModel& popup) {
  // The popup's model decides whether there is anything to show. Init must come before Show, so
  // that the popup opens with this upgrade's data.
  if (!popup.ShouldShowDialog() || !sacrificeCompletePopupView) return;
  sacrificeCompletePopupView->Init(popup);
  sacrificeCompletePopupView->Show();
}

// Each altar's own parts

template <class ViewModel, class Action>
BaseAltarViewModel& AltarViewOf<ViewModel, Action>::BaseViewModel() {
  // Callers must already know that a view model exists; HasViewModel finds out through TryGet,
  // without dereferencing.
  return *viewModel;
}

template <class ViewModel, class Action>
bool AltarViewOf<ViewModel, Action>::HasViewModel() const {
  return viewModel.TryGet() != nullptr;
}

template <class ViewModel, class Action>
AltarActionView& AltarViewOf<ViewModel, Action>::ActionView() {
  return *actionView;
}

template <class ViewModel, class Action>
void AltarViewOf<ViewModel, Action>::Bind(Binder& b) {
  BaseAltarView::Bind(b);
  b("actionView", actionView);
}

// The template's methods are defined in this source file, so each pairing used elsewhere has to be
// instantiated here. A new altar without its line would fail at link time.
template class AltarViewOf<AscensionAltarViewModel, AscendAltarActionView>;
template class AltarViewOf<LevelUpAltarViewModel, LevelUpAltarActionView>;
template class AltarViewOf<RankUpAltarViewModel, RankUpAltarActionView>;

// The ascension altar

void AscensionAltarView::OnCreated() {
  BaseAltarView::OnCreated();
  if (!HasViewModel()) return;
  for (const Weak<AscensionAltarHeroHolder>& slot : sacrificedCharactersElements) {
    // The base has subscribed to dismissed heroes; this altar adds dismissed souls, which are
    // known by an index because they have no character.
    slot->OnHeroSoulDismiss.Add(this, &AscensionAltarView::OnHeroSoulDismissed);
  }
}

void AscensionAltarView::OnHeroSoulDismissed(int32_t index) { viewModel->OnHeroSoulPressed(index); }

// Fills the places in order: heroes, then souls, then free places, then disabled ones. With 5
// required, 2 heroes and a SacrificesCount of 3, places 0 and 1 show heroes, place 2 a soul,
// places 3 and 4 are free, and any from 5 on are disabled. The check against required comes first,
// so an offering beyond it is not drawn.
void AscensionAltarView::RefreshSacrificeCharacters(int32_t required) {
  const int32_t heroes = static_cast<int32_t>(viewModel->SacrificedCharacters().size());
  for (int32_t i = 0; i < std::ssize(sacrificedCharactersElements); ++i) {
    const Weak<AscensionAltarHeroHolder>& slot = sacrificedCharactersElements[static_cast<size_t>(i)];
    if (i >= required) {
      slot->InitWithDisabledState();
    } else if (i < heroes) {
      InitSacrificeElementWithCharacter(i, viewModel->SacrificedCharacters()[static_cast<size_t>(i)]);
    } else if (i < viewModel->SacrificesCount()) {
      int32_t rank = viewModel->SacrificeRankRequired();
      // A soul without a target is unexpected: it is reported, and drawn at rank 1 so that the
      // rest of the refresh can go on.
      if (!viewModel->TargetCharacter()) {
        VortisanLogger::LogReportedError("Got null target when trying to display hero soul in ascension altar");
        rank = 1;
      }
      // Souls are counted from the end of the heroes: with 2 heroes, place 2 asks for soul 0 and
      // place 3 for soul 1. The index returned is the one that comes back to OnHeroSoulDismissed.
      slot->InitWithHeroSoul(viewModel->GetSacrificedHeroSoulCellIndex(i - heroes), rank, true);
    } else {
      InitSacrificeElementWithCharacter(i, {});
    }
  }
}

// The level-up altar

void LevelUpAltarView::Bind(Binder& b) {
  AltarViewOf::Bind(b);
  b("targetHeroXpSlider", targetHeroXpSlider);
  b("dataContainer", dataContainer);
  b("levelText", levelText);
  b("levelAdditionText", levelAdditionText);
  b("levelAdditionContainer", levelAdditionContainer);
  b("xpAdditionText", xpAdditionText);
  b("xpAdditionContainer", xpAdditionContainer);
}

void LevelUpAltarView::OnCreated() {
  if (!HasViewModel()) return BaseAltarView::OnCreated();
  // The slider gets its model before the base connects the altar's events, so the first refresh
  // finds it ready.
  targetHeroXpSlider->Init(viewModel->SliderViewModel());
  UntilDestroyed().Add(viewModel->OnCantSelectTrainingCharacterRequested,
                       &LevelUpAltarView::OnCantSelectTrainingCharacterHandler);
  BaseAltarView::OnCreated();
}

void LevelUpAltarView::OnCantSelectTrainingCharacterHandler(Ref<Character> hero) {
  const auto dialog = CharacterAlertDialog::LoadDialog({.characterID = hero->BaseId(),
                                                        .dialogText = GameConsts::LevelUpAltar::STOP_TRAINING_TEXT,
                                                        .okStringLeft = "YES",
                                                        .cancelStringLeft = "NO"});
  KeepDialog(dialog);
  // Declining leaves the training as it is, and the view model is not told.
  if (dialog) dialog->onAccept.Add(this, [this, hero] { viewModel->HandleStopTrainingInteraction(hero); });
}

void LevelUpAltarView::RefreshDisplayedData() {
  dataContainer->SetActive(viewModel->ShouldShowDataObjects());
  // The texts are left alone while their container is hidden. Once shown, a display level of 12
  // with 3 additional levels reads "12" and "+3".
  if (!viewModel->ShouldShowDataObjects()) return;
  levelAdditionContainer->SetActive(viewModel->ShouldShowLevelAddition());
  xpAdditionContainer->SetActive(viewModel->ShouldShowXpAddition());
  levelText->SetText(std::to_string(viewModel->DisplayLevel()));
  levelAdditionText->SetText("+" + std::to_string(viewModel->AdditionalLevels()));
  xpAdditionText->SetText(
      "+" + ToGameString(viewModel->GetXpToAddAfterSacrifice(), GameStringShortenFormatCondition::From100K));
}

// The rank-up altar

void RankUpAltarView::Bind(Binder& b) {
  AltarViewOf::Bind(b);
  b("targetHeroOrbsSlider", targetHeroOrbsSlider);
  b("dataContainer", dataContainer);
  b("levelCurrText", levelCurrText);
  b("levelCapText", levelCapText);
  b("orbsAdditionText", orbsAdditionText);
  b("orbsAdditionContainer", orbsAdditionContainer);
  b("orbsAdditionBadgeImage", orbsAdditionBadgeImage);
  b("sliderOrbImage", sliderOrbImage);
}

void RankUpAltarView::OnCreated() {
  if (!HasViewModel()) return BaseAltarView::OnCreated();
  targetHeroOrbsSlider->Init(viewModel->SliderViewModel());
  BaseAltarView::OnCreated();
}

void RankUpAltarView::RefreshTargetCharacter() {
  BaseAltarView::RefreshTargetCharacter();
  RefreshTopPanel();
}

void RankUpAltarView::RefreshTopPanel() {
  // The view model can forbid the change, and the panel then keeps its current currencies.
  // Otherwise the evo item currency appears only beside a target, since its value provider needs
  // that hero's base id.
  if (!viewModel->IsTopPanelChangeAllowed()) return;
  if (viewModel->TargetCharacter()) {
    topPanelController->SetState({TopPanelCurrency::Hero, TopPanelCurrency::EvoItem}, {}, false);
    if (evoItemTextValueProvider) evoItemTextValueProvider->SetCharacterBaseId(viewModel->TargetCharacter()->BaseId());
  } else {
    topPanelController->SetState({TopPanelCurrency::Hero}, {}, false);
  }
}

void RankUpAltarView::RefreshDisplayedData() {
  dataContainer->SetActive(viewModel->ShouldShowDataObjects());
  const Ref<Character>& target = viewModel->TargetCharacter();
  // Everything below reads the target directly, so without one the method stops here, with the
  // container's visibility already settled.
  if (!target) return;
  orbsAdditionContainer->SetActive(viewModel->ShouldShowOrbsAddition());
  orbsAdditionBadgeImage->SetColor(viewModel->AdditionBadgeColor());
  levelCurrText->SetText(std::to_string(target->DisplayLevel()));
  levelCurrText->SetColor(viewModel->CurrentLevelTextColor());
  levelCapText->SetText(std::to_string(target->DisplayMaxLevel()));
  orbsAdditionText->SetText("+" + std::to_string(viewModel->GetOrbsToAddAfterSacrifice()));
  // The sprite's name is built from the class text, so each class a target can have needs a sprite
  // of exactly that name under "orbs/".
  sliderOrbImage->SetSprite("orbs/" + target->CharClass());
}

}  // namespace velmora
