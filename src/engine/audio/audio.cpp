/*
 * Keeps the current music and the mute and pause switches, and hands parsed scores to the speaker
 * if there is one. Requests to play go through Load, which reads a score once and caches the
 * outcome. Update has to run every frame: it counts down music that does not loop and lets the
 * speaker start what is ready.
 */
#include "engine/audio/audio.h"

#include "core/async/frame_loop.h"
#include "core/log/vortisan_logger.h"
#include "engine/assets/assets.h"
#include "engine/audio/speaker.h"

namespace velmora::engine {

Audio::Audio(Assets& assets) : assets(assets) {}

Audio::~Audio() = default;

bool Audio::OpenDevice(std::unique_ptr<Speaker> opened) {
  speaker = std::move(opened);
  // Music asked for before the device existed starts now.
  if (speaker) speaker->PlayMusic(Load(music));
  return speaker != nullptr;
}

std::shared_ptr<const Score> Audio::Load(const std::string& address) {
  if (address.empty()) return nullptr;
  // The entry is made before reading, so a sound that fails stays cached as null and is logged
  // once, not at every request. ReleaseIdle erases such entries, and the next request tries again.
  const auto [entry, isNew] = scores.try_emplace(address);
  if (!isNew) return entry->second;
  try {
    const std::string file = "audio/" + assets.ResolveAlias(address) + ".xml";
    const auto text = assets.ReadText(file);
    if (!text) throw ContentError("There is no sound '" + address + "'");
    entry->second = std::make_shared<Score>(ReadScore(ParseXml(*text, file)));
  } catch (const ContentError& error) {
    VortisanLogger::LogError(error.what());
  }
  return entry->second;
}

void Audio::PlayEffect(const std::string& address, float volume) {
  // Loading comes before the switches, so a wrong address is logged even while effects are muted.
  const auto score = Load(address);
  if (!score || effectsMuted || paused) return;
  if (speaker) speaker->PlayEffect(score, volume);
  onEffectPlayed(address);
}

void Audio::StopEffects() {
  if (speaker) speaker->StopEffects();
}

void Audio::SetPaused(bool value) {
  if (std::exchange(paused, value) == value) return;
  if (speaker) speaker->SetPaused(value);
}

void Audio::ReleaseIdle() {
  if (speaker) speaker->ReleaseIdle();
  clipHandleKeysToRemoveDuringLowMemory.clear();
  for (const auto& [address, score] : scores) {
    // The speaker finds a recording by this very pointer, so a score dropped while it sounds would
    // be synthesised a second time when read again.
    const bool isInUse = address == music || (score && speaker && speaker->IsSounding(score));
    if (!isInUse) clipHandleKeysToRemoveDuringLowMemory.push_back(address);
  }
  for (const std::string& address : clipHandleKeysToRemoveDuringLowMemory) scores.erase(address);
}

void Audio::PlayMusic(const std::string& address) {
  if (address == music) return;
  const auto score = Load(address);
  music = score ? address : "";
  // Infinity stays infinity whatever Update subtracts, so looping music never runs out.
  musicSecondsLeft = score && !score->loops ? score->seconds : std::numeric_limits<float>::infinity();
  if (speaker) speaker->PlayMusic(score);
  onMusicChanged(music);
}

float Audio::Length(const std::string& address) {
  const auto score = Load(address);
  return score ? score->seconds : 0;
}

void Audio::Update(float seconds) {
  if (paused) return;
  musicSecondsLeft -= seconds;
  if (musicSecondsLeft <= 0) music.clear();
  if (!speaker) return;
  speaker->Update(musicMuted ? 0 : musicVolume);
  // A sound still being made starts in a later frame, which must come although the screen is still.
  if (speaker->IsWaiting()) FrameLoop::Current().KeepAwake();
}

}  // namespace velmora::engine
