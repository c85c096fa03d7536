/*
 * Keeps the player's choices for auto explore and its speed boost, stores them in the device's
 * preferences and fires a signal when the resulting state changes. Initialize loads both, then
 * checks the stage at once or waits for its first loaded state. That check either disables auto
 * explore with a reason or decides whether dialogs and cutscenes may be skipped. A battle that is
 * not won turns auto explore off.
 */
#include "screens/maps_view/explore/auto/auto_explore_manager.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "game/battle/battle_info.h"
#include "game/data/stages/stage_data.h"
#include "game/data/stages/stage_state.h"
#include "game/maps/explore/auto_explore_analytics.h"
#include "game/maps/explore/explore_state_manager.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/story/stage_progress.h"
#include "platform/preferences.h"

namespace velmora {

bool AutoExploreManager::IsAutoExploreAllowed() const {
  return exploreSceneMessage->input && exploreSceneMessage->input->allowAutoExplore;
}

const char* AutoExploreManager::ToggleKey() const {
  const auto& input = exploreSceneMessage->input;
  // Campaign stages remember their switch under a key of their own, so turning it there leaves the
  // choice for other stages alone. Without input or stage data the general key is used.
  const bool isCampaign = input && input->stageData && input->stageData->GetStageType() == StageType::CampaignStage;
  return isCampaign ? CAMPAIGN_TOGGLE_KEY : TOGGLE_KEY;
}

bool AutoExploreManager::DoesStateHaveAutoExploreBlockingStartingEvents(const StageState& state) {
  // One cutscene or story dialog among the starting events is enough; a state with no such events
  // gives false.
  return std::ranges::any_of(state.onStartStateEvents, [](const InStateEvent& event) {
    return event.mainType == MainEventType::Cutscene || event.mainType == MainEventType::StoryDialog;
  });
}

void AutoExploreManager::Initialize() {
  signalBus->Subscribe<ExploreBattleCompletedSignal>(this, &AutoExploreManager::OnBattleCompleted);
  // The switches start as the device has them, and what was read is not written back: the map is built under the
  // loading screen, where the two writes to the disk held a frame for 7 to 20 ms. A switch the device does not have
  // yet reads as its default until the player turns it.
  ApplyAutoExploreToggleState(PlayerPrefsHelper::GetBool(ToggleKey(), true), false, false);
  ApplySpeedBoostToggleState(PlayerPrefsHelper::GetBool(SPEED_BOOST_KEY, false), false);
  // With no victory conditions left to count, the check waits for the first
  // StageStateLoadedSignal.
  if (exploreStateManager->VictoryConditionsLeft() > 0) {
    CheckStage();
  } else {
    signalBus->Subscribe<StageStateLoadedSignal>(this, &AutoExploreManager::OnFirstStateLoaded);
  }
}

void AutoExploreManager::Dispose() {
  signalBus->TryUnsubscribe<ExploreBattleCompletedSignal>(this, &AutoExploreManager::OnBattleCompleted);
  // This subscription may never have been made, or OnFirstStateLoaded may have ended it already,
  // hence the Try form.
  signalBus->TryUnsubscribe<StageStateLoadedSignal>(this, &AutoExploreManager::OnFirstStateLoaded);
}

void AutoExploreManager::SetAutoExploreToggleState(bool isOn, bool shouldForce) {
  ApplyAutoExploreToggleState(isOn, shouldForce, true);
}

void AutoExploreManager::SetSpeedBoostToggleState(bool isOn) { ApplySpeedBoostToggleState(isOn, true); }

void AutoExploreManager::ApplyAutoExploreToggleState(bool isOn, bool shouldForce, bool shouldSave) {
  // Leaves before the save and the analytics, so repeating the current state writes nothing unless
  // forced.
  if (isOn == IsAutoExploreOn() && !shouldForce) return;
  const bool wasOn = IsAutoExploreOn();
  autoExploreToggleState = isOn;
  if (shouldSave) PlayerPrefsHelper::SetBool(ToggleKey(), isOn);
  // Stays true once set: on and then off gives true || false, so the use is still counted.
  autoExploreAnalytics->SetDidUseAutoExplore(autoExploreAnalytics->DidUseAutoExplore() || isOn);
  // Compares the resulting state, not the raw toggle. A forced call that changes nothing is saved
  // but fires no signal.
  if (IsAutoExploreOn() != wasOn)
    signalBus->Fire(AutoExploreStateChangedSignal{IsAutoExploreOn(), IsAutoExploreEnabled()});
}

void AutoExploreManager::ApplySpeedBoostToggleState(bool isOn, bool shouldSave) {
  const bool wasOn = IsSpeedBoostOn();
  speedBoostToggleState = isOn;
  // Unlike auto explore, there is no early return, so a repeated value is written again.
  if (shouldSave) PlayerPrefsHelper::SetBool(SPEED_BOOST_KEY, isOn);
  if (IsSpeedBoostOn() != wasOn)
    signalBus->Fire(ExploreSpeedBoostStateChangedSignal{IsSpeedBoostOn(), IsSpeedBoostEnabled()});
}

void AutoExploreManager::CheckStage() {
  const auto& input = exploreSceneMessage->input;
  if (!input) return;
  // A manual reason is handled before the stage data is looked at, so it also works for a stage
  // without states.
  if (!input->manualDisableAutoExploreReason.empty()) {
    DisableAutoExplore(input->manualDisableAutoExploreReason);
    return;
  }
  if (!input->stageData || input->stageData->stageStates.empty()) {
    VortisanLogger::LogError("Stage was stated with no states");
    return;
  }
  // Starts the record afresh from the current state, replacing what loading the switch has noted.
  autoExploreAnalytics->SetDidUseAutoExplore(IsAutoExploreOn());
  // Other difficulties always skip, and their progress is not even looked up. On Normal a first
  // run gives false || false and plays the scenes; once the stage has been completed it gives
  // true.
  shouldSkipDialogsAndCutscenes =
      input->difficulty != SagaDifficulty::Normal ||
      gameProgressManager->GetOrCreateStageProgress(input->stageData->StageID(), input->difficulty)->DidComplete();
}

void AutoExploreManager::DisableAutoExplore(const std::string& reason) {
  // The flag and the reason are set before the signals, because the switches ask the manager for
  // the reason while handling them. Both signals are fired without a comparison, and the player's
  // saved choices are not touched.
  doesStageSupportAutoExplore = false;
  stageAutoExploreDisabledReason = reason;
  signalBus->Fire(AutoExploreStateChangedSignal{IsAutoExploreOn(), IsAutoExploreEnabled()});
  signalBus->Fire(ExploreSpeedBoostStateChangedSignal{IsSpeedBoostOn(), IsSpeedBoostEnabled()});
}

void AutoExploreManager::OnBattleCompleted(const ExploreBattleCompletedSignal& signal) {
  // Goes through the saving path, so the switch is still off on the next map that uses the same
  // key.
  if (signal.result != BattleInfoResult::Victory) SetAutoExploreToggleState(false, false);
}

void AutoExploreManager::OnFirstStateLoaded(const StageStateLoadedSignal&) {
  // Only the first loaded state counts; later ones must not run the check again.
  signalBus->TryUnsubscribe<StageStateLoadedSignal>(this, &AutoExploreManager::OnFirstStateLoaded);
  CheckStage();
}

}  // namespace velmora
