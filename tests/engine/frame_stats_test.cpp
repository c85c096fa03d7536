#include <gmock/gmock.h>

#include "engine/window/frame_stats.h"
#include "engine/window/window.h"

namespace velmora::engine {
namespace {

using testing::ContainsRegex;

TEST(FrameStatsTest, GivesEachScenesFramesIdleShareAndPercentilesOfTheFramesThatDrew) {
  FrameStats stats;
  for (int i = 1; i <= 100; ++i) stats.Add("Battle", i * 0.001, true);
  for (int i = 0; i < 300; ++i) stats.Add("Title", 0.0002, i % 3 == 0);
  stats.Add("Battle", 5, true);
  const FrameStats::Scene& battle = stats.Scenes().at("Battle");
  EXPECT_EQ(battle.frames, 101);
  EXPECT_EQ(battle.IdleShare(), 0);
  EXPECT_NEAR(battle.Percentile(0.5), 0.051, 0.0001);
  EXPECT_NEAR(battle.Percentile(0.99), 0.100, 0.0001);
  // Whatever is longer than the table counts as its longest.
  EXPECT_NEAR(battle.Percentile(1), 0.2, 0.0001);
  const FrameStats::Scene& title = stats.Scenes().at("Title");
  EXPECT_EQ(title.Drawn(), 100);
  EXPECT_NEAR(title.IdleShare(), 2.0 / 3, 1e-9);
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
  EXPECT_NEAR(story.Percentile(1), 0.006, 0.0001);
  EXPECT_NEAR(story.LongestStand(), 0.066, 0.0001);
  EXPECT_NEAR(story.StandPercentile(0.99), 0.066, 0.0001);
  const FrameStats::Scene& home = stats.Scenes().at("Home");
  EXPECT_NEAR(home.LongestStand(), 0.040, 0.0001);
  EXPECT_NEAR(home.StandPercentile(0.5), 0.002, 0.0001);
  EXPECT_THAT(stats.Report(), ContainsRegex("Story +5 +2 +2 +15 +60% +[0-9.]+ +[0-9.]+ +66.0. +66.0.\n"));
  EXPECT_EQ(stats.Scenes().at("Title").Drawn(), 1);
  EXPECT_EQ(stats.Scenes().at("Title").LongestStand(), 0);
  EXPECT_NEAR(stats.Scenes().at("Story").StandPercentile(0.01), 0.004, 0.0001) << "the story's first picture";
  EXPECT_NEAR(stats.FirstPictureSeconds(), 0.006, 0.0001);
  EXPECT_THAT(stats.Report(), testing::HasSubstr("The first picture was shown 6.00 ms after the first frame began."));
}

TEST(RendererChoiceTest, OnlyAnAcceleratedOpenGlIsDrawnThrough) {
  EXPECT_EQ(RendererFor(""), "software");
  EXPECT_EQ(RendererFor("llvmpipe (LLVM 15.0.6, 256 bits)"), "software");
  EXPECT_EQ(RendererFor("Software Rasterizer"), "software");
  EXPECT_EQ(RendererFor("softpipe"), "software");
  EXPECT_EQ(RendererFor("AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)"), "");
  EXPECT_EQ(RendererFor("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"), "");
}

TEST(RendererChoiceTest, OpenGlAskedForIsRefusedWhereItDrawsInSoftware) {
  struct Case {
    std::string named;
    std::string openGl;
    std::string chosen;
  };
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

}  // namespace
}  // namespace velmora::engine
