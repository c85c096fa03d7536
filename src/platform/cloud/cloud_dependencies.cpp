/*
 * Tests whether the data folder can be used and tries to repair its permissions.
 */
#include "platform/cloud/cloud_dependencies.h"

#include <unistd.h>

#include "core/async/waits.h"
#include "platform/folders.h"

namespace velmora {

Task<bool> CloudDependencies::Check() {
  co_await NextFrame();
  // A folder also needs the execute permission, or the files in it cannot be reached.
  co_return access(Folders::Data().c_str(), R_OK | W_OK | X_OK) == 0;
}

Task<> CloudDependencies::Fix() {
  co_await NextFrame();
  // The next check tells whether this helped.
  std::error_code ignored;
  permissions(Folders::Data(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
}

}  // namespace velmora
