#pragma once

#include <functional>
#include <string>

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/event.h"
#include "core/ownership/tracked.h"

namespace velmora {

class IAnalyticsManager;
class IProjectContextSignalBus;
class PlayerChestManager;

// The warning that a full treasury cannot take the chest of a stage, which could then only be opened at once.
class TreasuryFullViewModel : public IInitializable, public IDisposable, public Tracked {
 public:
  static constexpr char PREF_KEY_IS_FIRST_TIME[] = "treasuryFullIsFirstTime";

  void Initialize() override;
  void Dispose() override;

  bool IsTreasuryFull() const;
  bool ShouldShowTreasuryFull() const { return IsTreasuryFull(); }
  bool IsFirstTime() const;
  void SetIsFirstTime(bool value);

  // "TREASURY" goes to the treasury, "BACK" or a tap outside lets it be.
  void ShowTreasuryFullAlertDialog(const std::string& analyticsGameSource, const std::string& analyticsOpenedBy);
  // Warns once, until the player answers with a button; without a warning the callback runs at once.
  void ShowTreasuryFullAlertOnlyFirstTimeAndDo(std::function<void()> callback, const std::string& analyticsGameSource);

  Event<> OnDataChanged;

 private:
  void Changed() { OnDataChanged(); }

  Inject<PlayerChestManager> chestManager;
  Inject<IAnalyticsManager> analytics;
  Inject<IProjectContextSignalBus> signalBus;
};

}  // namespace velmora
