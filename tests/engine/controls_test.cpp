/*
 * Exercises the controls as a player would: a driver sends taps, drags, holds, pinches and typing,
 * and the tests read the controls' values, positions and the notes that callbacks leave in a
 * shared list. Comparing that list whole catches extra and misplaced calls as well as absent ones.
 * Some tests go below the driver to the raw input, where the exact place or timing of a press
 * matters.
 */
#include "engine/controls/dropdown.h"
#include "engine/controls/recycling_list.h"
#include "engine/controls/slider.h"
#include "engine/controls/text_input.h"
#include "engine/controls/toggle.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class ControlsTest : public EngineTest {
 protected:
  ControlsTest() {
    // Figures are composed by the game, which is not here.
    assets.Provide("art/stills/Wren.svg", R"(<svg width="100" height="100"/>)");
    LoadUi(R"(<Include template="gallery/controls"/>)");
  }

  // Takes its text by value, since the callback outlives the call that made it.
  auto Note(std::string what) {
    return [this, what] { heard.push_back(what); };
  }

  std::vector<std::string> heard;
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenOnAndReleasedOnItself) {
  auto& button = Named<Button>("cheer");
  button.onClick.Add(Note("click"));
  button.onDisabledClick.Add(Note("refused"));
  driver.Tap("\"Cheer!\"");
  EXPECT_EQ(Named<Animator>("figure").StateName(), "Cheer");
  // Released well off the button, so it adds no click; the two clicks come from the tap above and
  // the press at the edge.
  driver.Drag("cheer", {0, -200});
  // A press just inside the edge, where the sunken button no longer reaches, is a tap all the same.
  const Rect rect = button.Object().ScreenRect();
  Input& input = engine.GetInput();
  input.Press({rect.max.x - 1, rect.Center().y});
  driver.Run(0.1);
  input.Release({rect.max.x - 1, rect.Center().y});
  driver.Run(0.1);
  button.SetInteractable(false);
  driver.Tap("cheer");
  EXPECT_THAT(heard, ElementsAre("click", "click", "refused"));
}

