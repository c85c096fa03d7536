/*
 * Turns the player's stored choices for one kind of battle into the frame loop's time scale and
 * the state of the auto-battle toggle. Both components take their config from ConfigFor and write
 * changes straight into it. The speed button needs InitBattleSpeed before it does anything on
 * being shown; from then on, showing applies the stored speed and hiding puts the time scale back
 * to 1.
 */
#include "screens/battle_view/scene/battle_speed_scale.h"

#include "core/async/frame_loop.h"
#include "core/text/format.h"
#include "engine/controls/toggle.h"
#include "game/battle/battle_info.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/session/i_local_player_provider.h"
#include "screens/battle_view/scene/battle_manager.h"

namespace velmora {

const std::vector<float> BattleSpeedScale::REPLAY_ALLOWED_SPEEDS{1, 2, 4, 8};
const std::vector<float> BattleSpeedScale::AUTO_BATTLE_ALLOWED_SPEEDS{1, 1.5f};

namespace {

// Null without a player, which the callers read as speed 1 and auto battle off. `configs` is a
// reference into the player's data, so a set made here is kept there.
Ref<PlayerBattleConfigs::Config> ConfigFor(const Ref<Player>& player, BattleType type) {
  if (!player) return nullptr;
  Ref<PlayerBattleConfigs>& configs = player->Data().battleConfigs;
  if (!configs) configs = MakeRef<PlayerBattleConfigs>();
  return configs->GetConfig(type);
}

}  // namespace

void BattleSpeedScale::Bind(Binder& b) {
  Component::Bind(b);
  b("speedLabel", speedLabel);
  b("SpeedButtonPressed", &BattleSpeedScale::SpeedButtonPressed);
}

void BattleSpeedScale::InitBattleSpeed(const BattleInfo& battleInfo) {
  playerBattleConfig = ConfigFor(localPlayerProvider->LocalPlayer(), battleInfo.battleType);
  allowedBattleSpeeds =
      battleInfo.battleType == BattleType::ReplayBattle ? REPLAY_ALLOWED_SPEEDS : AUTO_BATTLE_ALLOWED_SPEEDS;
  // A hidden button has its config and speeds ready by now but leaves the clock alone; OnEnabled
  // applies the speed once it is shown.
  if (!IsActive()) return;
  KeepAllowedSpeed();
  UpdateTimeScale(PreferredBattleSpeed());
}

void BattleSpeedScale::KeepAllowedSpeed() {
  // A stored 4 is not in the auto battle's {1, 1.5}, so it becomes 1, which both lists contain.
  if (playerBattleConfig && std::ranges::find(allowedBattleSpeeds, PreferredBattleSpeed()) == allowedBattleSpeeds.end())
    playerBattleConfig->preferredAutoBattleSpeed = 1;
}

void BattleSpeedScale::SpeedButtonPressed() {
  SwitchToNextBattleSpeed();
  UpdateTimeScale(PreferredBattleSpeed());
}

// Steps through the list and wraps round: a replay goes 1, 2, 4, 8, 1. Without a config nothing
// changes and the speed stays 1.
void BattleSpeedScale::SwitchToNextBattleSpeed() {
  if (!playerBattleConfig) return;
  const auto found = std::find(allowedBattleSpeeds.begin(), allowedBattleSpeeds.end(), PreferredBattleSpeed());
  if (found == allowedBattleSpeeds.end()) {
    playerBattleConfig->preferredAutoBattleSpeed = allowedBattleSpeeds.front();
  } else {
    const auto next = std::next(found);
    playerBattleConfig->preferredAutoBattleSpeed =
        next == allowedBattleSpeeds.end() ? allowedBattleSpeeds.front() : *next;
  }
}

// The time scale belongs to the whole frame loop, not to this button, so the last call from any
// instance wins.
void BattleSpeedScale::UpdateTimeScale(float newTimeScale) {
  speedLabel->SetText(Format("x{0}", newTimeScale));
  FrameLoop::Current().SetTimeScale(newTimeScale);
}

// The auto battle's panel, and with it its button, is first shown when the auto battle is switched on, after the
// battle was set up.
void BattleSpeedScale::OnEnabled() {
  if (!IsInitialized()) return;
  KeepAllowedSpeed();
  UpdateTimeScale(PreferredBattleSpeed());
}

void BattleSpeedScale::OnDisabled() { FrameLoop::Current().SetTimeScale(1); }

void AutoBattleButton::Bind(Binder& b) {
  Component::Bind(b);
  b("toggle", toggle);
  b("battleManager", battleManager);
}

// With no current battle the config stays null: the toggle starts off, and later changes reach the
// battle manager without being remembered.
void AutoBattleButton::OnCreated() {
  if (const Ref<BattleInfo> info = battleOrchestrator->CurrBattleInfo()) {
    battleConfig = ConfigFor(localPlayerProvider->LocalPlayer(), info->battleType);
  }
  toggle->SetOnWithoutNotify(battleConfig && battleConfig->isAutoBattleEnabled);
}

void AutoBattleButton::OnEnabled() { UntilDisabled().Add(toggle->onValueChanged, &AutoBattleButton::OnStateChanged); }

bool AutoBattleButton::IsOn() const { return toggle->IsOn(); }

void AutoBattleButton::SetToggleState(bool isOn) { toggle->SetOn(isOn); }

void AutoBattleButton::SetEnabled(bool isEnabled) { toggle->SetInteractable(isEnabled); }

void AutoBattleButton::OnStateChanged(bool isOn) {
  if (battleConfig) battleConfig->isAutoBattleEnabled = isOn;
  battleManager->AutoBattlePlayerStateChanged(isOn);
}

}  // namespace velmora
