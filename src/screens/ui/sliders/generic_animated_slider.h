#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/view.h"

namespace velmora {

class Character;
class Player;

namespace engine {
class Slider;
}

// One look of the bar.
struct AnimatedSliderState {
  AnimatedSliderState() = default;
  AnimatedSliderState(int32_t min, int32_t max, int32_t current, int32_t additional,
                      std::optional<std::string> format = {})
      : minValue(min), maxValue(max), value(current), additionalValue(additional), textFormat(std::move(format)) {}
  AnimatedSliderState(int32_t min, int32_t max, int32_t current, int32_t additional, Color fill, Color additionalFill,
                      std::optional<std::string> format)
      : minValue(min),
        maxValue(max),
        value(current),
        additionalValue(additional),
        fillColor(fill),
        additionalFillColor(additionalFill),
        textFormat(std::move(format)),
        hasColor(true) {}

  int32_t minValue = 0;
  int32_t maxValue = 0;
  int32_t value = 0;
  int32_t additionalValue = 0;
  Color fillColor;
  Color additionalFillColor;
  // None keeps the view's format, as no colour keeps its colours.
  std::optional<std::string> textFormat;
  bool hasColor = false;
};

// One step of a chain: the bar counts from one state to the next, then rests.
struct AnimatedSliderStateChange {
  AnimatedSliderState startState;
  AnimatedSliderState endState;
  float postDelayInSeconds = 0;
};

// What a bar of two layers shows: a value, and behind it the value with an amount still to come, such as experience
// about to be gained. It sets the bar at once or plays a chain of changes.
class GenericAnimatedSliderViewModel {
 public:
  using State = AnimatedSliderState;
  using StateChange = AnimatedSliderStateChange;

  explicit GenericAnimatedSliderViewModel(State initial = {}) : currentState(std::move(initial)) {}

  const State& CurrentState() const { return currentState; }
  // Stores it and tells nobody.
  void SetCurrentState(State value) { currentState = std::move(value); }
  void SetState(State value);
  // The list must hold a change; the view keeps a reference to it while it plays.
  void AnimateStateChanges(const std::vector<StateChange>& changes);
  void AnimateState(State value);

  Event<const State&> OnSliderStateChangeRequired;
  Event<const std::vector<StateChange>&> OnSliderAnimationRequired;

 private:
  State currentState;
  std::vector<StateChange> stateChangesCache;
};

// Draws a view model's bar: the main layer shows the value, the layer behind it the value and the amount to come,
// and both count for about a second from one state to the next.
class GenericAnimatedSliderView : public Component {
 public:
  using State = GenericAnimatedSliderViewModel::State;
  using StateChange = GenericAnimatedSliderViewModel::StateChange;

  void Bind(Binder& b) override;
  void Init(GenericAnimatedSliderViewModel& viewModel);
  void SetSliderState(const State& state);
  void SetSliderStateNoColors(const State& state);
  void UpdateValue(int32_t value);
  void UpdateAdditionalValue(int32_t value);
  void AnimateSliderStateChanges(const std::vector<StateChange>& changes);
  bool WaitForAnimationsToFinish() const { return didFinishAnimatingValue && didFinishAnimatingAdditionalValue; }
  int32_t CurrValue() const { return currValue; }
  int32_t CurrAdditionalValue() const { return currAdditionalValue; }

 private:
  void UpdateMinMaxValues(const State& state);
  void UpdateSlidersAndText();
  Task<> PlayChanges();
  Task<> AnimateIntChange(bool isAdditional);

  Weak<Text> valueText;
  Weak<Slider> slider;
  Weak<Slider> secondarySlider;
  Weak<Image> fillImage;
  Weak<Image> secondaryFillImage;
  const std::vector<StateChange>* stateChanges = nullptr;
  StateChange currStateChange;
  bool didFinishAnimatingValue = true;
  bool didFinishAnimatingAdditionalValue = true;
  int32_t currValue = 0;
  int32_t currAdditionalValue = 0;
  std::string textFormat = "{0}/{1}";
  GenericAnimatedSliderViewModel* viewModel = nullptr;
};

// The usual first states of a hero's bars.
namespace GenericAnimatedSliderCharacterHelper {

inline constexpr char XP_DEFAULT_FORMAT[] = "{0}/{1}";

GenericAnimatedSliderViewModel::State GetDefaultStateForCharacterXp(const Character* character);
GenericAnimatedSliderViewModel::State GetDefaultStateForCharacterOrbs(const Character* character, const Player& player);

}  // namespace GenericAnimatedSliderCharacterHelper

}  // namespace velmora
