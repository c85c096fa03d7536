#pragma once

#include <vector>

#include "core/di/inject.h"
#include "engine/view.h"
#include "game/heroes/training/training_costs.h"

namespace velmora {

class BigActionButton;
class Character;
class ICharacterTrainingCostsCalculator;
class ILocalPlayerProvider;
class IEnergyManagerProvider;
class IPlayerEnergyManager;
class IProjectContextSignalBus;

// The icon of a tome of one class and type.
class ITomesSpriteProvider {
 public:
  virtual ~ITomesSpriteProvider() = default;
  virtual SpriteRef SpriteForTome(TomeClass tomeClass, TomeType tomeType) const = 0;
};

class TomesSpriteProvider final : public ITomesSpriteProvider, public Tracked {
 public:
  static constexpr int32_t TOME_TYPES_COUNT = 3;
  SpriteRef SpriteForTome(TomeClass tomeClass, TomeType tomeType) const override;
};

// What committing a hero's pending training costs: the copy's spending priced against the original. It also tints the
// top bar's counters that the training takes for free.
class ICharacterTrainingBarViewModel {
 public:
  virtual ~ICharacterTrainingBarViewModel() = default;

  virtual void Init(Ref<Character> original, Ref<Character> copy, Color regularColor, Color freeColor) = 0;
  virtual void Refresh() = 0;
  virtual const ImmutableTrainingCosts& TrainingCosts() const = 0;
  virtual TomeClass CurrentTomeClass() const = 0;
  virtual bool IsTrainingTutorialMode() const = 0;
  virtual void SetIsTrainingTutorialMode(bool value) = 0;
  virtual bool HasEnoughGold(int32_t requiredAmount) const = 0;
  virtual bool HasEnoughTrainingDummies(int32_t requiredAmount) const = 0;
  // Compares the inventory with the amount that is to be paid from it.
  virtual bool HasEnoughTomes(TomeType tomeType, TomeClass tomeClass, int32_t amountRequired) const = 0;
  virtual SpriteRef GetSprite(TomeClass tomeClass, TomeType tomeType) const = 0;

  Event<const ImmutableTrainingCosts&> onRefresh;
};

class CharacterTrainingBarViewModel final : public ICharacterTrainingBarViewModel, public Tracked {
 public:
  void Init(Ref<Character> original, Ref<Character> copy, Color regularColor, Color freeColor) override;
  void Refresh() override;
  const ImmutableTrainingCosts& TrainingCosts() const override { return trainingCostResult; }
  TomeClass CurrentTomeClass() const override;
  bool IsTrainingTutorialMode() const override { return isTrainingTutorialMode; }
  void SetIsTrainingTutorialMode(bool value) override { isTrainingTutorialMode = value; }
  bool HasEnoughGold(int32_t requiredAmount) const override;
  bool HasEnoughTrainingDummies(int32_t requiredAmount) const override;
  bool HasEnoughTomes(TomeType tomeType, TomeClass tomeClass, int32_t amountRequired) const override;
  SpriteRef GetSprite(TomeClass tomeClass, TomeType tomeType) const override;

 private:
  int32_t FreeTomesOfType(TomeType type) const;
  void UpdateTopPanelColors();

  velmora::TrainingCosts trainingCostResult;
  Ref<Character> originalCharacter;
  Ref<Character> copyCharacter;
  Color regularColor = Color::WHITE;
  Color freeColor = Color::WHITE;
  bool isTrainingTutorialMode = false;
  Inject<ICharacterTrainingCostsCalculator> trainingCostsCalculator;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IEnergyManagerProvider> energyManagerProvider;
  Inject<ITomesSpriteProvider> tomesSpriteProvider;
  Inject<IProjectContextSignalBus> projectContextSignalBus;
};

// One cost of the bar: an icon and an amount, or "FREE".
class CharacterTrainingBarCurrencySlotView : public Component {
 public:
  void Bind(Binder& b) override;
  void Set(const std::string& text, Color color, SpriteRef sprite);
  const Weak<Text>& Value() const { return value; }

 private:
  Weak<Text> value;
  Weak<Image> icon;
};

// The costs of the pending training on the hero card, in slots made on demand and reused, and the train button. It
// shows itself only while something is to be trained.
class CharacterTrainingBarView : public Component {
 public:
  static constexpr Color ENOUGH_COLOR{1, 1, 1, 1};
  static constexpr Color NOT_ENOUGH_COLOR{1, 0, 0, 1};
  static constexpr Color FREE_COLOR{0.988f, 0.761f, 0.043f, 1};

  void Bind(Binder& b) override;
  bool IsShowing() const { return IsActiveSelf(); }
  Color EnoughColor() const { return ENOUGH_COLOR; }
  Color FreeColor() const { return FREE_COLOR; }
  const std::vector<Weak<CharacterTrainingBarCurrencySlotView>>& Slots() const { return slots; }
  Weak<BigActionButton> TrainButton() const { return trainButton; }

  Event<> onTrainButtonPressed;

 protected:
  void OnCreated() override;

 private:
  void OnRefresh(const ImmutableTrainingCosts& costs);
  void PlaceSlot(const std::string& text, Color color, SpriteRef sprite);
  void TrainPressed() { onTrainButtonPressed(); }

  Inject<ICharacterTrainingBarViewModel> viewModel;
  Weak<SceneObject> container;
  TemplateRef slotTemplate;
  Weak<BigActionButton> trainButton;
  std::vector<Weak<CharacterTrainingBarCurrencySlotView>> slots;
};

}  // namespace velmora
