#pragma once

#include "game/player/items/item_kinds.h"
#include "screens/ui/stats/player_stat_text.h"

// The numbers of the top bar that count items of one kind: tomes, the currencies of the pillars, hero souls, a hero's
// orbs, and the heroes against the army's cap.

namespace velmora {

class IArmyCapSizeManager;
class IChosenStatValueProvider;
class IEvoItemTextValueProvider;
class IHeroSoulsTextValueProvider;

struct TomeKind {
  velmora::TomeType type;
  velmora::TomeClass tomeClass;
};

// One tier of one class of tomes. It takes the colour sent for any tomes of its tier.
class AbstractTomesText : public PlayerStatText {
 public:
  velmora::TomeClass TomeClass() const { return Key().tomeClass; }
  velmora::TomeType TomeType() const { return Key().type; }

  int64_t CurrentStatValue() const override;
  CurrencyGroup Group() const override { return CurrencyGroup::Tomes; }
  std::string StatFormat() const override;
  // The tier of a tomes currency; none for any other currency.
  static std::optional<velmora::TomeType> TierOf(TopPanelCurrency currency);

 protected:
  virtual TomeKind Key() const = 0;
  PlayerStatEvent RefreshEvent() const override { return PlayerStatEvent::Inventory; }
  bool CountsUpOnRefresh() const override { return false; }
  bool TakesColorOf(TopPanelCurrency currency) const override { return TierOf(currency) == TomeType(); }
};

template <velmora::TomeType TYPE, velmora::TomeClass CLASS>
using TomesTextOf = KeyedStatText<AbstractTomesText, TomeKind{TYPE, CLASS}>;

using BasicWisdomTomesText = TomesTextOf<TomeType::Basic, TomeClass::Wisdom>;
using AdvancedWisdomTomesText = TomesTextOf<TomeType::Advanced, TomeClass::Wisdom>;
using ExpertWisdomTomesText = TomesTextOf<TomeType::Expert, TomeClass::Wisdom>;
using BasicForceTomesText = TomesTextOf<TomeType::Basic, TomeClass::Force>;
using AdvancedForceTomesText = TomesTextOf<TomeType::Advanced, TomeClass::Force>;
using ExpertForceTomesText = TomesTextOf<TomeType::Expert, TomeClass::Force>;
using BasicFaithTomesText = TomesTextOf<TomeType::Basic, TomeClass::Faith>;
using AdvancedFaithTomesText = TomesTextOf<TomeType::Advanced, TomeClass::Faith>;
using ExpertFaithTomesText = TomesTextOf<TomeType::Expert, TomeClass::Faith>;
using BasicValorTomesText = TomesTextOf<TomeType::Basic, TomeClass::Valor>;
using AdvancedValorTomesText = TomesTextOf<TomeType::Advanced, TomeClass::Valor>;
using ExpertValorTomesText = TomesTextOf<TomeType::Expert, TomeClass::Valor>;

class AbstractPillarsCurrencyText : public PlayerStatText {
 public:
  velmora::PillarsCurrencyType PillarsCurrencyType() const { return Key(); }

  int64_t CurrentStatValue() const override;
  CurrencyGroup Group() const override { return CurrencyGroup::PillarsCurrency; }

 protected:
  virtual velmora::PillarsCurrencyType Key() const = 0;
  PlayerStatEvent RefreshEvent() const override { return PlayerStatEvent::Inventory; }
  bool CountsUpOnRefresh() const override { return false; }
};

template <velmora::PillarsCurrencyType TYPE>
using PillarsCurrencyTextOf = KeyedStatText<AbstractPillarsCurrencyText, TYPE>;

using BronzePillarsCurrencyText = PillarsCurrencyTextOf<PillarsCurrencyType::Bronze>;
using SilverPillarsCurrencyText = PillarsCurrencyTextOf<PillarsCurrencyType::Silver>;
using GoldPillarsCurrencyText = PillarsCurrencyTextOf<PillarsCurrencyType::Gold>;

// A number that a provider reads for what the screen on show chose, read again quietly on each change of the inventory.
class ChosenStatText : public PlayerStatText {
 public:
  int64_t CurrentStatValue() const override;

 protected:
  virtual IChosenStatValueProvider* Provider() const = 0;
  // The provider's change, counting up or not.
  virtual void OnValueChanged(bool shouldAnimate) { PlayerStatChanged(shouldAnimate); }
  PlayerStatEvent RefreshEvent() const override { return PlayerStatEvent::Inventory; }
  bool CountsUpOnRefresh() const override { return false; }
  void RegisterToEvent(Player& player) override;
};

// The souls of the rank that the ascension altar asks for, or of all ranks.
class HeroSoulsText : public ChosenStatText {
 protected:
  IChosenStatValueProvider* Provider() const override;

 private:
  Inject<IHeroSoulsTextValueProvider> valueProvider;
};

// The orbs of the hero that the rank-up altar shows, with that hero's orb as the icon.
class EvoItemText : public ChosenStatText {
 public:
  SpriteRef Icon() const override { return icon; }

 protected:
  IChosenStatValueProvider* Provider() const override;
  void OnValueChanged(bool shouldAnimate) override;

 private:
  Inject<IEvoItemTextValueProvider> valueProvider;
  SpriteRef icon;
};

// The heroes against the army's cap, the first number red once the cap is reached.
class ArmySizeCapText : public PlayerLimitedStatText {
 public:
  int64_t CurrentStatValue() const override;
  std::string StatFormat() const override;
  std::function<int64_t()> TimerSecondsFunc() const override { return nullptr; }
  AmountState CurrentValueAmountState() const override;

 protected:
  void RegisterToEvent(Player& player) override;

 private:
  Inject<IArmyCapSizeManager> armyCapSizeManager;
};

}  // namespace velmora
