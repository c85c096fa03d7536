#pragma once

#include <array>
#include <map>

#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "core/ownership/tracked.h"
#include "engine/assets/sprite.h"
#include "game/player/items/item_kinds.h"
#include "screens/shop/tomes_exchange/i_exchange_tomes_ui_controller.h"
#include "screens/ui/top_bar/top_panel.h"

namespace velmora {

class ILocalPlayerProvider;
class ISaveGameService;
class ITomesSpriteProvider;
class Player;

VELMORA_ENUM(TomesPickerAmountState, Normal = 0, Edited = 1, Disabled = 2);

// The number of source tomes to give, in whole exchanges.
class IAmountPickerViewModel {
 public:
  virtual ~IAmountPickerViewModel() = default;
  virtual int32_t Amount() const = 0;
  virtual int32_t NumberOfExchanges() const = 0;
  virtual void Setup(int32_t jumpSize, int32_t maxAmount) = 0;

  Event<> OnAmountChanged;
  Event<> OnRefreshRequired;
};

class AmountPickerViewModel : public IAmountPickerViewModel, public Tracked {
 public:
  int32_t Amount() const override { return amount; }
  int32_t NumberOfExchanges() const override { return amount / jumpSize; }
  int32_t MaxAmount() const { return maxAmount; }
  bool IsMinusButtonEnabled() const { return amount > 0; }
  bool IsPlusButtonEnabled() const { return amount < maxAmount; }
  void Setup(int32_t jumpSize, int32_t maxAmount) override;
  void HandleMinusButtonClicked();
  void HandlePlusButtonClicked();
  void HandleMaxButtonClicked();

 private:
  void Changed();

  int32_t amount = 0;
  int32_t jumpSize = 1;
  int32_t maxAmount = 0;
};

// One tome type of the class: how many are held and how many there would be after the exchange.
class ITomesPickerViewModel {
 public:
  virtual ~ITomesPickerViewModel() = default;
};

class TomesPickerViewModel : public ITomesPickerViewModel, public Tracked {
 public:
  TomesPickerViewModel(TomeType tomeType, ITomesSpriteProvider* sprites) : tomeType(tomeType), sprites(sprites) {}

  bool IsSelected() const { return isSelected; }
  TomesPickerAmountState State() const { return state; }
  int32_t TomesEditedAmount() const { return tomesEditedAmount; }
  // The picture of the class's tome of this type, once a class is given.
  const SpriteRef& Sprite() const { return sprite; }

  void Init(int32_t tomesAmount, int32_t minAmountToExchange);
  void UpdateTomeClass(TomeClass tomeClass);
  void HandlePickerButtonClicked() { OnTomePickerButtonClicked(tomeType); }
  void SetSelectedState(bool selected);
  void UpdateAmountChange(int32_t delta);
  void Reset();
  void Refresh();

  Event<TomeType> OnTomePickerButtonClicked;
  Event<const SpriteRef&> OnTomeImageUpdateRequired;
  Event<> OnRefreshRequired;

 private:
  TomeType tomeType;
  ITomesSpriteProvider* sprites;
  SpriteRef sprite;
  bool isSelected = false;
  TomesPickerAmountState state = TomesPickerAmountState::Normal;
  int32_t tomesEditedAmount = 0;
  int32_t tomesInitialAmount = 0;
  int32_t minAmountToExchange = 0;
};

// One picker for each tome type, made the first time it is asked for.
class ITomesPickerViewModelProvider {
 public:
  virtual ~ITomesPickerViewModelProvider() = default;
  virtual TomesPickerViewModel& Get(TomeType tomeType) = 0;
};

class TomesPickerViewModelProvider : public ITomesPickerViewModelProvider, public Tracked {
 public:
  TomesPickerViewModel& Get(TomeType tomeType) override;

 private:
  Inject<ITomesSpriteProvider> sprites;
  std::map<TomeType, Ref<TomesPickerViewModel>> pickers;
};

// Turns lesser tomes of one class into greater ones: Basic into Advanced, or Advanced into Expert, a fixed number of
// tomes and an amount of gold for each greater tome.
class IExchangeTomesViewModel {
 public:
  virtual ~IExchangeTomesViewModel() = default;
};

class ExchangeTomesViewModel : public IExchangeTomesViewModel, public Tracked {
 public:
  static constexpr char GOLD_USAGE[] = "Exchange Tomes";
  static constexpr std::array<TomeType, 3> TOME_TYPES = {TomeType::Basic, TomeType::Advanced, TomeType::Expert};

  TomeClass GetTomeClass() const { return tomeClass; }
  TomeType SourceTomeType() const { return sourceTomeType; }
  TomeType TargetTomeType() const;
  int32_t CurrentTomesExchangeRate() const;
  bool IsExchangeButtonEnabled() const { return amountPicker->NumberOfExchanges() > 0; }
  int64_t CurrentExchangeGoldCost() const;
  bool HasEnoughGoldForExchange() const;

  void HandleOnEnable(const ExchangeTomesPayload& payload, TomeType selectedTomeType);
  void HandleOnDisable();
  void HandleExchangeButtonClicked();
  // Takes the tomes and the gold and gives the greater tomes; nothing when the gold or the tomes fall short.
  bool AcceptExchange();

  Event<> OnUpdateExchangeSourceRequired;
  Event<> OnUpdateExchangeButtonRequired;
  Event<const TopPanelState&> OnUpdateTopPanelStateRequired;

 private:
  static int32_t TomesRate(TomeType source);
  static int32_t GoldRate(TomeType source);
  Ref<Player> LocalPlayer() const;
  int32_t Held(TomeType type) const;
  void SetupPickers();
  void SetupAmountPicker();
  void SourceChosen(TomeType type);
  void AmountChanged();

  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<ITomesPickerViewModelProvider> pickers;
  Inject<IAmountPickerViewModel> amountPicker;
  Inject<ISaveGameService> saveGameService;
  TomeClass tomeClass = TomeClass::Wisdom;
  TomeType sourceTomeType = TomeType::Basic;
  int32_t currentGoldExchangeRate = 0;
};

}  // namespace velmora
