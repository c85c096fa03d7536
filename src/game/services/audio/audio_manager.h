#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "game/services/audio/i_audio_manager.h"

namespace velmora {

class IAudioOutput;

// Decides what is heard: the track on top of the music stack, and effects, as far as the player's switches allow.
class AudioManager : public IAudioManager, public IInitializable {
 public:
  static constexpr char ALLOW_MUSIC[] = "allowMusic";
  static constexpr char ALLOW_SFX[] = "allowSFX";

  void Initialize() override;

  bool AllowMusic() const override;
  void SetAllowMusic(bool allow) override;
  bool AllowSfx() const override;
  void SetAllowSfx(bool allow) override;

  void PushMusic(const std::string& track, const std::string& screenId) override;
  void PopMusic(const std::string& track, const std::string& screenId) override;
  void PushBattleMusic() override;
  void PopBattleMusic() override;
  void PushArenaMusic(ArenaTypes arenaType) override;
  void PopArenaMusic(ArenaTypes arenaType) override;
  void PushDedOvoMusic() override;
  void PopDedOvoMusic() override;
  void PushRavezezoMusic() override;
  void PopRavezezoMusic() override;
  void PushKingdomSceneMusic() override;
  void PopKingdomSceneMusic() override;
  void PlayCurrentMusic() override;
  void StopPlaying() override;

  bool TemporaryMuteMusic() const override { return isMusicMuted; }
  void SetTemporaryMuteMusic(bool mute) override;

  void PlayEffect(const std::string& clipRef) override;
  void PlayEffectForRewardType(RewardType rewardType) override;
  void PlayPreBattle() override;
  void PlayDefeatMusic() override;

  // The track that is set, whether or not it is heard.
  const std::string& MusicAudioSourceRef() const { return currentTrack; }

 private:
  void PlayMusic(const std::string& track);

  Inject<IAudioOutput> output;
  // A track and the id of its screen; the last is on top.
  std::vector<std::pair<std::string, std::string>> musicStack;
  std::string currentTrack;
  bool isMusicMuted = false;
};

}  // namespace velmora
