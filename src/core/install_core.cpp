/*
 * Makes the given container the project's and binds the core services; the objects are made later,
 * when it starts or when they are first asked for.
 */
#include "core/install_core.h"

#include "core/di/container.h"
#include "core/json/safe_json_serializer.h"
#include "core/mapping/model_mapper.h"
#include "core/signals/signal_bus.h"
#include "core/time/event_scheduler.h"
#include "core/time/hourly_periodic_timer.h"
#include "core/update/main_thread_dispatcher.h"
#include "core/update/update_manager.h"

namespace velmora {

void InstallCore(Container& container) {
  // This also empties the locator's cache, so it no longer serves objects of an earlier container.
  ProjectServicesLocator::SetContainer(&container);
  // The last binding in a container wins, so binding the clock unconditionally would override one
  // chosen earlier.
  if (!container.HasBinding<ITimeProvider>()) container.Bind<LocalTimeProvider>().As<ITimeProvider>();
  container.Bind<HourlyPeriodicTimer>().As<IHourlyPeriodicTimer>();
  container.Bind<EventScheduler>().As<IEventScheduler>().Transient();
  container.Bind<GameLoopTimer>().As<IGameLoopTimer>().Transient();
  container.Bind<ProjectContextSignalBus>().As<IProjectContextSignalBus>();
  container.Bind<UpdateManager>().As<IUpdateManager<IManagedUpdatable>>();
  container.Bind<LateUpdateManager>().As<IUpdateManager<IManagedLateUpdatable>>();
  container.Bind<ModelMapper>();
  // Other threads call these two, but they must be made on the main one.
  container.Bind<MainThreadDispatcher>().NonLazy();
  container.Bind<SafeJsonSerializer>().As<ISafeJsonSerializer>().NonLazy();
}

}  // namespace velmora
