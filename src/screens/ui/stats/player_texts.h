#pragma once

#include "game/data/summons/summon_config_data.h"
#include "game/player/energy/energy_data.h"
#include "screens/ui/stats/player_stat_text.h"

namespace velmora {

class IEnergyManagerProvider;
class IPlayerEnergyManager;
class IPlayerSummonManager;

class PlayerGoldText : public PlayerStatText {
 public:
  int64_t CurrentStatValue() const override;
  SpriteRef Icon() const override;

 protected:
  void RegisterToEvent(Player& player) override;
  void UnregisterFromStatsEvent(Player& player) override;
};

class PlayerDiamondText : public PlayerStatText {
 public:
  int64_t CurrentStatValue() const override;
  SpriteRef Icon() const override;

 protected:
  void RegisterToEvent(Player& player) override;
  void UnregisterFromStatsEvent(Player& player) override;
};

// How many heroes the player has.
class PlayerHeroesText : public PlayerStatText {
 public:
  int64_t CurrentStatValue() const override;

 protected:
  void RegisterToEvent(Player& player) override;
  void UnregisterFromStatsEvent(Player& player) override;
};

// One energy as "remaining/cap", with the time to its next gain.
class PlayerEnergyText : public PlayerLimitedStatText {
 public:
  void SetType(EnergyType value) { type = value; }

  int64_t CurrentStatValue() const override;
  std::string StatFormat(int64_t value) const override;
  int64_t TimerSeconds() const override;
  AmountState CurrentValueAmountState() const override;

 protected:
  void RegisterToEvent(Player& player) override;
  void UnregisterFromStatsEvent(Player& player) override;

 private:
  IPlayerEnergyManager* Manager() const;

  Inject<IEnergyManagerProvider> energyManagerProvider;
  EnergyType type = EnergyType::World;
};

// A summoning currency, refreshed with the inventory.
class PlayerSummonText : public PlayerStatText {
 public:
  void SetCurrency(SummonCurrency value) { currency = value; }

  int64_t CurrentStatValue() const override;
  SummonCurrency Currency() const { return currency; }

 protected:
  void RegisterToEvent(Player& player) override;
  void UnregisterFromStatsEvent(Player& player) override;

 private:
  Inject<IPlayerSummonManager> summonManager;
  SummonCurrency currency = SummonCurrency::COMMON;
};

}  // namespace velmora
