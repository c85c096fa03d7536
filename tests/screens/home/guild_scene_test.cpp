#include <gmock/gmock.h>

#include "core/di/container.h"
#include "core/json/archive.h"
#include "core/signals/signal_bus.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/data/data_loader.h"
#include "game/data/game_static_data_container.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/light_stage_data.h"
#include "game/guilds/records/guild_item_data.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/session/scenes/scene_messages.h"
#include "screens/home/guild/guild_screen_hud.h"
#include "screens/ui/map_screens/stage_popup_signals.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class GuildSceneTest : public ScreenTest {
 protected:
  GuildSceneTest() { driver.Allow("dedovo-event-initSession"); }

  engine::Scene& Guild() const { return *GetContainer().Resolve<engine::SceneManager>().Find("GuildScene"); }
};

// The guild's map names itself, and an input that asks for the guild's campaigns is read once, when the map is there.
TEST_F(GuildSceneTest, TheGuildMapTakesItsTitleAndItsInputOnce) {
  StartNewPlayer();
  auto& message = GetContainer().Resolve<GuildSceneMessage>();
  message.input = GuildSceneInputDto{.screenToShow = GuildScreenToShow::CampaignsScreen};
  LoadScene("GuildScene");
  driver.Wait("\"Guild Episode\"");
  driver.Wait("\"The Hive\"");
  TakePicture(driver, "guild_scene");
  ASSERT_TRUE(message.input.has_value());
  EXPECT_EQ(message.input->screenToShow, GuildScreenToShow::None);
  // A second read finds nothing to open.
  Guild().GetContainer().Resolve<GuildScreenHudViewModel>().HandleInput();
  EXPECT_EQ(message.input->screenToShow, GuildScreenToShow::None);
}

// A guild stage asked for in the kingdom (a quest's Go, a campaign's link) opens the guild's scene on that stage's
// popup, once; it used to open the scene alone.
TEST_F(GuildSceneTest, AGuildStageAskedForInTheKingdomOpensItsPopupInTheGuildScene) {
  StartNewPlayer();
  LoadScene("KingdomScene");
  driver.Run(0.5);
  const auto& stage = *DataLoader::GamesStaticData().allEpisodesData->guildEpisodes.at(0)->stages.at(0);
  auto& scenes = GetContainer().Resolve<engine::SceneManager>();
  scenes.Find("KingdomScene")
      ->GetContainer()
      .Resolve<ISceneContextSignalBus>()
      .Fire(RequestOpenStagePopupInfoSignal{EpisodeType::Guild, 0, stage.StageId()});
  driver.Wait("GuildScene", 30);
  driver.Wait("\"Guild Stage 0-1\"", 30);
  driver.Run(1);
  EXPECT_TRUE(driver.Sees("exploreButton"));
  TakePicture(driver, "guild_stage_from_kingdom");
  auto& message = GetContainer().Resolve<GuildSceneMessage>();
  ASSERT_TRUE(message.input.has_value());
  EXPECT_EQ(message.input->stageIdToShow, "");
}

// A value outside the screens is a caller's fault, named by its number.
TEST_F(GuildSceneTest, AnUnknownScreenIsRefused) {
  StartNewPlayer();
  LoadScene("GuildScene");
  driver.Run(0.5);
  auto& message = GetContainer().Resolve<GuildSceneMessage>();
  message.input = GuildSceneInputDto{.screenToShow = static_cast<GuildScreenToShow>(7)};
  EXPECT_THROW(Guild().GetContainer().Resolve<GuildScreenHudViewModel>().HandleInput(), std::out_of_range);
}

// The bubble shows the guild's banner and name; without a guild it keeps its own picture. A banner's value that the
// catalogue lacks draws its first piece, and a colour that does not read draws no field.
TEST_F(GuildSceneTest, TheBubbleShowsThePlayersGuild) {
  StartNewPlayer();
  LoadScene("GuildScene");
  driver.Run(0.5);
  EXPECT_TRUE(driver.Sees("guildBubble/label"));
  EXPECT_TRUE(driver.Sees("\"Guild\""));
  EXPECT_FALSE(driver.Sees("guildBanner"));

  struct Case {
    GuildBannerData banner;
    const char* shape;
    const char* symbol;
    uint32_t color;
  };
  for (const Case& example : {Case{{.shape = 1, .color = "3366ccff", .symbol = 2}, "pennant", "star", 0x3366ccff},
                              Case{{.shape = 99, .color = "not a colour", .symbol = 99}, "shield", "crown", 0}}) {
    const auto guild = MakeRef<GuildItemData>();
    guild->displayName = "Wolves of the Vale";
    guild->banner = example.banner;
    Me().Data().guildItemData = guild;
    LoadScene("GuildScene");
    driver.Wait("\"Wolves of the Vale\"");
    TakePicture(driver, std::string("guild_banner_") + example.shape);
    const auto& bubble = Guild().Root().GetInChildren<GuildBubble>()->Object();
    const auto image = [&](std::string_view path) { return bubble.Find(path)->Get<engine::Image>(); };
    EXPECT_FALSE(bubble.Find("Image/buttonIcon")->IsActive());
    EXPECT_EQ(image("guildBanner/bannerShape")->GetSprite()->Address(), std::string("icons/banners/") + example.shape);
    EXPECT_EQ(image("guildBanner/bannerField")->GetSprite()->Address(),
              std::string("icons/banners/") + example.shape + "_fill");
    EXPECT_EQ(image("guildBanner/bannerField")->GetColor().ToRgba(), example.color);
    EXPECT_EQ(image("guildBanner/bannerSymbol")->GetSprite()->Address(),
              std::string("icons/symbols/") + example.symbol);
  }
}

}  // namespace
}  // namespace velmora
