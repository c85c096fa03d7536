#include "game/services/audio/audio_manager.h"

#include <algorithm>

#include "game/arena/arena_types.h"
#include "game/player/rewards/reward_type.h"
#include "game/services/audio/i_audio_output.h"
#include "platform/preferences.h"

namespace velmora {

namespace {

constexpr char GOLD_CLIP[] = "ui/gold";
constexpr char DIAMOND_CLIP[] = "ui/diamond";
constexpr char PRE_BATTLE_MUSIC[] = "music/pre_battle";
constexpr char DEFEAT_MUSIC[] = "music/defeat";
constexpr char BATTLE_MUSIC[] = "music/battle";
constexpr char ARENA_MUSIC[] = "music/arena";
constexpr char TRIALS_MUSIC[] = "music/trials";
constexpr char KINGDOM_MUSIC[] = "music/kingdom";

bool HasArenaMusic(ArenaTypes type) { return type >= ArenaTypes::GoldenVale && type <= ArenaTypes::IronTourney; }

bool IsSwitchedOn(const char* key) { return Preferences::GetInt(key, 1) == 1; }

void Switch(const char* key, bool isOn) {
  Preferences::SetInt(key, isOn ? 1 : 0);
  Preferences::Save();
}

}  // namespace

void AudioManager::Initialize() { output->SetEffectsMuted(!AllowSfx()); }

bool AudioManager::AllowMusic() const { return IsSwitchedOn(ALLOW_MUSIC); }

void AudioManager::SetAllowMusic(bool allow) { Switch(ALLOW_MUSIC, allow); }

bool AudioManager::AllowSfx() const { return IsSwitchedOn(ALLOW_SFX); }

void AudioManager::SetAllowSfx(bool allow) {
  Switch(ALLOW_SFX, allow);
  output->SetEffectsMuted(!allow);
}

void AudioManager::PushMusic(const std::string& track, const std::string& screenId) {
  musicStack.emplace_back(track, screenId);
  PlayMusic(track);
}

void AudioManager::PopMusic(const std::string& track, const std::string& screenId) {
  const auto entry = std::find(musicStack.rbegin(), musicStack.rend(), std::pair(track, screenId));
  if (entry == musicStack.rend()) return;
  const bool wasOnTop = entry == musicStack.rbegin();
  musicStack.erase(std::next(entry).base());
  if (wasOnTop && !musicStack.empty()) PlayMusic(musicStack.back().first);
}

void AudioManager::PushBattleMusic() { PushMusic(BATTLE_MUSIC, "BattleScene"); }
void AudioManager::PopBattleMusic() { PopMusic(BATTLE_MUSIC, "BattleScene"); }
void AudioManager::PushDedOvoMusic() { PushMusic(ARENA_MUSIC, "DedOvoScene"); }
void AudioManager::PopDedOvoMusic() { PopMusic(ARENA_MUSIC, "DedOvoScene"); }
void AudioManager::PushRavezezoMusic() { PushMusic(TRIALS_MUSIC, "RavezezoScene"); }
void AudioManager::PopRavezezoMusic() { PopMusic(TRIALS_MUSIC, "RavezezoScene"); }
void AudioManager::PushKingdomSceneMusic() { PushMusic(KINGDOM_MUSIC, "KingdomScene"); }
void AudioManager::PopKingdomSceneMusic() { PopMusic(KINGDOM_MUSIC, "KingdomScene"); }

void AudioManager::PushArenaMusic(ArenaTypes arenaType) {
  if (HasArenaMusic(arenaType)) PushMusic(ARENA_MUSIC, ToString(arenaType));
}

void AudioManager::PopArenaMusic(ArenaTypes arenaType) {
  if (HasArenaMusic(arenaType)) PopMusic(ARENA_MUSIC, ToString(arenaType));
}

void AudioManager::PlayMusic(const std::string& track) {
  currentTrack = track;
  if (!AllowMusic()) {
    output->StopMusic();
  } else if (!output->PlayMusic(track)) {
    StopPlaying();
  }
}

void AudioManager::PlayCurrentMusic() {
  if (!currentTrack.empty()) PlayMusic(currentTrack);
}

void AudioManager::StopPlaying() {
  output->StopMusic();
  output->StopEffects();
}

void AudioManager::SetTemporaryMuteMusic(bool mute) {
  isMusicMuted = mute;
  output->SetMusicMuted(mute);
}

void AudioManager::PlayEffect(const std::string& clipRef) {
  if (AllowSfx()) output->PlayEffect(clipRef);
}

void AudioManager::PlayEffectForRewardType(RewardType rewardType) {
  PlayEffect(rewardType == RewardType::diamond ? DIAMOND_CLIP : GOLD_CLIP);
}

void AudioManager::PlayPreBattle() { PlayEffect(PRE_BATTLE_MUSIC); }

void AudioManager::PlayDefeatMusic() { PlayEffect(DEFEAT_MUSIC); }

}  // namespace velmora
