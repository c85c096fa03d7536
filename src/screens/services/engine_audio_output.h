#pragma once

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "game/services/audio/i_audio_output.h"

namespace velmora {

// Plays the game's sounds through the engine, lets go of the idle ones when memory is low, and holds them all while the
// window is away.
class EngineAudioOutput : public IAudioOutput, public IInitializable {
 public:
  void Initialize() override {
    host->onLowMemory.Add(&*audio, &engine::Audio::ReleaseIdle);
    host->onFocusChanged.Add(&*audio, [audio = &*audio](bool isFocused) { audio->SetPaused(!isFocused); });
    audio->SetPaused(!host->IsFocused());
  }

  bool PlayMusic(const std::string& track) override {
    audio->PlayMusic(track);
    return !audio->CurrentMusic().empty();
  }
  void StopMusic() override { audio->StopMusic(); }
  void SetMusicMuted(bool isMuted) override { audio->SetMusicMuted(isMuted); }
  void PlayEffect(const std::string& clip) override { audio->PlayEffect(clip); }
  void StopEffects() override { audio->StopEffects(); }
  void SetEffectsMuted(bool isMuted) override { audio->SetEffectsMuted(isMuted); }

 private:
  Inject<engine::Engine> host;
  Inject<engine::Audio> audio;
};

}  // namespace velmora
