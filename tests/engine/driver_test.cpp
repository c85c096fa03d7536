#include <unistd.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/log/vortisan_logger.h"
#include "engine/driver/i_game_probe.h"
#include "engine/driver/screen_reader.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

using testing::HasSubstr;

// What outlives a restart.
struct Device {
  int gold = 0;
  int launches = 0;
};

struct TinyGame : IGameProbe {
  void ImportSave(const std::string& json) override { device->gold = std::stoi(json); }
  std::string SaveRecord() override {
    return "{\"gold\":" + std::to_string(device->gold) + ",\"launches\":" + std::to_string(device->launches) +
           ",\"day\":" + std::to_string(DateTime::Now().Day()) + ",\"link\":\"" + (online ? "up" : "down") + "\"}";
  }
  void SetOnline(bool value) override { online = value; }
  std::vector<std::string> ScreenStack() override { return {"Mine"}; }
  // Each shaft, by the name its miners give it.
  std::vector<Place> Places() override;

  Inject<Device> device;
  Inject<Engine> engine;
  bool online = true;
};

struct Shaft : Component {
  std::string name;
  void Bind(Binder& b) override { b("shaftName", name); }
};

std::vector<Place> TinyGame::Places() {
  std::vector<Place> places;
  for (const Weak<Shaft>& shaft : engine->Scenes().FindAll<Shaft>()) {
    places.push_back({shaft->name, "dug", &shaft->Object()});
  }
  return places;
}

struct Mine : Component {
  void Bind(Binder& b) override {
    b("Dig", &Mine::Dig);
    b("Collapse", &Mine::Collapse);
  }
  void Dig() { ++device->gold; }
  void Collapse() { VortisanLogger::LogReportedError("The roof fell"); }

  Inject<Device> device;
};

// Reads the finger itself, as a map drawn in one piece does: a tap on either of its plots digs, unless a control
// takes it first.
struct Field : Component, ITouchSpots {
  static constexpr Rect OPEN{{0, 600}, {100, 700}};
  static constexpr Rect UNDER_BUTTON{{300, 0}, {400, 100}};

  std::vector<Rect> TouchSpots() const override { return {OPEN, UNDER_BUTTON, {{-200, 0}, {-100, 100}}}; }
  void Update() override {
    const Input& input = GetInput();
    if (!input.WasReleasedThisFrame() || input.Selected()) return;
    for (const Rect& spot : TouchSpots()) device->gold += spot.Contains(input.PointerPosition()) ? 1 : 0;
  }

  Inject<Device> device;
};

// Gives what the script printed, and then its failure.
std::string Play(const std::string& lines, const std::string& scene = "Pit",
                 const std::function<void(Driver&)>& afterwards = {}) {
  const auto device = MakeRef<Device>();
  const auto install = [&](Container& container) {
    InstallCore(container);
    container.BindInstance(device);
    container.Bind<TinyGame>().As<IGameProbe>();
    Engine& engine = InstallEngine(container, BuildPaths::ContentDir());
    engine.Components().Add<Mine>("Mine");
    engine.Components().Add<Field>("Field");
    engine.Components().Add<Shaft>("Shaft");
    engine.GetAssets().Provide("scenes/pit.xml", R"(<Scene><Canvas><Mine>
      <GreenButton id="dig" text="Dig deep" onClick="Dig" top="0" left="0"/><RedButton text="Blast" onClick="Collapse" y="200"/>
      <BlueButton text="Buried"/><Image id="rubble" color="ink" size="100"/></Mine></Canvas></Scene>)");
    // Two shafts whose buttons have one name; the second is deeper in the mine.
    engine.GetAssets().Provide("scenes/quarry.xml", R"(<Scene><Canvas><Mine>
      <GreenButton id="dig" component="Shaft" shaftName="north" text="North" onClick="Dig" top="0" left="0"/>
      <Node id="south" y="300"><BlueButton id="dig" component="Shaft" shaftName="south" text="South" onClick="Collapse"/></Node>
      </Mine></Canvas></Scene>)");
    engine.GetAssets().Provide("scenes/field.xml", R"(<Scene><Node id="plots" component="Field"/><Canvas>
      <BlueButton text="Scarecrow" left="300" bottom="0" width="100" height="100"/></Canvas></Scene>)");
  };
  const auto start = [&](Container& container) {
    ++device->launches;
    container.Resolve<SceneManager>().Load(scene);
  };
  Driver driver({.install = install, .start = start, .save = "5", .now = *DateTime::Parse("2027-03-01T09:00")});
  std::istringstream script(lines);
  std::ostringstream output;
  try {
    driver.RunScript(script, output);
    if (afterwards) afterwards(driver);
  } catch (const DriverFailure& failure) {
    output << failure.what();
  }
  return output.str();
}

