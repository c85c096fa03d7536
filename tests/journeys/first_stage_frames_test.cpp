#include <gmock/gmock.h>

#include <string>

#include "support/first_stage_frames.h"

namespace velmora {
namespace {

// The first stage played through as a window draws it, steadily, so that it goes the same on any machine and under
// the checkers: each moment's frames ask first, at the frame that shows them, for no more pictures and words than
// these. A picture that comes with its screen unforeseen, or whose foresight is lost, counts here where, on a loaded
// machine, it holds the frame, or stands the screen still while it is made.
TEST(FirstStageFrames, EachMomentAsksLateForNoMorePicturesThanItsOwnCodeMakesKnownOnlyAtItsFrame) {
  int64_t held = 0;
  const engine::FrameStats stats = PlayTheFirstStageAsAWindowDrawsIt(Pace::Steady, held);
  EXPECT_EQ(held, 0) << "no frame is held at this pace";
  const auto late = [&](const std::string& moment) {
    const auto found = stats.Scenes().find(moment);
    return found == stats.Scenes().end() ? -1 : found->second.late;
  };
  const struct {
    const char* moment;
    int64_t atMost;
    const char* what;
  } moments[] = {
      {"SplashScene", 0, "its land begun at the first moment, its heroes foreseen while the services start"},
      {"InitScene", 20, "the title's words and its two buttons, made at their frames"},
      {"IntroVillageAttacked", 35,
       "the story's captions and the choice's words, let go of within the budget as the battle's light comes"},
      {"BattleScene", 677,
       "the board and its figures built at the battle's first frame, and the figures' parts as their poses turn"},
      {"BattleVictoryTransition", 51, "the board's figures' parts let go of as the light and the choice come"},
      {"ExploreScene", 637, "the map built at its first frame, and its figures' parts as their poses turn"},
      {"MaskScene", 234, "the stage's popup under the lesson, whose data its code sets as it opens"},
      {"AnimatedPopupScene", 43, "the popups' words and figures"},
      {"HomeScene", 687, "home built at its first frame, its HUD and the victory's rewards as they count"},
  };
  for (const auto& [moment, atMost, what] : moments) {
    EXPECT_GE(late(moment), 0) << moment << " was not seen";
    EXPECT_LE(late(moment), atMost) << moment << ": " << what << "\n" << stats.Report();
  }
}

}  // namespace
}  // namespace velmora
