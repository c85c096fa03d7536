/*
 * Checks the sounds made from XML scores, first as bare samples and parsed notes, then through the
 * engine's audio with time driven by hand. Waits are measured from the sound's own length, so that
 * they fall just before or after its end.
 */
#include "engine/audio/audio.h"

#include "engine/audio/synthesiser.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

Score Read(std::string_view xml) { return ReadScore(ParseXml(xml, "test.xml")); }

TEST(SynthesiserTest, NotesAreInTuneAndStartAndEndInSilence) {
  const auto samples = Synthesise(Read(R"(<Sound><Voice release="0.01">A4:1</Voice></Sound>)"));
  int rises = 0;
  // Each upward crossing of zero is one cycle, so a second of A4 has about 440. The score must
  // yield at least SAMPLE_RATE samples for the index to hold.
  for (size_t i = 1; i < SAMPLE_RATE; ++i) rises += samples[i - 1] <= 0 && samples[i] > 0;
  EXPECT_NEAR(rises, 440, 1);
  EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 10);
}

TEST(SynthesiserTest, ReadsLengthsRestsChordsAndRepeats) {
  // A beat is half a second. C4 takes two beats and the rest, with no length of its own, two more,
  // so the chord starts at 2 seconds; its one beat makes a round of 2.5 seconds, and two rounds
  // make 5.
  const Score score = Read(R"(<Sound tempo="120" loop="true"><Voice repeat="2">C4:2 - | Bb3+F#5:1</Voice></Sound>)");
  ASSERT_EQ(score.notes.size(), 6u);
  EXPECT_EQ(score.notes[1].start, 2);
  EXPECT_NEAR(score.notes[1].frequency, 233.08, 0.01);
  EXPECT_NEAR(score.notes[2].frequency, 739.99, 0.01);
  EXPECT_EQ(Synthesise(score).size(), 5u * SAMPLE_RATE);
  EXPECT_THROW(Read("<Sound><Voice>H4</Voice></Sound>"), ContentError);
}

using AudioTest = EngineTest;

TEST_F(AudioTest, KeepsItsStateWithoutADevice) {
  assets.Provide("audio/jingle.xml", R"(<Sound><Voice release="0">C4:1</Voice></Sound>)");
  Audio& audio = engine.GetAudio();
  int played = 0;
  audio.onEffectPlayed.Add([&played] { ++played; });
  audio.PlayEffect("jingle");
  audio.SetEffectsMuted(true);
  audio.PlayEffect("jingle");
  EXPECT_EQ(played, 1);
  audio.PlayMusic("jingle");
  driver.Run(audio.Length("jingle") - 0.1);
  EXPECT_EQ(audio.CurrentMusic(), "jingle");
  driver.Run(0.2);
  EXPECT_EQ(audio.CurrentMusic(), "");
  audio.PlayMusic("silence");
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("no sound 'silence'"));
}

TEST_F(AudioTest, NothingSoundsWhilePausedAndTheMusicHoldsItsPlace) {
  assets.Provide("audio/jingle.xml", R"(<Sound><Voice release="0">C4:1</Voice></Sound>)");
  Audio& audio = engine.GetAudio();
  int played = 0;
  audio.onEffectPlayed.Add([&played] { ++played; });
  audio.PlayMusic("jingle");
  audio.SetPaused(true);
  audio.PlayEffect("jingle");
  // Longer than the whole tune, which would have ended had the pause not held it.
  driver.Run(audio.Length("jingle") + 1);
  EXPECT_EQ(played, 0);
  EXPECT_EQ(audio.CurrentMusic(), "jingle");
  audio.SetPaused(false);
  audio.PlayEffect("jingle");
  EXPECT_EQ(played, 1);
}

TEST_F(AudioTest, LowMemoryForgetsEverySoundButTheMusic) {
  const auto provide = [&](const std::string& address, int beats) {
    assets.Provide("audio/" + address + ".xml",
                   R"(<Sound tempo="60"><Voice release="0">C4:)" + std::to_string(beats) + "</Voice></Sound>");
  };
  Audio& audio = engine.GetAudio();
  provide("tune", 1);
  provide("chime", 1);
  audio.PlayMusic("tune");
  audio.PlayEffect("chime");
  // Each address now gives a longer sound, so the length read later tells which was kept: 1 for
  // the playing tune, 2 for the chime, which is read afresh.
  provide("tune", 2);
  provide("chime", 2);
  audio.ReleaseIdle();
  EXPECT_FLOAT_EQ(audio.Length("tune"), 1);
  EXPECT_FLOAT_EQ(audio.Length("chime"), 2);
}

}  // namespace
}  // namespace velmora
