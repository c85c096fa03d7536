#pragma once

#include <cstdint>
#include <string>

// Facts about the machine, for support mails and the cloud save's description.
namespace velmora::DeviceInfo {

inline constexpr char PLATFORM[] = "linux";

std::string Name();
std::string Model();
std::string OperatingSystem();
int32_t MemoryMegabytes();
// Random, and kept in the preferences: it says nothing about the machine. It is also the advertising identifier.
std::string InstallationId();

// What draws the game. The window fills in what its renderer tells; a figure that is not known is 0.
struct GraphicsInfo {
  std::string deviceType = "Null";
  int32_t memoryMegabytes = 0;
  int32_t maxTextureSize = 0;
  // A bit for each size of compressed texture block that can be used.
  int32_t astcMask = 0;
};

GraphicsInfo& Graphics();

}  // namespace velmora::DeviceInfo
