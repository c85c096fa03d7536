/*
 * Plays a game in this process through sessions, each with a runtime, clock, container and engine
 * of its own. The constructor hooks the log output and launches the first session; Restart quits
 * it and launches another with the same data folder, time and online state. Time passes through
 * Step, which runs a frame, throws for the errors gathered from the log, and restarts the game
 * when it asks for that. The screen is read through a fresh ScreenReader at each look, and the
 * save record through the game's IGameProbe.
 */
#include "engine/driver/driver.h"

#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>

#include "core/async/frame_loop.h"
#include "core/di/container.h"
#include "core/log/vortisan_logger.h"
#include "core/random/game_random.h"
#include "core/runtime/runtime.h"
#include "core/text/format.h"
#include "core/time/manual_clock.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/driver/i_game_probe.h"
#include "engine/engine.h"
#include "engine/render/offscreen.h"
#include "engine/render/sprite_graphics.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene_manager.h"
#include "platform/device/desktop.h"
#include "platform/folders.h"

namespace velmora::engine {
namespace {

// A wait looks at the screen once in this many frames, so it may notice a change up to two frames
// late.
constexpr int FRAMES_BETWEEN_LOOKS = 3;
constexpr float WORLD_PREVIEW_SCALE = 300;

std::filesystem::path MakeTemporaryFolder() {
  // mkdtemp writes the chosen name over the X's in place, so the string must be mutable and end
  // with them.
  std::string name = (std::filesystem::temp_directory_path() / "velmora-drive-XXXXXX").string();
  if (!mkdtemp(name.data())) throw DriverFailure("Cannot make a temporary folder");
  return name;
}

// Whether a value of the save record, as JSON, is this word: JSON itself, or else a text.
bool Matches(const std::string& actual, const std::string& value) {
  // A value that does not parse as JSON is taken as a plain string: 5 is the number 5, "5" in
  // quotes is a string, and map without quotes is the string "map". Values are compared, not their
  // spelling, so 1 equals 1.0 and the order of an object's keys does not count.
  const auto expected = nlohmann::json::parse(value, nullptr, false);
  return nlohmann::json::parse(actual) == (expected.is_discarded() ? nlohmann::json(value) : expected);
}

}  // namespace

// One run of the game, from launch to quit.
struct Driver::Session {
  explicit Session(DateTime now) : clock(now) {}

