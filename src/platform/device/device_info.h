#pragma once

#include <cstdint>
#include <string>

/// Facts about the machine, for support mails and the cloud save's description.
namespace velmora::DeviceInfo {

inline constexpr char PLATFORM[] = "linux";

std::string Name();
std::string Model();
std::string OperatingSystem();
int32_t MemoryMegabytes();
/// Random, and kept in the preferences: it says nothing about the machine. It is also the advertising identifier.
std::string InstallationId();

}  // namespace velmora::DeviceInfo
