#pragma once

#include <string>

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/tracked.h"
#include "game/data/consts/system_consts.h"
#include "game/maps/explore/i_auto_explore_manager.h"

namespace velmora {

class ExploreStateManager;
class IAutoExploreAnalytics;
class IGameProgressManager;
class ISceneContextSignalBus;
struct ExploreBattleCompletedSignal;
struct ExploreSceneMessage;
struct StageStateLoadedSignal;
struct StageState;

struct AutoExploreStateChangedSignal {
  bool isOn = false;
  bool isEnabled = false;
};

struct ExploreSpeedBoostStateChangedSignal {
  bool isOn = false;
  bool isEnabled = false;
};

// Whether auto explore may run on this stage and whether the player has it on. Both switches are remembered on the
// device, the auto-explore one apart for campaign stages.
class AutoExploreManager final : public IAutoExploreManager, public IInitializable, public IDisposable, public Tracked {
 public:
  static constexpr char TOGGLE_KEY[] = "AutoExploreToggleState";
  static constexpr const auto& CAMPAIGN_TOGGLE_KEY =
      GameConsts::PlayerPrefEntries::AutoExplore::CAMPAIGN_AUTO_EXPLORE_TOGGLE_STATE;
  static constexpr char SPEED_BOOST_KEY[] = "AutoExploreSpeedBoostToggleState";

  // A state that opens with a cutscene or story dialogs holds auto explore back until they have played.
  static bool DoesStateHaveAutoExploreBlockingStartingEvents(const StageState& state);

  void Initialize() override;
  void Dispose() override;

  bool IsAutoExploreAllowed() const override;
  bool IsAutoExploreOn() const override { return IsAutoExploreEnabled() && autoExploreToggleState; }
  bool IsAutoExploreEnabled() const override { return IsAutoExploreAllowed() && doesStageSupportAutoExplore; }
  bool IsSpeedBoostAllowed() const override { return IsAutoExploreAllowed(); }
  bool IsSpeedBoostOn() const override { return IsSpeedBoostEnabled() && speedBoostToggleState; }
  bool IsSpeedBoostEnabled() const override { return IsSpeedBoostAllowed() && doesStageSupportAutoExplore; }
  bool ShouldSkipDialogsAndCutscenes() const override { return IsAutoExploreOn() && shouldSkipDialogsAndCutscenes; }
  const std::string& StageAutoExploreDisabledReason() const override { return stageAutoExploreDisabledReason; }
  void SetAutoExploreToggleState(bool isOn, bool shouldForce) override;
  void SetSpeedBoostToggleState(bool isOn) override;

 private:
  const char* ToggleKey() const;
  // Saved, the switch is written to the device at once; else it only stands for this map.
  void ApplyAutoExploreToggleState(bool isOn, bool shouldForce, bool shouldSave);
  void ApplySpeedBoostToggleState(bool isOn, bool shouldSave);
  void CheckStage();
  void DisableAutoExplore(const std::string& reason);
  void OnBattleCompleted(const ExploreBattleCompletedSignal& signal);
  void OnFirstStateLoaded(const StageStateLoadedSignal& signal);

  Inject<ExploreSceneMessage> exploreSceneMessage;
  Inject<ISceneContextSignalBus> signalBus;
  Inject<ExploreStateManager> exploreStateManager;
  Inject<IAutoExploreAnalytics> autoExploreAnalytics;
  Inject<IGameProgressManager> gameProgressManager;

  bool autoExploreToggleState = false;
  bool speedBoostToggleState = false;
  bool doesStageSupportAutoExplore = true;
  bool shouldSkipDialogsAndCutscenes = true;
  std::string stageAutoExploreDisabledReason;
};

}  // namespace velmora
