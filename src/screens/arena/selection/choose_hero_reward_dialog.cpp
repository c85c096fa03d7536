/*
 * Shows the heroes whose orbs a league or live event can give, takes the player's pick and sends
 * it to the server. Either Init remembers its source, sets up the heading and countdown, and has
 * UpdateContent lay out the options before the dialog shows. Cells and arrows are pooled and
 * reused from one content to the next. DonePressed reads the cell that is on, locks the controls
 * and starts ShowChoice, which ends in Succeeded or in an alert with the controls unlocked again.
 */
#include "screens/arena/selection/choose_hero_reward_dialog.h"

#include "core/text/format.h"
#include "core/time/timestamps.h"
#include "game/arena/arena_league.h"
#include "game/arena/leagues/hero_reward_choice.h"
#include "game/backend/i_leagues_backend.h"
#include "game/battle/records/battle_data.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live_event.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_utils.h"
#include "game/session/i_local_player_provider.h"
#include "screens/ui/backgrounds/backgrounds_manager.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/dialogs/quick_alert_dialog.h"
#include "screens/ui/motion/scroll_rect_extension_methods.h"
#include "screens/ui/sliders/hero_orbs_slider.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

namespace {

// An id without base data gives an empty name instead of failing.
std::string HeroName(int32_t heroId) {
  const auto hero = DataLoader::GetCharactersBaseDataByID(heroId);
  return hero ? hero->displayName : "";
}

}  // namespace

void ChooseHeroRewardCell::Bind(Binder& b) {
  b("toggle", toggle);
  b("title", title);
  b("orbsImage", orbsImage);
  b("locked", locked);
  b("orbsSlider", orbsSlider);
  b("CellValueChanged", &ChooseHeroRewardCell::CellValueChanged);
  b("DisabledPressed", &ChooseHeroRewardCell::DisabledPressed);
}

// The previous hero is kept just for the message in DisabledPressed; it does not lock the cell.
void ChooseHeroRewardCell::Init(int32_t newCharId, std::optional<int32_t> newPrevCharId) {
  charId = newCharId;
  prevCharId = newPrevCharId;
  // Every option may be chosen.
  isSelectable = true;
  toggle->SetInteractable(true);
  title->SetText(HeroName(charId));
  locked->SetActive(false);
  orbsImage->SetSprite(RewardUtils::RewardToSprite(PlayerReward(RewardType::evoItem, 1, charId, 0)));
  orbsImage->Object().SetMaterial(Material::Default);
  orbsSlider->Object().SetActive(true);
  if (const Ref<Player> player = FindLocalPlayer()) orbsSlider->Init(player, charId);
}

void ChooseHeroRewardCell::CellValueChanged(bool isSelected) {
  // The toggle reports being switched off too, and only being switched on counts as a choice.
  if (isSelected && onCellSelected) onCellSelected();
}

void ChooseHeroRewardCell::DisabledPressed() {
  // The first option has no hero before it, nor does any option of a live event.
  if (!prevCharId) return;
  QuickAlertDialog::LoadQuickAlert(Format("Gold star {0} needed", HeroName(*prevCharId)), Color{0.88f, 0.28f, 0.24f, 1},
                                   &Object());
}

// The strings are the names on the template's side and need not match the members: "titleText"
// fills title.
void ChooseHeroRewardDialog::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("titleText", title);
  b("titleIcon", titleIcon);
  b("backgrounds", backgrounds);
  b("description", description);
  b("timerText", timerText);
  b("timer", timer);
  b("doneButton", doneButton);
  b("doneButtonText", doneButtonText);
  b("loadingSpinner", loadingSpinner);
  b("cellPrefab", cellPrefab);
  b("arrowPrefab", arrowPrefab);
  b("cellsGroup", cellsGroup);
  b("cellsScroll", cellsScroll);
  b("DonePressed", &ChooseHeroRewardDialog::DonePressed);
}

