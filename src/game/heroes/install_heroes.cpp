/*
 * Registers the hero services with the dependency container. InstallHeroes binds the general ones,
 * while the other two functions take a scene's container and add what that scene needs.
 */
#include "game/heroes/install_heroes.h"

#include "core/di/container.h"
#include "game/battle/effects/general_scenery_battle_rules_provider.h"
#include "game/battle/effects/place_battle_rules.h"
#include "game/heroes/character_auto_locker.h"
#include "game/heroes/health/health_revive_timer_handler.h"
#include "game/heroes/pillars/pillars_of_power_manager.h"
#include "game/heroes/training/character_training_costs_calculator.h"
#include "game/heroes/training/hero_training_points_unlock_condition.h"
#include "game/heroes/viewing/player_viewing_context_manager.h"
#include "game/heroes/viewing/scene_life_time_viewing_context.h"

namespace velmora {

void InstallHeroes(Container& container) {
  container.Bind<PlayerViewingContextManager>().As<IPlayerViewingContextManager>();
  // Transient gives each request its own instance instead of a shared one.
  container.Bind<SceneLifeTimeViewingContext>().As<ISceneLifeTimeViewingContext>().Transient();
  // Bound without an interface, so users ask for the concrete class, as with PlaceBattleRules and
  // CharacterAutoLocker.
  container.Bind<GeneralSceneryBattleRulesProvider>();
  container.Bind<PlaceBattleRules>();
  container.Bind<CharacterTrainingCostsCalculator>().As<ICharacterTrainingCostsCalculator>();
  container.Bind<HeroTrainingPointsUnlockCondition>().As<IHeroTrainingPointsUnlockCondition>();
  container.Bind<PillarsOfPowerManager>().As<IPillarsOfPowerManager>();
  container.Bind<CharacterAutoLocker>();
}

// NonLazy creates the handler even if no other service asks for it; otherwise its timer might
// never start.
void InstallHealthReviveTimer(Container& sceneContainer) { sceneContainer.Bind<HealthReviveTimerHandler>().NonLazy(); }

void InstallSceneViewingContext(Container& sceneContainer, std::string sceneName, PlayerViewingContextSource source,
                                ContextHealthBehaviour healthBehaviour) {
  // A scene service that relies on the viewing context while starting up must have an order above
  // -10.
  constexpr int BEFORE_OTHER_SERVICES = -10;
  sceneContainer.Bind<ViewingContextSetter>(std::move(sceneName), source, healthBehaviour).Order(BEFORE_OTHER_SERVICES);
}

}  // namespace velmora
