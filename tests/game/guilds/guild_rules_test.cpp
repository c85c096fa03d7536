#include "core/time/timestamps.h"
#include "game/backend/gateway/error_codes.h"
#include "game/guilds/guild_change_interval_checker.h"
#include "game/guilds/guild_form.h"
#include "game/guilds/guild_texts.h"
#include "game/player/player_test.h"
#include "game/save/player_data.h"

namespace velmora {
namespace {

TEST(GuildFormTest, ArrowsStepTheJoinTypeRoundAndThePowerNeverBelowNothing) {
  GuildForm form;
  form.StartNew({.shape = 2, .color = "3366CCFF", .symbol = 5});
  EXPECT_FALSE(form.IsSubmittable());
  form.ShiftJoinType(1);
  EXPECT_EQ(form.Guild().joinType, GuildJoinType::InviteOnly);
  form.ShiftJoinType(1);
  EXPECT_EQ(form.Guild().joinType, GuildJoinType::Open);
  form.ShiftJoinType(-1);
  EXPECT_EQ(form.Guild().joinType, GuildJoinType::InviteOnly);

  form.SetRequiredPower("5000");
  form.ShiftRequiredPower(-1);
  EXPECT_EQ(form.Guild().requiredPower, 0);
  form.ShiftRequiredPower(1);
  form.ShiftRequiredPower(1);
  EXPECT_EQ(form.Guild().requiredPower, 20000);
  for (const char* text : {"12a", "-5", "", "99999999999"}) {
    form.SetRequiredPower(text);
    EXPECT_EQ(form.Guild().requiredPower, 20000) << text;
  }
  // The server, not the form, judges a name of blanks.
  form.SetName("   ");
  EXPECT_TRUE(form.IsSubmittable());
}

TEST(GuildFormTest, AnEditedGuildIsACopyAndABannerColourKeepsEightUpperCaseDigits) {
  GuildItemData shown;
  shown.displayName = "Wolves";
  shown.banner = {.shape = 1, .color = "AABBCCFF", .symbol = 3};
  GuildForm form;
  form.Edit(shown);
  form.SetName("Grey Wolves");
  form.SetBanner({.shape = 0, .color = "FF0000FF", .symbol = 0});
  EXPECT_EQ(shown.displayName, "Wolves");
  EXPECT_EQ(shown.banner.color, "AABBCCFF");
  EXPECT_EQ(BannerColorString(Color(1, 0, 0, 1)), "FF0000FF");
  EXPECT_EQ(BannerColorString(Color::FromRgba(0x0a0b0c0d)), "0A0B0C0D");
}

TEST(GuildTextsTest, RefusalsNameTheirCauseAndTheRestAreTheGeneralError) {
  using namespace ErrorCodes::Guilds;
  EXPECT_EQ(GuildTexts::JoinError(GuildIsFull), "My lord, this guild became full! Join another guild!");
  EXPECT_EQ(GuildTexts::JoinError(NotAMember), "");
  EXPECT_EQ(GuildTexts::CreateEditError(NameAlreadyExist),
            "I'm sorry, there is already another guild with that name...");
  EXPECT_EQ(GuildTexts::CreateEditError(GuildDoesNotExist), "");
  EXPECT_EQ(GuildTexts::RequestInviteError(AlreadyInGuild), "My lord, you’re already in a guild.");
  GuildItemData guild;
  guild.displayName = "Wolves";
  guild.memberCount = 1;
  EXPECT_EQ(GuildTexts::LeaveConfirmation(guild, 0), "Are you sure you want to leave and delete Wolves?");
  guild.memberCount = 4;
  EXPECT_EQ(GuildTexts::LeaveConfirmation(guild, 3600),
            "Are you sure you want to leave Wolves? You won't be able to join a guild for 1 hour.");
  EXPECT_EQ(GuildTexts::Members(-1), "");
  EXPECT_EQ(GuildTexts::Members(7), "7/10");
  EXPECT_EQ(GuildTexts::Power(-1), "");
  EXPECT_EQ(GuildTexts::Power(123456), "123K");
}

class GuildIntervalTest : public PlayerTest {};

TEST_F(GuildIntervalTest, APlayerJoinsOnceADayCountedFromTheLastJoin) {
  GuildChangeIntervalChecker checker;
  EXPECT_LE(checker.SecondsUntilGuildJoinAllowed(), 0);
  Me().Data().lastGuildJoinRoundedTimestamp = ToRoundedTimestamp(clock.Now().AddSeconds(-(24 * 3600 - 30)));
  EXPECT_EQ(checker.SecondsUntilGuildJoinAllowed(), 30);
  clock.Advance(TimeSpan::FromSeconds(30));
  EXPECT_EQ(checker.SecondsUntilGuildJoinAllowed(), 0);
}

}  // namespace
}  // namespace velmora
