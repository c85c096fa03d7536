#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <thread>

#include "app/game_setup.h"
#include "core/build_paths.h"
#include "core/di/container.h"
#include "engine/driver/driver.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/arena/dedovo/i_ded_ovo_stats_service.h"
#include "game/campaigns/campaign.h"
#include "game/campaigns/map/campaign_map_data.h"
#include "journeys/journey_driver.h"
#include "journeys/late_game_driver.h"
#include "journeys/saved_game.h"
#include "platform/cloud/install_cloud.h"
#include "platform/cloud/transport/web_socket_transport.h"
#include "platform/folders.h"
#include "platform/settings.h"
#include "screens/campaigns/campaign_map_visuals.h"
#include "screens/campaigns/campaigns_view_model.h"
#include "server/server_process.h"
#include "server/test_store.h"
#include "support/pictures.h"

namespace velmora {
namespace {

// A late player's whole game on a server over the network, played only by taps on its screens.
class Warlord {
 public:
  Warlord(const char* name, const std::string& server, const std::string& save, DateTime now, int width, int height)
      : name(name),
        driver({.install =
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
                .now = now,
                .width = width,
                .height = height}) {}

  // Plays the lines of a driver script. Its waits are counted in real time, for what is waited for may be the server's
  // answer or another game's doing, which the server pushes: the driver would otherwise run the seconds of a wait as
  // fast as it can. The scripts that it includes, and a line that runs only when its target is seen, are played so too.
  void Script(const std::string& lines) {
    // After a failure the rest of the story cannot be told.
    if (testing::Test::HasFatalFailure()) return;
    const auto entered = driver.Enter();
    std::ostringstream output;
    std::string line;
    try {
      Play(lines, line, output);
    } catch (const engine::DriverFailure& failure) {
      FAIL() << name << ", at " << line << ": " << failure.what() << '\n' << output.str() << '\n' << driver.Look();
    }
  }

  bool Sees(const std::string& target) {
    const auto entered = driver.Enter();
    return driver.Sees(target);
  }

  // Fights the battle on screen on auto, which the game remembers from one battle to the next, reading away each
  // explanation that stops it, until it is over.
  void FightOnAuto() {
    if (testing::Test::HasFatalFailure()) return;
    const auto entered = driver.Enter();
    bool begun = false;
    for (int frame = 0; frame < 60 * 600 && (!begun || driver.Sees("BattleScene/hud")); ++frame) {
      begun = begun || driver.Sees("BattleScene/hud");
      if (driver.Sees("abilityDialog/BlockingPanel")) {
        Script("tap \"Ok\"\nrun 0.3\n");
      } else if (driver.Sees("BattleScene/hud/bottomBar/autoBattleButton/autoToggle/off")) {
        Script("tap BattleScene/autoBattleButton\nrun 0.3\n");
      } else {
        driver.Run(1.0 / 60);
      }
    }
    EXPECT_FALSE(driver.Sees("BattleScene/hud")) << name << "'s battle did not end\n" << driver.Look();
  }

  // Which of the two shows first, within two minutes of the wall's clock; empty when neither does.
  std::string Either(const std::string& one, const std::string& other) {
    const auto entered = driver.Enter();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < deadline) {
      for (const std::string& target : {one, other}) {
        if (driver.Sees(target)) return target;
      }
      driver.Run(0.05);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return "";
  }

