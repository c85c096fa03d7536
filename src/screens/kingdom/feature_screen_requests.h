#pragma once

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/tracked.h"

namespace velmora {

class IProjectContextSignalBus;
class NotOpenYet;

// The pillars of power are asked for on the project's bus by the kingdom's buildings; while the kingdom is open their
// screen answers here, with the advisor's word that it is not open yet.
class KingdomFeatureScreenRequests : public IInitializable, public IDisposable, public Tracked {
 public:
  void Initialize() override;
  void Dispose() override;

 private:
  void OnPillarsOfPowerOpen();

  Inject<IProjectContextSignalBus> projectSignalBus;
  Inject<NotOpenYet> notOpenYet;
};

}  // namespace velmora
