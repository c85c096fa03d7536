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
      // The pictures kept take their budget as the first battle's light plays over its board and the choice of a hero
      // is foreseen: the board's figures' parts, and the choice's words, made first, may be let go of before they
      // show again, as the game's backend answers a few frames sooner or later.
      {"IntroVillageAttacked", 35, "the story's captions, and the choice's words where they were let go of"},
      // A scene that the loading screen covered has what its first frame shows made before the screen lifts.
      {"BattleScene", 375,
       "the figures' parts as their poses turn, the boards of the battles that no loading screen covers at their "
       "first frames, the close-up's scenery as its blow is prepared, and the stage's map, shown again as the battle "
       "unloads, as the victory's light plays"},
      {"BattleVictoryTransition", 51, "the board's figures' parts, where they were let go of as the light came"},
      // Which of its figures' poses turn under the loading screen follows the frame at which it is built: one frame
      // more or less before it, as the scenes that it replaces are let go of, moves some tens of them. The stage's
      // first line, which opens over the map as it shows, is made while the loading screen covers it, and the
      // encounter's popup has what it shows at rest made before it opens.
      {"ExploreScene", 500,
       "the map's figures' parts as their poses turn, the speaker's as the stage's lines go on, and the encounter's "
       "popup's pictures at the sizes that it grows through as it opens"},
      {"MaskScene", 140, "the lesson's lines, hand and shade as they come"},
      {"AnimatedPopupScene", 31, "the popups' words and figures"},
      {"HomeScene", 365, "home's HUD and the victory's rewards as they count"},
      // Its own pictures are made as the title connects, and its words before it shows. A scene loaded beside the
      // others, as the battle over the map, is built over frames within their budget, so the bar shows the
      // percentages of those frames too.
      {"Persistent", 32, "the loading screen's percentages as its bar fills"},
  };
  for (const auto& [moment, atMost, what] : moments) {
    EXPECT_GE(late(moment), 0) << moment << " was not seen";
    EXPECT_LE(late(moment), atMost) << moment << ": " << what << "\n" << stats.Report();
  }
}

}  // namespace
}  // namespace velmora
