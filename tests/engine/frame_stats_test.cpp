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
  EXPECT_THAT(stats.Report(), ContainsRegex("Title +300 +100 +67% +0.2. +0.2.\n"));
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
