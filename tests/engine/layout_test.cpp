/*
 * Checks where the layout puts objects and how text fits, wraps and reads its tags. Each test
 * loads a small piece of UI markup through the fixture, finds objects in it by id, and compares
 * their rectangles, font sizes or text with worked-out values. Several then change a text, an
 * object's activity or the window's size and ask again, without any call between to lay things
 * out, so the answers must follow such changes by themselves. Numbers are in UI units, of which
 * the phone-sized window is 750 by 1334.
 */
#include "core/text/format.h"
#include "engine/render/viewport.h"
#include "engine/text/rich_text.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

using LayoutTest = EngineTest;

TEST_F(LayoutTest, PlacesObjects) {
  struct Case {
    const char* elements;
    Rect expected;
  };
  // Margins run left, top, right, bottom, so "10 20 30 40" leaves x 10 to 370 and y 40 to 180. In
  // the column, 200 less 20 of padding, 10 of gaps and 50 of fixed heights leaves 120 to the
  // growing node, from y 35 up to 155; the inactive node takes neither height nor gap. The padded
  // row is 5 + 30 + 10 + 20 + 5 = 70 wide, as the node with its own "top" is not part of the flow.
  // The grid fits two cells of 150 across, and centres the third in its row.
  const Case cases[] = {
      {R"(<Node id="it"/>)", {{0, 0}, {400, 200}}},
      {R"(<Node id="it" margin="10 20 30 40" pivot="top-left"/>)", {{10, 40}, {370, 180}}},
      {R"(<Node id="it" size="50 20" right="10" top="5"/>)", {{340, 175}, {390, 195}}},
      {R"(<Node id="it" size="50" anchor="bottom" y="10"/>)", {{175, 10}, {225, 60}}},
      {R"(<Image id="it" sprite="ui/arrow_down" width="72"/>)", {{164, 72}, {236, 128}}},
      {R"(<Node anchor="bottom" scale="100"><SpriteRenderer id="it" sprite="ui/spark"/></Node>)",
       {{184, -16}, {216, 16}}},
      {R"(<Column anchor="fill" padding="10" gap="5"><Node height="30"/><Node height="9" active="false"/>
          <Node id="it" grow="1"/><Node height="20"/></Column>)",
       {{10, 35}, {390, 155}}},
      {R"(<Row id="it" gap="10" padding="5"><Node size="30 10"/><Node size="20 40"/><Node size="99" top="0"/></Row>)",
       {{165, 75}, {235, 125}}},
      {R"(<Row anchor="fill" justify="between" align="end"><Node size="40"/><Node id="it" size="40"/></Row>)",
       {{360, 0}, {400, 40}}},
      {R"(<Row anchor="fill"><Node grow="3"/><Node id="it" size="fill"/></Row>)", {{300, 0}, {400, 200}}},
      {R"(<Grid anchor="fill" cell="150 50" gap="10"><Node/><Node/><Node id="it"/></Grid>)", {{125, 90}, {275, 140}}},
  };
  for (const auto& [elements, expected] : cases) {
    // The parent sits in the window's bottom left corner, so the expected numbers count from its
    // own corner, with y upwards.
    LoadUi(std::string(R"(<Node anchor="bottom-left" size="400 200">)") + elements + "</Node>");
    EXPECT_THAT(Named("it").ScreenRect().min, IsNear(expected.min.x, expected.min.y)) << elements;
    EXPECT_THAT(Named("it").ScreenRect().max, IsNear(expected.max.x, expected.max.y)) << elements;
  }
}

