#pragma once

#include <string>

namespace velmora {

// What makes the sounds, by their asset keys.
class IAudioOutput {
 public:
  virtual ~IAudioOutput() = default;

  // Asking for the track that is playing does not restart it. Gives false when there is no such track.
  virtual bool PlayMusic(const std::string& track) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicMuted(bool isMuted) = 0;

  // Once, over whatever plays.
  virtual void PlayEffect(const std::string& clip) = 0;
  virtual void StopEffects() = 0;
  // Covers the sounds that views and animations play by themselves, too.
  virtual void SetEffectsMuted(bool isMuted) = 0;
};

}  // namespace velmora
