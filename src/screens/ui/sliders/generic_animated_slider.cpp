/*
 * Drives a bar of two layers from a view model and builds the usual states for a hero's experience
 * and orbs. The model stores the current state and raises one event to set the bar at once and
 * another to play a chain of changes. For a chain, the view runs one routine that takes the
 * changes in order and starts a counting routine for each of the two amounts that differ. Those
 * routines share currStateChange and the two finished flags, so one chain plays at a time and a
 * new one stops the old.
 */
#include "screens/ui/sliders/generic_animated_slider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/text/format.h"
#include "engine/controls/slider.h"
#include "game/data/game_colors.h"
#include "game/data/progression/character_progression_config.h"
#include "game/data/progression/character_tier_configs.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "screens/ui/motion/animation_helper.h"

namespace velmora {

namespace {

constexpr int32_t MAX_LEVEL_TEXT_FROM = 210;
constexpr int32_t MAX_RANK = 6;

Color HalfAlpha(Color color) { return {color.r, color.g, color.b, 0.5f}; }

}  // namespace

void GenericAnimatedSliderViewModel::SetState(State value) {
  currentState = std::move(value);
  OnSliderStateChangeRequired(currentState);
}

// The list must not be empty, as its last entry is read. The model takes the final state before
// the bar starts to move, so CurrentState gives the end of the chain while the view is still
// counting.
void GenericAnimatedSliderViewModel::AnimateStateChanges(const std::vector<StateChange>& changes) {
  currentState = changes.back().endState;
  OnSliderAnimationRequired(changes);
}

void GenericAnimatedSliderViewModel::AnimateState(State value) {
  stateChangesCache.clear();
  // The start is copied here, before AnimateStateChanges overwrites currentState. The list is a
  // member because the view keeps a pointer to it after the event.
  stateChangesCache.push_back({currentState, std::move(value), 0});
  AnimateStateChanges(stateChangesCache);
}

void GenericAnimatedSliderView::Bind(Binder& b) {
  b("valueText", valueText);
  b("slider", slider);
  b("secondarySlider", secondarySlider);
  b("fillImage", fillImage);
  b("secondaryFillImage", secondaryFillImage);
  b("textFormat", textFormat);
}

void GenericAnimatedSliderView::Init(GenericAnimatedSliderViewModel& model) {
  viewModel = &model;
  model.OnSliderStateChangeRequired.Add(this, &GenericAnimatedSliderView::SetSliderState);
  model.OnSliderAnimationRequired.Add(this, &GenericAnimatedSliderView::AnimateSliderStateChanges);
  // Draws what the model already holds, since a state set before the subscription raised no event
  // that this view could hear.
  SetSliderState(model.CurrentState());
}

void GenericAnimatedSliderView::SetSliderState(const State& state) {
  if (state.hasColor) {
    fillImage->SetColor(state.fillColor);
    secondaryFillImage->SetColor(state.additionalFillColor);
  }
  // Stored before the values are set, because setting them writes the text with this format.
  if (state.textFormat) textFormat = *state.textFormat;
  SetSliderStateNoColors(state);
}

void GenericAnimatedSliderView::SetSliderStateNoColors(const State& state) {
  // The range goes first: the text and the endless check both read the slider's maximum.
  UpdateMinMaxValues(state);
  UpdateValue(state.value);
  UpdateAdditionalValue(state.additionalValue);
}

void GenericAnimatedSliderView::UpdateMinMaxValues(const State& state) {
  // Both layers share one range, so equal amounts end at the same point on the bar.
  for (const auto& bar : {slider, secondarySlider})
    bar->SetRange(static_cast<float>(state.minValue), static_cast<float>(state.maxValue));
}

void GenericAnimatedSliderView::UpdateValue(int32_t value) {
  currValue = value;
  UpdateSlidersAndText();
}

void GenericAnimatedSliderView::UpdateAdditionalValue(int32_t value) {
  currAdditionalValue = value;
  UpdateSlidersAndText();
}

void GenericAnimatedSliderView::UpdateSlidersAndText() {
  const int32_t roundedMax = RoundToInt(slider->MaxValue());
  // A bar without an end shows full.
  const bool isEndless = roundedMax == std::numeric_limits<int32_t>::max();
  slider->SetValueWithoutNotify(isEndless ? slider->MaxValue() : static_cast<float>(currValue));
  // The back layer and the text show the sum. With a value of 30, 20 to come and a maximum of 100,
  // the front layer stands at 30, the back one at 50, and the default format reads 50/100. The
  // text adds in 64 bits, so two large amounts do not overflow.
  secondarySlider->SetValueWithoutNotify(static_cast<float>(currValue) + static_cast<float>(currAdditionalValue));
  valueText->SetText(Format(textFormat, static_cast<int64_t>(currValue) + currAdditionalValue, roundedMax));
}

void GenericAnimatedSliderView::AnimateSliderStateChanges(const std::vector<StateChange>& changes) {
  // The list must stay alive until PlayChanges has copied it. Stopping the old routines first
  // keeps a half-played chain from writing over the new one.
  stateChanges = &changes;
  StopAllRoutines();
  StartRoutine(PlayChanges());
}

Task<> GenericAnimatedSliderView::PlayChanges() {
  // A copy: the owner may reuse its list for the next chain.
  const std::vector<StateChange> changes = *stateChanges;
  // A count runs in its start state's range, so passing a level takes two changes: 80 to 100 of
  // 100, then 0 to 30 of 120. The second start state empties the bar and sets the new range.
  for (const StateChange& change : changes) {
    currStateChange = change;
    SetSliderStateNoColors(change.startState);
    // An amount that stays the same counts as finished at once; no routine is started for it, and
    // the wait below would otherwise not end.
    didFinishAnimatingValue = change.startState.value == change.endState.value;
    didFinishAnimatingAdditionalValue = change.startState.additionalValue == change.endState.additionalValue;
    if (!didFinishAnimatingValue) StartRoutine(AnimateIntChange(false));
    if (!didFinishAnimatingAdditionalValue) StartRoutine(AnimateIntChange(true));
    co_await WaitUntil([this] { return WaitForAnimationsToFinish(); });
    // Colours and format change here, after the count, because the start state is drawn without
    // them.
    SetSliderState(change.endState);
    if (change.postDelayInSeconds > 0) co_await WaitSeconds(change.postDelayInSeconds);
  }
}

// Reads its ends from currStateChange, which PlayChanges sets before it starts this. The flag is
// raised only after the last step, and that releases the wait in PlayChanges.
Task<> GenericAnimatedSliderView::AnimateIntChange(bool isAdditional) {
  const auto pick = [isAdditional](const State& state) { return isAdditional ? state.additionalValue : state.value; };
  co_await AnimationHelper::SmoothCount(
      pick(currStateChange.startState), pick(currStateChange.endState),
      [this, isAdditional](int32_t value) { isAdditional ? UpdateAdditionalValue(value) : UpdateValue(value); });
  (isAdditional ? didFinishAnimatingAdditionalValue : didFinishAnimatingValue) = true;
}

GenericAnimatedSliderViewModel::State GenericAnimatedSliderCharacterHelper::GetDefaultStateForCharacterXp(
    const Character* character) {
  if (!character) {
    VortisanLogger::LogReportedError("Trying to create a slider state for a null character");
    return {};
  }
  const Color fill = GameColors::CommonColorPalette::XP;
  if (character->HasMoreLevels()) {
    return {0,
            character->ExperienceForNextLevel(),
            character->ExperienceTowardsNextLevel(),
            0,
            fill,
            HalfAlpha(fill),
            XP_DEFAULT_FORMAT};
  }
  // No levels are left, so the bar shows 1 of 1 and the label has no placeholders for numbers. A
  // hero stopped at level 209 reads LEVEL LIMIT, one at 210 MAX LEVEL.
  return {0, 1, 1, 0, fill, HalfAlpha(fill), character->Level() < MAX_LEVEL_TEXT_FROM ? "LEVEL LIMIT" : "MAX LEVEL"};
}

GenericAnimatedSliderViewModel::State GenericAnimatedSliderCharacterHelper::GetDefaultStateForCharacterOrbs(
    const Character* character, const Player& player) {
  if (!character) {
    VortisanLogger::LogReportedError("Trying to create a slider state for a null character");
    return {};
  }
  const int32_t rank = character->Rank();
  // From MAX_RANK on there is no next rank to price, so no config is asked for and 0 stands for no
  // goal. The format then drops the maximum: 10 orbs read 10/50 at a price of 50, and plain 10 at
  // the top rank.
  const int32_t maximum = rank < MAX_RANK ? CharacterProgressionConfig::GetRankConfig(rank).OrbsToRankUp() : 0;
  const Color fill = GameColors::CommonColorPalette::ColorForRarity(character->Rarity());
  return {0,
          maximum,
          player.GetEvoItemBalance(character->BaseId()),
          0,
          fill,
          HalfAlpha(fill),
          maximum > 0 ? "{0}/{1}" : "{0}"};
}

}  // namespace velmora
