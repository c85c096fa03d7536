/*
 * Stands between an updater and its listeners, passing each announcement on with its own offset
 * added. It offers the same interface as its upstream, so relays can be chained.
 */
#include "screens/ui/sorting/sorting_layer_updater_relay.h"

namespace velmora {

void SortingLayerUpdaterRelay::Bind(Binder& b) {
  b.Optional("canvasUpdaterRef", canvasUpdaterRef);
  b("sortingIndexOffset", sortingIndexOffset);
}

void SortingLayerUpdaterRelay::OnCreated() {
  if (canvasUpdaterRef) heardOfUpdater.Add(canvasUpdaterRef->onUpdateCanvases, &SortingLayerUpdaterRelay::RelayUpdate);
}

void SortingLayerUpdaterRelay::SetValues(Weak<ISortingLayerUpdater> canvasUpdater, int32_t indexOffset) {
  // Ended before the reference changes, so that the former updater is no longer relayed.
  heardOfUpdater.End();
  canvasUpdaterRef = std::move(canvasUpdater);
  sortingIndexOffset = indexOffset;
  if (canvasUpdaterRef) heardOfUpdater.Add(canvasUpdaterRef->onUpdateCanvases, &SortingLayerUpdaterRelay::RelayUpdate);
  // Listeners already attached know only the old place, so the new one is announced without
  // waiting for the upstream's next change.
  if (const auto args = GetCanvasesArgs()) onUpdateCanvases(*args);
}

std::optional<UpdateCanvasesArgs> SortingLayerUpdaterRelay::GetCanvasesArgs() const {
  const auto upstream = canvasUpdaterRef ? canvasUpdaterRef->GetCanvasesArgs() : std::nullopt;
  if (!upstream) return std::nullopt;
  return GetArgsFromBaseArgs(*upstream);
}

UpdateCanvasesArgs SortingLayerUpdaterRelay::GetArgsFromBaseArgs(UpdateCanvasesArgs args) const {
  // Only the addition grows: 4 passed through a relay with offset 10 becomes 14, and the base
  // stays as announced.
  return {args.baseSortingIndex, args.additionalOffset + sortingIndexOffset};
}

}  // namespace velmora
