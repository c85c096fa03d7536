/*
 * Hands out the expedition list and, on the first request only, numbers its entries from 0 in list
 * order.
 */
#include "game/data/places/expedition_data_object.h"

#include "game/maps/areas/expedition_data.h"

namespace velmora {

const std::vector<Ref<ExpeditionData>>& ExpeditionDataObject::ExpeditionsData() const {
  // Expeditions added to the public vector after the first call keep whatever sortingOrder they
  // had.
  if (!isInitiated) {
    int32_t order = 0;
    for (const Ref<ExpeditionData>& expedition : expeditionsData) expedition->sortingOrder = order++;
    isInitiated = true;
  }
  return expeditionsData;
}

}  // namespace velmora
