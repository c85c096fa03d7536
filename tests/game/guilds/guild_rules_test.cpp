/*
 * Checks the guild form, the guild texts and the daily limit on joining. The form cases start from
 * StartNew or Edit, change fields through typed text or arrow steps, and read the result back
 * through Guild(). The interval case writes the last join into the player's data and moves the
 * fixture's clock, and the checker's answer follows both.
 */
#include "core/time/timestamps.h"
#include "game/backend/gateway/error_codes.h"
#include "game/guilds/guild_change_interval_checker.h"
#include "game/guilds/guild_form.h"
#include "game/guilds/guild_texts.h"
#include "game/player/player_test.h"
#include "game/save/player_data.h"
#include "support/log_capture.h"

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
  // Two steps up from 0 make 20000, so a step down from 5000 would pass below zero; it is held at
  // 0 instead.
  form.ShiftRequiredPower(-1);
  EXPECT_EQ(form.Guild().requiredPower, 0);
  form.ShiftRequiredPower(1);
  form.ShiftRequiredPower(1);
  EXPECT_EQ(form.Guild().requiredPower, 20000);
  // A rejected text leaves the last good value, here 20000. The four are a trailing letter, a
  // minus sign, no text, and a number too large for 32 bits.
  for (const char* text : {"12a", "-5", "", "99999999999"}) {
    form.SetRequiredPower(text);
    EXPECT_EQ(form.Guild().requiredPower, 20000) << text;
  }
  // The server, not the form, judges a name of blanks.
  form.SetName("   ");
  EXPECT_TRUE(form.IsSubmittable());
}

// A join type typed into its field is read by name or number in any case; the text shown for the current type leaves it
// be, and anything else is an error that opens the guild to all.
TEST(GuildFormTest, ATypedJoinTypeIsReadByNameOrNumberAndAnythingElseOpensTheGuild) {
  // The last row ends at Open just as it began, so only the logged error shows that its text was
  // rejected.
  const struct {
    GuildJoinType before;
    const char* typed;
    GuildJoinType after;
    bool logs;
  } cases[]{
      {GuildJoinType::Open, "InviteOnly", GuildJoinType::InviteOnly, false},
      {GuildJoinType::Open, "inviteONLY", GuildJoinType::InviteOnly, false},
      {GuildJoinType::Open, "1", GuildJoinType::InviteOnly, false},
      {GuildJoinType::InviteOnly, "open", GuildJoinType::Open, false},
      {GuildJoinType::InviteOnly, "0", GuildJoinType::Open, false},
      {GuildJoinType::InviteOnly, "Invite Only", GuildJoinType::InviteOnly, false},
      {GuildJoinType::InviteOnly, "Closed", GuildJoinType::Open, true},
      {GuildJoinType::InviteOnly, "2", GuildJoinType::Open, true},
      {GuildJoinType::InviteOnly, "", GuildJoinType::Open, true},
      {GuildJoinType::Open, "Invite Only", GuildJoinType::Open, true},
  };
  for (const auto& example : cases) {
    LogCapture log;
    GuildForm form;
    form.StartNew({});
    // A new form begins at Open, so one step gives the other starting type.
    if (example.before == GuildJoinType::InviteOnly) form.ShiftJoinType(1);
    form.SetJoinType(example.typed);
    EXPECT_EQ(form.Guild().joinType, example.after) << example.typed;
    EXPECT_EQ(log.errors.size(), example.logs ? 1u : 0u) << example.typed;
    // EXPECT_EQ lets the test run on after a failure, so an empty list must be ruled out before
    // front() is called.
    if (example.logs && !log.errors.empty()) {
      EXPECT_THAT(log.errors.front(), testing::HasSubstr("Unable to convert text to guild join type enum"));
    }
  }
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
  // Each channel keeps two digits, leading zero included, with red first and alpha last: 0x0a
  // becomes 0A.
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
  // When the sole member leaves, the guild goes too, and the text says so. With four members it
  // names the wait instead, 3600 seconds reading as 1 hour.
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
  // No join has been set here yet. Zero or less means that joining is allowed, so the exact number
  // is left open.
  EXPECT_LE(checker.SecondsUntilGuildJoinAllowed(), 0);
  // The last join lies 86370 seconds back, 30 short of a day. Advancing the clock by those 30
  // brings the wait to exactly 0.
  Me().Data().lastGuildJoinRoundedTimestamp = ToRoundedTimestamp(clock.Now().AddSeconds(-(24 * 3600 - 30)));
  EXPECT_EQ(checker.SecondsUntilGuildJoinAllowed(), 30);
  clock.Advance(TimeSpan::FromSeconds(30));
  EXPECT_EQ(checker.SecondsUntilGuildJoinAllowed(), 0);
}

}  // namespace
}  // namespace velmora
