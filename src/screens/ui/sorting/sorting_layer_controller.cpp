/*
 * Turns a screen's announced place into the base order that a subclass applies in UpdateCanvas.
 * OnCreated finds the source and subscribes, and the handler then runs on each announcement.
 */
#include "screens/ui/sorting/sorting_layer_controller.h"

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "screens/ui/motion/scene_functions.h"

namespace velmora {

void SortingLayerController::Bind(Binder& b) {
  b("sortingLayerID", sortingLayerID);
  b("sortingIndexOffset", sortingIndexOffset);
  b("displayAboveSubScreens", displayAboveSubScreens);
  b.Optional("sortingLayerUpdaterRef", sortingLayerUpdaterRef);
}

void SortingLayerController::OnCreated() {
  const auto source = sortingLayerUpdaterRef ? sortingLayerUpdaterRef->Get<ISortingLayerUpdater>() : nullptr;
  if (!source) return;
  source->onUpdateCanvases.Add(this, &SortingLayerController::UpdateCanvasesHandler);
  // The source may have announced its place before this component subscribed, so a place it
  // already has is applied at once.
  if (const auto args = source->GetCanvasesArgs()) UpdateCanvasesHandler(*args);
}

void SortingLayerController::UpdateCanvasesHandler(UpdateCanvasesArgs args) {
  // Reports the overlap but still applies the order: an addition of 30 and an offset of 20 reach
  // 50, the next screen's range.
  if (args.additionalOffset + sortingIndexOffset >= ORDERS_PER_SCREEN) {
    VortisanLogger::LogReportedError(
        Format("Sorting index offset is too high for {0} (addition: {1}, offset: {2}), Please change it or increase "
               "the const in ScreensStackManager",
               GetPath(*this), args.additionalOffset, sortingIndexOffset));
  }
  // Leaves out sortingIndexOffset, which the drawable controllers add themselves. Base 100,
  // addition 10 and displayAboveSubScreens 2 give 210.
  UpdateCanvas(args.baseSortingIndex + args.additionalOffset + ORDERS_PER_SCREEN * displayAboveSubScreens);
}

}  // namespace velmora
