#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ownership/event.h"

namespace velmora::engine {

class Assets;
class Speaker;
struct Score;

// Plays the music and effects of content/audio by address. Without a device it keeps the same state, silently.
// An unknown or broken sound is logged as an error.
class Audio : public Tracked {
 public:
  explicit Audio(Assets& assets);
  ~Audio() override;

  // Plays on the sound device opened (Speaker::Open), or on none; returns whether there is one.
  bool OpenDevice(std::unique_ptr<Speaker> opened);

  // "" plays nothing.
  void PlayEffect(const std::string& address, float volume = 1);
  void StopEffects();
  // Fades over from what was playing; asking for the current music changes nothing.
  void PlayMusic(const std::string& address);
  void StopMusic() { PlayMusic(""); }
  // "" when there is none, or when a piece that does not loop is over.
  const std::string& CurrentMusic() const { return music; }
  // In seconds.
  float Length(const std::string& address);

  void SetMusicMuted(bool value) { musicMuted = value; }
  bool IsMusicMuted() const { return musicMuted; }
  void SetEffectsMuted(bool value) { effectsMuted = value; }
  bool AreEffectsMuted() const { return effectsMuted; }

  // While the window is away nothing sounds: the music holds its place, and effects asked for meanwhile are dropped.
  // The other switches keep their values, so that coming back restores what the player had.
  void SetPaused(bool value);
  bool IsPaused() const { return paused; }

  // With the address of each effect that is played and not muted.
  Event<const std::string&> onEffectPlayed;
  // With the address of the music that takes over, "" when it stops.
  Event<const std::string&> onMusicChanged;

  // Gives back the memory of the sounds that are not playing; they are read again when they are next asked for.
  void ReleaseIdle();
  void Update(float seconds);

 private:
  std::shared_ptr<const Score> Load(const std::string& address);

  Assets& assets;
  std::unique_ptr<Speaker> speaker;
  std::map<std::string, std::shared_ptr<const Score>> scores;
  std::string music;
  float musicSecondsLeft = 0;
  float musicVolume = 1;
  bool musicMuted = false;
  bool effectsMuted = false;
  bool paused = false;
  // Scratch room for the addresses that a release lets go of.
  std::vector<std::string> clipHandleKeysToRemoveDuringLowMemory;
};

}  // namespace velmora::engine
