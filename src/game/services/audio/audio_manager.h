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
  // Gives true when the arena has no music of its own.
  bool GetArenaMusicClip(ArenaTypes arenaType, std::string& clip) const;
  // Silences the sounds that views play by themselves exactly while the player has switched effects off.
  void CheckShouldMute();
  // Hushes the music, or brings it back, as an advert or a summon begins or ends.
  void RestoreSound(bool mute);

  // The clips, by their asset keys. An arena's music is named after it; which piece plays there is content.
  std::string goldClipRef = "ui/gold";
  std::string diamondClipRef = "ui/diamond";
  std::string defeatMusicRef = "music/defeat";
  std::string preBattleMusicRef = "music/pre_battle";
  std::string battleMusicRef = "music/battle";
  std::string goldenValeArenaMusicRef = "music/arenas/golden_vale";
  std::string forestArenaMusicRef = "music/arenas/forest_arena";
  std::string midlandPitsArenaMusicRef = "music/arenas/midland_pits";
  std::string oasisArenaMusicRef = "music/arenas/oasis";
  std::string ironTourneyArenaMusicRef = "music/arenas/iron_tourney";
  std::string dedOvoMusicRef = "music/arena";
  std::string ravezezoMusicRef = "music/trials";
  std::string kingdomSceneMusicRef = "music/kingdom";

 private:
  // Plays the clip when the player lets music play; it is set either way, for when music is switched back on.
  void CheckAndPlayBGM(const std::string& clip);
  // Once, over whatever plays, unless the player has switched effects off.
  void CheckAndPlaySFX(const std::string& clip);

  Inject<IAudioOutput> output;
  // A track and the id of its screen; the last is on top.
  std::vector<std::pair<std::string, std::string>> musicStack;
  std::string currentTrack;
  bool isMusicMuted = false;
};

}  // namespace velmora
