/*
 * Prices the training pending on a hero and shows the price as a row of slots. The view model
 * compares the original hero with its edited copy, keeps the result, sends it through onRefresh
 * and then recolours the top bar's counters over the signal bus. The view listens to onRefresh,
 * asks the view model whether the player can pay each part, and fills its slots. A change to
 * either hero reaches the screen only through a call to Refresh.
 */
#include "screens/ui/avatars/character_training_bar.h"

#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "game/data/heroes/character_class_data.h"
#include "game/heroes/character.h"
#include "game/heroes/training/character_training_costs_calculator.h"
#include "game/heroes/training/character_training_costs_checker.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/signals/general_signals.h"
#include "screens/ui/buttons/action_buttons.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

SpriteRef TomesSpriteProvider::SpriteForTome(TomeClass tomeClass, TomeType tomeType) const {
  // The sprites lie class by class, three types to a class: type 2 of class 1 is at 2 + 1 * 3 = 5.
  // A new tome type has to change TOME_TYPES_COUNT and the table together.
  const auto index = static_cast<int32_t>(tomeType) + static_cast<int32_t>(tomeClass) * TOME_TYPES_COUNT;
  const SpriteRef sprite = PrefabeStoreManager::Instance().inventorySprites.tomes.At(index);
  if (!sprite) {
    VortisanLogger::LogWarning(Format("Cannot find an icon for tome of class {0} and type {1}.", tomeClass, tomeType));
  }
  return sprite;
}

void CharacterTrainingBarViewModel::Init(Ref<Character> original, Ref<Character> copy, Color regular, Color free) {
  originalCharacter = std::move(original);
  copyCharacter = std::move(copy);
  regularColor = regular;
  freeColor = free;
  // Cleared so that, when either hero is null and Refresh skips the calculation, the costs of the
  // previous pair are not sent out again.
  trainingCostResult = {};
  Refresh();
}

TomeClass CharacterTrainingBarViewModel::CurrentTomeClass() const {
  return originalCharacter ? originalCharacter->ClassInfo().tomeClass : TomeClass::Faith;
}

void CharacterTrainingBarViewModel::Refresh() {
  if (originalCharacter && copyCharacter)
    trainingCostsCalculator->Calculate(*originalCharacter, *copyCharacter, trainingCostResult);
  // Has to follow the calculation, which fills the same result, and come before onRefresh, so that
  // listeners already see the gold as free.
  if (isTrainingTutorialMode && trainingCostResult.Gold() > 0) trainingCostResult.UseFreeGold();
  onRefresh(trainingCostResult);
  UpdateTopPanelColors();
}

int32_t CharacterTrainingBarViewModel::FreeTomesOfType(TomeType type) const {
  if (!originalCharacter) {
    VortisanLogger::LogError("Tried invoking GetFreeTomesAmountOfType before Init!");
    return 0;
  }
  return originalCharacter->GetFreeTomesByType(type);
}

// Each counter is sent either colour on every call, so one that was tinted as free returns to the
// regular colour once that no longer holds.
void CharacterTrainingBarViewModel::UpdateTopPanelColors() {
  const auto fire = [this](TopPanelCurrency currency, bool isFree) {
    projectContextSignalBus->Fire(
        UpdateTopPanelCurrencyColor{.color = isFree ? freeColor : regularColor, .currencyType = currency});
  };
  const ImmutableTrainingCosts& costs = trainingCostResult;
  fire(TopPanelCurrency::Gold, costs.DidUseFreeGold() && costs.Gold() == 0);
  const int32_t freeDummies = originalCharacter ? originalCharacter->FreeUpgradePoints() : 0;
  // Judged by what is left after this training: with 5 free points and 3 used, 2 remain and the
  // counter is tinted; with all 5 used it is not.
  fire(TopPanelCurrency::TrainEnergy, freeDummies - costs.FreeDummiesAmountUsed() > 0);
  for (const TomeType type : ConsumableItemSystem::ALL_TOME_TYPES) {
    const bool free = originalCharacter && FreeTomesOfType(type) - costs.FreeTomesUsed().AmountOf(type) >= 1;
    // Adding the type to the first tome currency works only while the currencies that follow it
    // keep the order of TomeType.
    fire(static_cast<TopPanelCurrency>(static_cast<int32_t>(TopPanelCurrency::BasicFaithTomes) +
                                       static_cast<int32_t>(type)),
         free);
  }
}

bool CharacterTrainingBarViewModel::HasEnoughGold(int32_t requiredAmount) const {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  // Without a local player the answer is no, even for an amount of 0.
  return player && player->Gold() >= requiredAmount;
}

bool CharacterTrainingBarViewModel::HasEnoughTrainingDummies(int32_t requiredAmount) const {
  return energyManagerProvider->GetEnergyManager(EnergyType::Train).EnergyRemaining() >= requiredAmount;
}

// The amount asked for is what the training takes from the inventory: the hero's free tomes are already left out of
// it, so they are not taken off a second time.
bool CharacterTrainingBarViewModel::HasEnoughTomes(TomeType tomeType, TomeClass tomeClass,
                                                   int32_t amountRequired) const {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (!player) return false;
  return CharacterTrainingCostsChecker::HasEnoughSpecificTomeType(tomeType, tomeClass, std::max(0, amountRequired),
                                                                  player->GetConsumableItems());
}

