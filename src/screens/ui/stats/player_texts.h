/*
 * Defines the text types that show a player's gold, items, energies, summoning currencies and
 * campaign heroes. The simplest are aliases that pair a reading function with a refresh event, and
 * the others override hooks of PlayerStatText: CurrentStatValue gives the number, StatFormat its
 * wording and RegisterToEvent or RefreshEvent the moment to read again. Families that differ by
 * one enum value share a class and receive that value through a virtual Key. Services are
 * injected, so a text must have been injected before it registers or reads.
 */
#pragma once

#include <optional>

#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/summons/summon_config_data.h"
#include "game/player/energy/energy_data.h"
#include "screens/ui/stats/player_stat_text.h"

// The player's numbers, one text each: which value it reads, which event changes it, and how it reads.

namespace velmora {

// Names alone are enough here, since these types appear only in Inject members, pointers and
// references; the .cpp includes the full types.
class CharacterFilteredCounter;
class HealthReviveTimerHandler;
class IDedOvoStatsService;
class IEnergyManagerProvider;
class IPlayerEnergyManager;
class IPlayerSummonManager;
class IPlayerViewingContextManager;
class IProjectContextSignalBus;
class IReviveTimingManager;
struct DedOvoScoreChangedSignal;
// The fixed underlying type makes the enum complete, so std::optional can hold it here. Its
// enumerators stay unknown, and code that names one belongs in the .cpp.
enum class CharacterFaction : int32_t;

// What the simplest texts read off the player.
namespace PlayerStatValues {
int64_t Gold(const Player& player);
int64_t Diamonds(const Player& player);
int64_t Heroes(const Player& player);
int64_t ScoutingTokens(const Player& player);
// The strength of the whole army.
int64_t Power(const Player& player);
int64_t ItemCount(const Player& player, PurchaseableItemTypes type, int32_t itemId);
// Binds type and id at compile time, which gives ItemCount the one-parameter form that
// PlayerEventStatText takes as a function pointer. ItemCountOf<PurchaseableItemTypes::InstantItem,
// 501> calls ItemCount(player, InstantItem, 501). Each pair of arguments makes a function of its
// own, and so a text type of its own.
template <PurchaseableItemTypes TYPE, int32_t ID>
int64_t ItemCountOf(const Player& player) {
  return ItemCount(player, TYPE, ID);
}
}  // namespace PlayerStatValues

// A class and not an alias, because it adds an icon and answers the two colour hooks; value and
// event still come from the template arguments.
class PlayerGoldText : public PlayerEventStatText<&PlayerStatValues::Gold, PlayerStatEvent::Gold> {
 public:
  SpriteRef Icon() const override;

 protected:
  bool TakesColorOf(TopPanelCurrency currency) const override { return currency == TopPanelCurrency::Gold; }
  bool RestoresColor() const override { return true; }
};

// Adds only the icon and leaves the colour hooks as the base has them.
class PlayerDiamondText : public PlayerEventStatText<&PlayerStatValues::Diamonds, PlayerStatEvent::Diamonds> {
 public:
  SpriteRef Icon() const override;
};

// How many heroes the player has.
using PlayerHeroesText = PlayerEventStatText<&PlayerStatValues::Heroes, PlayerStatEvent::CharactersAmount>;
using PlayerScoutMapText = PlayerEventStatText<&PlayerStatValues::ScoutingTokens, PlayerStatEvent::Inventory>;
// Items the player owns, counted again on each change of the inventory.
using PlayerKeyText = PlayerEventStatText<&PlayerStatValues::ItemCountOf<PurchaseableItemTypes::InstantItem, 501>,
                                          PlayerStatEvent::Inventory>;
using PlayerHammerText = PlayerEventStatText<&PlayerStatValues::ItemCountOf<PurchaseableItemTypes::Collectible, 912>,
                                             PlayerStatEvent::Inventory>;
using PlayerPowerText = PlayerEventStatText<&PlayerStatValues::Power, PlayerStatEvent::Party>;

// One energy as "remaining/cap", or the remaining alone above the cap.
class PlayerEnergyText : public PlayerLimitedStatText {
 public:
  // The public way to ask which energy this is, Key being protected.
  EnergyType Type() const { return Key(); }

