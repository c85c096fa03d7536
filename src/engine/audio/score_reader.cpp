/*
 * Reads a sound file into a Score: each <Voice> gives one instrument and a run of notes with
 * absolute start times in seconds. ReadScore turns the tempo into seconds per beat, ReadVoice
 * walks the words of a voice and moves its time along, and ReadPitch turns a note name into a
 * frequency. Voices do not wait for one another; the longest decides how long the score is.
 */
#include <cmath>

#include "engine/assets/xml_reader.h"
#include "engine/audio/synthesiser.h"

namespace velmora::engine {
namespace {

constexpr float LONGEST_SECONDS = 300;
constexpr float ECHOES_HEARD = 4;

Instrument ReadInstrument(const XmlElement& element) {
  const Instrument usual;
  // The values are matched by position, so their order must be that of the fields in Instrument.
  return {AttributeOr(element, "wave", usual.wave),       AttributeOr(element, "volume", usual.volume),
          AttributeOr(element, "attack", usual.attack),   AttributeOr(element, "decay", usual.decay),
          AttributeOr(element, "sustain", usual.sustain), AttributeOr(element, "release", usual.release),
          AttributeOr(element, "slide", usual.slide),     AttributeOr(element, "vibrato", usual.vibrato),
          AttributeOr(element, "lowpass", usual.lowpass)};
}

// "C4", "F#3", "Bb5", or a frequency.
float ReadPitch(std::string_view pitch, const XmlElement& element) {
  // A letter's index is its distance from C in semitones, with spaces for the black keys: E is 4,
  // F is 5, A is 9.
  constexpr std::string_view SCALE = "C D EF G A B";
  const size_t step = SCALE.find(pitch.front());
  if (step == SCALE.npos) return ParseAt<float>(element, pitch);
  pitch.remove_prefix(1);
  const int accidental = pitch.starts_with('#') ? 1 : pitch.starts_with('b') ? -1 : 0;
  const int octave = ParseAt<int32_t>(element, pitch.substr(accidental != 0 ? 1 : 0));
  // Counts semitones from A4, which is 440 Hz. "C4" is 9 below and gives about 261.6; "F#3" is -12
  // + 5 + 1 - 9 = -15 and gives about 185.
  return 440 * std::exp2(static_cast<float>((octave - 4) * 12 + static_cast<int>(step) + accidental - 9) / 12);
}

// Words are "pitch[+pitch...][:beats]" or the rest "-[:beats]"; a length holds until the next. "|" is for the eye.
// Gives the time at which the voice ends.
float ReadVoice(const XmlElement& element, float secondsPerBeat, Score& score) {
  AllowOnly(element, {"wave", "volume", "attack", "decay", "sustain", "release", "slide", "vibrato", "lowpass", "at",
                      "repeat", "transpose"});
  score.instruments.push_back(ReadInstrument(element));
  const float transposition = std::exp2(AttributeOr(element, "transpose", 0.0f) / 12);
  float time = AttributeOr(element, "at", 0.0f) * secondsPerBeat;
  for (int round = AttributeOr(element, "repeat", 1); round > 0; --round) {
    // Each round starts again with a length of one beat, while the time runs on from the round
    // before.
    float length = secondsPerBeat;
    for (const auto word : SplitWords(element.text)) {
      if (word == "|") continue;
      const size_t colon = word.find(':');
      if (colon != word.npos) length = ParseAt<float>(element, word.substr(colon + 1)) * secondsPerBeat;
      // Written as a negation so that a length or time that is not a number fails too. Rests are
      // checked like notes.
      if (!(length > 0 && time >= 0 && time + length <= LONGEST_SECONDS)) FailAt(element, "a note is out of time");
      // At tempo 120 a beat is 0.5 s, so "C4+E4:2 - G4" starts C4 and E4 at 0 for 1 s, rests for 1
      // s because the length holds, and starts G4 at 2.
      for (const auto pitch : SplitAt(word.substr(0, colon), "+")) {
        if (pitch == "-") continue;
        score.notes.push_back({score.instruments.size() - 1, time, length, ReadPitch(pitch, element) * transposition});
      }
      time += length;
    }
  }
  return time;
}

}  // namespace

Score ReadScore(const XmlElement& root) {
  AllowOnly(root, {"tempo", "loop", "echo", "echoSeconds"});
  Score score;
  score.loops = AttributeOr(root, "loop", false);
  // The echo must stay below 1, because AddEcho multiplies by it until the gain has faded.
  score.echo = std::clamp(AttributeOr(root, "echo", 0.0f), 0.0f, 0.8f);
  score.echoSeconds = std::clamp(AttributeOr(root, "echoSeconds", score.echoSeconds), 0.01f, 2.0f);
  const float secondsPerBeat = 60 / AttributeOr(root, "tempo", 60.0f);
  for (const auto& voice : root.children) {
    if (voice.tag != "Voice") FailAt(voice, "unknown element <" + voice.tag + ">");
    const float end = ReadVoice(voice, secondsPerBeat, score);
    // A loop gets no room for the release, since its tail wraps round to the start.
    score.seconds = std::max(score.seconds, end + (score.loops ? 0 : score.instruments.back().release));
  }
  if (score.notes.empty()) FailAt(root, "a sound needs a <Voice> with notes");
  if (!score.loops && score.echo > 0) score.seconds += ECHOES_HEARD * score.echoSeconds;
  return score;
}

}  // namespace velmora::engine
