#include <gmock/gmock.h>

#include "core/di/container.h"
#include "core/text/format.h"
#include "engine/driver/screen_reader.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "game/arena/arena_league.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_player.h"
#include "game/arena/arena_types.h"
#include "game/backend/gateway/error_codes.h"
#include "game/backend/gateway/error_data.h"
#include "game/backend/i_firebase_manager.h"
#include "game/guilds/records/guild_item_data.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"
#include "game/social/chat/chat_channel.h"
#include "platform/preferences.h"
#include "screens/chat/chat_popup.h"
#include "screens/guilds/social_screen_test.h"
#include "support/pictures.h"

namespace velmora {
namespace {

class ChatTest : public SocialScreenTest {
 protected:
  ChatTest() : SocialScreenTest("chat") {}

  void Open() {
    Begin();
    Home().Resolve<ChatUIController>().Show();
    driver.Wait("\"Chat\"");
    driver.Run(1);
  }
  server::Peer& Hawkeye() {
    if (!named) Stranger().SaveRecord("Hawkeye");
    named = true;
    return Stranger();
  }
  // The player founds a guild of their own.
  void FoundTheWolves() {
    GuildItemData guild;
    guild.displayName = "Wolves";
    guild.banner = {.shape = 0, .color = "D9433BFF", .symbol = 1};
    const Task<BackendResult<bool>> founding = GetContainer().Resolve<IFirebaseManager>().CreateGuild(guild);
    driver.Run(2);
    ASSERT_TRUE(founding.IsDone() && founding.Get().IsOk());
  }
  // With the chat agreed to, the player joins a league of this type and waits for the server's answer, which comes
  // behind what the session asks for as it starts.
  void JoinTheLeague(ArenaTypes type) {
    Preferences::SetInt(ChatVisualsManager::CHAT_CONSENT_KEY, 1);
    Begin();
    bool joined = false;
    GetContainer().Resolve<ArenaManager>().JoinLeague(
        type, [&] { joined = true; }, [](const std::string& error) { ADD_FAILURE() << error; });
    for (int wait = 0; wait < 20 && !joined; ++wait) driver.Run(0.5);
    ASSERT_TRUE(joined);
  }
  ChatVisualsManager& Chat() const {
    return *SceneRoot("ChatScene").GetInChildren<ChatVisualsManager>(Search::IncludeInactive);
  }

  bool named = false;
};

// The rules come first; then a line written reaches the game-wide channel, another player's line arrives by itself,
// drawn as the words it is, and the guild's tab comes with a guild.
TEST_P(ChatTest, LinesComeAndGoInTheGameWideChannelAndTheGuildHasItsOwn) {
  Preferences::DeleteKey(ChatVisualsManager::CHAT_CONSENT_KEY);
  Open();
  driver.Wait("\"Chat rules\"");
  TakePicture(driver, Name("rules"));
  driver.Tap("\"I agree\"");
  EXPECT_FALSE(driver.Sees("\"Chat rules\""));
  EXPECT_FALSE(driver.Sees("guildTab"));

  driver.Tap("input");
  driver.Type("Hello, realm!");
  driver.Tap("send");
  driver.Wait("\"Hello, realm!\"");
  driver.Run(1);
  const Json lines = Hawkeye().Read("chats/global/global-1");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines.begin()->at("text"), "Hello, realm!");
  // The echo of the player's own line is not shown twice, and the line has the key the server gave it.
  ASSERT_EQ(Chat().CurrentChannel()->messages.size(), 1u);
  EXPECT_EQ(Chat().CurrentChannel()->messages[0]->key, lines.begin().key());
  EXPECT_TRUE(
      Hawkeye()
          .Call("chats-addChatMessage",
                {{"channel", "global"}, {"group", "global-1"}, {"text", "5 < 7, and [b]bold[/b] is just words <3"}})
          .contains("path"));
  driver.Wait("\"5 < 7, and [b]bold[/b] is just words <3\"");
  driver.Wait("\"Hawkeye\"");
  TakePicture(driver, Name("general"));

