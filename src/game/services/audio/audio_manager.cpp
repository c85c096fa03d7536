/*
 * Keeps a stack of music tracks, pushed and popped with the id of their screen, and passes music
 * and effects on to the audio output. CheckAndPlayBGM and CheckAndPlaySFX are the gates, which
 * read the player's stored switches before asking for a sound. A pop needs the same track and
 * screen id as its push, since PopMusic looks for that pair.
 */
#include "game/services/audio/audio_manager.h"

#include <algorithm>

#include "game/arena/arena_types.h"
#include "game/rewards/records/reward_type.h"
#include "game/services/audio/i_audio_output.h"
#include "platform/preferences.h"

namespace velmora {

namespace {

// A switch that was never stored counts as on, through the default of 1.
bool IsSwitchedOn(const char* key) { return Preferences::GetInt(key, 1) == 1; }

void Switch(const char* key, bool isOn) {
  Preferences::SetInt(key, isOn ? 1 : 0);
  Preferences::Save();
}

}  // namespace

void AudioManager::Initialize() { CheckShouldMute(); }

bool AudioManager::AllowMusic() const { return IsSwitchedOn(ALLOW_MUSIC); }

// Only stores the choice; the music itself changes at the next CheckAndPlayBGM, for instance
// through PlayCurrentMusic.
void AudioManager::SetAllowMusic(bool allow) { Switch(ALLOW_MUSIC, allow); }

bool AudioManager::AllowSfx() const { return IsSwitchedOn(ALLOW_SFX); }

void AudioManager::SetAllowSfx(bool allow) {
  Switch(ALLOW_SFX, allow);
  // Has to follow Switch, because it reads the stored value back to set the muting.
  CheckShouldMute();
}

void AudioManager::CheckShouldMute() { output->SetEffectsMuted(!AllowSfx()); }

void AudioManager::PushMusic(const std::string& track, const std::string& screenId) {
  musicStack.emplace_back(track, screenId);
  CheckAndPlayBGM(track);
}

void AudioManager::PopMusic(const std::string& track, const std::string& screenId) {
  // Searches from the top, so with A, B, A on the stack, popping A removes the upper one; a pair
  // that is not there changes nothing.
  const auto entry = std::find(musicStack.rbegin(), musicStack.rend(), std::pair(track, screenId));
  if (entry == musicStack.rend()) return;
  // Worked out before the erase, which invalidates the iterator.
  const bool wasOnTop = entry == musicStack.rbegin();
  // The base of a reverse iterator lies one element further on, hence the step: for the top of 3
  // entries this yields index 2.
  musicStack.erase(std::next(entry).base());
  // Removing a lower entry leaves the music alone, and so does emptying the stack: the last track
  // stays current.
  if (wasOnTop && !musicStack.empty()) CheckAndPlayBGM(musicStack.back().first);
}

void AudioManager::PushBattleMusic() { PushMusic(battleMusicRef, "BattleScene"); }
void AudioManager::PopBattleMusic() { PopMusic(battleMusicRef, "BattleScene"); }
void AudioManager::PushDedOvoMusic() { PushMusic(dedOvoMusicRef, "DedOvoScene"); }
void AudioManager::PopDedOvoMusic() { PopMusic(dedOvoMusicRef, "DedOvoScene"); }
void AudioManager::PushRavezezoMusic() { PushMusic(ravezezoMusicRef, "RavezezoScene"); }
void AudioManager::PopRavezezoMusic() { PopMusic(ravezezoMusicRef, "RavezezoScene"); }
void AudioManager::PushKingdomSceneMusic() { PushMusic(kingdomSceneMusicRef, "KingdomScene"); }
void AudioManager::PopKingdomSceneMusic() { PopMusic(kingdomSceneMusicRef, "KingdomScene"); }

bool AudioManager::GetArenaMusicClip(ArenaTypes arenaType, std::string& clip) const {
  switch (arenaType) {
    case ArenaTypes::GoldenVale:
      clip = goldenValeArenaMusicRef;
      break;
    case ArenaTypes::ForestArena:
      clip = forestArenaMusicRef;
      break;
    case ArenaTypes::MidlandPits:
      clip = midlandPitsArenaMusicRef;
      break;
    case ArenaTypes::Oasis:
      clip = oasisArenaMusicRef;
      break;
    case ArenaTypes::IronTourney:
      clip = ironTourneyArenaMusicRef;
      break;
    default:
      clip.clear();
  }
  return clip.empty();
}

void AudioManager::PushArenaMusic(ArenaTypes arenaType) {
  // A result of true means there is no clip, hence the negation; such an arena pushes nothing.
  if (std::string clip; !GetArenaMusicClip(arenaType, clip)) PushMusic(clip, ToString(arenaType));
}

void AudioManager::PopArenaMusic(ArenaTypes arenaType) {
  if (std::string clip; !GetArenaMusicClip(arenaType, clip)) PopMusic(clip, ToString(arenaType));
}

// A track that cannot be played silences everything.
void AudioManager::CheckAndPlayBGM(const std::string& clip) {
  currentTrack = clip;
  if (!AllowMusic()) {
    output->StopMusic();
  } else if (!output->PlayMusic(clip)) {
    StopPlaying();
  }
}

void AudioManager::CheckAndPlaySFX(const std::string& clip) {
  if (AllowSfx()) output->PlayEffect(clip);
}

void AudioManager::PlayCurrentMusic() {
  if (!currentTrack.empty()) CheckAndPlayBGM(currentTrack);
}

void AudioManager::StopPlaying() {
  output->StopMusic();
  output->StopEffects();
}

void AudioManager::SetTemporaryMuteMusic(bool mute) { RestoreSound(mute); }

void AudioManager::RestoreSound(bool mute) {
  isMusicMuted = mute;
  output->SetMusicMuted(mute);
}

void AudioManager::PlayEffect(const std::string& clipRef) { CheckAndPlaySFX(clipRef); }

void AudioManager::PlayEffectForRewardType(RewardType rewardType) {
  // Any reward other than diamonds gets the gold sound.
  PlayEffect(rewardType == RewardType::diamond ? diamondClipRef : goldClipRef);
}

// Goes out as an effect, so the effects switch governs it and the music stack is untouched.
void AudioManager::PlayPreBattle() { CheckAndPlaySFX(preBattleMusicRef); }

void AudioManager::PlayDefeatMusic() { CheckAndPlaySFX(defeatMusicRef); }

}  // namespace velmora
