/*
 * Checks how a banner's symbols, shapes and colours are found by value, what comes back when
 * nothing matches, and how colour strings are read.
 */
#include "screens/ui/guilds/guild_banner.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(GuildBannerSprites, ValuesFindTheirEntriesAndOthersTheDefault) {
  GuildBannerSprites sprites;
  sprites.symbols = {{.value = 4}, {.value = 7}};
  sprites.shapes = {{.value = 2}, {.value = 0}};
  sprites.colors = {Color(1, 0, 0), Color::FromRgba(0x3366ccff)};
  EXPECT_EQ(sprites.GetSymbolIndexByValue(7, 0), 1);
  EXPECT_EQ(sprites.GetSymbolIndexByValue(5, -1), -1);
  EXPECT_EQ(sprites.GetShapeByValue(0).value, 0);
  // An unknown shape gives the first entry, here the one with value 2, and not the entry whose
  // value is 0.
  EXPECT_EQ(sprites.GetShapeByValue(9).value, 2);
  EXPECT_EQ(sprites.GetColorIndexByValue(GuildBannerSprites::GetColorFromGuildBannerColorString("3366ccff"), -1), 1);
  // Alpha counts in the comparison, so 0.99 does not match the red at 1.
  EXPECT_EQ(sprites.GetColorIndexByValue(Color(1, 0, 0, 0.99f), -1), -1);
  // Six digits mean full alpha, as if ff were written after them.
  EXPECT_EQ(GuildBannerSprites::GetColorFromGuildBannerColorString("3366cc"), Color::FromRgba(0x3366ccff));
  EXPECT_EQ(GuildBannerSprites::GetColorFromGuildBannerColorString("#zz"), Color{});
}

}  // namespace
}  // namespace velmora
