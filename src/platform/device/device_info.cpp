/*
 * Asks the operating system afresh on each call for the names and the memory. The graphics figures
 * and the installation id are kept instead, the former in the runtime's state, the latter in the
 * preferences.
 */
#include "platform/device/device_info.h"

#include <sys/utsname.h>
#include <unistd.h>

#include "core/runtime/runtime.h"
#include "core/text/format.h"
#include "core/text/guid.h"
#include "platform/preferences.h"

namespace velmora::DeviceInfo {
namespace {

utsname System() {
  utsname system{};
  uname(&system);
  return system;
}

}  // namespace

std::string Name() { return System().nodename; }

std::string Model() { return Format("Desktop ({0})", System().machine); }

std::string OperatingSystem() { return Format("{0} {1}", System().sysname, System().release); }

// The product is taken before the shift: 4194304 pages of 4096 bytes are 2^34 bytes, which is
// 16384 megabytes.
int32_t MemoryMegabytes() { return static_cast<int32_t>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20); }

GraphicsInfo& Graphics() { return Runtime::State<GraphicsInfo>(); }

std::string InstallationId() {
  constexpr char KEY[] = "device.installationId";
  if (!Preferences::HasKey(KEY)) {
    Preferences::SetString(KEY, NewGuid());
    Preferences::Save();
  }
  return Preferences::GetString(KEY);
}

}  // namespace velmora::DeviceInfo
