#pragma once

#include "screens/ui/installing.h"

namespace velmora {

// The sources that several get-more dialogs list, in a home-type scene; the dialogs' view models are made for each
// opening.
void InstallGetMore(Container& scene);
void RegisterGetMoreViews(engine::ComponentRegistry& views);

}  // namespace velmora