void ChooseHeroRewardDialog::Init(const Ref<ArenaLeague>& newLeague) {
  league = newLeague;
  // The other source is cleared because a dialog used again may still hold it, and DonePressed
  // goes by whichever is set.
  liveEvent = nullptr;
  title->SetText(league->DisplayName());
  titleIcon->SetSprite(league->Icons().whiteSprite);
  if (const Ref<BattleData> battle = league->BattleDataForLeague()) {
    backgrounds->ShowBackground(battle->scenery, PropTypes::Empty, true, 0, false);
  }
  UpdateContent(league->HeroRewardOptions(), true);
  timerText->SetText("Ends in");
  const Weak<ChooseHeroRewardDialog> self = this;
  // The timer keeps this callback, so it holds the dialog weakly and gives 0 once the dialog or
  // its league is gone.
  timer->SetRefreshMethod([self]() -> int64_t {
    if (!self || !self->league) return 0;
    const int64_t seconds = self->league->SecondsToEndOfCycle();
    if (seconds < 1 && self->IsDisplayedInStack()) self->Close();
    // A cycle that ended 5 seconds ago gives -5, which is shown as 0.
    return std::max<int64_t>(0, seconds);
  });
  loadingSpinner->SetActive(false);
  Show();
}

void ChooseHeroRewardDialog::Init(const Ref<LiveEvent>& newLiveEvent) {
  // DonePressed tests the league first, so one left here would receive the choice meant for the
  // event.
  league = nullptr;
  liveEvent = newLiveEvent;
  title->SetText(liveEvent->DisplayName());
  titleIcon->SetSprite("icons/symbols/calendar");
  backgrounds->ShowBackground(liveEvent->data->backgroundId, PropTypes::Empty, true, 0, false);
  UpdateContent(liveEvent->HeroOptions(), false);
  // Before the event the countdown is to its start; while it runs, to its end, when the dialog goes.
  const Weak<ChooseHeroRewardDialog> self = this;
  timer->SetRefreshMethod([self]() -> int64_t {
    if (!self || !self->liveEvent) return 0;
    const LiveEventData& data = *self->liveEvent->data;
    if (!self->liveEvent->IsLive()) {
      // The label is set on each refresh, so it changes when the event goes live while the dialog
      // is open.
      self->timerText->SetText("Starts in");
      return LocalSecondsUntilTimestamp(data.startTime);
    }
    self->timerText->SetText("Ends in");
    const int64_t seconds = LocalSecondsUntilTimestamp(data.endTime);
    if (seconds < 1 && self->IsDisplayedInStack()) self->Close();
    return seconds;
  });
  timerText->SetText(liveEvent->IsLive() ? "Ends in" : "Starts in");
  loadingSpinner->SetActive(false);
  Show();
}

void ChooseHeroRewardDialog::Show() {
  ModalPopup::Show();
  ScrollRectExtensionMethods::ScrollToLeft(*cellsScroll);
}

// With options 7, 9 and 12 and checkPrevHero, cells 0 to 2 get none, 7 and 9 as their previous
// hero, arrows 0 and 1 show, and whatever the pools hold beyond that is hidden.
void ChooseHeroRewardDialog::UpdateContent(const std::vector<int32_t>& newOptions, bool checkPrevHero) {
  options = newOptions;
  // A single option leaves nothing to decide, so Done then closes the dialog without a request.
  shouldUpdateServer = options.size() != 1;
  doneButtonText->SetText(options.size() == 1 ? "Done" : "Choose");
  description->SetText(options.size() == 1 ? "Win Hero Orbs" : "Choose Hero");
  for (size_t i = 0; i < options.size(); ++i) {
    CellByIndex(i).Init(options[i], checkPrevHero && i > 0 ? std::optional(options[i - 1]) : std::nullopt);
    if (checkPrevHero && i + 1 < options.size()) ArrowByIndex(i).SetActive(true);
  }
  for (size_t i = options.size(); i < cells.size(); ++i) cells[i]->Object().SetActive(false);
  // Three options need two arrows, so hiding starts at 2. Taking at least 1 before subtracting
  // keeps an empty list at 0; the unsigned 0 - 1 would wrap to a huge index and hide none.
  const size_t firstHiddenArrow = checkPrevHero ? std::max<size_t>(options.size(), 1) - 1 : 0;
  for (size_t i = firstHiddenArrow; i < arrows.size(); ++i) arrows[i]->SetActive(false);
  if (options.size() == 1) return cells.front()->toggle->SetOn(true);
  // Preselects the last selectable option. The test comes before the decrement, so three options
  // are visited as 2, 1, 0 and the unsigned index is never used below zero.
  for (size_t i = options.size(); i-- > 0;) {
    if (cells[i]->IsSelectable()) return cells[i]->toggle->SetOn(true);
  }
}

