/*
 * Looks up summon icons with a fallback for bad indices and names the fields for the archive.
 */
#include "game/shop/summons/summon_definitions.h"

#include "core/collections/list_functions.h"
#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"

namespace velmora {

// With three icons, index 3 is logged and gives icons[0]. An empty list gives an empty string, as
// front() needs an element.
std::string SummonDefinitions::SafelyGetIcon(int32_t index) const {
  if (HasIndex(icons, index)) return icons[index];
  VortisanLogger::LogReportedError(
      Format("Summon icon sprite index out of bounds (Index: {0}, Count: {1})", index, Count(icons)));
  return icons.empty() ? std::string() : icons.front();
}

void SummonDefinitions::Fields(Archive& a) {
  a("fixedSummons", fixedSummons);
  a("unlockableSummons", unlockableSummons);
  a("timeLimitedSummons", timeLimitedSummons);
  a("icons", icons);
}

}  // namespace velmora
