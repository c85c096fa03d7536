/*
 * Binds the exchange's controller behind its interface in a scene's container, and registers the
 * exchange's views and its installer under the names by which the registry knows them.
 */
#include "screens/shop/tomes_exchange/install_tomes_exchange.h"

#include "core/di/container.h"
#include "engine/templates/component_registry.h"
#include "screens/shop/tomes_exchange/exchange_tomes_views.h"

namespace velmora {

void InstallTomesExchange(Container& scene) {
  scene.Bind<ExchangeTomesUIController>().As<IExchangeTomesUIController>();
}

void RegisterTomesExchangeViews(engine::ComponentRegistry& views) {
  views.Add<ExchangeTomesView>("ExchangeTomesView");
  views.Add<TomesPicker>("TomesPicker");
  views.Add<AmountPicker>("AmountPicker");
  views.Add<ExchangeTomesInstaller>("ExchangeTomesInstaller");
}

}  // namespace velmora