// Cell i stands before arrow i in the row, whatever order they were made in.
ChooseHeroRewardCell& ChooseHeroRewardDialog::CellByIndex(size_t index) {
  // Cells are added until the index exists and are not removed here, so an index keeps its cell
  // between contents.
  while (cells.size() <= index) {
    const Weak<ChooseHeroRewardCell> made = Instantiate<ChooseHeroRewardCell>(cellPrefab, cellsGroup->Object());
    made->toggle->SetGroup(cellsGroup);
    cells.push_back(made);
  }
  ChooseHeroRewardCell& cell = *cells[index];
  // A reused cell may still be on from earlier content; it is cleared before UpdateContent
  // preselects one.
  cell.toggle->SetOnWithoutNotify(false);
  cell.toggle->SetInteractable(true);
  cell.Object().SetActive(true);
  // Cells take the even places and arrows the odd ones: cell 1 stands at 2, between arrow 0 at 1
  // and arrow 1 at 3.
  cell.Object().SetSiblingIndex(static_cast<int>(2 * index));
  return cell;
}

SceneObject& ChooseHeroRewardDialog::ArrowByIndex(size_t index) {
  while (arrows.size() <= index) arrows.push_back(Instantiate(arrowPrefab, cellsGroup->Object()));
  SceneObject& arrow = *arrows[index];
  arrow.SetSiblingIndex(static_cast<int>(2 * index + 1));
  return arrow;
}

// Locks Done and the cells together, so that the choice can neither change nor be sent twice while
// a request runs.
void ChooseHeroRewardDialog::SetSending(bool sending) {
  doneButton->SetInteractable(!sending);
  loadingSpinner->SetActive(sending);
  for (const Weak<ChooseHeroRewardCell>& cell : cells) cell->toggle->SetInteractable(!sending);
}

void ChooseHeroRewardDialog::DonePressed() {
  // 0 stands for no hero found; the first cell that is on decides.
  int32_t heroId = 0;
  for (const Weak<ChooseHeroRewardCell>& cell : cells) {
    if (cell->toggle->IsOn()) {
      heroId = cell->CharId();
      break;
    }
  }
  // A lone option is the answer even when its toggle is off.
  if (heroId == 0 && options.size() == 1) heroId = options.front();
  if (heroId < 1) return;
  SetSending(true);
  if (!shouldUpdateServer || (!league && !liveEvent)) return Succeeded();
  if (league) {
    ShowChoice(HeroRewardChoice::Choose(*backend, league, heroId), this);
    return;
  }
  ShowChoice(HeroRewardChoice::Choose(*backend, liveEvent, heroId), this);
}

// The request may outlast the dialog, so this is static and holds it weakly, testing it again
// after the wait. If the dialog is gone, neither outcome shows anything.
Task<> ChooseHeroRewardDialog::ShowChoice(Task<bool> choosing, Weak<ChooseHeroRewardDialog> self) {
  if (co_await choosing) {
    if (self) self->Succeeded();
    co_return;
  }
  if (!self) co_return;
  self->SetAlertDialog(CharacterAlertDialog::LoadDefaultDialog(CharacterAlertDialog::SERGEANT_ID,
                                                               "Sorry my lord, please try again later"));
  // Unlocks the controls so that the player can try again with the dialog still open.
  self->SetSending(false);
}

void ChooseHeroRewardDialog::Succeeded() {
  // The callback is taken out before it is called, so it runs once at most, and one that it sets
  // in its turn is not wiped.
  if (const auto selected = std::exchange(onHeroSelected, nullptr)) selected();
  Close();
  SetSending(false);
  loadingSpinner->SetActive(false);
}

}  // namespace velmora
