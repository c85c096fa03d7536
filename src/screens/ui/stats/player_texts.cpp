#include "screens/ui/stats/player_texts.h"

#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/player.h"
#include "game/shop/summons/i_player_summon_manager.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

int64_t PlayerGoldText::CurrentStatValue() const {
  const auto player = LocalPlayer();
  return player ? player->Gold() : 0;
}

SpriteRef PlayerGoldText::Icon() const { return PrefabeStoreManager::Instance().goldSprite; }

void PlayerGoldText::RegisterToEvent(Player& player) { player.onPlayerGoldChanged.Add(this, &PlayerGoldText::Changed); }

void PlayerGoldText::UnregisterFromStatsEvent(Player& player) { player.onPlayerGoldChanged.RemoveAll(this); }

int64_t PlayerDiamondText::CurrentStatValue() const {
  const auto player = LocalPlayer();
  return player ? player->Diamonds() : 0;
}

SpriteRef PlayerDiamondText::Icon() const { return PrefabeStoreManager::Instance().diamondSprite; }

void PlayerDiamondText::RegisterToEvent(Player& player) {
  player.onPlayerDiamondsChanged.Add(this, &PlayerDiamondText::Changed);
}

void PlayerDiamondText::UnregisterFromStatsEvent(Player& player) { player.onPlayerDiamondsChanged.RemoveAll(this); }

int64_t PlayerHeroesText::CurrentStatValue() const {
  const auto player = LocalPlayer();
  return player ? static_cast<int64_t>(player->AllCharacters().size()) : 0;
}

void PlayerHeroesText::RegisterToEvent(Player& player) {
  player.onPlayerCharactersAmountChanged.Add(this, &PlayerHeroesText::Changed);
}

void PlayerHeroesText::UnregisterFromStatsEvent(Player& player) {
  player.onPlayerCharactersAmountChanged.RemoveAll(this);
}

IPlayerEnergyManager* PlayerEnergyText::Manager() const {
  return energyManagerProvider && LocalPlayer() ? &energyManagerProvider->GetEnergyManager(type) : nullptr;
}

int64_t PlayerEnergyText::CurrentStatValue() const {
  const auto* energy = Manager();
  return energy ? energy->EnergyRemaining() : 0;
}

std::string PlayerEnergyText::StatFormat(int64_t value) const {
  const auto* energy = Manager();
  return energy ? std::to_string(value) + "/" + std::to_string(energy->EnergyCap()) : std::to_string(value);
}

int64_t PlayerEnergyText::TimerSeconds() const {
  const auto* energy = Manager();
  return energy ? energy->CurrentSecondsToNextGain() : 0;
}

AmountState PlayerEnergyText::CurrentValueAmountState() const {
  const auto* energy = Manager();
  if (!energy || energy->EnergyRemaining() < energy->EnergyCap()) return AmountState::Under;
  return energy->EnergyRemaining() == energy->EnergyCap() ? AmountState::AtCap : AmountState::Over;
}

void PlayerEnergyText::RegisterToEvent(Player& /*player*/) {
  if (auto* energy = Manager()) {
    energy->onEnergyChanged.Add(this, [this] {
      Changed();
      onValueChanged(CurrentValueAmountState());
    });
  }
}

void PlayerEnergyText::UnregisterFromStatsEvent(Player& /*player*/) {
  if (auto* energy = Manager()) energy->onEnergyChanged.RemoveAll(this);
}

int64_t PlayerSummonText::CurrentStatValue() const {
  return summonManager && LocalPlayer() ? summonManager->GetCurrencyCount(currency) : 0;
}

void PlayerSummonText::RegisterToEvent(Player& player) {
  player.onPlayerInventoryChanged.Add(this, &PlayerSummonText::Changed);
}

void PlayerSummonText::UnregisterFromStatsEvent(Player& player) { player.onPlayerInventoryChanged.RemoveAll(this); }

}  // namespace velmora
