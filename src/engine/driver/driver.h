#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "core/log/log.h"
#include "core/ownership/scope_guard.h"
#include "core/random/random.h"
#include "core/time/date_time.h"
#include "engine/driver/screen_reader.h"

namespace velmora {
class Container;
}

namespace velmora::engine {

class IGameProbe;
struct Place;

struct DriverFailure : std::runtime_error {
  using runtime_error::runtime_error;
};

struct DriverOptions {
  // Fills the project container; it must install the core and the engine.
  std::function<void(Container&)> install = {};
  // Loads the first scene. Without it the screen stays empty until Show.
  std::function<void(Container&)> start = {};
  // Empty for a temporary one.
  std::filesystem::path dataFolder = {};
  // A save record to start from, in plain JSON.
  std::optional<std::string> save = {};
  int64_t seed = 1;
  DateTime now = DateTime::Now();
  int width = 750;
  int height = 1334;
  // Runs each frame in the driver's place, given the frame's step: as a window would, it may draw after it, or time it.
  std::function<void(const std::function<void()>& step)> frame = {};
};

// Plays a game with no window, as only a finger and a clock can. For targets see ScreenReader::Find; a target "@NAME"
// is the place of that name that the game's probe lists, as a stage of the episode map by its number ("@1-3"). Points
// are in reference units from the top left, as on a screenshot. A step that cannot be done, or during which an error is
// logged that was not allowed, throws DriverFailure.
class Driver {
 public:
  static constexpr double PATIENCE_SECONDS = 30;

  explicit Driver(DriverOptions options);
  ~Driver();

  Engine& GetEngine() const;
  Container& GetContainer() const;
  // Makes this game's runtime the current one until the guard dies: how one test plays two games side by side.
  ScopeGuard Enter() const;

  void Wait(std::string_view target, double seconds = PATIENCE_SECONDS);
  void Gone(std::string_view target, double seconds = PATIENCE_SECONDS);
  // A target may name several, split by "|" outside quotes: any of them seen will do.
  bool Sees(std::string_view target) const;
  void Tap(std::string_view target) { Hold(target, 0); }
  void TapAt(Vector2 point);
  void Hold(std::string_view target, double seconds);
  // The finger rests before it lifts, so nothing is flung.
  // With `holdSeconds`, the finger rests that long before it moves, as for picking something up.
  void Drag(std::string_view target, Vector2 by, double holdSeconds = 0);
  void Wheel(std::string_view target, float steps);
  void Pinch(std::string_view target, float factor);
  // A line break is Enter and "\b" is Backspace.
  void Type(std::string_view text);
  void Back();
  // The window's close button: the game's own way out where it has one.
  void Close();
  void Run(double seconds);
  void Skip(TimeSpan span);
  void Restart();
  void SetOnline(bool value);
  // Random gestures; a seed given starts the gestures' own dice again from it, the game's dice untouched.
  void Monkey(int gestures, std::optional<int64_t> seed = std::nullopt);

  // Loads a scene by name, or puts a template on a backdrop above everything; gives its root.
  Weak<SceneObject> Show(const std::string& sceneOrTemplate);
  std::string Look() const;
  // What was heard since the last call, on one line: "heard: music map; effect ui/tap"; "music" alone when it stopped.
  std::string Heard();
  void Shot(const std::filesystem::path& file);
  // The JSON text of the save record's value at that pointer.
  std::string Get(const std::string& pointer) const;
  void Expect(const std::string& pointer, const std::string& value) const;
  // Whether the save record holds this value at the pointer, as `expect` compares them. A game that is still loading
  // (as after a restart) is given frames until it has a record to read; a record that does not come, or a pointer
  // that it lacks, reads as null.
  bool Holds(const std::string& pointer, const std::string& value);
  // Errors that contain this text are no failure from now on.
  void Allow(std::string text) { allowed.push_back(std::move(text)); }
  // With this on, an include of a lesson's script, `lessons/NAME.drive`, plays `lessons/NAME_skipped.drive` instead.
  void SetSkipLessons(bool value) { skipLessons = value; }
  // The script that an include of `name` plays.
  std::filesystem::path Included(const std::filesystem::path& folder, const std::string& name) const;
  void CheckLog();

  // The failure of a script names the failing line. Includes are found from `folder`.
  void RunScript(std::istream& script, std::ostream& output, const std::filesystem::path& folder = {});
  void RunScriptFile(const std::filesystem::path& file, std::ostream& output);

 private:
  struct Session;

  void Launch(bool isFirst);
  void Shutdown();
  void NoteError(std::string_view line);
  IGameProbe& Probe() const;
  void Step(int frames = 1);
  bool RunUntil(const std::function<bool()>& condition, double seconds);
  Vector2 Reach(std::string_view target);
  void Press(Vector2 screenPoint, double seconds);
  void Slide(Vector2 from, Vector2 to, double holdSeconds = 0);
  void MakeRandomGesture(const std::vector<Sighting>& touchable);
  std::vector<Place> Places() const;
  std::vector<Sighting> Find(const ScreenReader& reader, std::string_view target) const;

  DriverOptions options;
  bool ownsDataFolder;
  bool online = true;
  Random dice;
  std::mutex errorsMutex;
  std::vector<std::string> errors;
  std::vector<std::string> allowed;
  Log::Output formerOutput;
  std::unique_ptr<Session> session;
  int includeDepth = 0;
  bool skipLessons = false;
  std::vector<std::string> heard;
};

}  // namespace velmora::engine
