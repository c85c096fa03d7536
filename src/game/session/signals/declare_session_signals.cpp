/*
 * Registers signal types with a dependency container in two groups that differ in lifetime: one
 * for the project's container, one for the container of a scene. Neither function keeps state or
 * returns anything; a signal type joins a group by gaining one line in the matching function.
 */
#include "game/session/signals/declare_session_signals.h"

#include "core/di/container.h"
#include "game/heroes/health/health_revive_timer_handler.h"
#include "game/session/home_signals.h"
#include "game/session/signals/general_signals.h"

namespace velmora {

void DeclareProjectSignals(Container& container) {
  container.DeclareSignal<RankUpAnimationCompletedSignal>();
  container.DeclareSignal<PillarsOfPowerOpenSignal>();
  container.DeclareSignal<AltarOpenSignal>();
  container.DeclareSignal<ShopChestPurchasedSignal>();
  container.DeclareSignal<RefreshRavezezoUISignal>();
  container.DeclareSignal<UpdateTopPanelCurrencyColor>();
  container.DeclareSignal<KingdomLevelUpgradeAnimationsShownSignal>();
  container.DeclareSignal<OfferClosedSignal>();
  container.DeclareSignal<ShowPopupRequestSignal>();
}

// None of these types appears in the project list above.
void DeclareHomeSceneSignals(Container& sceneContainer) {
  sceneContainer.DeclareSignal<VictoryAnimationCompletedSignal>();
  sceneContainer.DeclareSignal<HealthReviveTickSignal>();
  sceneContainer.DeclareSignal<FeaturesFinishedUnlockingSignal>();
  sceneContainer.DeclareSignal<SeasonalHeroesViewVisibilityChangedSignal>();
}

}  // namespace velmora
