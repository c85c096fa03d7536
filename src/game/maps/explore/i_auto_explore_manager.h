#pragma once

#include <string>

namespace velmora {

// Whether auto explore may run on the stage on show and whether the player has it on, with its speed boost. The explore
// screens implement it; a dialog of any screen asks it whether to wait for the player.
class IAutoExploreManager {
 public:
  virtual ~IAutoExploreManager() = default;

  virtual bool IsAutoExploreAllowed() const = 0;
  virtual bool IsAutoExploreOn() const = 0;
  virtual bool IsAutoExploreEnabled() const = 0;
  virtual bool IsSpeedBoostAllowed() const = 0;
  virtual bool IsSpeedBoostOn() const = 0;
  virtual bool IsSpeedBoostEnabled() const = 0;
  // Auto explore may pass over the story dialogs and cutscenes of a stage played before.
  virtual bool ShouldSkipDialogsAndCutscenes() const = 0;
  virtual const std::string& StageAutoExploreDisabledReason() const = 0;
  // `shouldForce` announces the state even when it does not change.
  virtual void SetAutoExploreToggleState(bool isOn, bool shouldForce) = 0;
  virtual void SetSpeedBoostToggleState(bool isOn) = 0;
};

}  // namespace velmora
