#pragma once

#include <functional>

#include "engine/view.h"
#include "game/heroes/pillars/pillars_config.h"

namespace velmora {

class AddressableSpriteHolder;
class ILocalPlayerProvider;
class Player;
struct CurrencyCost;

// One currency that a cost button asks for, coloured by whether the player has it.
struct CurrencyButtonMeta {
  CurrencyButtonMeta(PurchaseableItemTypes type, int32_t id, std::function<int64_t()> available)
      : itemType(type), itemId(id), currentAvailable(std::move(available)) {}

  PurchaseableItemTypes itemType;
  int32_t itemId;
  std::function<int64_t()> currentAvailable;
  int32_t amountNeeded = 0;
  bool shouldShowAmountNeededWhenUnavailable = false;
  Color colorAvailable = Color::WHITE;
  Color colorUnavailable = {1, 0, 0, 1};
};

// A cost button's entries for a payment, each reading what the player owns of its currency whenever it is asked.
std::vector<CurrencyButtonMeta> CurrencyButtonMetas(const std::vector<CurrencyCost>& payment, Weak<Player> player);

// One currency of a cost button: its icon and amount.
class CurrencyButtonSlot : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(const std::string& value, PurchaseableItemTypes itemType, int32_t itemId);
  void SetTextColor(Color color);

 private:
  Weak<Text> text;
  Weak<engine::Image> icon;
  Weak<AddressableSpriteHolder> spriteHolder;
};

// A button that lists what it costs, in one currency or several, each amount red while the player lacks it.
class CurrenciesCostButton : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(std::vector<CurrencyButtonMeta> buttonCurrencies, std::function<void()> onButtonClick,
            std::function<void()> onButtonDisabledClick);
  void Refresh();
  bool IsInteractable() const;
  void SetInteractable(bool value);
  bool HasEnoughCurrencies() const { return HasEnoughCurrencies(currencyButtonMetas); }
  static bool HasEnoughCurrencies(const std::vector<CurrencyButtonMeta>& metas);
  const std::vector<Weak<CurrencyButtonSlot>>& CurrencyButtonSlots();

 protected:
  void OnDestroyed() override;

 private:
  void RefreshCurrencySlots();
  void RefreshColorButton();

  Weak<engine::Button> button;
  // The button, heard for what the last set-up asked of it.
  Subscriptions heardOfButton{*this, Subscriptions::Until::Destroyed};
  Weak<SceneObject> currenciesContainer;
  TemplateRef currencyButtonSlotPrefab;
  Weak<engine::Image> buttonColorImage;
  std::vector<CurrencyButtonMeta> currencyButtonMetas;
  std::vector<Weak<CurrencyButtonSlot>> currencyButtonSlots;
  bool hasSlots = false;
};

// A cost button's entries for one price over currencies that convert into each other, smallest first, as the game
// splits it (SplitOverCurrencies).
class CurrenciesConvertableButtonViewModel {
 public:
  using CurrencyMeta = velmora::CurrencyMeta;

  class Factory : public Tracked {
   public:
    CurrenciesConvertableButtonViewModel Create(std::vector<CurrencyMeta> currenciesByOrder);

   private:
    Inject<ILocalPlayerProvider> localPlayerProvider;
  };

  CurrenciesConvertableButtonViewModel(std::vector<CurrencyMeta> currenciesByOrder, Weak<Player> player)
      : currenciesByOrder(std::move(currenciesByOrder)), player(std::move(player)) {}

  std::vector<CurrencyButtonMeta> CreateMetasForCurrenciesButton(int32_t costInBaseCurrency) const;

 private:
  std::vector<CurrencyMeta> currenciesByOrder;
  Weak<Player> player;
};

}  // namespace velmora
