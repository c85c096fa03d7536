#pragma once

namespace velmora {

class Container;

// The screens bind `IAudioOutput`.
void InstallAudio(Container& container);

}  // namespace velmora
