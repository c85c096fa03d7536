#include <gmock/gmock.h>

#include "core/di/container.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_player.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/social/guilds/guild_item_data.h"
#include "journeys/saved_game.h"
#include "screens/guilds/guilds_ui_controller.h"
#include "server/wire_test.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

struct WindowSize {
  int width;
  int height;
};

class GuildsTest : public ScreenTest, public testing::WithParamInterface<WindowSize> {
 protected:
  GuildsTest() : ScreenTest(HourAfterSaving(ReadSavedGame("late_game.json")), GetParam().width, GetParam().height) {}

  void Open() {
    StartFromSave(ReadSavedGame("late_game.json"));
    LoadScene("HomeScene");
    driver.Run(1);
    // The season's announcement comes first to a player back after an hour.
    if (driver.Sees("\"A New Season\"")) {
      driver.Tap("closeButton");
      driver.Gone("\"A New Season\"");
    }
    Controller().Show();
    driver.Wait("\"Guilds\"");
    driver.Run(1);
  }
  GuildsUIController& Controller() const {
    return GetContainer()
        .Resolve<engine::SceneManager>()
        .Find("HomeScene")
        ->GetContainer()
        .Resolve<GuildsUIController>();
  }
  Ref<ArenaPlayer> LocalOnline() const { return GetContainer().Resolve<ArenaManager>().LocalArenaPlayer(); }
  // Another player of the same server, who speaks to it by hand.
  server::Peer& Stranger() {
    if (!stranger)
      stranger =
          std::make_unique<server::Peer>(dynamic_cast<server::GameServer&>(GetContainer().Resolve<ICloudEndpoint>()));
    return *stranger;
  }
  std::string Name(const std::string& what) const { return "guilds_" + what + "_" + std::to_string(GetParam().width); }

  std::unique_ptr<server::Peer> stranger;
};

// Alone on the game's own server, a player founds a guild from the create tab for its price in gold, sees it in the
// members tab, and leaves it, which takes a connection.
TEST_P(GuildsTest, APlayerFoundsAGuildSeesItsMembersAndLeavesIt) {
  Open();
  Me().AddGold(static_cast<int32_t>(30000 - Me().Gold()));
  TakePicture(driver, Name("create"));
  EXPECT_FALSE(driver.Sees("\"Members\""));
  driver.Tap("create/form/name");
  driver.Type("Wolves of the Vale");
  driver.Tap("createButton");
  driver.Wait("\"Congratulations! You\u2019ve created a new guild!\"");
  driver.Run(2);
  EXPECT_TRUE(LocalOnline()->HasGuild());
  EXPECT_TRUE(LocalOnline()->guildItemData);
  driver.Tap("\"GREAT!\"");
  driver.Wait("\"Wolves of the Vale\"");
  EXPECT_EQ(Me().Gold(), 5000);
  EXPECT_TRUE(LocalOnline()->HasGuild());
  driver.Wait("\"Leader\"");
  driver.Wait("\"Online\"");
  TakePicture(driver, Name("members"));

  // A leave that cannot reach the server leaves the player in the guild, as the server still has them.
  driver.SetOnline(false);
  // The members tab comes back, and its list cannot be read until the connection returns.
  driver.Allow("Unable to find guild extended data");
  driver.Tap("\"Leave\"");
  driver.Wait(
      "\"Are you sure you want to leave and delete Wolves of the Vale? You won't be able to join a guild for "
      "1 day.\"");
  driver.Tap("\"Leave\"");
  driver.Wait("\"Oops, we were not able to perform this action, my lord. Please try again later\"");
  EXPECT_TRUE(LocalOnline()->HasGuild());
  EXPECT_EQ(LocalOnline()->guildItemData->displayName, "Wolves of the Vale");
  driver.Tap("\"OK\"");
  driver.SetOnline(true);
  driver.Run(2);
  driver.Wait("\"Wolves of the Vale\"");

  driver.Tap("\"Leave\"");
  driver.Run(1);
  driver.Tap("\"Leave\"");
  driver.Run(1);
  EXPECT_FALSE(LocalOnline()->HasGuild());
  EXPECT_THAT(Me().Data().lastGuildJoinRoundedTimestamp, testing::Gt(0));
}

// A guild founded by another player is found by a part of its name; its profile shows its members and lets the player
// join once the interval since their last guild has passed.
TEST_P(GuildsTest, APlayerFindsAnOpenGuildByNameAndJoinsItFromItsProfile) {
  Open();
  Stranger().SaveRecord("Hawkeye", {{"power", 4000}});
  const Json founded = Stranger().Call("guilds-create", {{"name", "Vale Hawks"},
                                                         {"description", "We watch the skies."},
                                                         {"requiredPower", 0},
                                                         {"joinType", 0},
                                                         {"bannerSymbol", 8},
                                                         {"bannerColor", "3F7FD9FF"},
                                                         {"bannerShape", 1}});
  ASSERT_TRUE(founded.contains("guildId")) << founded;
  driver.Tap("joinToggle");
  driver.Run(2);
  TakePicture(driver, Name("list"));
  driver.Wait("\"Vale Hawks\"");
  TakePicture(driver, Name("list"));
  driver.Tap("join/search");
  driver.Type("nothing like it");
  driver.Tap("join/searchButton");
  driver.Gone("\"Vale Hawks\"");
  driver.Tap("join/search");
  driver.Type("\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bHAWK");
  driver.Tap("join/searchButton");
  driver.Wait("\"Vale Hawks\"");
  driver.Tap("\"Vale Hawks\"");
  driver.Wait("\"We watch the skies.\"");
  driver.Run(1);
  TakePicture(driver, Name("profile"));
  driver.Wait("\"Hawkeye\"");

  // A guild founded a moment ago counts as one joined.
  Me().Data().lastGuildJoinRoundedTimestamp = ToRoundedTimestamp(GetContainer().Resolve<ITimeProvider>().Now());
  driver.Tap("\"Join\"");
  driver.Wait("\"You have recently joined a guild. You'll be able to join one in 1 day\"");
  driver.Tap("\"OK\"");
  Me().Data().lastGuildJoinRoundedTimestamp = 0;
  driver.Tap("\"Join\"");
  driver.Wait("\"Congratulations! You\u2019re now a member of Vale Hawks!\"");
  EXPECT_EQ(LocalOnline()->GuildId(), founded["guildId"].get<std::string>());
  EXPECT_NE(Me().Data().lastGuildJoinRoundedTimestamp, 0);
  EXPECT_EQ(Stranger().Read("guilds/base/" + founded["guildId"].get<std::string>() + "/memberCount"), 2);
}

INSTANTIATE_TEST_SUITE_P(Windows, GuildsTest, testing::Values(WindowSize{750, 1334}, WindowSize{720, 1600}),
                         [](const auto& info) { return std::to_string(info.param.width); });

}  // namespace
}  // namespace velmora
