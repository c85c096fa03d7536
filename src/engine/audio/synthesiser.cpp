/*
 * Renders a score to samples. Synthesise adds every note into one float buffer, then the echoes,
 * and squeezes the sum into 16 bits at the end. For each note AddNote runs an Oscillator through a
 * low-pass filter and shapes it with Envelope. The buffer's length is the score's: in a loop
 * whatever passes the end wraps to the start, otherwise it is cut off. Nothing is shared between
 * calls, which lets the speaker run them in background tasks.
 */
#include "engine/audio/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora::engine {
namespace {

constexpr float TURN = 2 * std::numbers::pi_v<float>;
constexpr float SAMPLE_SECONDS = 1.0f / SAMPLE_RATE;
constexpr float VIBRATO_HERTZ = 5.5f;
// No note starts or ends more suddenly than this, which would click.
constexpr float SHORTEST_RAMP = 0.003f;

size_t ToSamples(float seconds) { return static_cast<size_t>(std::max(0.0f, seconds) * SAMPLE_RATE); }

class Oscillator {
 public:
  explicit Oscillator(Wave wave) : wave(wave) {}

  float Next(float frequency, float age) {
    const double before = turns;
    // Adding up turns, rather than multiplying frequency by age, keeps the wave unbroken when the
    // pitch bends.
    turns += frequency * SAMPLE_SECONDS;
    // Noise takes a new value every half turn, so its frequency sets how coarse it is: 1000 Hz
    // gives 2000 values a second. The seed starts the same for each note, so a score renders alike
    // every time.
    if (std::floor(turns * 2) != std::floor(before * 2)) {
      seed = seed * 1664525 + 1013904223;
      noise = static_cast<float>(seed >> 8) / (1 << 23) - 1;
    }
    const auto phase = static_cast<float>(turns - std::floor(turns));
    // Uses the whole count of turns, not the phase: a ratio such as 4.2 would jump each time the
    // phase wraps.
    const auto partial = [this](double ratio) { return static_cast<float>(std::sin(turns * ratio * TURN)); };
    switch (wave) {
      case Wave::Sine:
        break;
      case Wave::Triangle:
        return 1 - 4 * std::abs(phase - 0.5f);
      case Wave::Square:
        return 0.6f * std::clamp(6 * partial(1), -1.0f, 1.0f);
      case Wave::Saw:
        // Rises from -1 to 1 over 95% of the turn and falls back over the rest, which is softer
        // than a sudden drop.
        return 0.8f * (phase < 0.95f ? phase / 0.475f - 1 : (1 - phase) / 0.025f - 1);
      case Wave::Noise:
        return noise;
      case Wave::Pluck:
        return 0.7f * partial(1) + std::exp(-7 * age) * (0.4f * partial(2) + 0.25f * partial(3));
      case Wave::Bell:
        return 0.7f * partial(1) + std::exp(-4 * age) * (0.3f * partial(3) + 0.15f * partial(4.2));
      case Wave::Organ:
        return 0.6f * partial(1) + 0.3f * partial(2) + 0.15f * partial(3);
    }
    return partial(1);
  }

 private:
  Wave wave;
  double turns = 0;
  uint32_t seed = 1;
  float noise = 0;
};

float Envelope(const Instrument& instrument, float age, float length) {
  const float attack = std::max(instrument.attack, SHORTEST_RAMP);
  // After one decay time exp(-3), about 5%, of the way down is left: with a sustain of 0.6 the
  // level is then about 0.62.
  const float fallen = std::exp(-3 * std::max(0.0f, age - attack) / std::max(instrument.decay, SHORTEST_RAMP));
  // Reaches 0 at the end of the release. Squared, it would grow again after that, so AddNote must
  // stop there.
  const float released = 1 - std::max(0.0f, age - length) / std::max(instrument.release, SHORTEST_RAMP);
  return std::min(1.0f, age / attack) * (instrument.sustain + (1 - instrument.sustain) * fallen) * released * released;
}

void AddNote(const Note& note, const Instrument& instrument, bool loops, std::vector<float>& mix) {
  Oscillator oscillator(instrument.wave);
  // The share of the way to each new sample that the filter moves: about 0.18 for 1000 Hz, and 1
  // for no filter.
  const float smoothing = instrument.lowpass > 0 ? 1 - std::exp(-TURN * instrument.lowpass * SAMPLE_SECONDS) : 1;
  const bool bends = instrument.slide != 0 || instrument.vibrato != 0;
  const size_t start = ToSamples(note.start);
  const size_t count = ToSamples(note.length + std::max(instrument.release, SHORTEST_RAMP));
  float filtered = 0;
  for (size_t i = 0; i < count && (loops || start + i < mix.size()); ++i) {
    const float age = static_cast<float>(i) * SAMPLE_SECONDS;
    float frequency = note.frequency;
    if (bends) {
      // The glide is complete when the note's length is over and holds through the release.
      const float glide = instrument.slide * std::min(1.0f, age / note.length);
      frequency *= std::exp2((glide + instrument.vibrato * std::sin(age * VIBRATO_HERTZ * TURN)) / 12);
    }
    filtered += (oscillator.Next(frequency, age) - filtered) * smoothing;
    mix[(start + i) % mix.size()] += filtered * instrument.volume * Envelope(instrument, age, note.length);
  }
}

void AddEcho(const Score& score, std::vector<float>& mix) {
  // Echoes are taken from a copy, so that they are not echoed themselves.
  const std::vector<float> dry = mix;
  size_t delay = 0;
  // An echo of 0.5 is heard five times, from 0.5 down to about 0.03; the next would be below the
  // limit.
  for (float gain = score.echo; gain > 0.02f; gain *= score.echo) {
    delay += ToSamples(score.echoSeconds);
    for (size_t i = 0; i < dry.size() && (score.loops || i + delay < mix.size()); ++i) {
      mix[(i + delay) % mix.size()] += dry[i] * gain;
    }
  }
}

}  // namespace

std::vector<int16_t> Synthesise(const Score& score) {
  // At least one sample, because the wrapping divides by the size.
  std::vector<float> mix(std::max<size_t>(1, ToSamples(score.seconds)));
  for (const auto& note : score.notes) AddNote(note, score.instruments[note.instrument], score.loops, mix);
  AddEcho(score, mix);
  std::vector<int16_t> samples(mix.size());
  // tanh leaves quiet sums nearly as they are and bends loud ones towards 1, so any number of
  // notes fits: a level of 1 becomes 24371, and none passes 32000.
  std::ranges::transform(mix, samples.begin(),
                         [](float level) { return static_cast<int16_t>(std::tanh(level) * 32000); });
  return samples;
}

}  // namespace velmora::engine
