/*
 * Works out what the next level of one pillar item costs and carries that upgrade out. The item's
 * level is read afresh from the pillars manager on each call, and it selects the configuration
 * that names the price. Both payment methods split that price over a run of medals: the base
 * payment over the level's own medal, the conversion over that medal and the bigger ones. A
 * payment is worked out first and handed back to Upgrade, which takes the medals, raises the
 * level, reports and then asks for a save.
 */
#include "game/heroes/pillars/pillar_upgrade.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "game/data/consts/character_consts.h"
#include "game/data/data_loader.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_class_data.h"
#include "game/heroes/pillars/i_pillars_of_power_manager.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_save_game_service.h"

namespace velmora {

int32_t PillarUpgrade::Level() const { return pillars->GetItemLevel(classId, itemIndex); }

const PillarsItemConfig& PillarUpgrade::ItemConfig() const {
  return DataLoader::GamesStaticData().pillarsOfPowerConfigObject->GetClassConfig(classId).items.at(itemIndex);
}

// The list runs from smallest to biggest, so the span from the level's medal to the end holds what
// may pay. A currency type beyond the list throws from at().
std::span<const CurrencyMeta> PillarUpgrade::UsableMedals() const {
  const auto& medals = pillarsCurrencies->currencies;
  return {&medals.at(static_cast<size_t>(LevelConfig().currencyType)), std::to_address(medals.end())};
}

PillarUpgrade::Payment PillarUpgrade::PayWith(std::span<const CurrencyMeta> medals) const {
  // The price goes in as units of the smallest medal: a cost of 5 in a medal worth 10 units is
  // split as 50.
  return SplitOverCurrencies(LevelConfig().costToUpgrade * medals.front().multFromBase, medals,
                             localPlayerProvider->LocalPlayer().Get());
}

PillarUpgrade::Payment PillarUpgrade::BasePayment() const {
  Payment payment = PayWith(UsableMedals().first(1));
  if (payment.empty()) VortisanLogger::LogReportedError("Got no currencies to show in pillar currencies button");
  for (CurrencyCost& cost : payment) cost.shouldShowAmountNeededWhenUnavailable = false;
  return payment;
}

std::optional<PillarUpgrade::Payment> PillarUpgrade::ConversionPayment() const {
  const auto medals = UsableMedals();
  Payment payment = PayWith(medals);
  // Differing from the level's own medal means bigger here, since UsableMedals leaves out the
  // smaller ones.
  const auto isBiggerMedal = [&](const CurrencyCost& cost) { return cost.itemId != medals.front().itemId; };
  if (std::ranges::none_of(payment, isBiggerMedal)) return std::nullopt;
  return payment;
}

bool PillarUpgrade::CanAfford(const Payment& payment) const {
  const auto player = localPlayerProvider->LocalPlayer();
  return std::ranges::all_of(payment, [&](const CurrencyCost& cost) {
    return player->ItemAmount(cost.itemType, cost.itemId) >= cost.amountNeeded;
  });
}

bool PillarUpgrade::Upgrade(const Payment& payment) {
  if (!IsUpgradeable()) return false;
  if (!CanAfford(payment)) {
    VortisanLogger::LogReportedError("Clicked upgrade but not enough currencies, should have been disabled");
    return false;
  }
  const auto player = localPlayerProvider->LocalPlayer();
  // Medals go before the level rises, so listeners to the manager's change event already see the
  // reduced inventory.
  for (const CurrencyCost& cost : payment)
    player->SubtractItemFromInventory(cost.itemType, cost.itemId, cost.amountNeeded);
  pillars->IncreaseItemLevel(classId, itemIndex);
  // Reported after the increase, so Level() and LevelConfig() give the level just reached. That
  // entry exists because IsUpgradeable held: with 4 configured levels, the last upgrade goes from
  // 2 to 3 and reads index 3.
  ReportUpgrade(payment);
  saveGameService->RequestSaveGame();
  return true;
}

void PillarUpgrade::ReportUpgrade(const Payment& payment) const {
  // One slot for each currency type, zero where the payment used none: 3 medals of type 0 and 1 of
  // type 2 put 3 at index 0 and 1 at index 2.
  std::vector<int32_t> medalsUsed(EnumValues<PillarsCurrencyType>().size());
  for (const CurrencyCost& cost : payment) {
    medalsUsed.at(static_cast<size_t>(ConsumableItemSystem::PillarsCurrencyTypeFromItemId(cost.itemId))) +=
        cost.amountNeeded;
  }
  const StatModifier& bonus = LevelConfig().statModifiers.at(0);
  analytics->ReportStatBonusUpgrade(DataLoader::GamesStaticData().charactersClassData->GetClassDataForId(classId)->name,
                                    GameConsts::Characters::CharacterCard::StatToShortString(bonus.characterStat),
                                    Level(), bonus.power, medalsUsed);
}

}  // namespace velmora