TEST_F(LayoutTest, FollowsChangesOfTextActivityAndWindow) {
  LoadUi(
      R"(<Column id="box" left="0" right="0"><Text id="words" fontSize="50" text="One"/><Node id="foot" height="40"/></Column>)");
  // One line at font size 50 is 60 high, and the foot adds 40. The longer sentence takes two
  // lines: 120 + 40 = 160.
  EXPECT_THAT(Named("box").Size(), IsNear(750, 100));
  Named<Text>("words").SetText("A sentence that is too long for a line");
  EXPECT_THAT(Named("box").Size(), IsNear(750, 160));
  Named("foot").SetActive(false);
  engine.GetViewport().SetPixelSize(4000, 1334);
  // The column stops at 1000 units though the window is 4000 pixels wide. At that width the
  // sentence fits on one line, and the inactive foot no longer counts.
  EXPECT_THAT(Named("box").Size(), IsNear(1000, 60));
}

// However small the window, no letters are drawn under 11 of its pixels: a small label grows to that, and a label that
// shrinks to its box stops there, even where it then runs out of it. At the phone's size nothing changes.
TEST_F(LayoutTest, NoTextIsDrawnUnderElevenPixels) {
  LoadUi(R"(<Text id="small" size="200 40" fontSize="14" text="2D 23H"/>
            <Text id="tight" size="120 50" fontSize="40" minFontSize="12" text="Unbreakable"/>)");
  EXPECT_FLOAT_EQ(Named<Text>("small").ShownFontSize(), 14);
  EXPECT_NEAR(Named<Text>("tight").ShownFontSize(), 20, 3);
  for (const auto& [width, height] : {std::pair(388, 691), std::pair(300, 534)}) {
    engine.GetViewport().SetPixelSize(width, height);
    // At 691 pixels a unit is about 0.52 pixels, so 11 pixels need a font size of about 21. That
    // is above both the small label's 14 and the tight one's own minimum of 12.
    const float pixelsPerUnit = static_cast<float>(height) / 1334;
    EXPECT_NEAR(Named<Text>("small").ShownFontSize() * pixelsPerUnit, 11, 0.05) << width;
    EXPECT_NEAR(Named<Text>("tight").ShownFontSize() * pixelsPerUnit, 11, 0.05) << width;
    EXPECT_TRUE(Named<Text>("tight").Fit().overflows) << width;
  }
  engine.GetViewport().SetPixelSize(750, 1334);
  // The raised size was not stored in the label: it is worked out anew from the window.
  EXPECT_FLOAT_EQ(Named<Text>("small").ShownFontSize(), 14);
}

// A label's alignment can be read and changed from code, across and down: a cell that moves its text to a corner
// can put it back as its template had it.
TEST_F(LayoutTest, TextSitsWhereItsAlignmentSays) {
  LoadUi(R"(<Text id="label" size="200 100" fontSize="28" text="12"/>)");
  auto& label = Named<Text>("label");
  EXPECT_EQ(label.Align(), engine::TextAlign::Center);
  EXPECT_EQ(label.GetVerticalAlign(), engine::VerticalAlign::Middle);
  const Rect centred = label.Fit().ink;
  // Ink is measured from the box's centre, so the box spans -100 to 100 across and -50 to 50 up,
  // and centred ink has edges that cancel out.
  EXPECT_NEAR(centred.min.x + centred.max.x, 0, 1);
  EXPECT_NEAR(centred.min.y + centred.max.y, 0, 8);

  label.SetAlign(engine::TextAlign::Right);
  label.SetVerticalAlign(engine::VerticalAlign::Bottom);
  EXPECT_EQ(label.Align(), engine::TextAlign::Right);
  EXPECT_EQ(label.GetVerticalAlign(), engine::VerticalAlign::Bottom);
  const Rect corner = label.Fit().ink;
  EXPECT_NEAR(corner.max.x, 100, 1);
  EXPECT_LT(corner.min.y, -35);
  EXPECT_NEAR(corner.Width(), centred.Width(), 0.01);

  label.SetAlign(engine::TextAlign::Left);
  label.SetVerticalAlign(engine::VerticalAlign::Top);
  EXPECT_NEAR(label.Fit().ink.min.x, -100, 1);
  EXPECT_GT(label.Fit().ink.max.y, 35);
}

