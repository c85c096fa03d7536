#pragma once

#include <string>

#include "core/ownership/tracked.h"
#include "screens/maps_view/explore/auto/auto_explore_manager.h"

namespace velmora {

// Auto explore as the test switches it. While it is on, dialogs and cutscenes are skipped only if the test says so,
// as a stage may.
struct FakeAutoExploreManager : Tracked, IAutoExploreManager {
  bool IsAutoExploreAllowed() const override { return true; }
  bool IsAutoExploreOn() const override { return isOn; }
  bool IsAutoExploreEnabled() const override { return true; }
  bool IsSpeedBoostAllowed() const override { return false; }
  bool IsSpeedBoostOn() const override { return false; }
  bool IsSpeedBoostEnabled() const override { return false; }
  bool ShouldSkipDialogsAndCutscenes() const override { return isOn && skipsDialogs; }
  const std::string& StageAutoExploreDisabledReason() const override { return reason; }
  void SetAutoExploreToggleState(bool value, bool) override { isOn = value; }
  void SetSpeedBoostToggleState(bool) override {}

  bool isOn = false;
  bool skipsDialogs = false;
  std::string reason;
};

}  // namespace velmora