SpriteRef CharacterTrainingBarViewModel::GetSprite(TomeClass tomeClass, TomeType tomeType) const {
  return tomesSpriteProvider->SpriteForTome(tomeClass, tomeType);
}

void CharacterTrainingBarCurrencySlotView::Bind(Binder& b) {
  b("value", value);
  b("icon", icon);
}

void CharacterTrainingBarCurrencySlotView::Set(const std::string& text, Color color, SpriteRef sprite) {
  // The slot's scene object may be gone before its owner lets go of it; its text and icon must not
  // be touched then.
  if (Object().IsDestroyed()) return;
  value->SetText(text);
  value->SetColor(color);
  icon->SetSprite(sprite);
  SetActive(true);
}

void CharacterTrainingBarView::Bind(Binder& b) {
  b("container", container);
  b("slotTemplate", slotTemplate);
  b("trainButton", trainButton);
}

void CharacterTrainingBarView::OnCreated() {
  UntilDestroyed().Add(viewModel->onRefresh, &CharacterTrainingBarView::OnRefresh);
  UntilDestroyed().Add(trainButton->GetButton()->onClick, &CharacterTrainingBarView::TrainPressed);
  // Comes after the subscription, since onRefresh is how the view gets its costs: this first call
  // brings it in line with the view model's present state.
  viewModel->Refresh();
}

// Takes the first hidden slot and makes a new one only when all are in use. Being active is what
// marks a slot as taken, so Set has to activate it.
void CharacterTrainingBarView::PlaceSlot(const std::string& text, Color color, SpriteRef sprite) {
  for (const auto& slot : slots) {
    if (slot && !slot->IsActiveSelf()) return slot->Set(text, color, std::move(sprite));
  }
  const Weak<CharacterTrainingBarCurrencySlotView> made =
      Instantiate<CharacterTrainingBarCurrencySlotView>(slotTemplate, container);
  made->SetActive(false);
  slots.push_back(made);
  made->Set(text, color, std::move(sprite));
}

void CharacterTrainingBarView::OnRefresh(const ImmutableTrainingCosts& costs) {
  // Hiding every slot frees it for PlaceSlot, which then fills them from the front in the order
  // gold, dummies, tomes.
  for (const auto& slot : slots) {
    if (slot) slot->SetActive(false);
  }
  switch (costs.CostState()) {
    case ImmutableTrainingCosts::State::NotSet:
      // Hides the whole bar. The subscription lasts until the view is destroyed, so a later
      // refresh with costs can show it again.
      SetActive(false);
      return;
    case ImmutableTrainingCosts::State::Free:
    case ImmutableTrainingCosts::State::Pay:
      SetActive(true);
      break;
  }
  const auto& store = PrefabeStoreManager::Instance();
  const auto shortened = [](int32_t amount) { return ToGameString(amount, GameStringShortenFormatCondition::From10K); };

  // Gold that was waived still gets a slot, reading "FREE", though its amount may be 0.
  if (costs.Gold() != 0 || costs.DidUseFreeGold()) {
    const bool free = costs.DidUseFreeGold();
    Color color = free ? FREE_COLOR : ENOUGH_COLOR;
    if (!viewModel->HasEnoughGold(costs.Gold())) color = NOT_ENOUGH_COLOR;
    PlaceSlot(free ? "FREE" : shortened(costs.Gold()), color, store.goldSprite);
  }
  if (costs.TrainingDummies() != 0 || costs.FreeDummiesAmountUsed() != 0) {
    // "FREE" needs the whole need covered: with 3 free dummies used and 5 still to pay, the slot
    // shows 5 and is checked against the remaining energy.
    const bool free = costs.TrainingDummies() == 0 && costs.FreeDummiesAmountUsed() > 0;
    Color color = free ? FREE_COLOR : ENOUGH_COLOR;
    if (!viewModel->HasEnoughTrainingDummies(free ? 0 : costs.TrainingDummies())) color = NOT_ENOUGH_COLOR;
    PlaceSlot(free ? "FREE" : shortened(costs.TrainingDummies()), color, store.trainDummySprite);
  }
  for (const TomeType type : ConsumableItemSystem::ALL_TOME_TYPES) {
    const int32_t paid = costs.ConsumableTomes().AmountOf(type);
    const SpriteRef sprite = viewModel->GetSprite(costs.GetTomeClass(), type);
    // Two free tomes used and none paid shows "FREE"; two free and three paid shows 3; none of
    // either leaves the type without a slot.
    if (costs.FreeTomesUsed().AmountOf(type) >= 1 && paid == 0) {
      PlaceSlot("FREE", FREE_COLOR, sprite);
    } else if (paid != 0) {
      const bool enough = viewModel->HasEnoughTomes(type, costs.GetTomeClass(), paid);
      PlaceSlot(shortened(paid), enough ? ENOUGH_COLOR : NOT_ENOUGH_COLOR, sprite);
    }
  }
}

}  // namespace velmora
