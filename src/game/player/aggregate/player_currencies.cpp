/*
 * Keeps gold and diamonds as running totals of what was gained and what was spent, so a balance is
 * the difference of the two and spending leaves the gained total untouched. Negative amounts are
 * logged and dropped before anything changes. The spending methods book the amount whatever the
 * balance is, so the caller has to settle beforehand whether the player can afford it. Changes
 * reach listeners through events, and spending is also reported to analytics.
 */
#include <algorithm>
#include <limits>

#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/data/heroes/character_base_data.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/save/player_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_save_game_service.h"

namespace velmora {

namespace {

// Returns true when the caller must stop; zero is accepted.
bool RefuseNegative(int32_t amount, std::string_view complaint) {
  if (amount < 0) VortisanLogger::LogError(Format("{0}{1}", complaint, amount));
  return amount < 0;
}

}  // namespace

// Gold is held at zero from below while diamonds are not: with 100 gained and 120 spent, gold
// reads 0 and diamonds would read -20.
int64_t Player::Gold() const { return std::max<int64_t>(0, data->gold - data->goldSpent); }

int64_t Player::Diamonds() const { return data->diamonds - data->diamondsSpent; }

void Player::AddGold(int32_t goldToAdd, const std::string& description) {
  if (RefuseNegative(goldToAdd, "Tried to add minus gold ")) return;
  data->gold += goldToAdd;
  SideQuestManager().PlayerCollectedGold(goldToAdd, description);
  onPlayerGoldChanged();
}

void Player::SpendGold(int32_t goldToSpend, const std::string& description) {
  if (RefuseNegative(goldToSpend, "Tried to spend minus gold ")) return;
  data->goldSpent += goldToSpend;
  SideQuestManager().PlayerSpentGold(goldToSpend, description);
  onPlayerGoldChanged();
  // The reported balance is the plain difference, without the floor that Gold() applies.
  ProjectServicesLocator::Locate<IAnalyticsManager>().ReportGoldsUsage(description, goldToSpend,
                                                                       data->gold - data->goldSpent);
}

void Player::AddDiamonds(int32_t diamondsToAdd, const std::string&) {
  if (RefuseNegative(diamondsToAdd, "Tried to add minus diamonds ")) return;
  data->diamonds += diamondsToAdd;
  onPlayerDiamondsChanged();
}

void Player::SpendDiamonds(int32_t diamondsToSpend, const std::string& description) {
  if (RefuseNegative(diamondsToSpend, "Tried to spend minus diamonds ")) return;
  data->diamondsSpent += diamondsToSpend;
  onPlayerDiamondsChanged();
  ProjectServicesLocator::Locate<IAnalyticsManager>().ReportDiamondsUsage(description, diamondsToSpend, Diamonds());
  // Spending diamonds also requests a save, which spending gold does not.
  ProjectServicesLocator::Locate<ISaveGameService>().RequestSaveGame(true);
}

void Player::SpendCurrency(PurchaseCurrency currency, int32_t toSpend, const std::string& description) {
  switch (currency) {
    case PurchaseCurrency::Gold:
      return SpendGold(toSpend, description);
    case PurchaseCurrency::Diamonds:
      return SpendDiamonds(toSpend, description);
    default:
      // Nothing is deducted for other currencies.
      VortisanLogger::LogError("Unsupported currency to spend");
  }
}

int64_t Player::GetBalanceForPurchasableItem(const IPurchaseable& item) const {
  switch (item.Currency()) {
    case PurchaseCurrency::Gold:
      return Gold();
    case PurchaseCurrency::Diamonds:
      return Diamonds();
    case PurchaseCurrency::Fiat:
      // Real money is not tracked here, so the answer is the largest 32-bit value, which no 32-bit
      // price exceeds.
      return std::numeric_limits<int32_t>::max();
    case PurchaseCurrency::EvoItems: {
      // A reference cast throws std::bad_cast if an item priced in orbs is not a hero kind.
      const auto& kind = dynamic_cast<const CharacterBaseData&>(item);
      // A unique hero already in the army gives a balance of 0 however many orbs are held.
      return kind.IsUnique() && HasCharacterInArmy(kind.id) ? 0 : GetEvoItemBalance(kind.id);
    }
    case PurchaseCurrency::ConsumableItem: {
      const auto* currency = dynamic_cast<const IConsumableCurrency*>(&item);
      // Looking up the balance adds an empty inventory entry if the player has none, so the result
      // can be dereferenced at once. An item that names no consumable currency gives 0.
      return currency ? GetInventoryReference(currency->ConsumableItemId(), currency->PurchasableType())->itemAmount
                      : 0;
    }
  }
  return 0;
}

bool Player::HasPurchasedAnythingBefore() const {
  return data->diamondsPurchased > 0 || data->didPurchaseSummonTokens || data->didUseFiat;
}

void Player::RefillEnergy(EnergyType energyType) {
  IPlayerEnergyManager& energy = GetEnergyManagerProvider().GetEnergyManager(energyType);
  const int32_t before = energy.EnergyRemaining();
  energy.RefillEnergy();
  // The gain is measured around the refill: going from 12 to 30 reports 18.
  const int32_t after = energy.EnergyRemaining();
  ProjectServicesLocator::Locate<IAnalyticsManager>().ReportEnergyGained(after - before, energyType, "UsedRefill",
                                                                         after);
}

}  // namespace velmora