  // With a guild the guild's tab shows, and its lines are the guild's alone.
  ASSERT_NO_FATAL_FAILURE(FoundTheWolves());
  ASSERT_TRUE(GetContainer().Resolve<ArenaManager>().LocalArenaPlayer()->HasGuild());
  driver.Tap("closeButton");
  Home().Resolve<ChatUIController>().Show();
  driver.Wait("guildTab");
  driver.Tap("guildTab");
  driver.Tap("input");
  driver.Type("Wolves, to me!\n");
  driver.Wait("\"Wolves, to me!\"");
  EXPECT_FALSE(driver.Sees("\"Hello, realm!\""));
  TakePicture(driver, Name("guild"));
}

// A league that the player plays in has a tab of its own, named for it: a line there reaches the league's group and
// no other channel, and a player outside the group may not speak in it.
TEST_P(ChatTest, ALeaguesTabCarriesItsGroupsLinesAlone) {
  ASSERT_NO_FATAL_FAILURE(JoinTheLeague(ArenaTypes::GoldenVale));
  ArenaManager& arena = GetContainer().Resolve<ArenaManager>();
  const Ref<ChatChannel> channel = arena.GetLeague(ArenaTypes::GoldenVale)->GetChatChannel();
  ASSERT_TRUE(channel);
  Home().Resolve<ChatUIController>().Show();
  driver.Wait("\"Chat\"");
  driver.Wait("league0");
  EXPECT_FALSE(driver.Sees("league1"));
  EXPECT_TRUE(driver.Sees("\"" + GetArenaDefinition(ArenaTypes::GoldenVale).displayName + "\""));
  driver.Tap("league0");
  driver.Tap("input");
  driver.Type("Who holds the mill?\n");
  driver.Wait("\"Who holds the mill?\"");
  driver.Run(1);
  TakePicture(driver, Name("league"));
  const Json lines = Hawkeye().Read(channel->ListenPath());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines.begin()->at("text"), "Who holds the mill?");
  EXPECT_EQ(Hawkeye().Read("chats/global/global-1"), nullptr);
  EXPECT_EQ(Hawkeye().Call("chats-addChatMessage", {{"channel", channel->channel},
                                                    {"cycle", channel->cycle},
                                                    {"group", channel->group},
                                                    {"text", "Not my league"}}),
            ErrorCodes::General::PermissionDenied);

  driver.Tap("generalTab");
  driver.Gone("\"Who holds the mill?\"");
}

// The tab of a league with a long name, beside those of the game, the event and the guild, is named in letters that
// can be read: where the name does not fit on one line it takes two, where it shrank below the look's smallest size.
TEST_P(ChatTest, ALeaguesTabIsNamedInLettersThatCanBeRead) {
  ASSERT_NO_FATAL_FAILURE(JoinTheLeague(ArenaTypes::MidlandPits));
  ASSERT_NO_FATAL_FAILURE(FoundTheWolves());
  Home().Resolve<ChatUIController>().Show();
  driver.Wait("\"Chat\"");
  driver.Wait("league2");
  driver.Run(1);
  TakePicture(driver, Name("league_tab"));
  int tabs = 0;
  for (const std::string tab : {"generalTab", "league2", "eventTab", "guildTab"}) {
    const auto shown = engine::ScreenReader(driver.GetEngine()).Find(tab + "/label");
    ASSERT_EQ(shown.size(), 1u) << tab;
    const Text& label = *shown[0].object->Get<Text>();
    const TextFit fit = label.Fit();
    EXPECT_GE(fit.fontSize * shown[0].rect.Width() / shown[0].object->Size().x, 22) << label.GetText();
    EXPECT_FALSE(fit.overflows) << label.GetText();
    ++tabs;
  }
  EXPECT_EQ(tabs, 4);
}

