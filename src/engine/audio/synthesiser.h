#pragma once

#include <cstdint>
#include <vector>

#include "core/text/enum.h"
#include "engine/assets/xml_file.h"

namespace velmora::engine {

inline constexpr int SAMPLE_RATE = 32000;

VELMORA_ENUM(Wave, Sine, Triangle, Square, Saw, Noise, Pluck, Bell, Organ);

// How a note sounds. Times are in seconds.
struct Instrument {
  Wave wave = Wave::Sine;
  float volume = 0.3f;
  float attack = 0.005f;
  // How long the note takes to sink most of the way to its sustain level.
  float decay = 0.2f;
  float sustain = 0.6f;
  float release = 0.08f;
  // In semitones: how far the pitch glides over a note, and how far it wavers.
  float slide = 0;
  float vibrato = 0;
  // Softens everything above this frequency; 0 for nothing.
  float lowpass = 0;
};

struct Note {
  size_t instrument;
  float start;
  float length;
  float frequency;
};

// A piece of music or a sound effect, as read from a file of content/audio.
struct Score {
  std::vector<Instrument> instruments;
  std::vector<Note> notes;
  // For a loop, exactly its beats; otherwise until the last note has died away.
  float seconds = 0;
  bool loops = false;
  // The share of the sound that comes back, and after how long.
  float echo = 0;
  float echoSeconds = 0.25f;
};

// Throws ContentError.
Score ReadScore(const XmlElement& root);
// Mono samples. What rings past the end of a loop is heard at its start.
std::vector<int16_t> Synthesise(const Score& score);

}  // namespace velmora::engine
