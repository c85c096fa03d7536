/*
 * Answers each PillarsOfPowerOpenSignal on the project's bus through NotOpenYet, from Initialize
 * until Dispose.
 */
#include "screens/kingdom/feature_screen_requests.h"

#include "core/signals/signal_bus.h"
#include "game/session/signals/general_signals.h"
#include "screens/not_open_yet/not_open_yet.h"

namespace velmora {

void KingdomFeatureScreenRequests::Initialize() {
  projectSignalBus->Subscribe<PillarsOfPowerOpenSignal>(this, &KingdomFeatureScreenRequests::OnPillarsOfPowerOpen);
}

// Names the same signal, object and handler as Initialize; the result is dropped, so a
// subscription that was not found changes nothing here.
void KingdomFeatureScreenRequests::Dispose() {
  (void)projectSignalBus->TryUnsubscribe<PillarsOfPowerOpenSignal>(this,
                                                                   &KingdomFeatureScreenRequests::OnPillarsOfPowerOpen);
}

void KingdomFeatureScreenRequests::OnPillarsOfPowerOpen() { notOpenYet->Say(); }

}  // namespace velmora
