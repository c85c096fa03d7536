/*
 * Runs the arena's attack, defence and battle-log tabs. Pressing a card starts ExecuteBattle,
 * which waits for the battle, has the outcome presented, then updates the card and the tier bar
 * and refreshes the view model. The defence tab draws the party under its own viewing context, and
 * again once the army screen is done. The battle log loads when shown or when a battle ends, one
 * load at a time; refreshRequested remembers a battle that ended while the tab was hidden.
 */
#include "screens/arena/dedovo/ded_ovo_tabs.h"

#include "core/async/waits.h"
#include "core/log/vortisan_logger.h"
#include "core/ownership/scope_guard.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "engine/controls/toggle.h"
#include "game/arena/dedovo/battle_log_tab_view_model.h"
#include "game/arena/dedovo/ded_ovo_attack_end.h"
#include "game/arena/dedovo/ded_ovo_screen_view_model.h"
#include "game/arena/dedovo/defense_tab_view_model.h"
#include "game/backend/gateway/error_codes.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/data/enums/character_world_status.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "game/party/character_assignment.h"
#include "game/player/player.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "screens/arena/dedovo/battle_cards.h"
#include "screens/arena/dedovo/error_dialogs.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "screens/ui/loading/i_loading_overlay.h"
#include "screens/ui/rewards/tier_views.h"

namespace velmora {

// ---- The attack tab ----

void AttackTabView::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("battleListView", battleListView);
  b("refreshContainerView", refreshContainerView);
  b("tierProgressView", tierProgressView);
  b("localLoadingOverlay", localLoadingOverlay);
}

void AttackTabView::OnCreated() {
  ModalPopup::OnCreated();
  refreshContainerView->SetInteractable(false);
  tierProgressView->SetActive(false);
}

void AttackTabView::OnEnabled() {
  ModalPopup::OnEnabled();
  // The attack outlives the tab's hiding while its battle is fought: it ends only with the tab.
  battleListView->OnAttackPressed = [this](const BattleCardModel& card) { attack = ExecuteBattle(card); };
  UntilDisabled().Add(refreshContainerView->OnBeforeRefresh, &AttackTabView::OnBeforeRefresh);
  UntilDisabled().Add(refreshContainerView->OnRefresh, &AttackTabView::OnRefresh);
  UntilDisabled().Add(tierProgressView->OnClicked, &AttackTabView::OnTierProgressClicked);
  UntilDisabled().Add(dedOvoScreenViewModel->OnLostConnection, &AttackTabView::OnLostConnection);
  UntilDisabled().Add(viewModel->OnLoadingRequested, &AttackTabView::OnLoadingRequested);
  UntilDisabled().Add(viewModel->OnRefreshList, &AttackTabView::OnRefreshList);
  UntilDisabled().Add(viewModel->OnShowListLoader, &AttackTabView::OnShowListLoader);
  UntilDisabled().Add(viewModel->OnError, &AttackTabView::OnErrorHandler);
  viewModel->Refresh();
}

void AttackTabView::OnDisabled() {
  // A plain callback, not a subscription, so it is cleared by hand. The attack task is left alone
  // and runs on.
  battleListView->OnAttackPressed = nullptr;
  ModalPopup::OnDisabled();
}

void AttackTabView::OnDestroyed() {
  if (const auto model = viewModel.TryGet()) model->OnDestroy();
  ModalPopup::OnDestroyed();
}

void AttackTabView::OnRefreshList(const std::vector<BattleCardModel>& cards) {
  battleListView->InitForAttack(cards);
  UpdateTierProgressUI();
}

void AttackTabView::OnShowListLoader(bool shouldShow) {
  refreshContainerView->SetInteractable(!shouldShow);
  if (shouldShow) {
    localLoadingOverlay->StartLoading();
  } else {
    localLoadingOverlay->StopLoading();
  }
}

void AttackTabView::OnLoadingRequested(bool shouldBlock) {
  if (!shouldBlock) {
    loadingProgressOverlay->StopLoading();
    return;
  }
  loadingProgressOverlay->SetLoadingDescription(LEAVING_BATTLE);
  loadingProgressOverlay->StartLoading();
  loadingProgressOverlay->UpdateProgress(0.97f);
}

// OnShowListLoader(false) and UpdateTierProgressUI bring these back once there is data again.
void AttackTabView::OnLostConnection() {
  refreshContainerView->SetInteractable(false);
  tierProgressView->SetActive(false);
}

