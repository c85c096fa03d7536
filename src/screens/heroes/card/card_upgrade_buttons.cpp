/*
 * Drives the hero card's altar buttons and its sacrifice lock, each split into a view model that
 * decides and a view that draws. A view model is given its hero through Init and raises
 * onRefreshRequired, on which the view reads text, lock state and visibility afresh. Taps run the
 * other way: an altar button passes them on as events or a signal, while the lock first puts a
 * question and flips the hero's flag only from the answer's callback. Most checks accept a missing
 * hero or unlock manager and then report hidden, locked or empty.
 */
#include "screens/heroes/card/card_upgrade_buttons.h"

#include "core/signals/signal_bus.h"
#include "game/data/consts/altar_consts.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"
#include "game/session/signals/general_signals.h"
#include "screens/ui/buttons/action_buttons.h"
#include "screens/ui/stack/stack_collaborators.h"
#include "screens/ui/tooltips/tooltip_handler.h"

namespace velmora {

// Can be called again to show another hero; the closing event makes a view already attached
// redraw. Only the address of unlocks is kept, so the manager must outlive this view model.
void AltarButtonViewModel::Init(Ref<Player> owner, Ref<Character> hero, IUnlockConditionsManager& unlocks) {
  player = std::move(owner);
  character = std::move(hero);
  unlockConditionsManager = &unlocks;
  onRefreshRequired();
}

bool LevelUpButtonViewModel::IsAltarUnlocked() const {
  return unlockConditionsManager && unlockConditionsManager->IsUnlocked(UnlockItemType::RankUpAltar);
}

std::string LevelUpButtonViewModel::LockedStateText() const {
  return unlockConditionsManager ? unlockConditionsManager->LockedFeatureTooltipText(UnlockItemType::RankUpAltar, "")
                                 : "";
}

// The last level that still shows the button is 209; at 210 it disappears.
bool LevelUpButtonViewModel::IsShown() const { return character && character->Level() <= 209; }

bool RankupButtonViewModel::IsAltarUnlocked() const {
  return unlockConditionsManager && unlockConditionsManager->IsUnlocked(UnlockItemType::RankUpAltar);
}

std::string RankupButtonViewModel::LockedStateText() const {
  return unlockConditionsManager ? unlockConditionsManager->LockedFeatureTooltipText(UnlockItemType::RankUpAltar, "")
                                 : "";
}

bool RankupButtonViewModel::IsShown() const { return character && character->Rank() < 6; }

// IsShown comes first because it also proves that character is set before it is dereferenced. A
// hero at rank 6 gets no badge, whatever orbs the player has.
bool RankupButtonViewModel::ShouldShowNotification() const {
  return IsShown() && IsAltarUnlocked() && player && player->OrbsNeededToRankUp(*character) < 1;
}

bool AscendButtonViewModel::IsAltarUnlocked() const {
  return unlockConditionsManager && unlockConditionsManager->IsUnlocked(UnlockItemType::AscensionAltar);
}

std::string AscendButtonViewModel::LockedStateText() const {
  return unlockConditionsManager
             ? unlockConditionsManager->LockedFeatureTooltipText(UnlockItemType::AscensionAltar, "Ascension Altar")
             : "";
}

// Ascension has to trail rank: at rank 3 a hero with ascension 2 has the button and one with
// ascension 3 does not. From ascension 6 on it is hidden at any rank.
bool AscendButtonViewModel::IsShown() const {
  return character && character->AscensionLevel() <= 5 && character->AscensionLevel() < character->Rank() &&
         character->BaseData().ShouldAllowAscension();
}

void AltarButtonView::Bind(Binder& b) {
  b("button", button);
  b.Optional("notification", notification);
  b.Optional("lockedTooltipHandler", lockedTooltipHandler);
}

void AltarButtonView::Init(Ref<AltarButtonViewModel> model) {
  if (viewModel != model) {
    // The old model's subscription ends before the swap, so a replaced model can no longer redraw
    // this view. Passing the same model again keeps the existing subscription.
    heardOfViewModel.End();
    viewModel = std::move(model);
    if (viewModel) heardOfViewModel.Add(viewModel->onRefreshRequired, &AltarButtonView::Refresh);
  }
  // The click handlers last as long as the view, so they are added once; adding them on each Init
  // would answer one tap several times.
  if (!wired) {
    wired = true;
    UntilDestroyed().Add(button->GetButton()->onClick, &AltarButtonView::Clicked);
    UntilDestroyed().Add(button->GetButton()->onDisabledClick, &AltarButtonView::DisabledClicked);
  }
  Refresh();
}

void AltarButtonView::Refresh() {
  // Without a hero the button keeps its last look and visibility.
  if (!viewModel || !viewModel->GetCharacter()) return;
  button->SetRightText(viewModel->Text());
  const bool unlocked = viewModel->IsAltarUnlocked();
  button->SetIsInteractable(unlocked);
  if (lockedTooltipHandler) {
    lockedTooltipHandler->toolTipText = viewModel->LockedStateText();
    // Only a shut altar has anything to explain; a bubble still up when it opens goes with it.
    lockedTooltipHandler->Object().SetActive(!unlocked);
  }
  if (notification) notification->SetActive(viewModel->ShouldShowNotification());
  // The model subscription lasts until the view is destroyed, so a later refresh can bring a
  // hidden button back.
  SetActive(viewModel->IsShown());
}

void AltarButtonView::DisabledClicked() {
  if (viewModel && lockedTooltipHandler) lockedTooltipHandler->ShowTooltip(viewModel->LockedStateText());
}

void AscendButtonView::Clicked() {
  // The cast yields null for a missing model as well as for one of another kind, and the tap is
  // then dropped. This override does not raise onClicked.
  auto* ascend = dynamic_cast<AscendButtonViewModel*>(ViewModel().Get());
  if (!ascend) return;
  signalBus->Fire(AltarOpenSignal(AltarType::Ascend, ascend->GetCharacter()));
  ascend->HandleClicked();
}

void SacrificeLockViewModel::Init(Ref<Character> hero) {
  character = std::move(hero);
  onRefreshRequired();
}

bool SacrificeLockViewModel::IsSacrificeLocked() const { return character && character->IsSacrificeLocked(); }

SacrificeLockViewModel::DialogTexts SacrificeLockViewModel::Dialog() const {
  // A locked state implies a hero, which is why character can be dereferenced here without a
  // check.
  if (IsSacrificeLocked()) return {GameConsts::LockSacrifice::ShouldUnlock(character->DisplayName()), "UNLOCK", "BACK"};
  return {GameConsts::LockSacrifice::ShouldLock(), "LOCK", "BACK"};
}

void SacrificeLockViewModel::ToggleLock() {
  if (!character) return;
  character->ToggleSacrificeLockedState();
  onRefreshRequired();
}

void SacrificeLockView::Bind(Binder& b) {
  b("lockButton", lockButton);
  b("lockIcon", lockIcon);
  b("openLock", openLock);
  b("closedLock", closedLock);
}

void SacrificeLockView::OnCreated() { UntilDestroyed().Add(lockButton->onClick, &SacrificeLockView::Clicked); }

// The model must not be null, as its events are subscribed to at once. To show another hero, call
// Init on the model already held, which triggers Refresh.
void SacrificeLockView::Init(Ref<SacrificeLockViewModel> model) {
  if (viewModel) return;
  viewModel = std::move(model);
  UntilDestroyed().Add(viewModel->onRefreshRequired, &SacrificeLockView::Refresh);
  UntilDestroyed().Add(viewModel->onPresentDialogRequired, &SacrificeLockView::PresentDialog);
  Refresh();
}

void SacrificeLockView::Refresh() {
  if (viewModel) lockIcon->SetSprite(viewModel->IsSacrificeLocked() ? closedLock : openLock);
}

void SacrificeLockView::Clicked() {
  if (viewModel) viewModel->HandleClicked();
}

void SacrificeLockView::PresentDialog(const SacrificeLockViewModel::DialogTexts& texts) {
  if (!alertDialogs) return;
  // The callback holds the model weakly, so an open dialog does not keep it alive, and an answer
  // that comes after it is gone changes nothing.
  alertDialogs->LoadQuestion(IAlertDialogs::ADVISOR, texts.text, texts.accept, texts.cancel,
                             [model = Weak<SacrificeLockViewModel>(viewModel)] {
                               if (model) model->ToggleLock();
                             });
}

}  // namespace velmora
