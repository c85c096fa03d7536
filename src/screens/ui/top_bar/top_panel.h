#pragma once

#include <optional>

#include "game/player/economy/purchase_currency.h"
#include "game/player/energy/energy_data.h"
#include "screens/ui/stats/player_stat_text.h"

namespace velmora {

class AddressableSpriteHolder;
class CurrencyBar;
class ICurrencyGroupClickHandlers;
class IPlayerStatTextProvider;
class PrefabFactory;
class TextTimerVisuals;

// How one currency's bar looks and acts, as the top bar's template lists them.
struct CurrencyBarInfo {
  CurrencyBarInfo() = default;
  // A bar made in code, by itself.
  CurrencyBarInfo(TopPanelCurrency currency, bool isRecharging)
      : currency(currency),
        showGainEffects(false),
        hasPlusSign(false),
        shouldHideRechargeTimer(true),
        isRecharging(isRecharging) {}

  void Bind(Binder& b);

  SpriteRef sprite;
  TopPanelCurrency currency = TopPanelCurrency::Gold;
  std::string onClick;
  bool showGainEffects = true;
  bool hasPlusSign = true;
  bool shouldHideRechargeTimer = false;
  bool isRecharging = false;
  std::string headerText;
  // Played as a gain of the currency starts to count up.
  std::string purchaseSound = "ui/purchase";
};

// What the top bar shows: the currencies of each side, and whether the profile and the background are there.
struct TopPanelState {
  void Bind(Binder& b);

  std::vector<TopPanelCurrency> ltrPanel;
  std::vector<TopPanelCurrency> rtlPanel;
  bool showProfile = false;
  int32_t sortingOrder = 0;
  bool isEnergyTypeDynamic = false;
  bool showBackground = true;
  bool ltrShouldHidePlusSign = false;
  bool rtlShouldHidePlusSign = false;
};

// One currency of the top bar: its icon, its balance and, for an energy, the time to its next gain.
class CurrencyBar : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(const CurrencyBarInfo& info);
  void Init(TopPanelCurrency currency, bool isRecharging) { Init(CurrencyBarInfo(currency, isRecharging)); }

  TopPanelCurrency Currency() const { return info.currency; }
  CurrencyGroup Group() const { return statText ? statText->Group() : CurrencyGroup::None; }
  Weak<PlayerStatText> StatText() const { return statText; }
  bool IsInteractive() const;
  void SetInteractive(bool value);
  void AdjustLayout(float amountTextXOffset, float width, bool isInteractive);
  void ShowGainEffects();

 private:
  void ApplyAmountState(AmountState state);
  void OnGroupClicked();

  Inject<IPlayerStatTextProvider> playerStatTextProvider;
  Inject<ICurrencyGroupClickHandlers> currencyGroupClickHandlers;
  Weak<engine::Image> currencyImage;
  Weak<Text> currencyTextField;
  Weak<engine::Button> button;
  Weak<SceneObject> plusImage;
  Weak<TextTimerVisuals> rechargeTimer;
  Weak<Text> headerText;
  Weak<SceneObject> backgroundRectTransform;
  Weak<engine::ParticleEmitter> particleRenderer;
  Weak<AddressableSpriteHolder> iconSpriteHolder;
  Weak<PlayerStatText> statText;
  CurrencyBarInfo info;
  // The button, heard for where the bar's info leads, and for its group's lead once it is laid out.
  Subscriptions heardOfButton{*this, Subscriptions::Until::Destroyed};
};

// The strip of balances at the top of a home-type scene. Screens push what they want it to show and pop it again; the
// default state is shown below them all.
class TopPanel : public Component {
 public:
  static constexpr TopPanelCurrency ENERGY_CURRENCIES[] = {
      TopPanelCurrency::WorldEnergy, TopPanelCurrency::TournamentEnergy, TopPanelCurrency::DedOvoArenaEnergy,
      TopPanelCurrency::GuildEnergy, TopPanelCurrency::TrainEnergy};
  using StateId = int64_t;

  static TopPanelCurrency PurchaseableToCurrency(PurchaseCurrency currency);

  void Bind(Binder& b) override;

