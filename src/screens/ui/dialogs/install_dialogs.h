#pragma once

namespace velmora {

class Container;

// The alert dialogs, the screens facade and the stand-ins of the screens still to come.
void InstallDialogs(Container& container);

}  // namespace velmora
