/*
 * Checks how frame times are gathered into one record per scene, and how a renderer is chosen.
 * Frames go in through Add, either as a bare duration or as begin and end times with an outcome,
 * and come out through Scenes() and the text of Report(). The times are made up, so the results do
 * not depend on how fast the tests run. Order matters in the timed tests, since a picture's stand
 * depends on the frames added before it. The renderer tests are tables of inputs and answers and
 * share nothing with the statistics.
 */
#include <gmock/gmock.h>

#include "engine/window/frame_stats.h"
#include "engine/window/window.h"

namespace velmora::engine {
namespace {

using testing::ContainsRegex;

TEST(FrameStatsTest, GivesEachScenesFramesIdleShareAndPercentilesOfTheFramesThatDrew) {
  FrameStats stats;
  for (int i = 1; i <= 100; ++i) stats.Add("Battle", i * 0.001, true);
  // Every third frame draws, so 100 of 300 do, and the idle share is 200 / 300, which the report
  // rounds to 67%.
  for (int i = 0; i < 300; ++i) stats.Add("Title", 0.0002, i % 3 == 0);
  stats.Add("Battle", 5, true);
  const FrameStats::Scene& battle = stats.Scenes().at("Battle");
  EXPECT_EQ(battle.frames, 101);
  EXPECT_EQ(battle.IdleShare(), 0);
  // The 101 frames last 1 to 100 ms, and one 5 s. In order of length the middle one is the 51st,
  // of 51 ms, and 99% of 101 reaches the 100th, of 100 ms, so the one long frame shows only at the
  // very end.
  EXPECT_NEAR(battle.Percentile(0.5), 0.051, 0.0001);
  EXPECT_NEAR(battle.Percentile(0.99), 0.100, 0.0001);
  // Whatever is longer than the table counts as its longest.
  EXPECT_NEAR(battle.Percentile(1), 0.2, 0.0001);
  const FrameStats::Scene& title = stats.Scenes().at("Title");
  EXPECT_EQ(title.Drawn(), 100);
  EXPECT_NEAR(title.IdleShare(), 2.0 / 3, 1e-9);
  // A scene that has no frames yet still gives an answer, 0.
  EXPECT_EQ(FrameStats::Scene().Percentile(0.5), 0);
  EXPECT_THAT(stats.Report(), ContainsRegex("Title +300 +100 +0 +0 +67% +0.2. +0.2. +0.2. +0.2.\n"));
}

TEST(FrameStatsTest, APictureAfterHeldFramesStoodFromTheLastPictureShownOrFromWhenTheHoldBeganButTheGamesFirst) {
  using Outcome = FrameStats::Outcome;
  const FrameStats::Clock::time_point zero;
  const auto at = [&](double ms) {
    return zero + std::chrono::duration_cast<FrameStats::Clock::duration>(std::chrono::duration<double>(ms / 1000));
  };
  FrameStats stats;
  // The game's first picture, held for from 0 ms and shown at 6: it stood on none before it, and its wait is the
  // launch's, apart from the stands.
  stats.Add("Splash", at(0), at(1), Outcome::Held);
  stats.Add("Title", at(4), at(6), Outcome::Drawn);
  // A picture shown at 14 ms, then three frames held from 17 ms, the next picture shown at 80 ms: the screen stood
  // 66 ms on the first, though no frame took more than 6.
  stats.Add("Story", at(10), at(14), Outcome::Drawn);
  stats.Add("Story", at(17), at(19), Outcome::Held, 12);
  stats.Add("Story", at(34), at(35), Outcome::Held);
  // An idle frame inside a hold does not end it: the stand still runs from 14 ms to 80 ms.
  stats.Add("Story", at(51), at(52), Outcome::Idle);
  stats.Add("Story", at(74), at(80), Outcome::Drawn, 3);
  // A screen that stood still for a second, as it should, then a hold from 1,200 ms: the wait is the hold's alone,
  // and the last picture counts at its own frame's time.
  stats.Add("Home", at(100), at(101), Outcome::Idle);
  stats.Add("Home", at(1200), at(1203), Outcome::Held);
  stats.Add("Home", at(1216), at(1240), Outcome::Drawn);
  stats.Add("Home", at(1250), at(1252), Outcome::Drawn);
  const FrameStats::Scene& story = stats.Scenes().at("Story");
  EXPECT_EQ(story.frames, 5);
  EXPECT_EQ(story.Drawn(), 2);
  EXPECT_EQ(story.held, 2);
  EXPECT_EQ(story.late, 15) << "the pictures that its frames were the first to ask for";
  // Only the frames that drew count here, at 4 and 6 ms, however long the screen stood meanwhile.
  EXPECT_NEAR(story.Percentile(1), 0.006, 0.0001);
  EXPECT_NEAR(story.LongestStand(), 0.066, 0.0001);
  EXPECT_NEAR(story.StandPercentile(0.99), 0.066, 0.0001);
  const FrameStats::Scene& home = stats.Scenes().at("Home");
  // The hold gives 1,240 - 1,200 = 40 ms, and the picture after it, with no hold before it, 1,252
  // - 1,250 = 2 ms. The median of two stands is the shorter.
  EXPECT_NEAR(home.LongestStand(), 0.040, 0.0001);
  EXPECT_NEAR(home.StandPercentile(0.5), 0.002, 0.0001);
  // The 60% counts the held frames with the idle one: three of the five drew nothing.
  EXPECT_THAT(stats.Report(), ContainsRegex("Story +5 +2 +2 +15 +60% +[0-9.]+ +[0-9.]+ +66.0. +66.0.\n"));
  EXPECT_EQ(stats.Scenes().at("Title").Drawn(), 1);
  EXPECT_EQ(stats.Scenes().at("Title").LongestStand(), 0);
  EXPECT_NEAR(stats.Scenes().at("Story").StandPercentile(0.01), 0.004, 0.0001) << "the story's first picture";
  // Counted from 0 ms, when the held frame began, and not from 4 ms, when the frame that drew
  // began.
  EXPECT_NEAR(stats.FirstPictureSeconds(), 0.006, 0.0001);
  EXPECT_THAT(stats.Report(), testing::HasSubstr("The first picture was shown 6.00 ms after the first frame began."));
}

TEST(FrameStatsTest, AFrameTimedByPartGivesEachPartsPercentilesAndThePartsOfTheLongestFrameThatDrew) {
  using Outcome = FrameStats::Outcome;
  using Part = FrameStats::Part;
  const FrameStats::Clock::time_point zero;
  const auto at = [&](double ms) {
    return zero + std::chrono::duration_cast<FrameStats::Clock::duration>(std::chrono::duration<double>(ms / 1000));
  };
  FrameStats stats;
  // Ninety-nine frames of 4 ms, mostly painting, and one of 19 ms whose presenting took 15; a held frame and an idle
  // one, whose parts count nowhere.
  const FrameStats::Parts usual{0.001, 0.002, 0.00101, 0.01261};
  // The first three parts add up to the frame's 19 ms. The last is the wait before the frame,
  // which lies outside its time.
  const FrameStats::Parts slow{0.001, 0.003, 0.015, 0.0003};
  for (int i = 0; i < 99; ++i) stats.Add("Victory", at(20 * i), at(20 * i + 4), Outcome::Drawn, 0, &usual);
  stats.Add("Victory", at(2000), at(2019), Outcome::Drawn, 0, &slow);
  stats.Add("Victory", at(2040), at(2090), Outcome::Held, 0, &slow);
  stats.Add("Victory", at(2100), at(2190), Outcome::Idle, 0, &slow);
  stats.Add("Title", at(3000), at(3002), Outcome::Drawn);
  const FrameStats::Scene& victory = stats.Scenes().at("Victory");
  EXPECT_TRUE(victory.TimedByPart());
  EXPECT_NEAR(victory.PartPercentile(Part::Presenting, 0.5), 0.001, 0.0001);
  EXPECT_NEAR(victory.PartPercentile(Part::Presenting, 1), 0.015, 0.0001);
  EXPECT_NEAR(victory.PartPercentile(Part::Wait, 0.5), 0.0126, 0.0001);
  EXPECT_EQ(victory.longestParts, slow) << "the parts of the 19 ms frame, not of the held one";
  EXPECT_FALSE(stats.Scenes().at("Title").TimedByPart());
  const std::string report = stats.Report();
  EXPECT_THAT(report, ContainsRegex("\n  presenting +1.0. +1.0. +15.00\n"));
  // The last column belongs to the longest frame and is not the part's own maximum: that frame
  // waited 0.3 ms, though the usual wait is 12.6 ms.
  EXPECT_THAT(report, ContainsRegex("\n  wait before +12.6. +12.6. +0.30\nThe first picture"));
  EXPECT_THAT(report, ContainsRegex("\nTitle [^\n]*\nVictory ")) << "no parts under a scene not timed by part";
}

TEST(RendererChoiceTest, OnlyAnAcceleratedOpenGlIsDrawnThrough) {
  EXPECT_EQ(RendererFor(""), "software");
  EXPECT_EQ(RendererFor("llvmpipe (LLVM 15.0.6, 256 bits)"), "software");
  EXPECT_EQ(RendererFor("Software Rasterizer"), "software");
  EXPECT_EQ(RendererFor("softpipe"), "software");
  // This name holds LLVM too, as llvmpipe's does, so a search for LLVM alone would turn an
  // accelerated driver down.
  EXPECT_EQ(RendererFor("AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)"), "");
  EXPECT_EQ(RendererFor("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"), "");
}

TEST(RendererChoiceTest, OpenGlAskedForIsRefusedWhereItDrawsInSoftware) {
  struct Case {
    std::string named;
    std::string openGl;
    std::string chosen;
  };
  // An OpenGL name asked for stands only on an accelerated driver; on llvmpipe, or where the
  // driver has no name, it gives way to software. Software asked for stays, even on an accelerated
  // card. With nothing asked for, the driver's name decides alone, as in the test above.
  const Case cases[] = {
      {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", "software"},
      {"opengles2", "llvmpipe (LLVM 15.0.6, 256 bits)", "software"},
      {"opengl", "", "software"},
      {"opengl", "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", "opengl"},
      {"opengles2", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "opengles2"},
      {"software", "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", "software"},
      {"", "llvmpipe (LLVM 15.0.6, 256 bits)", "software"},
      {"", "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", ""},
  };
  for (const Case& one : cases)
    EXPECT_EQ(RendererFor(one.named, one.openGl), one.chosen) << one.named << " on " << one.openGl;
}

TEST(RendererChoiceTest, OpenGlIsAskedItsNameWhereItMayBeAccelerated) {
  struct Case {
    std::string named;
    bool isDisplayLocal;
    bool hasGraphicsDevice;
    bool asks;
  };
  // With no renderer named, the question is spared only on a local display without a graphics
  // device; a display elsewhere is asked even though no device is found here. Naming OpenGL asks
  // despite the missing device, and naming software does not ask at all.
  const Case cases[] = {
      {"", true, true, true},
      {"", true, false, false},
      {"", false, false, true},
      {"opengl", true, false, true},
      {"opengles2", true, false, true},
      {"software", true, true, false},
      {"software", false, false, false},
  };
  for (const Case& one : cases) {
    EXPECT_EQ(AsksOpenGlItsName(one.named, one.isDisplayLocal, one.hasGraphicsDevice), one.asks)
        << "'" << one.named << "', local " << one.isDisplayLocal << ", device " << one.hasGraphicsDevice;
  }
}

}  // namespace
}  // namespace velmora::engine