  // Gives the id under which the state was pushed, or nothing when it was refused.
  std::optional<StateId> ShowState(TopPanelState state);
  // Pops the top state.
  void ShowPreviousState();
  // Takes away that state, wherever it is in the stack.
  void RemoveState(StateId id);
  void Refresh() { SetState(); }
  void ChangeEnergyTypeInCurrentState(EnergyType energyType) { SetState(energyType); }
  void ShowGainEffects(TopPanelCurrency currency);

  Weak<CurrencyBar> BarOf(TopPanelCurrency currency) const;
  const TopPanelState& CurrentState() const;
  size_t StateCount() const { return stateStack.size(); }
  // The strip of balances across the top of the screen; what stands under it is hidden.
  Weak<SceneObject> Strip() const { return background ? background->Parent() : nullptr; }
  // The profile button's: the player's own profile.
  void ShowProfile();

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void InitIfNeeded();
  // The seasonal brew's bar shows the summon of the season that runs.
  CurrencyBarInfo AdjustInfo(CurrencyBarInfo info) const;
  void OnSeasonUpdated();
  // Until the lesson on wounded heroes is passed, the campaigns' two bars carry the tags it looks for.
  void AddCampaignTutorialTags();
  bool IsStateValid(const TopPanelState& state) const;
  void SetState(std::optional<EnergyType> energyType = std::nullopt);
  void SetCurrencies(const TopPanelState& state);

  Inject<PrefabFactory> prefabs;
  Inject<class ILocalPlayerProvider> localPlayerProvider;
  Inject<class ITutorialService> tutorialService;
  Inject<class ISeasonManager> seasonManager;
  Inject<struct SummonDefinitions> summonDefinitions;
  std::string campaignHeroesCounterTagId;
  std::string campaignReviveTimerTagId;
  std::string currencyBarPrefab = "ui/top_bar/currency_bar";
  Weak<SceneObject> profile;
  Weak<SceneObject> ltrPanel;
  Weak<SceneObject> rtlPanel;
  Weak<SceneObject> background;
  int32_t maxCurrenciesDisplayed = 4;
  std::vector<CurrencyBarInfo> allowedCurrencies;
  TopPanelState defaultState;
  float groupedCurrencyBarFullWidth = 160;
  float groupedCurrencyBarCompactWidth = 90;
  float groupedCurrencyBarFullWidthAmountTextOffset = -12;
  float groupedCurrencyBarCompactWidthAmountTextOffset = 12;

  std::vector<std::pair<StateId, TopPanelState>> stateStack;
  StateId nextStateId = 1;
  std::map<TopPanelCurrency, Weak<CurrencyBar>> allCurrencyBars;
  bool isDestroyed = false;
};

// Puts a screen's wishes on the top bar while the screen is enabled.
class TopPanelController : public Component {
 public:
  void Bind(Binder& b) override;
  void Show();
  void Hide();
  void SetState(std::vector<TopPanelCurrency> ltr, std::vector<TopPanelCurrency> rtl, bool showProfile,
                bool ltrHidePlusSign = false, bool rtlHidePlusSign = false);
  void SetState(const TopPanelState& state);
  void SetState(const std::vector<PurchaseCurrency>& ltr, const std::vector<PurchaseCurrency>& rtl, bool showProfile);
  void UpdateState(std::optional<std::vector<TopPanelCurrency>> ltr, std::optional<std::vector<TopPanelCurrency>> rtl);

  bool IsShown() const { return shownState.has_value() || alreadyEnabled; }

 protected:
  void OnEnabled() override { Show(); }
  void OnDisabled() override { Hide(); }

 private:
  Weak<TopPanel> Panel() const;

  std::vector<TopPanelCurrency> rightToLeftCurrencies;
  std::vector<TopPanelCurrency> leftToRightCurrencies;
  bool showProfile = false;
  bool bringToFront = true;
  bool isEnergyTypeDynamic = true;
  bool showBackground = true;
  bool alreadyEnabled = false;
  bool rtlShouldHidePlusSign = false;
  bool ltrShouldHidePlusSign = false;
  std::optional<TopPanel::StateId> shownState;
};

}  // namespace velmora
