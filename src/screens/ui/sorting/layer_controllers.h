/*
 * Applies a sorting layer and order to one kind of drawable per controller. The base class turns a
 * screen's place into a base order and calls UpdateCanvas, which the template implements once for
 * all target types. The structs at the end only choose the type and the name under which a
 * template may bind it.
 */
#pragma once

#include "engine/effects/particle_emitter.h"
#include "engine/render/sorting.h"
#include "engine/tiles/tile_layer.h"
#include "screens/ui/sorting/sorting_layer_controller.h"

namespace velmora {

// Sorts one drawable: the one that the template names, or else that of its own object.
template <class Target>
class DrawableLayerController : public SortingLayerController {
 public:
  void Bind(Binder& b) override {
    SortingLayerController::Bind(b);
    b.Optional(targetName, target);
  }

  void UpdateCanvas(int32_t baseSortingIndex) override {
    // Looked up on first use and again while nothing is found; without a target the call does
    // nothing. A base of 100 with an offset of 3 sets order 103.
    if (!target) target = Get<Target>();
    if (target) target->SetSorting(sortingLayerID, baseSortingIndex + sortingIndexOffset);
  }

 protected:
  explicit DrawableLayerController(std::string_view targetName) : targetName(targetName) {}

 private:
  // Only a view, so the text must outlive the controller; the string literals passed below do.
  std::string_view targetName;
  Weak<Target> target;
};

struct CanvasLayerController : DrawableLayerController<Canvas> {
  CanvasLayerController() : DrawableLayerController("targetCanvas") {}
};

struct ParticleSystemLayerController : DrawableLayerController<ParticleEmitter> {
  ParticleSystemLayerController() : DrawableLayerController("targetParticleSystem") {}
};

struct SortingGroupLayerController : DrawableLayerController<SortingGroup> {
  SortingGroupLayerController() : DrawableLayerController("targetSortingGroup") {}
};

struct SpriteRendererLayerController : DrawableLayerController<SpriteRenderer> {
  SpriteRendererLayerController() : DrawableLayerController("targetSpriteRenderer") {}
};

struct TilemapRendererLayerController : DrawableLayerController<TileLayer> {
  TilemapRendererLayerController() : DrawableLayerController("targetTilemapRenderer") {}
};

}  // namespace velmora