// A talk longer than the window keeps its newest line in view as lines come in; once the player scrolls up to read,
// the list stays where it was until the player writes again.
TEST_P(ChatTest, ALongTalkKeepsItsNewestLineInView) {
  Preferences::SetInt(ChatVisualsManager::CHAT_CONSENT_KEY, 1);
  Open();
  const auto say = [&](const std::string& text) {
    EXPECT_TRUE(Hawkeye()
                    .Call("chats-addChatMessage", {{"channel", "global"}, {"group", "global-1"}, {"text", text}})
                    .contains("path"));
  };
  for (int line = 1; line <= 20; ++line) {
    say(Format("Line {0} of the tale", line));
    driver.Run(0.2);
  }
  driver.Wait("\"Line 20 of the tale\"");
  driver.Run(0.5);
  EXPECT_FALSE(driver.Sees("\"Line 1 of the tale\"")) << "the talk is longer than the window";
  TakePicture(driver, Name("long"));

  driver.Wheel("scroll", 40);
  driver.Run(1);
  ASSERT_TRUE(driver.Sees("\"Line 1 of the tale\""));
  say("A line while the player reads");
  driver.Run(1);
  EXPECT_TRUE(driver.Sees("\"Line 1 of the tale\""));
  EXPECT_FALSE(driver.Sees("\"A line while the player reads\""));

  driver.Tap("input");
  driver.Type("Back to the end\n");
  driver.Wait("\"Back to the end\"");
  EXPECT_FALSE(driver.Sees("\"Line 1 of the tale\""));
}

// A line written while the server is away waits in its field under the offline sign, whose tap says why; once the
// server is back the button says so by itself, and the line goes with one tap.
TEST_P(ChatTest, ALineWrittenWhileTheServerIsAwayGoesOnceItIsBack) {
  Preferences::SetInt(ChatVisualsManager::CHAT_CONSENT_KEY, 1);
  Open();
  driver.SetOnline(false);
  driver.Run(2);
  driver.Tap("input");
  driver.Type("Anyone there?");
  driver.Run(1);
  driver.Tap("send");
  driver.Wait(Format("\"{0}\"", ChatVisualsManager::OFFLINE), 1);
  driver.Run(1);
  EXPECT_TRUE(Chat().CurrentChannel()->messages.empty()) << "nothing is sent while offline";

  driver.SetOnline(true);
  driver.Run(3);
  driver.Tap("send");
  driver.Run(2);
  ASSERT_EQ(Chat().CurrentChannel()->messages.size(), 1u);
  const Json lines = Hawkeye().Read("chats/global/global-1");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines.begin()->at("text"), "Anyone there?");
}

// A player muted from a profile over the chat leaves the talk at once, and comes back into it when heard again.
TEST_P(ChatTest, AMutedPlayersLinesLeaveTheTalkAndComeBackWhenHeardAgain) {
  Preferences::SetInt(ChatVisualsManager::CHAT_CONSENT_KEY, 1);
  Open();
  EXPECT_TRUE(Hawkeye()
                  .Call("chats-addChatMessage", {{"channel", "global"}, {"group", "global-1"}, {"text", "Hear me!"}})
                  .contains("path"));
  driver.Wait("\"Hear me!\"");
  ASSERT_EQ(Chat().CurrentChannel()->messages.size(), 1u);
  const std::string hawkeye = Chat().CurrentChannel()->messages[0]->userId;
  Player& player = *GetContainer().Resolve<ILocalPlayerProvider>().LocalPlayer();

  player.MuteOnlinePlayer(hawkeye, true);
  driver.Run(0.5);
  EXPECT_FALSE(driver.Sees("\"Hear me!\""));
  player.MuteOnlinePlayer(hawkeye, false);
  driver.Run(0.5);
  EXPECT_TRUE(driver.Sees("\"Hear me!\""));
}

VELMORA_AT_BOTH_WINDOW_SIZES(ChatTest);

}  // namespace
}  // namespace velmora
