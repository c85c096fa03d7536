/*
 * Runs the exchange of lesser tomes for greater ones, from choosing the source to paying and
 * saving. Button presses change the amount picker, whose OnAmountChanged leads
 * ExchangeTomesViewModel to preview the new counts in the source and target pickers. Nothing is
 * taken from the player until AcceptExchange, which then reloads the pickers from what the player
 * holds. The source type sets the tome rate, the gold rate and the target together, so a change of
 * source has to renew all of them. HandleOnEnable attaches the handlers between these models and
 * HandleOnDisable removes them.
 */
#include "screens/shop/tomes_exchange/exchange_tomes_view_models.h"

#include <algorithm>
#include <stdexcept>

#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/heroes/training/tome_currency_bar_helper.h"
#include "game/heroes/training/tome_exchange.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_save_game_service.h"
#include "screens/ui/avatars/character_training_bar.h"
#include "screens/ui/dialogs/character_alert_dialog.h"

namespace velmora {

// The maximum is cut down to whole exchanges: with a jump of 20 and 70 tomes held, 70 / 20 * 20
// gives 60. A jump of 0 or less allows no exchange, and jumpSize then becomes 1 so that
// NumberOfExchanges never divides by zero. Going back to 0 raises OnRefreshRequired but not
// OnAmountChanged, so the exchange model does not hear of it from here.
void AmountPickerViewModel::Setup(int32_t jump, int32_t max) {
  jumpSize = std::max(jump, 1);
  maxAmount = jump > 0 ? std::max(0, max) / jump * jump : 0;
  amount = 0;
  OnRefreshRequired();
}

void AmountPickerViewModel::Changed() {
  OnAmountChanged();
  OnRefreshRequired();
}

void AmountPickerViewModel::HandleMinusButtonClicked() {
  amount = std::max(0, amount - jumpSize);
  Changed();
}

// The amount starts at 0, moves by jumpSize and is held between 0 and maxAmount, both multiples of
// it, so it always stands for whole exchanges.
void AmountPickerViewModel::HandlePlusButtonClicked() {
  amount = std::min(maxAmount, amount + jumpSize);
  Changed();
}

void AmountPickerViewModel::HandleMaxButtonClicked() {
  amount = maxAmount;
  Changed();
}

// This neither works out the state nor raises a refresh; SetSelectedState, called next in
// SetupPickers, does both.
void TomesPickerViewModel::Init(int32_t tomesAmount, int32_t minAmount) {
  minAmountToExchange = minAmount;
  tomesInitialAmount = tomesAmount;
  tomesEditedAmount = tomesAmount;
}

// The sprite is kept as well as announced, so that a view enabled later can still draw it.
void TomesPickerViewModel::UpdateTomeClass(TomeClass tomeClass) {
  if (!sprites) return;
  sprite = sprites->SpriteForTome(tomeClass, tomeType);
  OnTomeImageUpdateRequired(sprite);
}

void TomesPickerViewModel::SetSelectedState(bool selected) {
  isSelected = selected;
  Refresh();
}

// The change counts from the amount held, not from the last preview. With 70 held, -40 shows 30
// and a following -60 shows 10.
void TomesPickerViewModel::UpdateAmountChange(int32_t delta) {
  tomesEditedAmount = std::max(0, tomesInitialAmount + delta);
  Refresh();
}

void TomesPickerViewModel::Reset() {
  tomesEditedAmount = tomesInitialAmount;
  Refresh();
}

// Disabled wins over Edited: a selected picker with 70 tomes and a rate of 20 shows 10 after 60
// are given, too few for another exchange, and so is Disabled. Pickers that are not selected never
// become Disabled.
void TomesPickerViewModel::Refresh() {
  if (isSelected && tomesEditedAmount < minAmountToExchange) {
    state = TomesPickerAmountState::Disabled;
  } else if (tomesEditedAmount != tomesInitialAmount) {
    state = TomesPickerAmountState::Edited;
  } else {
    state = TomesPickerAmountState::Normal;
  }
  OnRefreshRequired();
}

// The map holds the picker, so later calls for the same type return the same object, with its
// handlers and counts.
TomesPickerViewModel& TomesPickerViewModelProvider::Get(TomeType tomeType) {
  Ref<TomesPickerViewModel>& picker = pickers[tomeType];
  if (!picker) picker = MakeRef<TomesPickerViewModel>(tomeType, sprites.TryGet());
  return *picker;
}

// The source must never be Expert when this is called, as nothing lies above it. SourceChosen
// keeps to that by turning Expert away.
TomeType ExchangeTomesViewModel::TargetTomeType() const {
  switch (sourceTomeType) {
    case TomeType::Basic:
      return TomeType::Advanced;
    case TomeType::Advanced:
      return TomeType::Expert;
    default:
      throw std::invalid_argument("Can only exchange from basic or advance tomes. SourceTomeType is not supported.");
  }
}

// Expert has a rate of 0, which AmountPickerViewModel::Setup turns into a maximum of 0.
int32_t ExchangeTomesViewModel::TomesRate(TomeType source) {
  const GameEconomyDataObject& economy = DataLoader::GameEconomyData();
  switch (source) {
    case TomeType::Basic:
      return economy.basicToAdvancedTomesCost;
    case TomeType::Advanced:
      return economy.advancedToExpertTomesCost;
    case TomeType::Expert:
      return 0;
  }
  throw std::out_of_range("SourceTomeType");
}

int32_t ExchangeTomesViewModel::GoldRate(TomeType source) {
  const GameEconomyDataObject& economy = DataLoader::GameEconomyData();
  switch (source) {
    case TomeType::Basic:
      return economy.basicToAdvancedGoldCost;
    case TomeType::Advanced:
      return economy.advancedToExpertGoldCost;
    case TomeType::Expert:
      return 0;
  }
  throw std::out_of_range("SourceTomeType");
}

int32_t ExchangeTomesViewModel::CurrentTomesExchangeRate() const { return TomesRate(sourceTomeType); }

// One factor is widened before the multiplication, so the product is worked out in 64 bits.
int64_t ExchangeTomesViewModel::CurrentExchangeGoldCost() const {
  return static_cast<int64_t>(amountPicker->NumberOfExchanges()) * currentGoldExchangeRate;
}

Ref<Player> ExchangeTomesViewModel::LocalPlayer() const { return localPlayerProvider->LocalPlayer(); }

bool ExchangeTomesViewModel::HasEnoughGoldForExchange() const {
  const Ref<Player> player = LocalPlayer();
  return player && player->Gold() >= CurrentExchangeGoldCost();
}

int32_t ExchangeTomesViewModel::Held(TomeType type) const {
  const Ref<Player> player = LocalPlayer();
  return player ? player->ItemAmount(PurchaseableItemTypes::Tome,
                                     ConsumableItemSystem::TomeClassAndTypeToItemId(type, tomeClass))
                : 0;
}

// The tome class and the source are set before the pickers are filled, because Held builds its
// item id from the class and the rates follow from the source.
void ExchangeTomesViewModel::HandleOnEnable(const ExchangeTomesPayload& payload, TomeType selectedTomeType) {
  tomeClass = payload.tomeClass;
  for (const TomeType type : TOME_TYPES) pickers->Get(type).UpdateTomeClass(tomeClass);
  OnUpdateTopPanelStateRequired(TopPanelState{
      .ltrPanel = TomeCurrencyBarHelper::GetCurrenciesListForTomeClass(tomeClass, false),
      .rtlPanel = {TopPanelCurrency::Gold},
      .showProfile = false,
      .sortingOrder = 0,
      .isEnergyTypeDynamic = true,
      .showBackground = true,
      .ltrShouldHidePlusSign = true,
      .rtlShouldHidePlusSign = false,
  });
  // Each handler is removed before it is added, since a reload calls this again with no
  // HandleOnDisable between. Otherwise one press would be handled twice.
  for (const TomeType type : TOME_TYPES) {
    pickers->Get(type).OnTomePickerButtonClicked.Remove(this, &ExchangeTomesViewModel::SourceChosen);
    pickers->Get(type).OnTomePickerButtonClicked.Add(this, &ExchangeTomesViewModel::SourceChosen);
  }
  amountPicker->OnAmountChanged.Remove(this, &ExchangeTomesViewModel::AmountChanged);
  amountPicker->OnAmountChanged.Add(this, &ExchangeTomesViewModel::AmountChanged);
  sourceTomeType = selectedTomeType;
  currentGoldExchangeRate = GoldRate(sourceTomeType);
  OnUpdateExchangeSourceRequired();
  SetupPickers();
  SetupAmountPicker();
}

void ExchangeTomesViewModel::HandleOnDisable() {
  for (const TomeType type : TOME_TYPES)
    pickers->Get(type).OnTomePickerButtonClicked.Remove(this, &ExchangeTomesViewModel::SourceChosen);
  amountPicker->OnAmountChanged.Remove(this, &ExchangeTomesViewModel::AmountChanged);
}

void ExchangeTomesViewModel::SetupPickers() {
  const int32_t rate = CurrentTomesExchangeRate();
  for (const TomeType type : TOME_TYPES) {
    TomesPickerViewModel& picker = pickers->Get(type);
    // Init comes first, so that the refresh in SetSelectedState already sees the new count and
    // rate.
    picker.Init(Held(type), rate);
    picker.SetSelectedState(type == sourceTomeType);
  }
}

void ExchangeTomesViewModel::SetupAmountPicker() {
  amountPicker->Setup(CurrentTomesExchangeRate(), Held(sourceTomeType));
}

// Choosing the current source again is ignored and keeps the amount already picked. Otherwise the
// previews are reset first, or the old target would go on showing tomes from an exchange that was
// not made.
void ExchangeTomesViewModel::SourceChosen(TomeType type) {
  if (type == TomeType::Expert || type == sourceTomeType) return;
  for (const TomeType each : TOME_TYPES) pickers->Get(each).Reset();
  pickers->Get(sourceTomeType).SetSelectedState(false);
  sourceTomeType = type;
  pickers->Get(sourceTomeType).SetSelectedState(true);
  currentGoldExchangeRate = GoldRate(sourceTomeType);
  // The amount goes back to 0 before the event, whose listener reads the number of exchanges and
  // the gold cost.
  SetupAmountPicker();
  OnUpdateExchangeSourceRequired();
}

// With a rate of 20 and an amount of 40, the source shows 40 fewer and the target 2 more.
void ExchangeTomesViewModel::AmountChanged() {
  TomesPickerViewModel& source = pickers->Get(sourceTomeType);
  source.UpdateAmountChange(-amountPicker->Amount());
  pickers->Get(TargetTomeType()).UpdateAmountChange(amountPicker->NumberOfExchanges());
  OnUpdateExchangeButtonRequired();
}

void ExchangeTomesViewModel::HandleExchangeButtonClicked() {
  if (!IsExchangeButtonEnabled()) return;
  if (HasEnoughGoldForExchange()) {
    AcceptExchange();
    return;
  }
  const auto dialog =
      CharacterAlertDialog::LoadGoldNeededDialog(GOLD_USAGE, static_cast<int32_t>(CurrentExchangeGoldCost()));
  if (!dialog) return;
  // The dialog may be accepted after this model has gone, so the handler holds weak references and
  // tests them first.
  const Weak<ExchangeTomesViewModel> self(this);
  const Weak<CharacterAlertDialog> weakDialog = dialog;
  dialog->onAccept.Add(this, [self, weakDialog] {
    if (weakDialog && self) weakDialog->onAccept.RemoveAll(self.Get());
    if (self) self->AcceptExchange();
  });
}

// The amounts are read here and not carried over from the press, so an accept from the dialog uses
// what is picked at that moment. Gold is not tested here; a false from TomeExchange::Exchange ends
// the call with no save and with the pickers as they were.
bool ExchangeTomesViewModel::AcceptExchange() {
  const Ref<Player> player = LocalPlayer();
  const int32_t given = amountPicker->Amount();
  const int32_t exchanges = amountPicker->NumberOfExchanges();
  const int64_t cost = CurrentExchangeGoldCost();
  if (!player ||
      !TomeExchange::Exchange(*player, tomeClass, sourceTomeType, given, TargetTomeType(), exchanges, cost)) {
    return false;
  }
  saveGameService->RequestSaveGame(true);
  // The counts are read from the player again and the amount returns to 0, so the button update
  // that follows finds no exchange to offer.
  SetupPickers();
  SetupAmountPicker();
  OnUpdateExchangeButtonRequired();
  return true;
}

}  // namespace velmora
