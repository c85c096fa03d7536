#pragma once

namespace velmora {

class Container;

// The screens bind `IPopupBackdrops`.
void InstallAds(Container& container);

}  // namespace velmora
