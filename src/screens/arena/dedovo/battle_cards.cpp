/*
 * Draws the arena's opponent list and battle log, and the button that refreshes the opponents.
 * BattleListView hands the items to its view model, gives the resulting count to a recycling list,
 * and is called back through OnFillItem to fill a BattleCardView for a row. A press on a card
 * travels the other way, through the callback given to Init, up to OnAttackPressed.
 * RefreshContainerView switches between a free and a diamond state by the seconds left until the
 * next free refresh.
 */
#include "screens/arena/dedovo/battle_cards.h"

#include "core/di/container.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "core/time/time_formatter.h"
#include "core/time/time_provider.h"
#include "engine/controls/recycling_list.h"
#include "engine/scene/scene.h"
#include "game/arena/dedovo/attack_stats.h"
#include "game/arena/dedovo/refresh_container_view_model.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "screens/arena/profile/i_online_player_profile_ui_controller.h"
#include "screens/ui/avatars/hero_stage.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/buttons/action_buttons.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/tags/tutorial_tags.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {
namespace {

std::string Shortened(int64_t number) { return ToGameString(number, GameStringShortenFormatCondition::From100K); }

}  // namespace

// ---- BattleCardView ----

void BattleCardView::Bind(Binder& b) {
  Component::Bind(b);
  b("playerName", playerName);
  b("arenaPoints", arenaPoints);
  b("partyPower", partyPower);
  b("enemyHeroHolder", enemyHeroHolder);
  b("characterScale", characterScale);
  b("battleStatusContainer", battleStatusContainer);
  b("timestamp", timestamp);
  b("battleStatus", battleStatus);
  b("pointsGainedOrLost", pointsGainedOrLost);
  b("sideFadeVictory", sideFadeVictory);
  b("sideFadeDefeat", sideFadeDefeat);
  b("attackButtonContainer", attackButtonContainer);
  b("attackStatsView", attackStatsView);
  // A card may come without this tag; SetAttackTagged does nothing then.
  b.Optional("attackTag", attackTag);
  b("victoryColor", victoryColor);
  b("defeatColor", defeatColor);
  b("AttackPressed", &BattleCardView::AttackPressed);
  b("NamePressed", &BattleCardView::NamePressed);
}

// Rows are reused for other cards, so the container switches, texts and hero holders are set anew
// and do not rely on what the row showed before.
void BattleCardView::Init(const BattleCardModel& item, bool shouldShowDefeatedAsGhosts,
                          const ITimeProvider& timeProvider,
                          std::function<void(const BattleCardModel&)> onAttackPressed) {
  // The row keeps a copy, because the press handlers read the card long after this call.
  card = item;
  onAttack = std::move(onAttackPressed);
  playerName->SetText(item.playerName);
  arenaPoints->SetText(Shortened(item.playerArenaPoints));
  // An empty defence shows a power of 0 whatever the party holds.
  partyPower->SetText(Shortened(item.isDefensePartyEmpty ? 0 : AutoBattleSystem::CalcArmyStrength(item.party)));

  const bool asGhosts = shouldShowDefeatedAsGhosts && item.battleResult == BattleResult::Win;
  // Limited by both sides: 3 heroes and 5 holders fill three and leave two blank, while 6 heroes
  // and 5 holders show the first five.
  const size_t shown = item.isDefensePartyEmpty ? 0 : std::min(item.party.size(), enemyHeroHolder.size());
  for (size_t i = 0; i < enemyHeroHolder.size(); ++i) {
    HeroHolder::Options options{.useMask = true, .showGhost = asGhosts};
    // Holders beyond the party are still initialised, with no hero, so that a reused row does not
    // keep the heroes of its former card.
    if (i >= shown) options = {.useMask = true, .showGhost = false, .shouldShowClassWithLevel = false};
    enemyHeroHolder[i]->Init(i < shown ? item.party[i] : nullptr, characterScale, options, CardStates::ReadOnly);
  }

  switch (item.battleResult) {
    case BattleResult::None:
      battleStatusContainer->SetActive(false);
      attackButtonContainer->SetActive(true);
      attackStatsView->Init(item.attackStats);
      // An unfought card has no result to show, so the texts and colours of the status part are
      // left alone.
      return;
    case BattleResult::Win:
    case BattleResult::Lose: {
      const bool won = item.battleResult == BattleResult::Win;
      battleStatusContainer->SetActive(true);
      attackButtonContainer->SetActive(false);
      battleStatus->SetText(won ? "Victory!" : "Defeat");
      pointsGainedOrLost->SetText(
          Format("{0}", won ? item.attackStats.winScoreDelta : item.attackStats.loseScoreDelta));
      battleStatus->SetColor(won ? victoryColor : defeatColor);
      pointsGainedOrLost->SetColor(won ? victoryColor : defeatColor);
      sideFadeVictory->SetActive(won);
      sideFadeDefeat->SetActive(!won);
      // The age is worked out when the row is filled and does not advance until it is filled
      // again.
      timestamp->SetText(TimeFormatter::FormatTimeAgo(timeProvider.Now() - item.endTime));
      return;
    }
  }
  // Reached only by a value outside the three handled results, since those return above.
  throw std::out_of_range(Format("{0} = {1}", "battleResult", static_cast<int32_t>(item.battleResult)));
}