  // Runs frames while the target shows, within two minutes of the wall's clock, and answers whether the other showed
  // meanwhile.
  bool SeesWhile(const std::string& target, const std::string& other) {
    const auto entered = driver.Enter();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (driver.Sees(target) && std::chrono::steady_clock::now() < deadline) {
      if (driver.Sees(other)) return true;
      driver.Run(0.05);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(driver.Sees(target)) << name << ": " << target << " stayed\n" << driver.Look();
    return driver.Sees(other);
  }

  // What the first text at the target reads, as the screen shows it.
  std::string TextAt(const std::string& target) {
    const std::string look = Look();
    const size_t at = look.find(target + " [");
    const size_t start = look.rfind("text \"", at);
    if (at == look.npos || start == look.npos) return "";
    return look.substr(start + 6, look.find('"', start + 6) - start - 6);
  }

  // Runs frames until the first text at the target reads so, within two minutes of the wall's clock. A text that ends
  // in `*` is the beginning of what it reads.
  void Reads(const std::string& target, const std::string& text) {
    if (testing::Test::HasFatalFailure()) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    const auto reads = [&] {
      const std::string shown = TextAt(target);
      return text.ends_with('*') ? shown.starts_with(text.substr(0, text.size() - 1)) : shown == text;
    };
    while (!reads()) {
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << name << ": " << target << " never read " << text << '\n' << Look();
        return;
      }
      const auto entered = driver.Enter();
      driver.Run(0.05);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  // Taps the middle of the first control at the target, where several are named alike, as rows are.
  void TapFirst(const std::string& target) {
    const std::string look = Look();
    const size_t at = look.find(target + " [");
    ASSERT_NE(at, look.npos) << target << '\n' << look;
    float x = 0, y = 0, width = 0, height = 0;
    ASSERT_EQ(std::sscanf(look.c_str() + at + target.size() + 2, "%f,%f %fx%f", &x, &y, &width, &height), 4);
    const auto entered = driver.Enter();
    driver.TapAt({x + width / 2, y + height / 2});
  }

  // Plays the stage on screen to its end by auto explore, reading away each explanation and putting each battle on
  // auto, then collects what its end presents, back to the campaign's map.
  void WinTheStage() {
    if (testing::Test::HasFatalFailure()) return;
    const auto entered = driver.Enter();
    for (int frame = 0; frame < 60 * 900 && !driver.Sees("\"We won!\""); ++frame) {
      if (driver.Sees("abilityDialog/BlockingPanel")) {
        Script("tap \"Ok\"\nrun 0.3\n");
      } else if (driver.Sees("BattleScene/hud/bottomBar/autoBattleButton/autoToggle/off")) {
        Script("tap BattleScene/autoBattleButton\nrun 0.3\n");
      } else if (driver.Sees("ExploreScene") && driver.Sees("\"Auto: Off\"")) {
        Script("tap \"Auto: Off\"\nrun 0.3\n");
      } else {
        driver.Run(1.0 / 60);
      }
    }
    EXPECT_TRUE(CollectUntilTheCampaignsMap(driver)) << name << "'s stage did not end in a win\n" << driver.Look();
  }

  // The game closed and opened again on its own save: back in the kingdom, the announcements of the live events that
  // the player has not seen yet, each closed as it shows, and the session's offer closed. The guilds' event, which a
  // player in a guild sees now, is among them. So may be another event of the save: the first run announces only the
  // events that it had listed when it first greeted the player, and a server that answered the events' fetch after
  // that moment leaves them to the next run.
  void Restart() {
    Script("restart\ngone \"Continue\" 1\nwait KingdomScene/kingdomCanvas 20\nrun 2\n");
    std::vector<std::string> announced;
    while (announced.size() < 8 && Either("eventAnnouncement/closeButton", "offerScreen/window/closeButton") ==
                                       "eventAnnouncement/closeButton") {
      announced.push_back(TextAt("eventAnnouncement/window/eventTitle"));
      Script("tap eventAnnouncement/closeButton\ngone eventAnnouncement/closeButton\n");
    }
    EXPECT_THAT(announced, testing::Contains("Clash of Banners")) << name;
    EXPECT_EQ(std::set<std::string>(announced.begin(), announced.end()).size(), announced.size())
        << name << ": an event announced twice";
    Script(SESSION_OFFER_CLOSED);
  }

  // Runs frames until the game is connected to the server again, within a minute of the wall's clock. Meanwhile the
  // game is offline, and asks for nothing that would fail.
  void UntilConnected() {
    const auto entered = driver.Enter();
    const ICloudTransport& transport = driver.GetContainer().Resolve<ICloudTransport>();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!transport.IsConnected()) {
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << name << " did not connect again";
        return;
      }
      driver.Run(0.05);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  DateTime Now() {
    const auto entered = driver.Enter();
    return DateTime::Now();
  }

  // With VELMORA_SHOTS set, the screen as it stands, under the player's name.
  void Picture(const std::string& what) {
    const auto entered = driver.Enter();
    TakePicture(driver, "two_players_" + what + "_" + name);
  }

  int32_t ArenaScore() {
    const auto entered = driver.Enter();
    return driver.GetContainer().Resolve<IDedOvoStatsService>().Score();
  }

  std::string Look() {
    const auto entered = driver.Enter();
    return driver.Look();
  }

  const char* name;
  engine::Driver driver;

 private:
  // "wait TARGET" or "gone TARGET", with or without a count of seconds: two minutes of the wall's clock at most.
  void Play(const std::string& lines, std::string& line, std::ostringstream& output) {
    std::istringstream script(lines);
    while (std::getline(script, line)) {
      if (line.starts_with("include ")) {
        std::ifstream file(JOURNEYS / line.substr(8));
        if (!file) throw engine::DriverFailure("Cannot read " + line.substr(8));
        Play(std::string(std::istreambuf_iterator<char>(file), {}), line, output);
      } else if (line.starts_with("when ")) {
        const std::string target = FirstWord(line.substr(5));
        if (driver.Sees(target)) Play(line.substr(5 + target.size() + 1), line, output);
      } else if (line.starts_with("wait ") || line.starts_with("gone ")) {
        Until(line);
      } else {
        std::istringstream one(line);
        driver.RunScript(one, output, JOURNEYS);
      }
    }
  }

  // The first word of a line, as the driver reads it: a word in double quotes keeps its quotes and may hold spaces.
  static std::string FirstWord(const std::string& text) {
    const size_t quote = text.starts_with('"') ? text.find('"', 1) : 0;
    return text.substr(0, text.find(' ', quote == std::string::npos ? 0 : quote));
  }

  void Until(const std::string& line) {
    const bool gone = line.starts_with("gone ");
    const std::string target = FirstWord(line.substr(5));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (driver.Sees(target) == gone) {
      if (std::chrono::steady_clock::now() > deadline) throw engine::DriverFailure(target + " did not come");
      driver.Run(0.05);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
};

void OpenTheStoryMap(Warlord& warlord) {
  warlord.Script(
      "tap playModesButton\nwait \"Play Modes\"\nwait \"Episode 4\"\n"
      "tap story/page/actionButton/details/GreenButton\nwait HomeScene/homeCanvas 20\nrun 1\n");
}

// Back from the kingdom's greetings, a warlord takes the name that the other one will know them by, and opens the
// story's map, where the guilds, the chat and the inbox are.
void ComeBackAs(Warlord& warlord, const std::string& name) {
  warlord.Script(BACK_IN_THE_KINGDOM);
  warlord.Script(
      "tap \"Profile\"\nwait \"Army Power\"\nrun 1\ntap rename\nwait \"Set online name\"\n"
      "tap inputBox/window/field\ntype \"" +
      name +
      "\"\ntap \"Confirm\"\nwait AcceptButton\n"
      "tap AcceptButton\nwait \"" +
      name + "\"\nrun 1\ntap profile/window/closeButton\ngone \"Army Power\"\n");
  OpenTheStoryMap(warlord);
}

// The hex where the guild's campaign begins, on the open map.
OffsetCoord StartOfTheCampaign(Warlord& warlord) {
  const auto entered = warlord.driver.Enter();
  const auto scene = warlord.driver.GetContainer().Resolve<engine::SceneManager>().Find("GuildScene");
  return scene->GetContainer().Resolve<CampaignsViewModel>().Campaign()->HexMap()->start;
}

std::string HexName(OffsetCoord hex) { return "hex_" + std::to_string(hex.col) + "_" + std::to_string(hex.row); }

// How the open campaign's map draws the hex.
CampaignHexVisualState LookOfHex(Warlord& warlord, OffsetCoord hex) {
  const auto entered = warlord.driver.Enter();
  const auto scene = warlord.driver.GetContainer().Resolve<engine::SceneManager>().Find("CampaignsScene");
  const auto map = scene ? scene->Root().GetInChildren<CampaignMapVisuals>() : nullptr;
  const CampaignHexVisuals* visuals = map ? map->HexVisualsForLocation(hex) : nullptr;
  return visuals ? visuals->visualState : CampaignHexVisualState::Locked;
}

// The open campaign's map as it is drawn: each hex, where it stands and how it shows.
std::string MapSeen(Warlord& warlord) {
  const auto entered = warlord.driver.Enter();
  const auto scene = warlord.driver.GetContainer().Resolve<engine::SceneManager>().Find("CampaignsScene");
  const auto map = scene ? scene->Root().GetInChildren<CampaignMapVisuals>() : nullptr;
  if (!map || !map->campaign()) return "";
  std::string seen;
  for (const auto& hex : map->campaign()->HexMap()->hexes) {
    const CampaignHexVisuals* visuals = map->HexVisualsForLocation(hex->location);
    seen += HexName(hex->location) + ":" + std::to_string(visuals ? static_cast<int>(visuals->visualState) : -1) + " ";
  }
  return seen;
}

// The server's clock as its command line takes it.
std::string Clock(DateTime now) { return now.ToString("yyyy-MM-ddTHH:mm:ss"); }

// Founds a guild by that name from the story map, buying with diamonds the gold that founding lacks, and closes the
// guilds; with `inviteOnly` it takes members only by invitation.
void FoundGuild(Warlord& leader, const std::string& name, bool inviteOnly) {
  leader.Script(
      "tap guildButton\nwait \"Guilds\"\nrun 1\ntap createToggle\nwait create/form/name\n"
      "tap create/form/name\ntype \"" +
      name + "\"\n");
  if (inviteOnly) {
    leader.TapFirst("create/form/Row/IconButton");
    leader.Script("wait \"Invite Only\"\n");
  }
  leader.Script(R"(tap createButton
wait Persistent/alert/DialogTransform/Row/DiamondsButton
tap Persistent/alert/DialogTransform/Row/DiamondsButton
wait "GREAT!"
tap "GREAT!"
wait "Leader"
tap GuildsScene/guilds/window/closeButton
gone "Leader"
)");
}

// Joins the guild whose profile or invitation stands open, is welcomed into it and goes from its map back to the
// story's.
void JoinGuild(Warlord& warlord, const std::string& name) {
  warlord.Script("tap \"Join\"\nwait \"Congratulations! You’re now a member of " + name + "!\"\n" + R"(tap "LETS GO"
gone "LETS GO"
wait GuildScene/guildCanvas/hud/guildBubble
tap GuildScene/guildCanvas/hud/homeButton
wait HomeScene/homeCanvas
run 1
)");
}

// Finds a guild by a part of its name in the join tab, from the story map, and opens its profile, where its leader
// shows.
void FindGuild(Warlord& warlord, const std::string& search, const std::string& name, const std::string& leader) {
  warlord.Script("tap guildButton\nwait \"Guilds\"\nrun 1\ntap joinToggle\ntap join/search\ntype \"" + search +
                 "\"\ntap join/searchButton\nwait \"" + name + "\"\ntap \"" + name + "\"\nwait \"" + leader + "\"\n");
}

// Two late players, each with a game of their own on one server program, only by taps: one founds a guild that takes
// members by invitation, and the other finds it by name and asks to join; she invites him from the request in her
// inbox, and he joins with the invitation in his; each sees the other among its members; a line in its chat from either
// reaches the other's screen within a second; both open its campaign on the same map, and each sees the tile that the
// other claims, and the one that the other wins; in the attack-and-defence arena one sets a defence, the other finds
// it first among the opponents and attacks it, and both scores move by what the card and the logs of both say; in a
// league one captures and guards a structure of its map, and the other sees it hers and takes it by a battle, which
// she watches to its end from her inbox; the guilds' live event ranks the guild by a battle won, and its row on the
// board shows its banner and opens it. Then the server and both games start again, and the chat still holds its
// lines; the one who joined leaves, and the guild's chat, its map and its campaign are closed to him at once.
// The server's clock starts at the games' own, an hour after the save.
// Where the two games of a play meet: one server program on a folder of its own, or two on one PostgreSQL database,
// each game on one of them.
class Servers {
 public:
  // Each game lays out a data folder of its own, so the server's is named before they start.
  Servers() : folder(Folders::Data() / "server") {}
  explicit Servers(const server::TestSchema& schema) : schema(&schema) {}

  // At that time of the servers' clocks; again on the same ports.
  void Start(DateTime now) {
    const std::vector<std::string> clock = {"--now", Clock(now)};
    if (!schema) {
      processes.push_back(std::make_unique<ServerProcess>(folder, ports.empty() ? 0 : ports[0], clock));
    } else {
      // At one moment, so that their clocks agree as those of one machine would: each line of chat has its server's
      // time, by which the game orders them.
      std::vector<std::vector<std::string>> each;
      for (size_t i = 0; i < 2; ++i) {
        each.push_back({"--database", schema->Uri(), "--port", std::to_string(ports.empty() ? 0 : ports[i])});
        each.back().insert(each.back().end(), clock.begin(), clock.end());
      }
      processes = ServerProcess::Together(each);
    }
    ports.clear();
    for (const auto& process : processes) ports.push_back(process->Port());
  }
  void Stop() {
    for (const auto& process : processes) EXPECT_EQ(process->Stop(SIGTERM), 0);
    processes.clear();
  }
  // Of the game's server.
  std::string AddressFor(size_t game) const { return processes.at(game % processes.size())->Address(); }

 private:
  std::filesystem::path folder;
  const server::TestSchema* schema = nullptr;
  std::vector<std::unique_ptr<ServerProcess>> processes;
  std::vector<uint16_t> ports;
};

void MeetAndPlay(Servers& servers) {
  const std::string save = ReadSavedGame("late_game.json");
  const DateTime now = HourAfterSaving(save);
  servers.Start(now);
  // One plays on a tall phone, the other on a small one.
  Warlord ann("Annick", servers.AddressFor(0), save, now, 750, 1334);
  Warlord bob("Bertram", servers.AddressFor(1), save, now, 375, 667);
  // Bob's name holds a sign that tags are made of, which every view draws as he typed it; the server takes no name
  // that a text could read as a tag.
  const std::string bertram = "Bertram <3";
  ComeBackAs(ann, "Annick");
  ComeBackAs(bob, bertram);

  // Ann founds a guild that takes members by invitation, buying the gold that she lacks with diamonds.
  FoundGuild(ann, "Wolves of the Vale", true);
  // Bob finds it by a part of its name and asks to join.
  FindGuild(bob, "wolves", "Wolves of the Vale", "Annick");
  bob.Script(R"(tap "Request"
wait "Guild invitation request sent!"
tap "GREAT!"
gone "GREAT!"
tap GuildsScene/guildProfile/window/closeButton
gone "Request"
tap GuildsScene/guilds/window/closeButton
gone "Guilds"
)");
  // Ann finds his request at the top of her inbox and invites him from it.
  const std::string newest = "InboxScene/inbox/window/Node/ScrollView/cells/InboxCell";
  ann.Script("tap inboxBubble\nwait \"Request to join Wolves of the Vale\"\nrun 1\n");
  ASSERT_EQ(ann.TextAt(newest + "/content"), "Request to join Wolves of the Vale");
  ann.Picture("inbox_request");
  ann.TapFirst(newest + "/view");
  ann.Script("wait \"Request to Join\"\nwait \"" + bertram + "\"\nrun 1\n");
  ann.Picture("inbox_request_popup");
  ann.Script("wait \"Request to Join\"\nwait \"" + bertram + "\"\n" + R"(tap "Invite"
wait "Guild invitation sent!"
tap "GREAT!"
gone "Request to Join"
tap InboxScene/inbox/window/closeButton
gone InboxScene/inbox/window
)");
  // Bob joins with the invitation from his, and the guild's map opens to him.
  bob.Script("tap inboxBubble\nwait \"Invitation to Wolves of the Vale\"\nrun 1\n");
  ASSERT_EQ(bob.TextAt(newest + "/content"), "Invitation to Wolves of the Vale");
  bob.TapFirst(newest + "/view");
  bob.Script("wait \"Guild Invitation\"\nrun 1\n");
  bob.Picture("inbox_invitation");
  JoinGuild(bob, "Wolves of the Vale");
  // Each finds the other among the members, from the guild's own map.
  const auto members = [](Warlord& warlord, const std::string& other) {
    warlord.Script(
        "tap guildButton\nwait GuildScene/guildCanvas/hud/guildBubble\n"
        "tap GuildScene/guildCanvas/hud/guildBubble\nwait \"Members\"\nwait \"2/10\"\nwait \"" +
        other + "\"\nrun 1\n");
    warlord.Picture("guild_members");
    warlord.Script(
        "tap GuildsScene/guilds/window/closeButton\ngone \"Members\"\n"
        "tap GuildScene/guildCanvas/hud/homeButton\nwait HomeScene/homeCanvas\nrun 1\n");
  };
  members(ann, bertram);
  members(bob, "Annick");

  // The guild's chat, from the story's map: a line from either shows on the other's screen, under the speaker's name,
  // within a second of its sending.
  const auto openChat = [](Warlord& warlord) {
    warlord.Script(
        "tap chatBubble\n"
        "wait \"Chat rules\"\ntap \"I agree\"\nwait guildTab\ntap guildTab\nrun 1\n");
  };
  openChat(ann);
  openChat(bob);
  const auto say = [](Warlord& speaker, const std::string& speakerName, Warlord& listener, const std::string& line) {
    speaker.Script("tap input\n");
    const auto sent = std::chrono::steady_clock::now();
    speaker.Script("type \"" + line + "\\n\"\nwait \"" + line + "\"\n");
    listener.Script("wait \"" + line + "\"\n");
    EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(1)) << line;
    listener.Script("wait \"" + speakerName + "\"\n");
  };
  say(ann, "Annick", bob, "Welcome to the pack, Bertram!");
  say(bob, bertram, ann, "Glad to run with you.");
  bob.Script("wait \"Glad to run with you.\"\n");
  for (Warlord* warlord : {&ann, &bob}) warlord->Picture("guild_chat");
  // The guild's campaign: each claims a tile, and each sees the other's.
  const auto openCampaign = [](Warlord& warlord) {
    warlord.Script(
        "tap guildButton\nwait GuildScene/guildCanvas/hud/guildBubble\n"
        "tap GuildScene/guildCanvas/hud/guildBubble\nwait \"Members\"\ntap eventsToggle\n"
        "wait \"The Haunted Woods\"\ntap \"The Haunted Woods\"\nwait \"Level 3 - Guild\"\n"
        "gone hexesRoot/Loading\nrun 1\n");
  };
  for (Warlord* warlord : {&ann, &bob})
    warlord->Script("tap ChatScene/chat/window/closeButton\ngone ChatScene/chat/window\n");
  openCampaign(bob);
  openCampaign(ann);
  // The first to open it made the guild's map, and the other sees the same one.
  ASSERT_FALSE(MapSeen(ann).empty());
  EXPECT_EQ(MapSeen(ann), MapSeen(bob));
  const OffsetCoord start = StartOfTheCampaign(ann);
  ann.Script("tap " + HexName(start) + "\nwait \"Explore\"\nrun 1\ntap \"Explore\"\nwait ExploreScene\nrun 1\n");
  bob.Script("wait \"Annick\"\n");
  // Ann gives the tile up, and Bob's claim of it shows on her map.
  // Giving up a stage leads back to the guild's map in the guild's scene.
  ann.Script(
      "tap \"Abandon\"\nwait \"Abandon Stage?\"\ntap abandonPopup/window/Row/RedButton\n"
      "wait CampaignsScene/campaigns/window/closeButton\nwait \"Level 3 - Guild\"\nrun 1\n");
  EXPECT_TRUE(ann.Sees("GuildScene/guildCanvas")) << ann.Look();
  EXPECT_FALSE(ann.Sees("KingdomScene")) << ann.Look();
  ann.Script(
      "tap CampaignsScene/campaigns/window/closeButton\nwait GuildScene/guildCanvas/hud/homeButton\nrun 1\n"
      "tap GuildScene/guildCanvas/hud/homeButton\nwait HomeScene/homeCanvas\nrun 1\n");
  openCampaign(ann);
  bob.Script("tap " + HexName(start) + "\nwait \"Explore\"\nrun 1\ntap \"Explore\"\nwait ExploreScene\nrun 1\n");
  ann.Script("wait \"" + bertram + "\"\n");
  EXPECT_EQ(LookOfHex(ann, start), CampaignHexVisualState::OccupiedByOther);
  ann.Picture("guild_campaign_claimed_by_the_other");
  // Bob wins the stage, and on Ann's map the tile shows done by another, his name gone with his party.
  bob.WinTheStage();
  EXPECT_EQ(LookOfHex(bob, start), CampaignHexVisualState::Done);
  ann.Script("gone \"" + bertram + "\"\n");
  EXPECT_EQ(LookOfHex(ann, start), CampaignHexVisualState::DoneByOther);
  ann.Picture("guild_campaign_done_by_the_other");
  bob.Picture("guild_campaign_won");
  ann.Script(
      "tap CampaignsScene/campaigns/window/closeButton\nrun 2\n"
      "tap GuildScene/guildCanvas/hud/homeButton\nwait HomeScene/homeCanvas\nrun 1\n"
      "tap HomeScene/homeCanvas/hud/homeHud/kingdomButton\nwait KingdomScene/kingdomCanvas\nrun 1\n");
  // A stage won leads back to the guild's map in the guild's scene.
  EXPECT_TRUE(bob.Sees("GuildScene/guildCanvas")) << bob.Look();
  EXPECT_FALSE(bob.Sees("KingdomScene")) << bob.Look();
  bob.Script(
      "tap CampaignsScene/campaigns/window/closeButton\nwait GuildScene/guildCanvas/hud/homeButton\nrun 1\n"
      "tap GuildScene/guildCanvas/hud/homeButton\nwait HomeScene/homeCanvas\nrun 1\n"
      "tap HomeScene/homeCanvas/hud/homeHud/kingdomButton\nwait KingdomScene/kingdomCanvas\nrun 1\n");

  const std::string victory = "\"What a glorious victory, My Lord!\"";
  const char* collected = "wait \"Tap to collect\"\ntap \"Tap to collect\"\ngone \"Tap to collect\"\nrun 2\n";
  // The attack-and-defence arena: Ann sets a defence; Bob finds her among his opponents and attacks it.
  ann.Script(ARENA_OPENED);
  ann.Script(ARENA_DEFENCE_SET);
  // She climbs first on a bot, so that a loss has points to take.
  const std::string card = "attackList/rows/content/BattleCardView";
  ann.Script("tap \"Attack\"\nwait " + card + "/Row/nameButton/name\nrun 1\n");
  ann.TapFirst(card + "/attack/BigActionButton");
  ann.Script("wait \"FIGHT\"\nrun 1\ntap \"FIGHT\"\n");
  ann.FightOnAuto();
  if (ann.Either(victory, "\"Better luck next time...\"") == victory) ann.Script(collected);
  ann.Script("run 3\n");
  bob.Script(ARENA_OPENED);
  bob.Script("wait " + card + "/Row/nameButton/name\nrun 1\n");
  ASSERT_EQ(bob.TextAt(card + "/Row/nameButton/name"), "Annick") << "players come before the bots";
  const int32_t win = std::stoi(bob.TextAt(card + "/attack/stakes/win"));
  const int32_t loss = std::stoi(bob.TextAt(card + "/attack/stakes/loss"));
  const int32_t annsScore = ann.ArenaScore();
  const int32_t bobsScore = bob.ArenaScore();
  bob.TapFirst(card + "/attack/BigActionButton");
  bob.Script("wait \"FIGHT\"\nrun 1\n");
  bob.Reads("localName/playerName", bertram);
  bob.Script("tap \"FIGHT\"\n");
  bob.FightOnAuto();
  const bool won = bob.Either(victory, "\"Better luck next time...\"") == victory;
  if (won) bob.Script(collected);
  bob.Script("run 3\n");
  EXPECT_EQ(bob.ArenaScore(), std::max(0, bobsScore + (won ? win : loss)));
  // Bob finds his attack in his own log, with what it moved his score by.
  const std::string log = "logList/rows/content/BattleCardView";
  bob.Script("tap \"Battle Log\"\nrun 1\ntap \"Attacks\"\nwait " + log + "/Row/nameButton/name\nrun 1\n");
  EXPECT_EQ(bob.TextAt(log + "/Row/nameButton/name"), "Annick");
  EXPECT_EQ(bob.TextAt(log + "/status/result"), won ? "Victory!" : "Defeat");
  EXPECT_EQ(std::stoi(bob.TextAt(log + "/status/Row/delta")), won ? win : loss);
  // Each sees the score that the arena counts for them at the head of the attack tab.
  const std::string scoreShown = "tierProgress/progress/bar/numbers";
  bob.Script("tap \"Attack\"\n");
  bob.Reads(scoreShown, std::to_string(bob.ArenaScore()) + "/*");
  // Ann finds Bob's attack in her log, and her score moved by what it says.
  ann.Script("tap \"Battle Log\"\nrun 1\ntap \"Defenses\"\nwait \"" + bertram + "\"\nrun 1\n");
  EXPECT_EQ(ann.TextAt(log + "/Row/nameButton/name"), bertram);
  EXPECT_EQ(ann.TextAt(log + "/status/result"), won ? "Defeat" : "Victory!");
  const int32_t delta = std::stoi(ann.TextAt(log + "/status/Row/delta"));
  EXPECT_EQ(delta < 0, won);
  EXPECT_EQ(ann.ArenaScore(), std::max(0, annsScore + delta));
  ann.Script("tap \"Attack\"\n");
  ann.Reads(scoreShown, std::to_string(ann.ArenaScore()) + "/*");

  // A league: both join the Golden Vale's; Ann captures a free structure of its map and guards it, Bob sees it hers
  // and takes it by a battle, and Ann sees it taken.
  const char* openLeague = R"(tap DedOvoScene/dedOvo/window/closeButton
wait KingdomScene/kingdomCanvas
run 1
tap playModesButton
wait "Play Modes"
tap tournaments/button
wait "Tournaments"
wait "Tap To Join, Ends In: "
tap goldenVale/button
wait "The Golden Vale"
wait "Brannoc the Bold"
run 2
)";
  ann.Script(openLeague);
  ann.Script(R"(tap structure_10_6/structure
wait captureButton
tap captureButton
wait structure_10_6/owner/plate/name
run 2
tap structure_10_6/structure
wait "Back"
tap PartyMgmtScene/partyMgmt/window/Column/allHeroesVisuals/Inset/grid/content/AllHeroesRow/c1
run 1
tap "Back"
gone partyMgmt/window
run 3
)");
  bob.Script(openLeague);
  bob.Script("wait structure_10_6/owner/plate/name\nrun 1\n");
  EXPECT_EQ(bob.TextAt("structure_10_6/owner/plate/name"), "Annick");
  // Bob takes it back by a battle, with the strongest party he can raise.
  bob.Script("tap structure_10_6/structure\nwait \"Edit Party\"\nrun 1\n");
  // The dialog names the warlord who holds it, under her guild, and his side stands ready before he edits it.
  bob.Reads("enemyName/playerName", "Annick");
  bob.Reads("enemyName/guildName", "Wolves of the Vale");
  EXPECT_NE(bob.TextAt("localStrength"), "0");
  bob.Script(
      "tap \"Edit Party\"\nwait \"Done\"\nrun 1\n"
      "tap \"Done\"\ngone \"Done\"\nwait \"QUICK\"\nrun 1\ntap \"QUICK\"\ngone \"QUICK\"\n");
  bob.Reads("structure_10_6/owner/plate/name", bertram);
  ann.Reads("structure_10_6/owner/plate/name", bertram);
  // Ann watches the battle from the match's message in her inbox, on the story's map, where heroes heal: it plays
  // to its end as it was fought, and the dialog closes by itself, with no word of an error.
  ann.Script("tap ArenaScreenHudView/BackButton\nwait KingdomScene/kingdomCanvas\nrun 2\n");
  OpenTheStoryMap(ann);
  ann.Script("tap inboxBubble\nwait \"We Lost a battle in the Golden Vale vs " + bertram + "\"\nrun 1\n");
  ann.TapFirst("InboxCell/view");
  ann.Script("wait \"SUMMARY\"\nrun 1\ntap \"SUMMARY\"\n");
  ASSERT_FALSE(ann.SeesWhile("HomeScene/mines/mineBattle/window",
                             "\"Sorry my lord, we found an error when watching the battle\""))
      << ann.Look();
  ann.Script("tap InboxScene/inbox/window/closeButton\ngone InboxScene/inbox/window\nrun 1\n");

  // The guilds' own live event ranks the guild on its board, where its banner opens its profile. The events are
  // fetched again a quarter of an hour after the last time, and the new member's guild event comes with them.
  ann.Script(
      "skip 16m\nrun 1\ntap HomeScene/homeCanvas/hud/homeHud/kingdomButton\nwait KingdomScene/kingdomCanvas\nrun 2\n"
      "tap liveEventsBubble\nwait \"Clash of Banners Event\"\nwait \"GUILD\"\n"
      "tap LiveEventsScene/LiveEventsScreen/window/closeButton\nrun 1\n");
  // A battle won earns the guild its points.
  ann.Script(ARENA_OPENED);
  ann.Script("wait " + card + "/Row/nameButton/name\nrun 1\n");
  ann.TapFirst(card + "/attack/BigActionButton");
  ann.Script("wait \"FIGHT\"\nrun 1\ntap \"FIGHT\"\n");
  ann.FightOnAuto();
  if (ann.Either(victory, "\"Better luck next time...\"") == victory) ann.Script(collected);
  ann.Script(
      "run 2\ntap DedOvoScene/dedOvo/window/closeButton\nrun 1\ntap liveEventsBubble\n"
      "wait \"Clash of Banners Event\"\ntap \"Clash of Banners Event\"\nwait \"Board\"\ntap \"Board\"\n");
  const std::string row = "board/ScrollView/rows/GeneralLeaderboardRecord";
  ann.Reads(row + "/Row/Column/name", "Wolves of the Vale");
  EXPECT_TRUE(ann.Sees(row + "/Row/banner"));
  EXPECT_GT(std::stoi(ann.TextAt(row + "/Row/score")), 0);
  ann.TapFirst(row);
  ann.Script("wait GuildsScene\nwait \"2/10\"\nwait \"" + bertram + "\"\n");

  // Everything starts again, the server and both games: the guild's chat still holds its two lines, in their order.
  const DateTime later = std::max(ann.Now(), bob.Now());
  servers.Stop();
  servers.Start(later);
  for (Warlord* warlord : {&ann, &bob}) {
    warlord->Restart();
    OpenTheStoryMap(*warlord);
    warlord->Script(
        "tap chatBubble\nwait guildTab\ntap guildTab\nwait \"Welcome to the pack, Bertram!\"\n"
        "wait \"Glad to run with you.\"\n");
    const std::string look = warlord->Look();
    EXPECT_LT(look.find("Welcome to the pack, Bertram!"), look.find("Glad to run with you.")) << warlord->name;
  }

  // Bob leaves the guild: its chat and its campaign close to him at once, and Ann's guild counts one member.
  bob.Script(R"(tap ChatScene/chat/window/closeButton
gone ChatScene/chat/window
tap guildButton
wait GuildScene/guildCanvas/hud/guildBubble
tap GuildScene/guildCanvas/hud/guildBubble
wait "Members"
run 1
tap "Leave"
wait "Are you sure you want to leave Wolves of the Vale?*"
tap Persistent/alert/DialogTransform/Row/AcceptButton
wait HomeScene/homeCanvas
gone GuildsScene/guilds/window
run 1
)");
  ann.Script("tap input\ntype \"Farewell, Bertram.\\n\"\nwait \"Farewell, Bertram.\"\nrun 1\n");
  bob.Script("tap chatBubble\nwait ChatScene/chat/window\nrun 1\n");
  EXPECT_FALSE(bob.Sees("guildTab")) << bob.Look();
  bob.Picture("chat_after_leaving");
  for (const char* line : {"\"Welcome to the pack, Bertram!\"", "\"Farewell, Bertram.\""})
    EXPECT_FALSE(bob.Sees(line)) << line << '\n' << bob.Look();
  bob.Script(
      "tap ChatScene/chat/window/closeButton\ngone ChatScene/chat/window\n"
      "tap guildButton\nwait \"Guilds\"\nwait joinToggle\nrun 1\n");
  bob.Picture("guilds_after_leaving");
  EXPECT_FALSE(bob.Sees("GuildScene")) << bob.Look();
  EXPECT_FALSE(bob.Sees("eventsToggle")) << bob.Look();
  {
    const auto entered = bob.driver.Enter();
    EXPECT_EQ(bob.driver.Get("/playerData/detachedRandomAreas"), "[]") << "the guild's campaign stays in his save";
  }
  ann.Script(
      "tap ChatScene/chat/window/closeButton\ngone ChatScene/chat/window\n"
      "tap guildButton\nwait GuildScene/guildCanvas/hud/guildBubble\n"
      "tap GuildScene/guildCanvas/hud/guildBubble\nwait \"Members\"\nwait \"1/10\"\ngone \"" +
      bertram + "\"\n");
  servers.Stop();
}

TEST(TwoWarlords, MeetInAGuildItsChatAndCampaignTheArenaAndALeagueByTapsAndOneLeavesAfterARestart) {
  Servers one;
  MeetAndPlay(one);
}

// The same play with each game on a server of its own, the two sharing one PostgreSQL database: each hears the other's
// changes, and sees one world.
TEST(TwoWarlords, MeetTheSameWayOnTwoServersOfOnePostgresqlDatabase) {
  if (!server::TestCluster()) GTEST_SKIP() << server::NO_CLUSTER;
  const server::TestSchema schema;
  Servers two(schema);
  MeetAndPlay(two);
}

// The guilds' live event from its last half hour to its end, scored by both members: each wins a battle in the arena,
// and the guild's score on the board is the sum of the two. At noon the event ends; when the server is back after it,
// both find its message in their inboxes, ranked first, and each collects the first rank's diamonds.
TEST(TwoWarlords, ScoreTheGuildsEventTogetherAndEachCollectsItsRankFromTheInboxWhenItEnds) {
  const std::string save = ReadSavedGame("late_game.json");
  // Clash of Banners ends on Mondays at noon.
  const DateTime now(2027, 1, 4, 11, 20);
  const std::filesystem::path folder = Folders::Data() / "server";
  auto server = std::make_unique<ServerProcess>(folder, 0, std::vector<std::string>{"--now", Clock(now)});
  Warlord ann("Annick", server->Address(), save, now, 750, 1334);
  Warlord bob("Bertram", server->Address(), save, now, 750, 1334);
  ComeBackAs(ann, "Annick");
  ComeBackAs(bob, "Bertram");

  // Ann founds a guild open to all, and Bob joins it from the join tab.
  FoundGuild(ann, "Ember Watch", false);
  FindGuild(bob, "ember", "Ember Watch", "Annick");
  JoinGuild(bob, "Ember Watch");

  // Each wins a battle in the arena; the guild's score on the board counts both.
  const std::string victory = "\"What a glorious victory, My Lord!\"";
  const std::string card = "attackList/rows/content/BattleCardView";
  const std::string score = "board/ScrollView/rows/GeneralLeaderboardRecord/Row/score";
  std::vector<int32_t> scores;
  for (Warlord* warlord : {&ann, &bob}) {
    // The events are fetched again a quarter of an hour after the last time, and the guild's event comes with them.
    warlord->Script(
        "skip 16m\nrun 1\ntap HomeScene/homeCanvas/hud/homeHud/kingdomButton\nwait KingdomScene/kingdomCanvas\nrun 2\n"
        "tap liveEventsBubble\nwait \"Clash of Banners Event\"\n"
        "tap LiveEventsScene/LiveEventsScreen/window/closeButton\nrun 1\n");
    warlord->Script(ARENA_OPENED);
    warlord->Script("wait " + card + "/Row/nameButton/name\nrun 1\n");
    warlord->TapFirst(card + "/attack/BigActionButton");
    warlord->Script("wait \"FIGHT\"\nrun 1\ntap \"FIGHT\"\n");
    warlord->FightOnAuto();
    ASSERT_EQ(warlord->Either(victory, "\"Better luck next time...\""), victory) << warlord->name;
    warlord->Script(
        "wait \"Tap to collect\"\ntap \"Tap to collect\"\ngone \"Tap to collect\"\nrun 2\n"
        "tap DedOvoScene/dedOvo/window/closeButton\nrun 1\ntap liveEventsBubble\n"
        "wait \"Clash of Banners Event\"\ntap \"Clash of Banners Event\"\nwait \"Board\"\ntap \"Board\"\n"
        "wait \"Ember Watch\"\nrun 2\n");
    warlord->Picture("guild_event_board");
    scores.push_back(std::stoi(warlord->TextAt(score)));
    warlord->Script(
        "tap LiveEventsScene/guildEventPopup/window/closeButton\nrun 1\n"
        "tap LiveEventsScene/LiveEventsScreen/window/closeButton\nrun 1\n");
  }
  EXPECT_GT(scores[0], 0);
  EXPECT_EQ(scores[1], 2 * scores[0]) << "both battles count for the guild";

  // The server comes back after noon, and with it both games, forty minutes on.
  const uint16_t port = server->Port();
  EXPECT_EQ(server->Stop(SIGTERM), 0);
  server = std::make_unique<ServerProcess>(folder, port,
                                           std::vector<std::string>{"--now", Clock(DateTime(2027, 1, 4, 12, 10))});
  for (Warlord* warlord : {&ann, &bob}) warlord->UntilConnected();
  for (Warlord* warlord : {&ann, &bob}) {
    warlord->Script("skip 40m\nrun 5\n");
    OpenTheStoryMap(*warlord);
    const int32_t diamonds = std::stoi(warlord->TextAt("HomeScene/topPanel/safeArea/Node/rtl/Diamond/pill/amount"));
    warlord->Script("tap inboxBubble\nwait \"Inbox\"\nwait \"Clash of Banners Ended\"\nrun 1\n");
    warlord->Picture("guild_event_inbox");
    warlord->TapFirst("InboxCell/view");
    warlord->Script("wait \"Clash of Banners Ended You ranked: 1\"\nrun 1\n");
    warlord->Picture("guild_event_rank");
    warlord->Script(
        "tap \"Tap to open\"\nwait \"Tap to collect\"\nrun 1\ntap \"Tap to collect\"\ngone \"Tap to collect\" 20\n"
        "run 2\n");
    EXPECT_EQ(std::stoi(warlord->TextAt("HomeScene/topPanel/safeArea/Node/rtl/Diamond/pill/amount")), diamonds + 200)
        << warlord->name << " collects the first rank's diamonds\n"
        << warlord->Look();
  }
  EXPECT_EQ(server->Stop(SIGTERM), 0);
}

}  // namespace
}  // namespace velmora
