#include <gmock/gmock.h>

#include "core/di/container.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_player.h"
#include "game/backend/gateway/error_data.h"
#include "game/backend/i_firebase_manager.h"
#include "game/social/guilds/guild_item_data.h"
#include "journeys/saved_game.h"
#include "platform/preferences.h"
#include "screens/chat/chat_popup.h"
#include "server/wire_test.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

struct WindowSize {
  int width;
  int height;
};

class ChatTest : public ScreenTest, public testing::WithParamInterface<WindowSize> {
 protected:
  ChatTest() : ScreenTest(HourAfterSaving(ReadSavedGame("late_game.json")), GetParam().width, GetParam().height) {}

  void Open() {
    StartFromSave(ReadSavedGame("late_game.json"));
    LoadScene("HomeScene");
    driver.Run(1);
    if (driver.Sees("\"A New Season\"")) {
      driver.Tap("closeButton");
      driver.Gone("\"A New Season\"");
    }
    Home().Resolve<ChatUIController>().Show();
    driver.Wait("\"Chat\"");
    driver.Run(1);
  }
  Container& Home() const { return GetContainer().Resolve<engine::SceneManager>().Find("HomeScene")->GetContainer(); }
  server::Peer& Stranger() {
    if (!stranger) {
      stranger =
          std::make_unique<server::Peer>(dynamic_cast<server::GameServer&>(GetContainer().Resolve<ICloudEndpoint>()));
      stranger->SaveRecord("Hawkeye");
    }
    return *stranger;
  }
  ChatVisualsManager& Chat() const {
    return *GetContainer()
                .Resolve<engine::SceneManager>()
                .Find("ChatScene")
                ->Root()
                .GetInChildren<ChatVisualsManager>(Search::IncludeInactive);
  }
  std::string Name(const std::string& what) const { return "chat_" + what + "_" + std::to_string(GetParam().width); }

  std::unique_ptr<server::Peer> stranger;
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
  const Json lines = Stranger().Read("chats/global/global-1");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines.begin()->at("text"), "Hello, realm!");
  // The echo of the player's own line is not shown twice, and the line has the key the server gave it.
  ASSERT_EQ(Chat().CurrentChannel()->messages.size(), 1u);
  EXPECT_EQ(Chat().CurrentChannel()->messages[0]->key, lines.begin().key());
  EXPECT_TRUE(
      Stranger()
          .Call("chats-addChatMessage",
                {{"channel", "global"}, {"group", "global-1"}, {"text", "5 < 7, and [b]bold[/b] is just words <3"}})
          .contains("path"));
  driver.Wait("\"5 < 7, and [b]bold[/b] is just words <3\"");
  driver.Wait("\"Hawkeye\"");
  TakePicture(driver, Name("general"));

  // With a guild the guild's tab shows, and its lines are the guild's alone.
  bool founded = false;
  GetContainer().Resolve<IFirebaseManager>().CreateGuild(
      [] {
        GuildItemData guild;
        guild.displayName = "Wolves";
        guild.banner = {.shape = 0, .color = "D9433BFF", .symbol = 1};
        return guild;
      }(),
      [&] { founded = true; }, [](const ErrorData& error) { ADD_FAILURE() << error.message; });
  driver.Run(2);
  ASSERT_TRUE(founded);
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

INSTANTIATE_TEST_SUITE_P(Windows, ChatTest, testing::Values(WindowSize{750, 1334}, WindowSize{720, 1600}),
                         [](const auto& info) { return std::to_string(info.param.width); });

}  // namespace
}  // namespace velmora
