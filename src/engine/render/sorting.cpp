/*
 * Names the sorting fields that a template can set; a layer or order left empty falls back to the
 * surrounding key.
 */
#include "engine/render/sorting.h"

#include "engine/templates/binder.h"

namespace velmora::engine {

void Sortable::Bind(Binder& b) {
  b("sortingLayer", layer);
  b("sortingOrder", order);
  b("sortByY", sortByY);
}

void Sortable::SetSorting(SortingLayer newLayer, int newOrder) {
  layer = newLayer;
  order = newOrder;
}

void Canvas::Bind(Binder& b) {
  Sorter::Bind(b);
  b("space", space);
}

}  // namespace velmora::engine
