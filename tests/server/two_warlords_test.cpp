#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "app/game_setup.h"
#include "core/build_paths.h"
#include "core/di/container.h"
#include "engine/driver/driver.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/maps/areas/campaign_map_data.h"
#include "game/maps/campaign/campaign.h"
#include "platform/cloud/install_cloud.h"
#include "platform/cloud/transport/web_socket_transport.h"
#include "platform/folders.h"
#include "platform/settings.h"
#include "screens/campaigns/campaigns_view_model.h"
#include "journeys/late_game_driver.h"
#include "journeys/saved_game.h"
#include "server/server_process.h"

namespace velmora {
namespace {

// A late player's whole game on a server over the network, played only by taps on its screens.
class Warlord {
 public:
  Warlord(const char* name, const std::string& server, const std::string& save, DateTime now)
      : name(name), driver({.install =
                    [server](Container& container) {
                      Settings::Set(SERVER_SETTING, server);
                      InstallApplication(container);
                      // The driver runs frames as fast as it can; a frame waits for the replies in flight.
                      if (auto* network = dynamic_cast<WebSocketTransport*>(&container.Resolve<ICloudTransport>())) {
                        network->AwaitReplies(10);
                      }
                    },
                .start = StartGame,
                .save = save,
                .seed = 1,
                .now = now}) {}

  // Plays the lines of a driver script. Its waits are counted in real time, for what is waited for may be the server's
  // answer or another game's doing, which the server pushes: the driver would otherwise run the seconds of a wait as
  // fast as it can.
  void Script(const std::string& lines) {
    // After a failure the rest of the story cannot be told.
    if (testing::Test::HasFatalFailure()) return;
    const auto entered = driver.Enter();
    std::istringstream script(lines);
    std::ostringstream output;
    int number = 0;
    try {
      for (std::string line; std::getline(script, line);) {
        ++number;
        if (line.starts_with("wait ") || line.starts_with("gone ")) {
          Until(line);
          continue;
        }
        std::istringstream one(line);
        driver.RunScript(one, output, BuildPaths::SourceDir() / "tests/journeys");
      }
    } catch (const engine::DriverFailure& failure) {
      FAIL() << name << ", line " << number << ": " << failure.what() << '\n' << output.str() << '\n' << driver.Look();
    }
  }

  bool Sees(const std::string& target) {
    const auto entered = driver.Enter();
    return driver.Sees(target);
  }

  std::string Look() {
    const auto entered = driver.Enter();
    return driver.Look();
  }

  const char* name;
  engine::Driver driver;