void BattleCardView::NamePressed() {
  // Without an id there is no profile to open, and the press is ignored.
  if (card.playerId.empty()) return;
  // The profile controller is optional in the scene's container; where it is not registered, the
  // press does nothing.
  if (const auto profiles = GetScene().GetContainer().TryResolve<IOnlinePlayerProfileUIController>()) {
    profiles->ShowPlayerProfile(card.playerId);
  }
}

void BattleCardView::AttackPressed() {
  // A card that already has a result cannot be attacked again, even if a press still arrives.
  if (onAttack && card.battleResult == BattleResult::None) onAttack(card);
}

void BattleCardView::SetAttackTagged(bool tagged) {
  if (!attackTag) return;
  const Weak<Button> attack = attackButtonContainer ? attackButtonContainer->GetInChildren<Button>() : Weak<Button>();
  // The tag is shown only where there is a button to press: a card whose attack container is
  // hidden after a battle goes without it.
  tagged = tagged && attack && attackButtonContainer->IsActive();
  // Switched off and on again, the tag registers again for the card that now stands first.
  attackTag->Object().SetActive(false);
  attackTag->SetTaggedObject(attack ? &attack->Object() : Weak<SceneObject>());
  attackTag->Object().SetActive(tagged);
}

// ---- BattleListView ----

void BattleListView::Bind(Binder& b) {
  Component::Bind(b);
  b("infiniteScroll", infiniteScroll);
  b.Optional("emptyNote", emptyNote);
}

void BattleListView::InitForAttack(const std::vector<BattleCardModel>& items) {
  const int32_t count = viewModel.InitForAttack(items);
  // A negative count means that there is nothing to redraw, and the list stays as it is. 0 does
  // redraw, and brings up the empty note.
  if (count >= 0) InitInfiniteScrollWithData(count);
}

void BattleListView::InitForBattleLog(const std::vector<BattleLogModel>& items, BattleListFilter filter) {
  InitInfiniteScrollWithData(viewModel.InitForBattleLog(items, filter));
}

void BattleListView::ApplyFilter(BattleListFilter filter) { InitInfiniteScrollWithData(viewModel.ApplyFilter(filter)); }

void BattleListView::UpdateCard(const BattleCardModel& model) {
  // Redraws the rows only when the view model reports that a card changed.
  if (viewModel.UpdateCard(model)) infiniteScroll->Refresh();
}

void BattleListView::InitInfiniteScrollWithData(int32_t itemsCount) {
  if (emptyNote) emptyNote->SetActive(itemsCount == 0);
  // Filling rows opens a viewing context of its own in OnFillItem, so the list is shown at once
  // only while the context manager is not locked, and otherwise once the lock is gone.
  if (!viewingContextManager->IsLocked()) {
    infiniteScroll->Show<BattleCardView>(itemsCount,
                                         [this](BattleCardView& row, int index) { OnFillItem(row, index); });
    return;
  }
  StartRoutine(ShowWhenUnlocked(itemsCount));
}

Task<> BattleListView::ShowWhenUnlocked(int32_t itemsCount) {
  co_await WaitWhile([this] { return viewingContextManager->IsLocked(); });
  infiniteScroll->Show<BattleCardView>(itemsCount, [this](BattleCardView& row, int index) { OnFillItem(row, index); });
}

