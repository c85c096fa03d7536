#pragma once

#include <cstdint>
#include <string>

namespace velmora {

enum class ArenaTypes : int32_t;
enum class RewardType : int32_t;

// Music and sound effects. Clips are named by their asset keys.
//
// Music is a stack: a screen pushes its track while it shows, and popping it brings back the track beneath.
class IAudioManager {
 public:
  virtual ~IAudioManager() = default;

  // The player's two switches.
  virtual bool AllowMusic() const = 0;
  virtual void SetAllowMusic(bool allow) = 0;
  virtual bool AllowSfx() const = 0;
  virtual void SetAllowSfx(bool allow) = 0;

  virtual void PushMusic(const std::string& track, const std::string& screenId) = 0;
  virtual void PopMusic(const std::string& track, const std::string& screenId) = 0;
  virtual void PushBattleMusic() = 0;
  virtual void PopBattleMusic() = 0;
  virtual void PushArenaMusic(ArenaTypes arenaType) = 0;
  virtual void PopArenaMusic(ArenaTypes arenaType) = 0;
  virtual void PushDedOvoMusic() = 0;
  virtual void PopDedOvoMusic() = 0;
  virtual void PushRavezezoMusic() = 0;
  virtual void PopRavezezoMusic() = 0;
  virtual void PushKingdomSceneMusic() = 0;
  virtual void PopKingdomSceneMusic() = 0;
  virtual void PlayCurrentMusic() = 0;
  // Stops the music and the effects.
  virtual void StopPlaying() = 0;

  // Silences the music while an advert or a summon plays.
  virtual bool TemporaryMuteMusic() const = 0;
  virtual void SetTemporaryMuteMusic(bool mute) = 0;

  virtual void PlayEffect(const std::string& clipRef) = 0;
  virtual void PlayEffectForRewardType(RewardType rewardType) = 0;
  virtual void PlayPreBattle() = 0;
  virtual void PlayDefeatMusic() = 0;
};

}  // namespace velmora