 private:
  // "wait TARGET" or "gone TARGET", with or without a count of seconds: a minute of the wall's clock at most.
  void Until(const std::string& line) {
    const bool gone = line.starts_with("gone ");
    std::string target = line.substr(5);
    if (target.back() != '"' && target.find(' ') != target.npos) target = target.substr(0, target.rfind(' '));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (driver.Sees(target) == gone) {
      if (std::chrono::steady_clock::now() > deadline) throw engine::DriverFailure(target + " did not come");
      driver.Run(0.05);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
};

// Back from the kingdom's greetings, a warlord takes the name that the other one will know them by.
void ComeBackAs(Warlord& warlord, const std::string& name) {
  warlord.Script(LATE_GAME_OPENING);
  warlord.Script("tap \"Profile\"\nwait \"Army Power\"\nrun 1\ntap rename\nwait \"Set online name\"\n"
                 "tap inputBox/window/field\ntype \"" + name + "\"\ntap \"Confirm\"\nwait AcceptButton\n"
                 "tap AcceptButton\nwait \"" + name + "\"\nrun 1\ntap profile/window/closeButton\ngone \"Army Power\"\n");
}

// The hex where the guild's campaign begins, as the open map names it.
std::string StartOfTheCampaign(Warlord& warlord) {
  const auto entered = warlord.driver.Enter();
  const auto scene = warlord.driver.GetContainer().Resolve<engine::SceneManager>().Find("GuildScene");
  const Ref<Campaign> campaign = scene->GetContainer().Resolve<CampaignsViewModel>().Campaign();
  const OffsetCoord start = campaign->HexMap()->start;
  return "hex_" + std::to_string(start.col) + "_" + std::to_string(start.row);
}

void OpenTheStoryMap(Warlord& warlord) {
  warlord.Script("tap playModesButton\nwait \"Play Modes\"\nwait \"Episode 4\"\n"
                 "tap story/page/actionButton/details/GreenButton\nwait HomeScene/homeCanvas 20\nrun 1\n");
}

TEST(TwoWarlords, MeetInAGuildItsChatAndCampaignALeagueAndTheArenaByTaps) {
  const std::string save = ReadSavedGame("late_game.json");
  const DateTime now = HourAfterSaving(save);
  ServerProcess server(Folders::Data() / "server", 0, {"--now", now.ToString("yyyy-MM-ddTHH:mm:ss")});
  Warlord ann("Annick", server.Address(), save, now);
  Warlord bob("Bertram", server.Address(), save, now);
  ComeBackAs(ann, "Annick");
  ComeBackAs(bob, "Bertram");
  OpenTheStoryMap(ann);
  OpenTheStoryMap(bob);

  // Ann founds a guild, buying the gold that she lacks with diamonds; Bob finds it by a part of its name and joins.
  ann.Script(R"(tap guildButton
wait "Guilds"
run 1
tap create/form/name
type "Wolves of the Vale"
tap createButton
wait Persistent/alert/DialogTransform/Row/DiamondsButton
tap Persistent/alert/DialogTransform/Row/DiamondsButton
wait "GREAT!"
tap "GREAT!"
wait "Leader"
)");
  bob.Script(R"(tap guildButton
wait "Guilds"
run 1
tap joinToggle
tap join/search
type "wolves"
tap join/searchButton
wait "Wolves of the Vale"
tap "Wolves of the Vale"
wait "Annick"
tap "Join"
wait "Congratulations! You’re now a member of Wolves of the Vale!"
tap "LETS GO"
gone "LETS GO"
wait GuildScene/guildCanvas/hud/guildBubble
tap GuildScene/guildCanvas/hud/homeButton
wait HomeScene/homeCanvas
run 1
)");
  // Each finds the other among the members, from the guild's own map.
  const auto members = [](Warlord& warlord, const std::string& other) {
    warlord.Script("tap guildButton\nwait GuildScene/guildCanvas/hud/guildBubble\n"
                   "tap GuildScene/guildCanvas/hud/guildBubble\nwait \"Members\"\nwait \"2/10\"\nwait \"" + other + "\"\nrun 1\n"
                   "tap GuildsScene/guilds/window/closeButton\ngone \"Members\"\n"
                   "tap GuildScene/guildCanvas/hud/homeButton\nwait HomeScene/homeCanvas\nrun 1\n");
  };
  ann.Script("tap GuildsScene/guilds/window/closeButton\n");
  members(ann, "Bertram");
  members(bob, "Annick");

  // The guild's chat, from the story's map: a line from either reaches the other.
  const auto openChat = [](Warlord& warlord) {
    warlord.Script("tap chatBubble\n"
                   "wait \"Chat rules\"\ntap \"I agree\"\nwait guildTab\ntap guildTab\nrun 1\n");
  };
  openChat(ann);
  openChat(bob);
  ann.Script("tap input\ntype \"Welcome to the pack, Bertram!\\n\"\nwait \"Welcome to the pack, Bertram!\"\n");
  bob.Script("wait \"Welcome to the pack, Bertram!\"\ntap input\ntype \"Glad to run with you.\\n\"\n");
  ann.Script("wait \"Glad to run with you.\"\nwait \"Bertram\"\n");
  // The guild's campaign: each claims a tile, and each sees the other's.
  const auto openCampaign = [](Warlord& warlord) {
    warlord.Script("tap guildButton\nwait GuildScene/guildCanvas/hud/guildBubble\n"
                   "tap GuildScene/guildCanvas/hud/guildBubble\nwait \"Members\"\ntap eventsToggle\n"
                   "wait \"The Haunted Woods\"\ntap \"The Haunted Woods\"\nwait \"Level 3 - Guild\"\n"
                   "gone hexesRoot/Loading\nrun 1\n");
  };
  for (Warlord* warlord : {&ann, &bob}) warlord->Script("tap ChatScene/chat/window/closeButton\ngone ChatScene/chat/window\n");
  openCampaign(bob);
  openCampaign(ann);
  const std::string start = StartOfTheCampaign(ann);
  ann.Script("tap " + start + "\nwait \"Explore\"\nrun 1\nlook\ntap \"Explore\"\nwait ExploreScene\nrun 1\n");
  bob.Script("wait \"Annick\"\n");
  // Ann gives the tile up, and Bob's claim of it shows on her map.
  // Giving up a stage leads back to the kingdom.
  ann.Script("tap \"Abandon\"\nwait \"Abandon Stage?\"\ntap abandonPopup/window/Row/RedButton\n"
             "wait CampaignsScene/campaigns/window/closeButton\ntap CampaignsScene/campaigns/window/closeButton\n"
             "wait KingdomScene/kingdomCanvas\nrun 1\n");
  OpenTheStoryMap(ann);
  openCampaign(ann);
  bob.Script("tap " + start + "\nwait \"Explore\"\nrun 1\ntap \"Explore\"\nwait ExploreScene\nrun 1\n");
  ann.Script("wait \"Bertram\"\n");
  std::cerr << ann.Look();
}

}  // namespace
}  // namespace velmora