void BattleListView::OnFillItem(BattleCardView& row, int rowIndex) {
  // A filter can hide items, so the row number is not the item's index: row 1 may stand for item
  // 3. A negative index means that no item belongs to the row, which then stays unfilled.
  const int32_t index = viewModel.GetFilteredItemInternalIndex(rowIndex);
  if (index < 0) {
    VortisanLogger::LogReportedError(Format("Unexpected null item at: {0}", rowIndex));
    return;
  }
  const ScopedViewingContext context(*viewingContextManager, PlayerViewingContext::DEFAULT,
                                     PlayerViewingContextSource::BattleListView);
  const bool isLog = viewModel.IsLog();
  // Beaten opponents appear as ghosts in the attack list but not in the log, and a press in the
  // log leads nowhere.
  row.Init(viewModel.Items()[index], !isLog, *timeProvider, [this, isLog](const BattleCardModel& card) {
    if (!isLog && OnAttackPressed) OnAttackPressed(card);
  });
  // Called for all rows, because a reused row that was first before has to lose its tag.
  row.SetAttackTagged(!isLog && rowIndex == 0);
}

// ---- RefreshContainerView ----

void RefreshContainerView::Bind(Binder& b) {
  Component::Bind(b);
  b("iconForFreeRefreshMode", iconForFreeRefreshMode);
  b("iconForRefreshWithDiamondsMode", iconForRefreshWithDiamondsMode);
  b("refreshButton", refreshButton);
  b("getNewEnemiesTitle", getNewEnemiesTitle);
  b("freeRefreshTextTimer", freeRefreshTextTimer);
  b("DiamondRefreshCost", DiamondRefreshCost);
  b("OnRefreshClicked", &RefreshContainerView::OnRefreshClicked);
}

void RefreshContainerView::SetInteractable(bool value) {
  // Kept besides the button's own state, since OnRefreshClicked checks it before it acts.
  interactable = value;
  refreshButton->SetIsInteractable(value);
  // The grey of a button that cannot be pressed takes the place of its colour, which comes back with it.
  if (value) refreshButton->SetButtonColorPreset(ActionButtonColors::Blue);
}

void RefreshContainerView::OnEnabled() {
  Component::OnEnabled();
  // The state is chosen anew whenever the view is enabled, as the free refresh may have become due
  // while it was off.
  if (viewModel->GetSecondsUntilNextRefresh() != 0) {
    ToDiamondState();
  } else {
    ToFreeState();
  }
}

void RefreshContainerView::ToFreeState() {
  getNewEnemiesTitle->SetActive(true);
  freeRefreshTextTimer->Object().SetActive(false);
  // Takes away the callback that ToDiamondState set, so the hidden timer no longer asks for the
  // remaining time.
  freeRefreshTextTimer->SetRefreshMethod({}, false);
  refreshButton->SetIcon(iconForFreeRefreshMode);
  refreshButton->SetRightText("");
  refreshButton->SetButtonColorPreset(ActionButtonColors::Blue);
}

void RefreshContainerView::ToDiamondState() {
  getNewEnemiesTitle->SetActive(false);
  freeRefreshTextTimer->Object().SetActive(true);
  freeRefreshTextTimer->SetRefreshMethod([this] { return TimerRefreshCallback(); });
  refreshButton->SetIcon(iconForRefreshWithDiamondsMode);
  refreshButton->SetRightText(std::to_string(DiamondRefreshCost));
}

// Gives the timer its remaining seconds and also ends the diamond state: the call that sees 0
// switches the view to the free one.
int64_t RefreshContainerView::TimerRefreshCallback() {
  const int64_t seconds = viewModel->GetSecondsUntilNextRefresh();
  if (seconds == 0) ToFreeState();
  return seconds;
}

void RefreshContainerView::OnRefreshClicked() {
  if (!interactable) return;
  if (viewModel->GetSecondsUntilNextRefresh() == 0) {
    PerformRefresh();
    return;
  }
  // With time still left, the press only opens the question; PerformRefresh runs once the player
  // accepts. If no dialog could be loaded, nothing is refreshed.
  const Weak<CharacterAlertDialog> dialog =
      CharacterAlertDialog::LoadDiamondsSpendDialog(DiamondRefreshCost, 201, REFRESH_QUESTION, "ArenaRefresh");
  if (dialog) dialog->onAccept.Add(this, &RefreshContainerView::PerformRefresh);
}

void RefreshContainerView::PerformRefresh() {
  // Raised before the view model refreshes, so handlers get the wait as it stood until then: 0 for
  // a free refresh, more than 0 for one inside the cooldown.
  OnBeforeRefresh(viewModel->GetSecondsUntilNextRefresh());
  viewModel->Refresh();
  if (!OnRefresh.HasHandlers()) VortisanLogger::LogReportedError("Unexpected - OnRefresh must not be null.");
  OnRefresh();
  // The free refresh has just been used, so the button goes over to the price and the timer.
  ToDiamondState();
}

}  // namespace velmora
