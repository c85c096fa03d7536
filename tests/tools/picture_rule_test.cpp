#include "tools/watch/picture_rule.h"

#include <gtest/gtest.h>

namespace velmora::watch {
namespace {

constexpr size_t POINTS = 240;
constexpr unsigned long NIGHT = 0x1a2040;
constexpr unsigned long GOLD = 0xe0b040;
constexpr unsigned long GREEN = 0x40c060;
constexpr unsigned long WHITE = 0xffffff;

// The title over its night, a band of gold across it; the welcome is the same but for the six points where the title
// has its green New Game button and the welcome its white caption, as the game's two pictures differ.
Picture Title() {
  Picture title(POINTS, NIGHT);
  for (size_t i = 100; i < 124; ++i) title[i] = GOLD;
  for (size_t i = 200; i < 206; ++i) title[i] = GREEN;
  return title;
}

Picture Welcome() {
  Picture welcome = Title();
  for (size_t i = 200; i < 206; ++i) welcome[i] = WHITE;
  return welcome;
}

TEST(PictureRule, TheWelcomeThatDiffersInSixPointsIsNotTheTitleWhileTheTitleIsWhateverItsMovingPartsShow) {
  const Picture title = Title();
  // Learnt from a launch that had settled: two of its points glow on and off.
  Picture glowing = title;
  glowing[10] = glowing[11] = WHITE;
  const std::vector<Picture> reads = {Welcome(), title, glowing, title, glowing, title};
  const std::vector<bool> still = StillPoints(reads, 1);
  EXPECT_FALSE(still[10]);
  EXPECT_FALSE(still[11]);
  // The welcome's points before the settling seconds do not count as moving.
  EXPECT_TRUE(still[200]);

  EXPECT_FALSE(Shows(Welcome(), title, still)) << "234 of 240 points alike are nine in ten, but not the title";
  EXPECT_FALSE(Shows(Picture(POINTS, 0x802010), title, still)) << "the splash";
  EXPECT_TRUE(Shows(title, title, still));
  EXPECT_TRUE(Shows(glowing, title, still));
  Picture aside = title;
  aside[100] = aside[101] = NIGHT;
  aside[150] = aside[151] = GOLD;
  EXPECT_TRUE(Shows(aside, title, still)) << "four still points in 240 off, as a hero at another moment of its sway";
  aside[201] = WHITE;
  EXPECT_FALSE(Shows(aside, title, still));
  // Within a little is alike.
  Picture dimmer = title;
  for (unsigned long& colour : dimmer) colour -= 0x101010;
  EXPECT_TRUE(Shows(dimmer, title, still));
}

// As the game's launch shows them: the splash's welcome stands where the title has its button, four points of the grid,
// as many as the title's heroes may be caught at another moment of their sway than in the launch learnt. The first
// picture that launch showed, the welcome with its heroes as they stood then, tells the welcome from the title.
TEST(PictureRule, TheWelcomeFourPointsApartIsToldFromTheTitleByTheFirstPictureLearnt) {
  const Picture title = Title();
  const std::vector<bool> still(POINTS, true);
  const auto withWelcome = [](Picture picture) {
    for (size_t i = 200; i < 204; ++i) picture[i] = WHITE;
    return picture;
  };
  const auto swayed = [](Picture picture) {
    picture[150] = picture[151] = GOLD;
    return picture;
  };
  const Picture first = withWelcome(swayed(title));
  const Picture welcome = withWelcome(title);
  ASSERT_TRUE(Shows(welcome, title, still)) << "the welcome is the title by its grid alone";
  struct Case {
    const char* read;
    Picture picture;
    bool isTitle;
  };
  const Case cases[] = {
      {"the welcome", welcome, false},
      {"the welcome, its heroes as first learnt", first, false},
      {"the title", title, true},
      {"the title, its heroes as in the first picture learnt", swayed(title), true},
      {"the title, its heroes swayed elsewhere",
       [&] {
         Picture aside = title;
         aside[100] = aside[101] = aside[102] = NIGHT;
         return aside;
       }(),
       true},
      {"the splash, all unlike", Picture(POINTS, 0x802010), false},
  };
  for (const auto& [read, picture, isTitle] : cases) EXPECT_EQ(Shows(picture, title, still, first), isTitle) << read;
  EXPECT_TRUE(Shows(welcome, title, still, title)) << "a first picture no different tells nothing";
}

}  // namespace
}  // namespace velmora::watch
