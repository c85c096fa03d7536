/*
 * Plays scores through SDL_mixer, with the first two channels for music and the rest for effects.
 * PlayEffect and PlayMusic only note what is wanted; Update starts it once ChunkOf has a finished
 * recording. The synthesis runs in a background task for each score, while the mixer calls and the
 * maps stay with the caller's thread. A recording is kept under its score's pointer until
 * ReleaseIdle or the destructor frees it.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/error.h>

#include <algorithm>

namespace velmora::engine {
namespace {

constexpr int CHANNELS = 24;
constexpr int MUSIC_CHANNELS = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int FADE_MILLISECONDS = 500;

int ToLevel(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

bool IsPlaying(const Mix_Chunk* chunk) {
  for (int channel = 0; channel < CHANNELS; ++channel) {
    // Mix_GetChunk also names the last chunk of a channel that has finished, hence the test of
    // Mix_Playing first. A paused channel counts as playing.
    if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
  }
  return false;
}

// The sound library writes a dozen lines of its own to the standard error when the machine has no sound card; the
// game says once in its log that it plays silent instead.
void KeepQuiet(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
               ...) {}

}  // namespace

std::unique_ptr<Speaker> Speaker::Open(std::string& whyNot) {
  snd_lib_error_set_handler(&KeepQuiet);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    whyNot = SDL_GetError();
    return nullptr;
  }
  // No changes of format are allowed, because ChunkOf hands over raw samples unconverted: they
  // must be mono, 16 bits and at SAMPLE_RATE.
  if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 1, BUFFER_SAMPLES, nullptr, 0) != 0) {
    whyNot = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(CHANNELS);
  // Keeps Mix_PlayChannel(-1) from picking a music channel for an effect.
  Mix_ReserveChannels(MUSIC_CHANNELS);
  return std::unique_ptr<Speaker>(new Speaker);
}

Speaker::~Speaker() {
  Mix_HaltChannel(-1);
  // Chunks go before the mixer closes. A recording still being made has a null chunk, which
  // Mix_FreeChunk ignores.
  for (auto& [score, recording] : recordings) Mix_FreeChunk(recording.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Speaker::ChunkOf(const std::shared_ptr<const Score>& score) {
  const auto [entry, isNew] = recordings.try_emplace(score);
  Recording& recording = entry->second;
  if (isNew) recording.making = std::async(std::launch::async, [score] { return Synthesise(*score); });
  // Asks without waiting, so a frame is never held up. After get() the future is no longer valid,
  // so this happens once for each recording.
  if (recording.making.valid() && recording.making.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    recording.samples = recording.making.get();
    // The chunk points at the samples without copying them, so they must stay unchanged for as
    // long as it lives.
    recording.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(recording.samples.data()),
                                        static_cast<Uint32>(recording.samples.size() * sizeof(int16_t)));
  }
  return recording.chunk;
}

void Speaker::PlayEffect(const std::shared_ptr<const Score>& score, float volume) {
  // The same effect several times in one frame would only be louder.
  if (std::ranges::find(waitingEffects, score, &Effect::score) == waitingEffects.end()) {
    waitingEffects.push_back({score, volume});
  }
}

void Speaker::PlayMusic(const std::shared_ptr<const Score>& score) {
  Mix_FadeOutChannel(musicChannel, FADE_MILLISECONDS);
  // The old piece fades on its channel while the next one gets the other.
  musicChannel = 1 - musicChannel;
  waitingMusic = score;
}

void Speaker::StopEffects() {
  waitingEffects.clear();
  for (int channel = MUSIC_CHANNELS; channel < CHANNELS; ++channel) Mix_HaltChannel(channel);
}

void Speaker::SetPaused(bool value) {
  if (value) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

bool Speaker::IsSounding(const std::shared_ptr<const Score>& score) const {
  const auto found = recordings.find(score);
  return found != recordings.end() && found->second.chunk && IsPlaying(found->second.chunk);
}

void Speaker::ReleaseIdle() {
  std::erase_if(recordings, [](const auto& entry) {
    Mix_Chunk* chunk = entry.second.chunk;
    // A recording still being made stays: destroying its future would block until the synthesis is
    // done.
    if (!chunk || IsPlaying(chunk)) return false;
    Mix_FreeChunk(chunk);
    return true;
  });
}

void Speaker::Update(float musicVolume) {
  std::erase_if(waitingEffects, [this](const Effect& effect) {
    Mix_Chunk* chunk = ChunkOf(effect.score);
    const int channel = chunk ? Mix_PlayChannel(-1, chunk, 0) : -1;
    if (channel >= 0) Mix_Volume(channel, ToLevel(effect.volume));
    // An effect leaves the list once its recording is ready, even if no channel was free to play
    // it; otherwise it waits for a later frame.
    return chunk != nullptr;
  });
  if (Mix_Chunk* chunk = waitingMusic ? ChunkOf(waitingMusic) : nullptr) {
    // A piece from two changes ago may still be fading here. Halting it first ends that fade, so
    // the volume set next holds.
    Mix_HaltChannel(musicChannel);
    musicLevel = ToLevel(musicVolume);
    Mix_Volume(musicChannel, musicLevel);
    Mix_PlayChannel(musicChannel, chunk, std::exchange(waitingMusic, nullptr)->loops ? -1 : 0);
  }
  const int level = ToLevel(musicVolume);
  // The level starts at -1, which ToLevel never gives, so the first Update sets the volume.
  if (std::exchange(musicLevel, level) != level) Mix_Volume(musicChannel, level);
}

}  // namespace velmora::engine
