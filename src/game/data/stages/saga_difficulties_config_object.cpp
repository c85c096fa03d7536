/*
 * Names the economy and the look of the story difficulties for the archive.
 */
#include "game/data/stages/saga_difficulties_config_object.h"

#include "core/json/archive.h"

namespace velmora {

void SagaDifficultiesConfigObject::Fields(Archive& a) {
  a("economy", economy);
  a("ui", ui);
}

}  // namespace velmora
