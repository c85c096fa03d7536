#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/synthesiser.h"

struct Mix_Chunk;

namespace velmora::engine {

// The sound device. Scores are synthesised once, away from the main thread, and start when they are ready.
class Speaker {
 public:
  // Null when there is no device, with the reason in whyNot.
  static std::unique_ptr<Speaker> Open(std::string& whyNot);
  ~Speaker();

  void PlayEffect(const std::shared_ptr<const Score>& score, float volume);
  // Null fades the music out.
  void PlayMusic(const std::shared_ptr<const Score>& score);
  void StopEffects();
  // Holds every channel where it is, or lets them go on.
  void SetPaused(bool value);
  bool IsSounding(const std::shared_ptr<const Score>& score) const;
  // Frees the recordings that are not playing; they are synthesised again when they are next wanted.
  void ReleaseIdle();
  void Update(float musicVolume);
  // Whether an effect or music waits to be made before it can start.
  bool IsWaiting() const { return !waitingEffects.empty() || waitingMusic; }

 private:
  struct Recording {
    std::future<std::vector<int16_t>> making;
    std::vector<int16_t> samples;
    Mix_Chunk* chunk = nullptr;
  };
  struct Effect {
    std::shared_ptr<const Score> score;
    float volume;
  };

  Speaker() = default;
  // Null until it is ready.
  Mix_Chunk* ChunkOf(const std::shared_ptr<const Score>& score);

  std::map<std::shared_ptr<const Score>, Recording> recordings;
  std::vector<Effect> waitingEffects;
  std::shared_ptr<const Score> waitingMusic;
  // Music alternates between the first two channels, so that one piece can fade into the next.
  int musicChannel = 0;
  int musicLevel = -1;
};

}  // namespace velmora::engine