TEST_F(ControlsTest, AHeldButtonRepeatsAndABarInsideItTakesNoTaps) {
  LoadUi(R"(<Button id="plus" size="200" repeatSeconds="0.2"><ProgressBar/></Button>)");
  Named<Button>("plus").onClick.Add(Note("click"));
  driver.Hold("plus", 1);
  // Were the release not to stop the repeats, this second would add about five more clicks, one
  // every 0.2 seconds.
  driver.Run(1);
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(ControlsTest, BlocksAreCounted) {
  Input& input = engine.GetInput();
  input.onPointerDown.Add(Note("press"));
  {
    // The guard counts 1, the two disables make 3, the enable leaves 2 and the end of the scope 1,
    // so input stays blocked until the enable after the first tap.
    const auto guard = input.Block();
    input.SetEnabled(false);
    input.SetEnabled(false);
    input.SetEnabled(true);
  }
  driver.TapAt({5, 5});
  EXPECT_TRUE(heard.empty());
  input.SetEnabled(true);
  driver.TapAt({5, 5});
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(ControlsTest, InAGroupTheOldToggleGoesOffFirstEvenWhenHidden) {
  for (const std::string name : {"heroesTab", "itemsTab"}) {
    Named<Toggle>(name).onValueChanged.Add([this, name](bool on) { heard.push_back(name + (on ? " on" : " off")); });
  }
  Named("heroesTab").SetActive(false);
  driver.Tap("\"Items\"");
  // Neither this second tap on the chosen toggle nor the tap on the locked one leaves a note.
  driver.Tap("\"Items\"");
  driver.Tap("\"Locked\"");
  // Silent for the whole group: itemsTab goes off without a note as heroesTab comes on.
  Named<Toggle>("heroesTab").SetOnWithoutNotify(true);
  EXPECT_THAT(heard, ElementsAre("heroesTab off", "itemsTab on"));
  EXPECT_FALSE(Named<Toggle>("itemsTab").IsOn());
  driver.Tap("\"Music\"");
  EXPECT_FALSE(Named<Toggle>("music").IsOn());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsLimits) {
  auto& slider = Named<Slider>("volume");
  driver.Tap("volume");
  EXPECT_EQ(slider.Value(), 5);
  driver.Drag("volume/handle", {900, 0});
  EXPECT_EQ(slider.Value(), 10);
  slider.SetMaxValue(3);
  EXPECT_EQ(slider.Value(), 3);
}

TEST_F(ControlsTest, ADropdownOpensAboveEverythingAndCloses) {
  driver.Tap("rarity");
  driver.Tap("\"Epic\"");
  EXPECT_EQ(Named<Dropdown>("rarity").Value(), 2);
  driver.Tap("rarity");
  driver.TapAt({5, 5});
  EXPECT_FALSE(driver.Sees("\"Legendary\""));
}

TEST_F(ControlsTest, TextInputCountsCharactersAndShowsNoMarkup) {
  auto& field = Named<TextInput>("name");
  field.onSubmit.Add([this](const std::string& text) { heard.push_back(text); });
  driver.Type("unheard");
  driver.Tap("name");
  // The tab is dropped. The tag and name take 6 places, counted in characters and not bytes, and 5
  // stars remain after the backspace removes one, so 6 of the 8 were accepted, 12 characters in
  // all. The line break submits the text and ends the typing.
  driver.Type("<b>Zoë\t★★★★★★★★\b\n");
  driver.Type("unheard");
  EXPECT_THAT(heard, ElementsAre("<b>Zoë★★★★★"));
  EXPECT_TRUE(driver.Sees("\"<b>Zoë*\""));
  EXPECT_FALSE(driver.Sees("\"Your name\""));
}

TEST_F(ControlsTest, AListKeepsOnlyWhatIsInViewAndADragIsNoTap) {
  auto& list = Named<RecyclingList>("list");
  list.Show<Button>(10'000, [this](Button& row, int index) {
    row.SetText("Row " + std::to_string(index));
    // Rows are reused for other indices, so without this a tap would also report the indices the
    // row showed before.
    row.onClick.Clear();
    row.onClick.Add(Note(std::to_string(index)));
  });
  driver.Drag("\"Row 2\"", {0, -680});
  driver.Tap("\"Row 11\"");
  list.ScrollTo(9'999);
  driver.Tap("\"Row 9999\"");
  EXPECT_THAT(heard, ElementsAre("11", "9999"));
  EXPECT_LE(list.Content().ChildCount(), 5);
  // Shrinking the list while it stands at its far end must bring the view back to rows that still
  // exist.
  list.SetCount(2);
  EXPECT_TRUE(driver.Sees("\"Row 0\""));
  EXPECT_EQ(list.VisibleItems().size(), 2u);
}

TEST_F(ControlsTest, AScrollViewSpringsBackAndCoasts) {
  auto& shelf = Named<ScrollView>("shelf");
  driver.Drag("shelf", {-500, 0});
  EXPECT_GT(shelf.NormalizedPosition().x, 1.1f);
  driver.Run(1);
  EXPECT_NEAR(shelf.NormalizedPosition().x, 1, 1e-4);

  LoadUi(R"(<ScrollView id="page"><Node id="sheet" height="9000"/></ScrollView>)");
  Input& input = engine.GetInput();
  input.Press({300, 300});
  // 200 units in a tenth of a second make 2000 a second at the release; the sheet ends near 700,
  // so about 500 of that is coasting.
  for (int step = 1; step <= 10; ++step) {
    input.Move({300, 300 + 20.0f * static_cast<float>(step)});
    driver.Run(0.01);
  }
  input.Release({300, 500});
  driver.Run(4);
  EXPECT_NEAR(Named("sheet").AnchoredPosition().y, 700, 60);
  EXPECT_EQ(Named<ScrollView>("page").Velocity(), Vector2{});
}

// Revealing an object scrolls just enough to bring it whole into view; one taller than the view shows its top, where
// a panel's title is, and no longer its foot.
TEST_F(ControlsTest, ARevealedObjectComesJustIntoViewAndATallOneShowsItsTop) {
  LoadUi(R"(<ScrollView id="list" direction="vertical" size="400 300"><Column height="fit">
    <Node id="first" size="400 200"/><Node id="second" size="400 200"/><Node id="tall" size="400 500"/>
    <Node id="last" size="400 200"/></Column></ScrollView>)");
  auto& list = Named<ScrollView>("list");
  const Rect view = Named("list").WorldRect();
  list.Reveal(Named("second"));
  EXPECT_NEAR(Named("second").WorldRect().min.y, view.min.y, 0.01);
  list.Reveal(Named("tall"));
  EXPECT_NEAR(Named("tall").WorldRect().max.y, view.max.y, 0.01);
  list.Reveal(Named("first"));
  EXPECT_NEAR(Named("first").WorldRect().max.y, view.max.y, 0.01);
}

TEST_F(ControlsTest, AMapZoomsAroundTheFingersWithinItsLimits) {
  LoadUi(R"(<ScrollView id="map" direction="both" minZoom="0.5" maxZoom="2">
    <Node size="4000"><Button id="town" size="300" pos="900 500"/></Node></ScrollView>)");
  auto& map = Named<ScrollView>("map");
  Named<Button>("town").onClick.Add(Note("click"));
  map.Reveal(Named("town"));
  // The town starts 900 and 500 off the middle (375, 667) of a 750 by 1334 screen. Its half width
  // of 150 must fit inside 750, which brings x to 600; y needs no scrolling, as 500 + 667 + 150 is
  // 1317.
  EXPECT_THAT(Named("town").ScreenPosition(), IsNear(600, 1167));
  map.CenterOn(Named("town").WorldPosition());
  driver.Pinch("town", 1.5f);
  EXPECT_NEAR(map.Zoom(), 1.5, 0.01);
  driver.Wheel("town", 20);
  EXPECT_EQ(map.Zoom(), 2);
  EXPECT_LT(Distance(Named("town").ScreenPosition(), {375, 667}), 5);
  EXPECT_TRUE(heard.empty());
}

TEST_F(ControlsTest, TheMonkeyBreaksNothing) { driver.Monkey(300); }

// A seed given to the monkey starts its gestures again from it, whatever gestures came before.
TEST_F(ControlsTest, TheMonkeysSeedRepeatsItsGestures) {
  LoadUi(R"(<Button id="target" size="600"/>)");
  std::vector<std::string> presses;
  engine.GetInput().onPointerDown.Add([&](const PointerEvent& event) {
    presses.push_back(std::to_string(static_cast<int>(event.position.x)) + "," +
                      std::to_string(static_cast<int>(event.position.y)));
  });
  driver.Monkey(20, 7);
  const std::vector<std::string> first = presses;
  presses.clear();
  // Moves the gestures on from where the first run ended, so that the match below must come from
  // the seed.
  driver.Monkey(3);
  presses.clear();
  driver.Monkey(20, 7);
  // Two empty lists would match as well, so the first run must have pressed something.
  ASSERT_GT(first.size(), 5u);
  EXPECT_EQ(presses, first);
}

}  // namespace
}  // namespace velmora
