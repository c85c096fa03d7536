#pragma once

namespace velmora::BuildInfo {

/// The build number, which the version gate can block.
inline constexpr char BUILD_VERSION[] = "5000466";

}  // namespace velmora::BuildInfo
