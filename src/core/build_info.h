#pragma once

namespace velmora::BuildInfo {

// The version of the game, which saves are stamped with.
inline constexpr char APP_VERSION[] = "9.5.0";
// The build number, which the version gate can block.
inline constexpr char BUILD_VERSION[] = "5000466";

}  // namespace velmora::BuildInfo
