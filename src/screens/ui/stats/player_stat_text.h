#pragma once

#include "engine/view.h"
#include "game/player/economy/top_panel_currency.h"

namespace velmora {

class Player;

VELMORA_ENUM(CurrencyGroup, None = 0, Tomes = 1, PillarsCurrency = 2);
VELMORA_ENUM(AmountState, Under = 0, AtCap = 1, Over = 2);

// A balance of the local player in a text. It shows the balance when enabled, follows its changes while enabled, and
// counts up to a new value when the change is animated.
class PlayerStatText : public Component {
 public:
  static constexpr double COUNT_SECONDS = 0.6;

  void Bind(Binder& b) override;
  void Init(Weak<Text> field, bool showGainEffects, Weak<engine::Image> icon = {});

  virtual int64_t CurrentStatValue() const = 0;
  virtual SpriteRef Icon() const { return nullptr; }
  virtual CurrencyGroup Group() const { return CurrencyGroup::None; }
  virtual std::string StatFormat(int64_t value) const;
  void PlayerStatChanged(bool shouldAnimate);

  int64_t PresentedValue() const { return presented; }
  // The next animated change plays its gain sound.
  bool shouldShowGainEffects = false;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  virtual void RegisterToEvent(Player& player) = 0;
  virtual void UnregisterFromStatsEvent(Player& player) = 0;
  Ref<Player> LocalPlayer() const;
  // A handler for the player's change events.
  void Changed() { PlayerStatChanged(true); }

 private:
  void Update() override;
  void Present(int64_t value);

  Inject<class ILocalPlayerProvider> localPlayerProvider;
  Weak<Text> field;
  Weak<Player> registered;
  int64_t presented = 0;
  int64_t from = 0;
  int64_t target = 0;
  double elapsed = COUNT_SECONDS;
};

// A balance that refills over time up to a cap, with a countdown to its next gain.
class PlayerLimitedStatText : public PlayerStatText {
 public:
  virtual int64_t TimerSeconds() const = 0;
  virtual AmountState CurrentValueAmountState() const = 0;

  Event<AmountState> onValueChanged;
};

}  // namespace velmora
