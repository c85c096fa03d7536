/*
 * Drives the bar under a training hero from that hero's training state. SetCharacter enters the
 * state at once, and Update then polls it, refreshing level and experience while training runs and
 * calling EnterState only on a change. EnterState does the one-time setup: which container shows,
 * which background, and whether the button is heard.
 */
#include "screens/party/xp_slider_timer.h"

#include "core/text/format.h"
#include "core/time/timestamps.h"
#include "game/data/consts/party_consts.h"
#include "screens/ui/timers/slider_timer.h"

namespace velmora {

void XpSliderTimer::Bind(Binder& b) {
  b("readyStateContainer", readyStateContainer);
  b("inProgressContainer", inProgressContainer);
  b("actionButton", actionButton);
  b("title", title);
  b("sliderTimer", sliderTimer);
  b("inProgressBackground", inProgressBackground);
  b("maxBackground", maxBackground);
}

void XpSliderTimer::SetCharacter(Ref<Character> hero) {
  character = std::move(hero);
  // The state is entered even if it equals the former one, because the countdown and the texts
  // must move to the new hero.
  EnterState(character ? character->CurrentTrainingGroundsState() : TrainingState::None);
}

void XpSliderTimer::Update() {
  const TrainingState state = character ? character->CurrentTrainingGroundsState() : TrainingState::None;
  // A missing hero counts as None, so UpdateValues never runs without a character.
  if (state == TrainingState::InProgress) UpdateValues();
  if (state != currentTrainingState) EnterState(state);
}

void XpSliderTimer::EnterState(TrainingState state) {
  currentTrainingState = state;
  // The subscription ends before every switch, so re-entering Ready cannot make one press count
  // twice.
  heardOfButton.End();
  switch (state) {
    case TrainingState::None:
      Object().SetActive(false);
      return;
    case TrainingState::InProgress: {
      sliderTimer->SetSliderSprite(inProgressBackground);
      sliderTimer->SetTextTimerActive(true);
      // The countdown captures its own reference to the hero rather than this component, so it
      // does not depend on the member changing later.
      const Ref<Character> hero = character;
      sliderTimer->SetRefreshFunction(
          [hero] { return int64_t{LocalSecondsUntilTimestamp(hero->TimestampWhenLevelUpComplete())}; });
      inProgressContainer->SetActive(true);
      readyStateContainer->SetActive(false);
      Object().SetActive(true);
      UpdateValues();
      return;
    }
    case TrainingState::Ready:
      inProgressContainer->SetActive(false);
      readyStateContainer->SetActive(true);
      heardOfButton.Add(actionButton->onClick, &XpSliderTimer::ButtonPressed);
      Object().SetActive(true);
      return;
    case TrainingState::MaxReached:
      sliderTimer->SetSliderSprite(maxBackground);
      title->SetText(character->IsPlayerAbsoluteMaxLevel() ? GameConsts::TrainingGrounds::MAX_LEVEL
                                                           : GameConsts::TrainingGrounds::LEVEL_LIMIT);
      sliderTimer->SetTextTimerActive(false);
      // A capped hero has nothing to fill towards, so the bar stands full without a countdown.
      sliderTimer->SetSliderValue(1);
      inProgressContainer->SetActive(true);
      readyStateContainer->SetActive(false);
      Object().SetActive(true);
      return;
  }
}

void XpSliderTimer::UpdateValues() {
  title->SetText(Format("LV. {0}/{1}", character->DisplayLevel(), character->DisplayMaxLevel()));
  // With 150 of 600 gathered the slider stands at 0.25; a requirement of zero or less gives a full
  // bar and avoids the division.
  const int32_t needed = character->ExperienceForNextLevel();
  sliderTimer->SetSliderValue(
      needed > 0 ? static_cast<float>(character->ExperienceTowardsNextLevel()) / static_cast<float>(needed) : 1.0f);
}

}  // namespace velmora
