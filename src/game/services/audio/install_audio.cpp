/*
 * Binds the audio manager in the container under its `IAudioManager` interface.
 */
#include "game/services/audio/install_audio.h"

#include "core/di/container.h"
#include "game/services/audio/audio_manager.h"

namespace velmora {

void InstallAudio(Container& container) { container.Bind<AudioManager>().As<IAudioManager>(); }

}  // namespace velmora
