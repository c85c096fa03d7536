#pragma once

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/tracked.h"

namespace velmora {

class IAltarsUIController;
class IProjectContextSignalBus;
class NotOpenYet;

// The altars and the pillars of power are asked for on the project's bus by the kingdom's buildings; while the
// kingdom is open their screens answer here: the altars through their controller, the pillars with the advisor's word
// that they are not open yet.
class KingdomFeatureScreenRequests : public IInitializable, public IDisposable, public Tracked {
 public:
  void Initialize() override;
  void Dispose() override;

 private:
  void OnAltarOpen();
  void OnPillarsOfPowerOpen();

  Inject<IProjectContextSignalBus> projectSignalBus;
  Inject<IAltarsUIController> altarsUIController;
  Inject<NotOpenYet> notOpenYet;
};

}  // namespace velmora
