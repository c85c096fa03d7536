#pragma once

#include "engine/view.h"

namespace velmora {

struct UpdateCanvasesArgs {
  int32_t baseSortingIndex = 0;
  int32_t additionalOffset = 0;
};

// A screen, or a relay on it, that announces its place in the draw order.
class ISortingLayerUpdater {
 public:
  virtual ~ISortingLayerUpdater() = default;
  // Empty until it has a place.
  virtual std::optional<UpdateCanvasesArgs> GetCanvasesArgs() const = 0;

  Event<UpdateCanvasesArgs> onUpdateCanvases;
};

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
