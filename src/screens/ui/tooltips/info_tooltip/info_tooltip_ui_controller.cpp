/*
 * Opens a reward's tooltip and unloads its scene once it closes. The manager asks the provider for
 * a payload and hands it to the controller, whose `Show` first waits for an unload still running.
 * Closing starts that unload and keeps its task in `unloading`, which links one showing to the
 * next.
 */
#include "screens/ui/tooltips/info_tooltip/info_tooltip_ui_controller.h"

#include "game/data/content/content_store.h"
#include "screens/ui/controllers/screen_loader.h"
#include "screens/ui/tooltips/info_tooltip/info_tooltip_data_table.h"
#include "screens/ui/tooltips/info_tooltip/info_tooltip_payload_provider.h"

namespace velmora {

Task<> InfoTooltipUIController::Show(InfoTooltipPayload payload, ShowOptions options) {
  if (unloading.IsRunning()) co_await unloading;
  co_await AbstractUIController::Show(std::move(payload), std::move(options));
}

void InfoTooltipUIController::OnClosedHandler() {
  // The base class goes first, while `view` and `screen` are still set; both are dropped before
  // the unload begins.
  AbstractUIController::OnClosedHandler();
  // The next tooltip loads its scene anew.
  view = {};
  screen = {};
  unloading = screenLoader->Unload(SCENE_NAME);
}

void InfoTooltipManager::ShowTooltip(const PlayerReward& reward) {
  infoTooltipUIController->Show(infoTooltipPayloadProvider->GetForReward(reward));
}

void InstallInfoTooltipData(Container& container) {
  BindAsset<InfoTooltipDataTable>(container, "data/info_tooltips");
  container.Bind<InfoTooltipPayloadProvider>().As<IInfoTooltipPayloadProvider>();
}

void InstallInfoTooltips(Container& container) {
  container.Bind<InfoTooltipUIController>().As<IInfoTooltipUIController>();
  container.Bind<InfoTooltipManager>().As<IInfoTooltipManager>();
}

}  // namespace velmora