void AttackTabView::OnErrorHandler(AttackErrorSource source, int32_t code, const std::string& refusal) {
  // The end of the cycle is told in the same way whatever the source, so this check comes first.
  if (code == ErrorCodes::DedOvo::ClientErrorCycleEnded) {
    errorDialogs->DisplayCycleEnded();
    return;
  }
  // A start that the server refused says why, in the server's words, where its trouble or the client's is an
  // internal difficulty.
  if (source == AttackErrorSource::StartBattle && !refusal.empty()) {
    errorDialogs->DisplayRefusal("DedOvoBattleStartError", refusal, code);
    return;
  }
  switch (source) {
    case AttackErrorSource::Refresh:
      errorDialogs->DisplayInternalServerError("DedOvoRefreshError", {}, code);
      return;
    case AttackErrorSource::StartBattle:
      errorDialogs->DisplayInternalServerError("DedOvoBattleStartError", {}, code);
      return;
    case AttackErrorSource::EndBattle:
      errorDialogs->DisplayInternalServerError("DedOvoBattleEndError", {}, code);
      return;
  }
  // With no default case, the compiler can warn of an enumerator left out; a value outside the
  // cases above is logged here.
  VortisanLogger::LogReportedError(
      Format("Unhandled enum argument: {0} in ErrorSource enum.", static_cast<int32_t>(source)));
}

// The card is taken by value because the coroutine outlives the call: a reference could dangle
// after the first co_await, once the list refills its rows.
Task<> AttackTabView::ExecuteBattle(BattleCardModel model) {
  localLoadingOverlay->StartLoading();
  // Covers every exit, early returns included. It captures a weak copy of the overlay rather than
  // this, so it does not depend on the tab's members when it runs.
  const ScopeGuard stopped([overlay = localLoadingOverlay] {
    if (overlay) overlay->StopLoading();
  });
  const IAttackTabViewModel::AttackResult result = co_await viewModel->ExecuteBattle(model);
  // A failed battle ends here, with the card and the bar untouched.
  if (!result.IsOk()) co_return;
  const BattleCardModel& after = result.Value().battleCardModel;
  // The home-type scene beneath the arena presents the outcome.
  const auto found = victoryAnimationManager->Get();
  if (!found.IsOk()) co_return;
  // A win pays the reward of the tier that the score now stands in; none once the cycle is over.
  if (!co_await DedOvoAttackEnd::Present(*found.Value(), LocalPlayer(), viewModel->GetCurrentTier(), result.Value())) {
    co_return;
  }
  UpdateSingleCard(model, after);
  UpdateTierProgressUI();
  viewModel->Refresh();
}

void AttackTabView::UpdateSingleCard(const BattleCardModel& before, const BattleCardModel& after) {
  // A lost opponent stays attackable.
  const BattleCardModel& candidate = after.battleResult == BattleResult::Lose ? before : after;
  // The row is given the outcome even after a loss, while the view model is handed the card as it
  // was before the battle. If the view model answers false, the row is not redrawn.
  if (viewModel->UpdateBattleCard(candidate)) battleListView->UpdateCard(after);
}

void AttackTabView::UpdateTierProgressUI() {
  const std::vector<TierModel> tiers = viewModel->GetTiers();
  tierProgressView->SetActive(!tiers.empty());
  tierProgressView->UpdateUI(tiers, viewModel->GetPlayerScore());
}

// ---- The defence tab ----

void DefenseTabView::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("heroHolders", heroHolders);
  b("partyPower", partyPower);
  b("characterScale", characterScale);
  b("OnEditPartyClicked", &DefenseTabView::OnEditPartyClicked);
}

void DefenseTabView::OnEnabled() {
  ModalPopup::OnEnabled();
  Refresh();
}

// Gives null for an empty position, which Refresh passes on to the holder. If two heroes share a
// position, the first in the party is taken.
Ref<Character> DefenseTabView::GetPartyMemberByPos(const std::vector<Ref<Character>>& party, int32_t pos) {
  for (const Ref<Character>& hero : party) {
    if (hero->Position() == pos) return hero;
  }
  return nullptr;
}

void DefenseTabView::Refresh() {
  // Pushed before the party is read and held to the end of Refresh, so the power is worked out
  // under the same context. The variable needs its name: an unnamed temporary would be destroyed
  // at once.
  const ScopedViewingContext context(*playerViewingContextManager, PlayerViewingContext::DEFAULT,
                                     PlayerViewingContextSource::DefenseTabView, PushMode::PushIgnoringLock);
  const std::vector<Ref<Character>> party = viewModel->GetCurrentParty();
  // Goes by holders, not heroes, so vacant places are set too: with 5 holders and heroes at 0, 1
  // and 4, holders 2 and 3 get null. The power below counts the whole party.
  for (size_t pos = 0; pos < heroHolders.size(); ++pos) {
    heroHolders[pos]->Init(GetPartyMemberByPos(party, static_cast<int32_t>(pos)), characterScale,
                           {.showPower = true, .showName = true}, CardStates::ReadOnly);
  }
  partyPower->SetText(Format(
      TEAM_POWER, ToGameString(AutoBattleSystem::CalcArmyStrength(party), GameStringShortenFormatCondition::From100K)));
}

