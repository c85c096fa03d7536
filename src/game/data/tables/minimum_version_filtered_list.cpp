/*
 * Compares a record's minimum version with the running app's; an empty minimum is never parsed.
 */
#include "game/data/tables/minimum_version_filtered_list.h"

#include "game/data/consts/system_consts.h"

namespace velmora {

bool IsSupportedByRunningVersion(std::string_view minimumAppVersion) {
  return minimumAppVersion.empty() || Version::Parse(minimumAppVersion) <= GameConsts::System::APP_VERSION();
}

}  // namespace velmora
