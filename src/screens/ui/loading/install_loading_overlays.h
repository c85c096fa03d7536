#pragma once

namespace velmora {

class Container;

// The template of the progress overlay, which every scene's load shows.
inline constexpr char PROGRESS_OVERLAY[] = "ui/loading/progress_overlay";

// The plain and the progress overlay. Each is made on first use and survives every scene.
void InstallLoadingOverlays(Container& container);

}  // namespace velmora
