#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/ownership/ref.h"
#include "core/time/date_time.h"
#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "game/progress/story/stars_flags.h"
#include "game/tutorials/tutorial_type.h"

// The whole game under the driver, for testing a view: the shipped content, the real services and the real server, a
// player loaded and saving, and no start-up screens in the way.
//
//   class MinePopupTest : public ScreenTest {};
//
//   TEST_F(MinePopupTest, ShowsTheYield) {
//     StartNewPlayer();                    // or StartFromSave(json), or Me() after either
//     LoadScene("HomeScene");              // any scene by name; Show("encounters/mine_popup") for a template
//     driver.Tap("\"Gold Mine\"");         // the driver's taps, waits and looks
//     driver.Wait("\"120 gold\"");
//   }
//
// A logged error fails the test unless it is taken with TakeErrors() or allowed with driver.Allow(text).
namespace velmora {

class Character;
class Container;
class Expedition;
class Player;

class ScreenTest : public testing::Test {
 protected:
  static constexpr int32_t STARTING_HERO = 278;

  // The game's clock starts at `now`.
  explicit ScreenTest(DateTime now = DateTime::Now());
  // On a screen of this many pixels.
  ScreenTest(DateTime now, int width, int height);
  void TearDown() override { EXPECT_EQ(TakeErrors(), ""); }

  // A new player who has chosen this hero.
  void StartNewPlayer(int32_t heroId = STARTING_HERO);
  // A player from a save record in plain JSON, as `velmora-drive --save` takes it.
  void StartFromSave(const std::string& json);
  // A player of a long game, from the sample save with this many heroes (support/sample_save.h). Its heroes are drawn
  // apart from the shipped ones, so that the game's warning about their abilities is allowed.
  void StartFromSampleSave(int32_t heroCount);
  // Loads the game's scene by name as the only one, and runs a frame.
  void LoadScene(const std::string& sceneName);

  // Closes, as a player does, the offers that come up once the day's greetings are done: those that started as the
  // game came back, one at a time, and last the one that a session puts before the player.
  void CloseTheSessionOffer();
  // Closes, as a player does, the announcement of the live event that runs, which comes after the season's at the
  // first opening of a run.
  void CloseTheEventAnnouncement();
  // Records these lessons as passed, for a player whom the test takes past their moments.
  void PassLessons(std::initializer_list<TutorialType> lessons);
  // Wins every story stage on Normal with these stars, in order, up to and with this one, by the rules alone; fails the
  // test where the story has no such stage.
  void WinStoryUpTo(const std::string& lastStageId, StarsFlags stars = StarsFlags::StageCompleted);

  // The haunted woods open for a new player, and a seasoned hero of the starting hero's kind, of the forest and strong
  // enough for the woods' first level, explores them.
  struct Exploring {
    Ref<Expedition> woods;
    Ref<Character> explorer;
  };
  Exploring SendAnExplorerToTheWoods();

  // A player brought on by the rules alone, not through the scenes where the lessons are, records each lesson whose
  // moment it has passed, as one who met it and finished or skipped it would have: by the story's stage won on Normal,
  // a hero's rank or ascension, a campaign's hex, whichever the lesson comes at. The moments are the game's, not those
  // of the lessons written so far, so that a player says the same whichever lessons the game has. A lesson of the
  // Frost Lord's night, which this player did not begin with, is not among them.
  void RecordLessonsPassed();
  std::vector<TutorialType> LessonsPassed() const;
  // The id of the story's stage of that episode and number ("0-4").
  static std::string StoryStageId(std::string_view number);

  Container& GetContainer() const { return driver.GetContainer(); }
  Player& Me() const;
  std::string TakeErrors();

  engine::Driver driver;

 private:
  void LoadPlayer();
};

}  // namespace velmora