  int64_t CurrentStatValue() const override;
  std::string StatFormat() const override;
  // The returned function may be kept longer than the text and gives 0 once the text is gone.
  std::function<int64_t()> TimerSecondsFunc() const override;
  // Compares the real remaining energy with the cap; StatFormat relies on it to decide whether the
  // cap is shown.
  AmountState CurrentValueAmountState() const override;

 protected:
  // Must give the same energy for the whole life of the text: the subscription is made on that
  // energy's manager once, while value, cap and timer look it up again each time.
  virtual EnergyType Key() const = 0;
  void RegisterToEvent(Player& player) override;
  // Not owned, and null without a provider or a local player.
  IPlayerEnergyManager* PlayerEnergyManager() const;

 private:
  Inject<IEnergyManagerProvider> energyManagerProvider;
};

// One type per energy, so that texts of different energies can be told apart by type.
template <EnergyType TYPE>
using PlayerEnergyTextOf = KeyedStatText<PlayerEnergyText, TYPE>;

using PlayerWorldEnergyText = PlayerEnergyTextOf<EnergyType::World>;
using PlayerTournamentEnergyText = PlayerEnergyTextOf<EnergyType::Tournament>;
using PlayerGuildEnergyText = PlayerEnergyTextOf<EnergyType::Guild>;
using PlayerDedOvoArenaEnergyText = PlayerEnergyTextOf<EnergyType::DedOvoArena>;

// Derives from the keyed text, where the other energies are plain aliases, because it also
// overrides the colour hooks.
class PlayerTrainEnergyText : public PlayerEnergyTextOf<EnergyType::Train> {
 protected:
  bool TakesColorOf(TopPanelCurrency currency) const override { return currency == TopPanelCurrency::TrainEnergy; }
  bool RestoresColor() const override { return true; }
};

// The full refills of one energy that the player keeps; no event changes them.
template <int32_t ID>
using PlayerEnergyRefillTextOf =
    PlayerEventStatText<&PlayerStatValues::ItemCountOf<PurchaseableItemTypes::EnergyRefill, ID>, PlayerStatEvent::None>;

using PlayerWorldEnergyRefillText = PlayerEnergyRefillTextOf<801>;
using PlayerTournamentEnergyRefillText = PlayerEnergyRefillTextOf<803>;
using PlayerGuildEnergyRefillText = PlayerEnergyRefillTextOf<805>;
using PlayerDedOvoArenaEnergyRefillText = PlayerEnergyRefillTextOf<808>;

// Follows a signal on the project's bus and not one of the player's events, so it does its own
// registering.
class PlayerDedOvoScoreText : public PlayerStatText {
 public:
  int64_t CurrentStatValue() const override;

 protected:
  void RegisterToEvent(Player& player) override;

 private:
  void OnScoreChanged(const DedOvoScoreChangedSignal& signal);

  // Gives the score; without it the text shows 0.
  Inject<IDedOvoStatsService> dedOvoStatsService;
  // Tells when the score changed; without it the text shows the score but does not follow it.
  Inject<IProjectContextSignalBus> signalBus;
};

// A summoning currency, refreshed with the inventory.
class PlayerSummonText : public PlayerStatText {
 public:
  SummonCurrency Currency() const { return Key(); }
  int64_t CurrentStatValue() const override;

 protected:
  // Picks the currency whose count is asked from the summon manager; each concrete text must
  // supply it.
  virtual SummonCurrency Key() const = 0;
  // Naming the event here is enough, so this family has no RegisterToEvent of its own.
  PlayerStatEvent RefreshEvent() const override { return PlayerStatEvent::Inventory; }
  bool CountsUpOnRefresh() const override { return false; }