void DefenseTabView::OnEditPartyClicked() { editing = EditParty(); }

Task<> DefenseTabView::EditParty() {
  (void)partyMgmtUIController->ShowDedOvoDefenseFormation();
  // The screen may still be loading after the call above, and its events can be subscribed to only
  // once its chooser exists.
  co_await WaitUntil([this] { return partyMgmtUIController->IsLoaded() && partyMgmtUIController->GetPartyChooser(); });
  const Weak<IPartyChooser> screen = partyMgmtUIController->GetPartyChooser();
  // Drops what an earlier opening left, so that one confirmation does not refresh twice.
  heardOfPartyChooser.End();
  heardOfPartyChooser.Add(screen->OnPartyConfirmed(), &DefenseTabView::OnCharacterSelectionConfirmed);
  heardOfPartyChooser.Add(screen->OnClosed(), &DefenseTabView::OnCharacterSelectionDismissed);
}

void DefenseTabView::OnCharacterSelectionConfirmed(std::vector<CharacterAssignment> /*assignments*/) {
  HandleCharacterSelectionClosed();
}

void DefenseTabView::OnCharacterSelectionDismissed() { HandleCharacterSelectionClosed(); }

void DefenseTabView::HandleCharacterSelectionClosed() {
  // Ended before the redraw, so that a confirmation followed by the screen's closing refreshes
  // once.
  heardOfPartyChooser.End();
  Refresh();
}

// ---- The battle log ----

void BattleLogTabView::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("battleListView", battleListView);
  b("toggles", toggles);
  b("spinner", spinner);
}

void BattleLogTabView::OnCreated() {
  ModalPopup::OnCreated();
  // Kept until destruction, not until hiding, since a battle can end while this tab is hidden.
  UntilDestroyed().Add(attackTabViewModel->OnBattleEnded, &BattleLogTabView::OnBattleEnded);
  if (toggles.size() > 0) UntilDestroyed().Add(toggles[0]->onValueChanged, &BattleLogTabView::OnDefencesToggled);
  if (toggles.size() > 1) UntilDestroyed().Add(toggles[1]->onValueChanged, &BattleLogTabView::OnAttacksToggled);
  UntilDestroyed().Add(viewModel->OnResetRequired, &BattleLogTabView::OnResetRequiredHandler);
}

void BattleLogTabView::OnEnabled() {
  ModalPopup::OnEnabled();
  if (refreshRequested) RefreshList();
}

void BattleLogTabView::OnBattleEnded() {
  // Set before the call: RefreshList returns at once on a hidden tab, and the flag then makes
  // OnEnabled load.
  refreshRequested = true;
  RefreshList();
}

void BattleLogTabView::OnResetRequiredHandler() { battleListView->InitForBattleLog({}, BattleListFilter::None); }

void BattleLogTabView::RefreshList() {
  if (isRefreshing || !Object().IsActive()) return;
  // Set before the routine starts, so that a second call meanwhile turns back.
  isRefreshing = true;
  StartRoutine(LoadLogs());
}

Task<> BattleLogTabView::LoadLogs() {
  spinner->SetActive(true);
  // Runs on success and failure alike; if isRefreshing stayed set, RefreshList would refuse every
  // later load.
  const ScopeGuard finished([this] {
    refreshRequested = false;
    isRefreshing = false;
    if (spinner) spinner->SetActive(false);
  });
  const BackendResult<std::vector<BattleLogModel>> result = co_await viewModel->GetBattleLogs();
  if (!result.IsOk()) {
    errorDialogs->DisplaySupportCancelError("BattleLog-RefreshList");
    co_return;
  }
  // The filter below is read after the wait, so a toggle pressed during the load counts.
  battleLog = result.Value();
  // An empty answer leaves the list as it was.
  if (!battleLog.empty()) battleListView->InitForBattleLog(battleLog, filter);
}

void BattleLogTabView::OnFilterToggleChanged(int32_t i, bool value) {
  // Only (1, true) gives Attack; (0, true), (0, false) and (1, false) give Defenses. Switching the
  // defences on also asks for a reload; the other changes just filter the rows already there.
  filter = value && i == 1 ? BattleListFilter::Attack : BattleListFilter::Defenses;
  if (i == 0 && value) RefreshList();
  battleListView->ApplyFilter(filter);
}

}  // namespace velmora
