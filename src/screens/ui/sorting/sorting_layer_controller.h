#pragma once

#include "engine/view.h"
#include "screens/ui/sorting/i_sorting_layer_updater.h"

namespace velmora {

// Keeps something at a fixed offset from its screen in the draw order. Without a source it does nothing.
class SortingLayerController : public Component {
 public:
  static constexpr int32_t ORDERS_PER_SCREEN = 50;

  void Bind(Binder& b) override;
  void SetSortingLayerDynamically(SortingLayer layer) { sortingLayerID = layer; }
  void UpdateCanvasesHandler(UpdateCanvasesArgs args);
  virtual void UpdateCanvas(int32_t baseSortingIndex) = 0;

 protected:
  void OnCreated() override;

  SortingLayer sortingLayerID = SortingLayer::UI;
  int32_t sortingIndexOffset = 0;

 private:
  int32_t displayAboveSubScreens = 0;
  Weak<SceneObject> sortingLayerUpdaterRef;
};

}  // namespace velmora
