/*
 * Binds the version of a configuration record to its JSON key.
 */
#include "game/player/configuration/configuration_data_holder.h"

#include "core/json/archive.h"

namespace velmora {

void ConfigurationDataHolder::Fields(Archive& a) { a("version", version); }

}  // namespace velmora
