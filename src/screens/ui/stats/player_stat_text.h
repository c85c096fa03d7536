#pragma once

#include <functional>
#include <optional>

#include "engine/view.h"
#include "game/player/economy/top_panel_currency.h"

namespace velmora {

class AddressableSpriteHolder;
class ILocalPlayerProvider;
class IProjectContextSignalBus;
class Player;
struct UpdateTopPanelCurrencyColor;
namespace engine {
class ParticleEmitter;
}

VELMORA_ENUM(CurrencyGroup, None = 0, Tomes = 1, PillarsCurrency = 2);
VELMORA_ENUM(AmountState, Under = 0, AtCap = 1, Over = 2);
// The player's events after which a text reads its number again.
enum class PlayerStatEvent { None, Gold, Diamonds, CharactersAmount, Inventory, Party };

// A number of the local player in a text. It shows the number when enabled, follows its changes while enabled, and
// eases to a new value over a second when the change comes from play.
class PlayerStatText : public Component {
 public:
  // A count-up that float rounding keeps from landing ends after this long.
  static constexpr float MAX_COUNT_SECONDS = 3;

  void Bind(Binder& b) override;
  void Init(Weak<Text> textComponent, bool showGainEffects, Weak<engine::ParticleEmitter> particleRenderer = {},
            std::string gainSound = {}, Weak<engine::Image> iconComponent = {},
            Weak<AddressableSpriteHolder> iconSpriteHolder = {});

  virtual int64_t CurrentStatValue() const = 0;
  virtual SpriteRef Icon() const { return nullptr; }
  virtual CurrencyGroup Group() const { return CurrencyGroup::None; }
  // The text of the presented value.
  virtual std::string StatFormat() const;
  virtual void PlayerStatChanged(bool shouldAnimate) { HandlePlayerStatChanged(shouldAnimate); }

  int64_t CurrentPresentedValue() const { return currentPresentedValue; }
  void SetCurrentPresentedValue(int64_t value);
  // Arms the particles and the sound for the next count-up.
  bool ShowGainEffects() const { return showGainEffects; }
  void SetShowGainEffects(bool value) { showGainEffects = value; }
  Weak<Text> StatText() const { return statText; }
  void SetColor(Color color);

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  // The player's event that refreshes the number, if any, and whether the number counts up then.
  virtual PlayerStatEvent RefreshEvent() const { return PlayerStatEvent::None; }
  virtual bool CountsUpOnRefresh() const { return true; }
  // Subscribes, until the text is disabled, to what refreshes its number: by default `RefreshEvent`; a text that
  // listens to more calls this and adds its own.
  virtual void RegisterToEvent(Player& player);
  // Whether a colour sent for that currency tints this text.
  virtual bool TakesColorOf(TopPanelCurrency /*currency*/) const { return false; }
  // Whether each enable gives the label back the colour it was made with.
  virtual bool RestoresColor() const { return false; }

  Ref<Player> LocalPlayer() const;
  // The number that `value` reads off the local player; 0 while there is none.
  int64_t ValueOf(int64_t (*value)(const Player&)) const;
  void HandlePlayerStatChanged(bool shouldAnimate);
  // Handlers for the player's change events.
  void Changed() { PlayerStatChanged(true); }
  void ChangedQuietly() { PlayerStatChanged(false); }

  Weak<engine::Image> statIcon;
  Weak<AddressableSpriteHolder> iconSpriteHolder;

 private:
  Task<> ChangeValueOverTime();
  void OnColor(const UpdateTopPanelCurrencyColor& signal);

  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IProjectContextSignalBus> projectContextSignalBus;
  Weak<engine::ParticleEmitter> absorber;
  std::string gainSound;
  Weak<Text> statText;
  bool showGainEffects = false;
  bool wasCurrentValueInitialized = false;
  int64_t currentPresentedValue = 0;
  std::optional<Color> originalColor;
};

// A number that refills over time up to a cap, with a countdown to its next gain.
class PlayerLimitedStatText : public PlayerStatText {
 public:
  // The seconds until the next unit is gained, read on each call.
  virtual std::function<int64_t()> TimerSecondsFunc() const = 0;
  virtual AmountState CurrentValueAmountState() const = 0;
  void PlayerStatChanged(bool shouldAnimate) override;
  // The countdown reached zero.
  void OnStatRechargeDone() { PlayerStatChanged(false); }

  Event<AmountState> onValueChanged;

 protected:
  void OnEnabled() override;

 private:
  // Catches up with the time that passed in the background.
  void OnFocusChanged(bool hasFocus);
};

// A number that `VALUE` reads off the player and that one of the player's events refreshes.
template <int64_t (*VALUE)(const Player&), PlayerStatEvent EVENT, bool COUNTS_UP = true>
class PlayerEventStatText : public PlayerStatText {
 public:
  int64_t CurrentStatValue() const override { return ValueOf(VALUE); }

 protected:
  PlayerStatEvent RefreshEvent() const override { return EVENT; }
  bool CountsUpOnRefresh() const override { return COUNTS_UP; }
};

// One member of a family of texts that differ only in what they count: the family's base asks `Key()` which.
template <class FAMILY, auto KEY>
class KeyedStatText : public FAMILY {
 protected:
  decltype(KEY) Key() const override { return KEY; }
};

}  // namespace velmora
