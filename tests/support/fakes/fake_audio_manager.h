/*
 * Requests for music and effects leave only a log entry, while the allow and mute switches are
 * plain state that is read back through their getters and never logged. The two sides do not meet:
 * PlayEffect is logged even after SetAllowSfx(false). A test about silence therefore has to look
 * at the switches as well as the log.
 */
#pragma once

#include "game/arena/arena_types.h"
#include "game/rewards/records/reward_type.h"
#include "game/services/audio/i_audio_manager.h"
#include "support/fakes/call_log.h"

namespace velmora {

// Plays nothing, and keeps what it was asked to play in its call log.
class FakeAudioManager : public IAudioManager, public CallLog {
 public:
  bool AllowMusic() const override { return allowMusic; }
  void SetAllowMusic(bool allow) override { allowMusic = allow; }
  bool AllowSfx() const override { return allowSfx; }
  void SetAllowSfx(bool allow) override { allowSfx = allow; }
  bool TemporaryMuteMusic() const override { return isMuted; }
  void SetTemporaryMuteMusic(bool mute) override { isMuted = mute; }

  // No stack of tracks is kept, so a pop is logged even without a matching push. Whether they
  // balance can only be told from the log.
  void PushMusic(const std::string& track, const std::string& screenId) override {
    Record("PushMusic", track, screenId);
  }
  void PopMusic(const std::string& track, const std::string& screenId) override { Record("PopMusic", track, screenId); }
  void PushBattleMusic() override { Record("PushBattleMusic"); }
  void PopBattleMusic() override { Record("PopBattleMusic"); }
  void PushArenaMusic(ArenaTypes arenaType) override { Record("PushArenaMusic", arenaType); }
  void PopArenaMusic(ArenaTypes arenaType) override { Record("PopArenaMusic", arenaType); }
  void PushDedOvoMusic() override { Record("PushDedOvoMusic"); }
  void PopDedOvoMusic() override { Record("PopDedOvoMusic"); }
  void PushRavezezoMusic() override { Record("PushRavezezoMusic"); }
  void PopRavezezoMusic() override { Record("PopRavezezoMusic"); }
  void PushKingdomSceneMusic() override { Record("PushKingdomSceneMusic"); }
  void PopKingdomSceneMusic() override { Record("PopKingdomSceneMusic"); }
  // Logs no track, because the fake does not work out which one is current.
  void PlayCurrentMusic() override { Record("PlayCurrentMusic"); }
  void StopPlaying() override { Record("StopPlaying"); }
  void PlayEffect(const std::string& clipRef) override { Record("PlayEffect", clipRef); }
  void PlayEffectForRewardType(RewardType rewardType) override { Record("PlayEffectForRewardType", rewardType); }
  void PlayPreBattle() override { Record("PlayPreBattle"); }
  void PlayDefeatMusic() override { Record("PlayDefeatMusic"); }

 private:
  // Sound starts allowed and unmuted, so a test sets only what it changes.
  bool allowMusic = true;
  bool allowSfx = true;
  bool isMuted = false;
};

}  // namespace velmora
