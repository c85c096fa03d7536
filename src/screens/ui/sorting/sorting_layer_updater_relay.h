#pragma once

#include "engine/view.h"
#include "screens/ui/sorting/i_sorting_layer_updater.h"

namespace velmora {

// Passes a screen's place in the draw order on to content that is made at run time, adding an offset of its own.
class SortingLayerUpdaterRelay : public Component, public ISortingLayerUpdater {
 public:
  void Bind(Binder& b) override;
  void SetValues(Weak<ISortingLayerUpdater> canvasUpdater, int32_t indexOffset);
  std::optional<UpdateCanvasesArgs> GetCanvasesArgs() const override;

 protected:
  void OnCreated() override;

 private:
  UpdateCanvasesArgs GetArgsFromBaseArgs(UpdateCanvasesArgs args) const;
  void RelayUpdate(UpdateCanvasesArgs args) { onUpdateCanvases(GetArgsFromBaseArgs(args)); }

  Weak<ISortingLayerUpdater> canvasUpdaterRef;
  int32_t sortingIndexOffset = 0;
  // The updater relayed, until another is set.
  Subscriptions heardOfUpdater{*this, Subscriptions::Until::Destroyed};
};

}  // namespace velmora