 private:
  Inject<IPlayerSummonManager> summonManager;
};

// Supplies Key from the template argument, so a further currency needs only one more alias.
template <SummonCurrency CURRENCY>
using PlayerSummonTextOf = KeyedStatText<PlayerSummonText, CURRENCY>;

using PlayerSummonCommonText = PlayerSummonTextOf<SummonCurrency::COMMON>;
using PlayerSummonUncommonText = PlayerSummonTextOf<SummonCurrency::UNCOMMON>;
using PlayerSummonArenaText = PlayerSummonTextOf<SummonCurrency::ARENA>;
using PlayerSummonHalloweenText = PlayerSummonTextOf<SummonCurrency::HALLOWEEN>;
using PlayerSummonChristmasText = PlayerSummonTextOf<SummonCurrency::CHRISTMAS>;
using PlayerSummonPremiumText = PlayerSummonTextOf<SummonCurrency::PREMIUM>;
using PlayerSummonSeasonalText = PlayerSummonTextOf<SummonCurrency::SEASONAL>;
using PlayerSummonValorText = PlayerSummonTextOf<SummonCurrency::VALOR>;

// The heroes that can still fight in a campaign, of all the heroes that could: "{0}/{1}", read again whenever a hero's
// health changes.
class HeroesLeftText : public PlayerStatText {
 public:
  // The second number of the text. It must count the same set of heroes as CurrentStatValue,
  // before the health test, or the pair could read "5/3".
  virtual int64_t MaxHeroes() const = 0;
  std::string StatFormat() const override;

 protected:
  // An override that adds events has to call this one too, or the text no longer hears of health
  // changes.
  void RegisterToEvent(Player& player) override;
};

// Counted over the player's own heroes, of one faction or all.
class CampaignPlayerHeroesLeftText : public HeroesLeftText {
 public:
  // Without a value, heroes of all factions are counted; both numbers use this one choice.
  virtual std::optional<CharacterFaction> Faction() const { return std::nullopt; }
  // The label under which a hero's health is looked up. A hero may be down under one label and
  // alive under another, so a subclass for another campaign has to override it.
  virtual std::string Label() const { return "Campaigns"; }

  int64_t CurrentStatValue() const override;
  int64_t MaxHeroes() const override;
};

// Changes only the two inputs, faction and label, and inherits both counts. With 8 Hive heroes, 3
// of them down under "G_Campaign", it reads "5/8".
class GuildCampaignPlayerHeroesLeftText : public CampaignPlayerHeroesLeftText {
 public:
  std::optional<CharacterFaction> Faction() const override;
  std::string Label() const override { return "G_Campaign"; }
};

// Counted as the campaign on show counts them.
class PlayerHeroesLeftText : public HeroesLeftText {
 public:
  int64_t CurrentStatValue() const override;
  int64_t MaxHeroes() const override;

 protected:
  // Listens to the counter as well as to the player's health.
  void RegisterToEvent(Player& player) override;

 private:
  // Source of both numbers, which are 0 without it.
  Inject<CharacterFilteredCounter> characterFilteredCounter;
};

// Behaves exactly as its base and differs only as a type.
class DynamicPlayerHeroesLeftText : public PlayerHeroesLeftText {};

// The time until the campaign's heroes stand again.
class PlayerCampaignHeroesRefreshText : public PlayerStatText {
 public:
  // A constant, as there is no amount to show: StatFormat ignores it and asks for the remaining
  // seconds itself.
  int64_t CurrentStatValue() const override { return -1; }
  std::string StatFormat() const override;

 protected:
  void RegisterToEvent(Player& player) override;

 private:
  // Says when to redraw; the next two say how long is left and under which label to ask.
  Inject<HealthReviveTimerHandler> healthReviveTimerHandler;
  Inject<IReviveTimingManager> reviveTimingManager;
  Inject<CharacterFilteredCounter> characterFilteredCounter;
};

}  // namespace velmora