TEST(DriverTest, PlaysAScript) {
  EXPECT_EQ(Play(R"(# A day in the mine
    tap "Dig deep"
    tap Mine/dig  # by its path
    tap 20 20
    skip 2d
    offline
    restart
    wait "Dig*" 1
    gone "Nothing"
    wait "Gold|Silver"|Mine/dig 1
    gone "Nothing"|"Gold" 1
    allow roof
    tap "Blast"
    expect /launches 2
    expect /day 3
    expect /link down
    get /gold)"),
            "8\n");
}

// A line that the save or the screen decides: what a restart opens into may depend on what the script left behind,
// and an explanation may show at a moment that the dice choose.
TEST(DriverTest, RunsALineOnlyWhenTheSaveHoldsOrLacksAValue) {
  EXPECT_EQ(Play(R"(if /link up tap "Dig deep"
    unless /gold 6 tap "Blast"
    if /gold 6 get /gold
    unless /link down get /launches
    if /link "up" unless /gold 7 if /launches 1 get /day
    if /gold 5 get /gold)"),
            "6\n1\n1\n");
  EXPECT_THAT(Play("if /gold 5"), HasSubstr("too short"));
  EXPECT_EQ(Play("when \"Dig deep\" tap dig\nwhen \"Gold\" tap dig\nwhen dig|\"Gold\" get /gold"), "6\n");
  EXPECT_THAT(Play("when dig"), HasSubstr("too short"));
  EXPECT_EQ(Play("if /silver null get /gold\nunless /silver 1 get /launches"), "5\n1\n");
}

TEST(DriverTest, TakesAPictureIntoAFolderThatIsNotThereYet) {
  const auto folder = std::filesystem::temp_directory_path() / ("driver_shots_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  const auto picture = folder / "pit" / "dig.png";
  EXPECT_EQ(Play("shot " + picture.string()), "");
  EXPECT_GT(std::filesystem::file_size(picture), 0u);
  std::filesystem::remove_all(folder);
}

TEST(DriverTest, GetsTheWholeRecordWithoutAPointer) {
  const auto whole = nlohmann::json::parse(Play("get"));
  EXPECT_EQ(whole.at("gold"), 5);
  EXPECT_EQ(Play("get # all of it"), whole.dump() + "\n");
}

TEST(DriverTest, SaysWhatItSeesAndWhyItFails) {
  const std::pair<const char*, const char*> cases[] = {
      {"look", "scenes: Pit\nscreens: Mine\ntap  Pit/Canvas/Mine/dig [0,0 280x96]\ntext \"Dig deep\""},
      {"run 0.1\ntap \"Buried\"", "line 2: tap \"Buried\"\n\"Buried\" is covered by Pit/Canvas/Mine/rubble"},
      {"wait \"Gold\" 1", "did not appear"},
      {"gone dig 1", "did not go"},
      {"wait \"Gold|Silver\"|rubbl 1", "did not appear"},
      {"gone \"Gold\"|dig 1", "did not go"},
      {"tap \"Blast\"", "The roof fell"},
      {"expect /gold 6", "/gold is 5, not 6"},
      {"get /silver", "The save has no /silver"},
      {"dance", "Unknown command"},
      {"back twice", "too long"},
      {"include nowhere.txt", "Cannot read"},
  };
  for (const auto& [script, message] : cases) EXPECT_THAT(Play(script), HasSubstr(message));
}

// A place is touched by the name that the game gives it, where a path would name two; `look` lists each place and
// where it is drawn.
TEST(DriverTest, TouchesAPlaceByTheNameTheGameGivesIt) {
  EXPECT_EQ(Play("wait @north 1\ntap @north\nget /gold", "Quarry"), "6\n");
  EXPECT_THAT(Play("allow roof\ntap @south\nget /gold", "Quarry"), HasSubstr("5\n"));
  EXPECT_THAT(Play("look", "Quarry"), HasSubstr("\nplace @north dug [0,0 280x96]\nplace @south dug ["));
  EXPECT_THAT(Play("tap @west", "Quarry"), HasSubstr("@west did not appear"));
  EXPECT_THAT(Play("wait @north 1"), HasSubstr("did not appear"));
}

// What reads the finger itself is touched where it asks to be, but not where a control would take the tap or off the
// screen; the monkey then has something to do on a screen without controls.
TEST(DriverTest, TouchesTheSpotsOfWhatReadsTheFingerItself) {
  EXPECT_EQ(Play("tap 50 680\ntap 350 1284\nget /gold", "Field"), "6\n");
  Play("run 0.1", "Field", [](Driver& driver) {
    std::vector<Rect> plots;
    for (const auto& sighting : ScreenReader(driver.GetEngine()).Touchable()) {
      if (sighting.object->Name() == "plots") plots.push_back(sighting.rect);
    }
    ASSERT_EQ(plots.size(), 1u);
    EXPECT_EQ(plots[0].min, Field::OPEN.min);
    EXPECT_EQ(plots[0].max, Field::OPEN.max);
  });
  const auto gold = std::stoi(Play("monkey 40\nget /gold", "Field"));
  EXPECT_GT(gold, 5 + 10);
}

}  // namespace
}  // namespace velmora