  // Members die in reverse order: the container and what it owns go first, while the listener, the
  // clock and the runtime still exist. Keep the runtime first and the container after what its
  // services use.
  Runtime runtime;
  ManualClock clock;
  Tracked listener;
  Container container;
  Engine* engine = nullptr;
};

Driver::Driver(DriverOptions given)
    : options(std::move(given)), ownsDataFolder(options.dataFolder.empty()), dice(options.seed) {
  if (ownsDataFolder) options.dataFolder = MakeTemporaryFolder();
  formerOutput = Log::SetOutput([this](LogType type, std::string_view line) {
    if (std::getenv("VELMORA_LOG")) std::cerr << line << '\n';
    if (type == LogType::Error || type == LogType::Exception) NoteError(line);
  });
  // A constructor that throws does not run the destructor, so without this guard a failed launch
  // would leave the log output pointing at a dead driver and the temporary folder on disk.
  ScopeGuard undo([this] { Shutdown(); });
  Launch(true);
  undo.Dismiss();
}

Driver::~Driver() { Shutdown(); }

// The order matters: the engine quits while its session is whole, and the log hook stays until the
// session is gone, so that teardown still logs through this driver. The folder goes last, once
// nothing of the game uses it. The engine is null when the launch failed before resolving it.
void Driver::Shutdown() {
  if (session && session->engine) session->engine->Quit();
  session.reset();
  Log::SetOutput(formerOutput);
  std::error_code ignored;
  if (ownsDataFolder) std::filesystem::remove_all(options.dataFolder, ignored);
}

// The clock, data folder, seed and log listener are set before the container is filled, so
// services find them ready when they are built. The engine is resolved before anything that goes
// through GetEngine.
void Driver::Launch(bool isFirst) {
  session = std::make_unique<Session>(options.now);
  session->clock.FollowFrames();
  Folders::Use(options.dataFolder);
  // Each launch takes the next seed: with seed 1 the first launch plays with 1 and the first
  // restart with 2, so a run with restarts is still repeatable.
  GameRandom::Seed(options.seed++);
  VortisanLogger::OnLogToExternalSink(session->listener, [this](const auto& name, const auto& message, const auto&) {
    if (name.starts_with("ReportedError")) NoteError(name + ": " + message);
  });
  options.install(session->container);
  session->engine = &session->container.Resolve<Engine>();
  GetEngine().GetViewport().SetPixelSize(options.width, options.height);
  GetEngine().GetAudio().onEffectPlayed.Add(&session->listener,
                                            [this](const std::string& clip) { heard.push_back("effect " + clip); });
  GetEngine().GetAudio().onMusicChanged.Add(&session->listener,
                                            [this](const std::string& track) { heard.push_back("music " + track); });
  // The given save is imported once; after a restart the game goes on from what it wrote to the
  // data folder itself.
  if (isFirst && options.save) Probe().ImportSave(*options.save);
  if (!online) Probe().SetOnline(false);
  if (options.start) options.start(session->container);
}

void Driver::Restart() {
  // The new session's clock starts from options.now, so time that was skipped or played before the
  // restart is kept.
  options.now = session->clock.Now();
  GetEngine().Quit();
  session.reset();
  Launch(false);
  Step();
}

Engine& Driver::GetEngine() const { return *session->engine; }

Container& Driver::GetContainer() const { return session->container; }

ScopeGuard Driver::Enter() const { return session->runtime.Enter(); }

IGameProbe& Driver::Probe() const {
  auto* probe = session->container.TryResolve<IGameProbe>();
  if (!probe) throw DriverFailure("This game has no save or connection to act on");
  return *probe;
}

void Driver::NoteError(std::string_view line) {
  const std::scoped_lock lock(errorsMutex);
  errors.emplace_back(line);
}

// Takes the errors out of the list, so each one is reported at most once, and excuses those that
// contain an allowed text. Nothing in here may log an error, as NoteError locks the same mutex,
// which is not recursive.
void Driver::CheckLog() {
  const std::scoped_lock lock(errorsMutex);
  std::string unexpected;
  for (const auto& error : std::exchange(errors, {})) {
    const auto excuses = [&error](const std::string& text) { return error.find(text) != error.npos; };
    if (std::ranges::none_of(allowed, excuses)) unexpected += "\n  " + error;
  }
  if (!unexpected.empty()) throw DriverFailure("The game logged an error:" + unexpected);
}

// Errors are checked after each frame, so a failure surfaces at the frame that logged it. A
// restart steps one more frame of its own, so more frames may run than were asked for.
void Driver::Step(int frames) {
  const auto step = [this] { GetEngine().Frames().Step(); };
  for (; frames > 0; --frames) {
    if (options.frame) {
      options.frame(step);
    } else {
      step();
    }
    CheckLog();
    // As the window starts it again.
    if (GetEngine().IsRestartRequested()) Restart();
  }
}

void Driver::Run(double seconds) {
  // Part of a frame counts as a whole one: 3.2 frames become 4. The small subtraction absorbs
  // rounding, so a quotient of 3.0000001 stays 3, and zero seconds give no frame.
  Step(static_cast<int>(std::ceil(seconds / FrameLoop::DEFAULT_FRAME_SECONDS - 1e-6)));
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
  CheckLog();
  // The condition is tested before the time, so it gets a look before the first step, even with
  // zero seconds, and another once the time is up.
  for (const double end = GetEngine().Frames().RealTime() + seconds; !condition(); Step(FRAMES_BETWEEN_LOOKS)) {
    if (GetEngine().Frames().RealTime() >= end) return false;
  }
  return true;
}

std::vector<Place> Driver::Places() const {
  auto* probe = session->container.TryResolve<IGameProbe>();
  return probe ? probe->Places() : std::vector<Place>{};
}

std::vector<Sighting> Driver::Find(const ScreenReader& reader, std::string_view target) const {
  if (!target.starts_with('@')) return reader.Find(target);
  for (const Place& place : Places()) {
    // A place that is listed without an object counts as not seen.
    if (place.name == target.substr(1) && place.object) return reader.Find(*place.object);
  }
  return {};
}

bool Driver::Sees(std::string_view target) const {
  const ScreenReader reader(GetEngine());
  bool quoted = false;
  size_t from = 0;
  // Runs one step past the end so that the last name is tried as well. With "a|b"|c the bar inside
  // the quotes is passed over, and the names tried are "a|b" and c.
  for (size_t at = 0; at <= target.size(); ++at) {
    if (at < target.size() && target[at] == '"') quoted = !quoted;
    if (at < target.size() && (quoted || target[at] != '|')) continue;
    if (!Find(reader, target.substr(from, at - from)).empty()) return true;
    from = at + 1;
  }
  return false;
}

void Driver::Wait(std::string_view target, double seconds) {
  if (!RunUntil([&] { return Sees(target); }, seconds)) throw DriverFailure(Format("{0} did not appear", target));
}

void Driver::Gone(std::string_view target, double seconds) {
  if (!RunUntil([&] { return !Sees(target); }, seconds)) throw DriverFailure(Format("{0} did not go", target));
}

void Driver::Skip(TimeSpan span) {
  session->clock.Advance(span);
  Step();
}

void Driver::SetOnline(bool value) {
  Probe().SetOnline(value);
  // Remembered after the probe has accepted it, and applied again by Launch, since a new session
  // knows nothing of the old connection.
  online = value;
}

Weak<SceneObject> Driver::Show(const std::string& sceneOrTemplate) {
  SceneManager& scenes = GetEngine().Scenes();
  Assets& assets = GetEngine().GetAssets();
  // A name that is no template is loaded as a scene, added to the active one instead of replacing
  // it.
  if (!assets.HasTemplate(sceneOrTemplate)) {
    return &scenes.Load(sceneOrTemplate, {.mode = LoadSceneMode::Additive, .parent = scenes.ActiveScene()})->Root();
  }
  const TemplateRef shown = assets.LoadTemplate(sceneOrTemplate);
  CheckLog();
  Scene& scene = scenes.ActiveScene() ? *scenes.ActiveScene() : scenes.Persistent();
  const auto stage = scene.Root().CreateChild("Preview");
  stage->Add<Canvas>();
  scene.Instantiate("theme/backdrop", stage);
  const auto root = scene.Instantiate(shown, stage);
  // A screen hides itself until it is presented.
  if (root) root->SetActive(true);
  // Sprites without any Image are taken for a piece of the world and enlarged to be visible on the
  // canvas; a template that has both keeps its own scale.
  if (root && root->GetInChildren<SpriteRenderer>() && !root->GetInChildren<Image>()) {
    root->SetScale(root->Scale() * WORLD_PREVIEW_SCALE);
  }
  return root;
}

std::string Driver::Heard() {
  std::string text = "heard:";
  for (const auto& sound : std::exchange(heard, {})) text += " " + sound + ";";
  // With nothing heard the text ends in a colon, which stays.
  if (text.back() == ';') text.pop_back();
  return text + "\n";
}

std::string Driver::Look() const {
  std::string text = "scenes:";
  for (const auto& scene : GetEngine().Scenes().Scenes()) text += " " + scene->Name();
  if (auto* probe = session->container.TryResolve<IGameProbe>()) {
    text += "\nscreens:";
    for (const auto& screen : probe->ScreenStack()) text += " " + screen;
  }
  const ScreenReader reader(GetEngine());
  for (const Place& place : Places()) {
    const auto seen = place.object ? reader.Find(*place.object) : std::vector<Sighting>{};
    text += "\nplace @" + place.name + " " + place.state + " " +
            (seen.empty() ? std::string("(not drawn)") : reader.DescribeRect(seen.front().rect));
  }
  if (const auto* desktop = dynamic_cast<RecordingDesktop*>(session->container.TryResolve<IDesktop>())) {
    for (const auto& url : desktop->OpenedUrls()) text += "\nopened: " + url.substr(0, 200);
  }
  return text + "\n" + reader.Describe();
}

void Driver::Shot(const std::filesystem::path& file) {
  // A script names where its pictures go; the folder need not be there before the first of them.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  Offscreen picture(GetEngine());
  picture.Draw();
  picture.SavePng(file);
  // Drawing steps no frame, so errors logged by it are checked here.
  CheckLog();
}

std::string Driver::Get(const std::string& pointer) const {
  try {
    // An empty pointer gives the whole record. A malformed pointer and a missing key both throw
    // the library's exception, which becomes a DriverFailure.
    return nlohmann::json::parse(Probe().SaveRecord()).at(nlohmann::json::json_pointer(pointer)).dump();
  } catch (const nlohmann::json::exception& error) {
    throw DriverFailure(Format("The save has no {0}: {1}", pointer, error.what()));
  }
}

bool Driver::Holds(const std::string& pointer, const std::string& value) {
  std::optional<nlohmann::json> record;
  // The library's JSON exceptions are not runtime_errors, so a record that is malformed fails at
  // once instead of being waited for.
  const auto readable = [&] {
    try {
      record = nlohmann::json::parse(Probe().SaveRecord());
    } catch (const std::runtime_error&) {
      // The game has no player yet: it is still loading, or has none to load.
    }
    return record.has_value();
  };
  RunUntil(readable, PATIENCE_SECONDS);
  const nlohmann::json::json_pointer at(pointer);
  return Matches(record && record->contains(at) ? record->at(at).dump() : "null", value);
}

void Driver::Expect(const std::string& pointer, const std::string& value) const {
  const std::string actual = Get(pointer);
  if (!Matches(actual, value)) throw DriverFailure(Format("{0} is {1}, not {2}", pointer, actual, value));
}

}  // namespace velmora::engine
