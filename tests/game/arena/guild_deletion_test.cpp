/*
 * Deletes a guild on the server while its member is online: the player is left without a guild,
 * listeners hear an empty guild id, and the guild's scene is closed.
 */
#include "support/online_test.h"

namespace velmora {
namespace {

using GuildDeletionTest = OnlineTest;

TEST_F(GuildDeletionTest, ADeletedGuildIsLeftAndItsSceneClosed) {
  Server().Put("guilds/base/owls", {{"displayName", "Owls"}});
  Server().Put("users/me/guild", {{"guildId", "owls"}});
  GoOnline();
  // Forgets the calls made while going online.
  Screens().calls.clear();
  std::vector<std::string> changes;
  Arena().onArenaPlayerGuildChanged.Add([&](const std::string& guildId) { changes.push_back(guildId); });

  Server().Put("guilds/base/owls", nullptr);
  Settle();
  EXPECT_FALSE(Arena().localArenaPlayer->HasGuild());
  EXPECT_THAT(changes, testing::ElementsAre(""));
  EXPECT_THAT(Screens().calls, testing::ElementsAre("GoHomeIfSceneLoaded(GuildScene)"));
}

}  // namespace
}  // namespace velmora