TEST_F(LayoutTest, TextShrinksToItsBoxAndKnowsItsTags) {
  LoadUi(R"(<Text id="tight" size="120 50" fontSize="40" text="Unbreakable"/><Text id="rich" fontSize="40"/>)");
  EXPECT_LT(Named<Text>("tight").ShownFontSize(), 24);
  EXPECT_GT(Named<Text>("tight").ShownFontSize(), 17);

  // What a label tells of its fit: where its letters stand, and whether they stay inside its box.
  const engine::TextFit tight = Named<Text>("tight").Fit();
  EXPECT_FALSE(tight.overflows);
  EXPECT_GT(tight.ink.min.x, -60);
  EXPECT_LT(tight.ink.max.x, 60);
  Named<Text>("tight").SetText("Unbreakable, unshrinkable and far too long for its box");
  // Shrinking has a limit even where the markup sets no minimum, so a text this long runs out of
  // the box.
  EXPECT_TRUE(Named<Text>("tight").Fit().overflows);
  Named<Text>("tight").SetText("Left");
  Named<Text>("tight").SetAlign(engine::TextAlign::Left);
  // The ink's own y is passed as the expected one, so that only the left edge is checked.
  EXPECT_THAT(Named<Text>("tight").Fit().ink.min, IsNear(-60, Named<Text>("tight").Fit().ink.min.y));

  auto& rich = Named<Text>("rich");
  rich.SetText("<color=#ff0000>a</color> < <style=\"Title\">b</style><x><BR><link=\"terms\"><U>the terms</U></link>");
  // Known tags go, in capitals too, and BR becomes a line break. A lone < and the unknown <x> stay
  // as text.
  EXPECT_EQ(rich.PlainText(), "a < b<x>\nthe terms");
  // The label is centred in the window, at 375, 667: the first point lies on its second line,
  // where the link is, and the next on its first.
  EXPECT_EQ(rich.LinkAt({375, 645}), "terms");
  EXPECT_EQ(rich.LinkAt({375, 690}), "");
  rich.SetRichText(false);
  EXPECT_EQ(rich.PlainText(), rich.GetText());

  // A player's words among the tags of a sentence are drawn as they were written.
  rich.SetRichText(true);
  // The player's words end in a bare <, right before a real colour tag. Neither may spoil the
  // other.
  rich.SetText("<b>Ask</b> " + engine::LiteralRichText("<i>Zo\u00eb</i> <<color=red>> <br>a <") +
               "<color=#ff0000>?</color>");
  EXPECT_EQ(rich.PlainText(), "Ask <i>Zo\u00eb</i> <<color=red>> <br>a <?");
}

TEST_F(LayoutTest, TextBreaksAtASpaceButNotAtANoBreakSpace) {
  LoadUi(R"(<Text id="measure" fontSize="40" wrap="false" text="Crowd Favourite"/>)");
  const float nameWidth = Named<Text>("measure").NaturalWidth(std::nullopt);
  // The box is just wide enough for the name alone, so anything added to it has to wrap.
  const std::string box = Format(R"(fontSize="40" align="left" width="{0:f0}")", nameWidth + 4);
  LoadUi(Format(R"(<Column><Text id="spaced" {0} text="Crowd Favourite I"/><Text id="held" {0}/></Column>)", box));
  Named<Text>("held").SetText("Crowd Favourite\u00A0I");
  // A lone numeral ends the first label's second line; the second label takes the name's last word along with it.
  const float loneNumeral = Named<Text>("spaced").EndPosition().x - Named<Text>("spaced").Fit().ink.min.x;
  const float heldNumeral = Named<Text>("held").EndPosition().x - Named<Text>("held").Fit().ink.min.x;
  EXPECT_LT(loneNumeral, nameWidth / 4);
  EXPECT_GT(heldNumeral, nameWidth / 2);
  EXPECT_LT(Named<Text>("held").Fit().ink.Width(), nameWidth + 4);
}

}  // namespace
}  // namespace velmora
