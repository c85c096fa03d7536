#pragma once

#include <vector>

#include "engine/controls/toggle.h"
#include "engine/view.h"
#include "game/save/player_battle_configs.h"

namespace velmora {

class BattleInfo;
class ILocalPlayerProvider;

// Cycles the speed of the battle, and remembers it for the next battle of the same kind. The speed holds only while
// the button is shown.
class BattleSpeedScale : public Component {
 public:
  static const std::vector<float> REPLAY_ALLOWED_SPEEDS;
  static const std::vector<float> AUTO_BATTLE_ALLOWED_SPEEDS;

  void Bind(Binder& b) override;
  void InitBattleSpeed(const BattleInfo& battleInfo);
  void SpeedButtonPressed();
  void SwitchToNextBattleSpeed();
  void UpdateTimeScale(float newTimeScale);

  float PreferredBattleSpeed() const { return playerBattleConfig ? playerBattleConfig->preferredAutoBattleSpeed : 1; }
  bool IsInitialized() const { return static_cast<bool>(playerBattleConfig); }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  // A speed that this button does not offer, such as a replay's, goes back to 1.
  void KeepAllowedSpeed();

  Weak<Text> speedLabel;
  Ref<PlayerBattleConfigs::Config> playerBattleConfig;
  std::vector<float> allowedBattleSpeeds = AUTO_BATTLE_ALLOWED_SPEEDS;
  Inject<ILocalPlayerProvider> localPlayerProvider;
};

class BattleManager;
class IBattleOrchestrator;

// The auto-battle switch, remembered for each kind of battle.
class AutoBattleButton : public Component {
 public:
  void Bind(Binder& b) override;
  void OnStateChanged(bool isOn);
  bool IsOn() const;
  void SetToggleState(bool isOn);
  void SetEnabled(bool isEnabled);

 protected:
  void OnCreated() override;
  // It hears its toggle only while it is shown: a replay switches on the hidden toggle to play itself, and that is
  // not the player's choice for the next battle.
  void OnEnabled() override;

 private:
  Weak<Toggle> toggle;
  Weak<BattleManager> battleManager;
  Ref<PlayerBattleConfigs::Config> battleConfig;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IBattleOrchestrator> battleOrchestrator;
};

}  // namespace velmora
