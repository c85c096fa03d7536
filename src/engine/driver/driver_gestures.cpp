
/*
 * Turns the driver's gestures into input events and the frames between them. A gesture at a target
 * first goes through Reach, which waits until the target is uncovered and still, and then through
 * Press, Slide or direct calls to Input. Events are followed by a Step so that the game handles
 * them before the next. Monkey draws its gestures from the driver's own dice, so the same seed
 * repeats the same choices.
 */
#include "core/text/format.h"
#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/viewport.h"

namespace velmora::engine {
namespace {

// Something that moved farther than this since the last look is still on its way.
constexpr float SETTLED_DISTANCE = 3;
constexpr int SLIDE_FRAMES = 12;
constexpr int REST_FRAMES = 20;
constexpr float PINCH_REACH = 60;
constexpr double MONKEY_PATIENCE_SECONDS = 60;
constexpr float MONKEY_REACH = 400;

}  // namespace

// Gives the center of the first uncovered sighting, once two looks in a row found it within
// SETTLED_DISTANCE. The latest obstacle is kept, so a timeout can say what was in the way.
Vector2 Driver::Reach(std::string_view target) {
  std::optional<Vector2> point;
  std::string obstacle;
  const auto isReachable = [&] {
    const auto sightings = Find(ScreenReader(GetEngine()), target);
    const auto open = std::ranges::find_if(sightings, [](const Sighting& sighting) { return !sighting.coveredBy; });
    // Clears the point, so a target that vanishes or gets covered must be seen twice again before
    // it counts as still.
    const auto before = std::exchange(point, std::nullopt);
    if (open == sightings.end()) {
      obstacle = sightings.empty() ? "did not appear" : "is covered by " + sightings.front().coveredBy->Path();
      return false;
    }
    point = open->rect.Center();
    obstacle = GetEngine().GetInput().IsEnabled() ? "does not hold still" : "cannot be touched: input is off";
    return GetEngine().GetInput().IsEnabled() && before && Distance(*before, *point) <= SETTLED_DISTANCE;
  };
  if (!RunUntil(isReachable, PATIENCE_SECONDS)) throw DriverFailure(Format("{0} {1}", target, obstacle));
  return *point;
}

void Driver::Press(Vector2 screenPoint, double seconds) {
  GetEngine().GetInput().Press(screenPoint);
  Step();
  Run(seconds);
  GetEngine().GetInput().Release(screenPoint);
  Step();
}

// Points count from the top and input from the bottom: in a viewport 1334 high, y = 100 becomes
// 1234.
void Driver::TapAt(Vector2 point) { Press({point.x, GetEngine().GetViewport().Size().y - point.y}, 0); }

void Driver::Hold(std::string_view target, double seconds) { Press(Reach(target), seconds); }

void Driver::Slide(Vector2 from, Vector2 to, double holdSeconds) {
  Input& input = GetEngine().GetInput();
  input.Press(from);
  if (holdSeconds > 0) {
    Step();
    Run(holdSeconds);
  }
  // Stepping before each move gives the press, or the previous move, a frame of its own; the
  // finger arrives after twelve moves.
  for (int frame = 1; frame <= SLIDE_FRAMES; ++frame) {
    Step();
    input.Move(Lerp(from, to, static_cast<float>(frame) / SLIDE_FRAMES));
  }
  Step(REST_FRAMES);
  input.Release(to);
  Step();
}

void Driver::Drag(std::string_view target, Vector2 by, double holdSeconds) {
  const Vector2 from = Reach(target);
  Slide(from, from + Vector2{by.x, -by.y}, holdSeconds);
}

void Driver::Wheel(std::string_view target, float steps) {
  GetEngine().GetInput().Wheel(Reach(target), steps);
  Step();
}

void Driver::Pinch(std::string_view target, float factor) {
  const Vector2 center = Reach(target);
  // Two fingers lie on a level line about the center. With factor 2 each goes from 60 to 120 units
  // away, so their distance grows from 120 to 240.
  const auto report = [&](void (Input::*what)(Vector2, int), float progress) {
    const Vector2 reach{PINCH_REACH * (1 + (factor - 1) * progress), 0};
    (GetEngine().GetInput().*what)(center - reach, 0);
    (GetEngine().GetInput().*what)(center + reach, 1);
    Step();
  };
  report(&Input::Press, 0);
  for (int frame = 1; frame <= SLIDE_FRAMES; ++frame) report(&Input::Move, static_cast<float>(frame) / SLIDE_FRAMES);
  report(&Input::Release, 1);
}

void Driver::Type(std::string_view text) {
  Input& input = GetEngine().GetInput();
  while (!text.empty()) {
    // Takes the letters up to the next key. When the key itself comes first, letters is empty, and
    // the one character is removed as a key press; this keeps letters and keys in order.
    const std::string_view letters = text.substr(0, text.find_first_of("\n\b"));
    letters.empty() ? input.PressKey(text.front() == '\n' ? Key::Enter : Key::Backspace)
                    : input.Type(std::string(letters));
    text.remove_prefix(std::max<size_t>(1, letters.size()));
  }
  Step();
}

void Driver::Close() {
  GetEngine().RequestClose();
  Step();
}

void Driver::Back() {
  if (!RunUntil([this] { return GetEngine().GetInput().IsEnabled(); }, PATIENCE_SECONDS))
    throw DriverFailure("Input is off");
  GetEngine().GetInput().Back();
  Step();
}

void Driver::Monkey(int gestures, std::optional<int64_t> seed) {
  if (seed) dice = Random(*seed);
  for (; gestures > 0; --gestures) {
    std::vector<Sighting> touchable;
    // A quit request also ends the wait, as a game that is quitting may have nothing left to
    // touch; the restart then takes the place of this gesture.
    const auto canAct = [&] {
      touchable = ScreenReader(GetEngine()).Touchable();
      return GetEngine().IsQuitRequested() || (GetEngine().GetInput().IsEnabled() && !touchable.empty());
    };
    if (!RunUntil(canAct, MONKEY_PATIENCE_SECONDS)) throw DriverFailure("Nothing can be touched");
    GetEngine().IsQuitRequested() ? Restart() : MakeRandomGesture(touchable);
    Run(dice.Range(0, 0.5f));
  }
}

void Driver::MakeRandomGesture(const std::vector<Sighting>& touchable) {
  const Rect& rect = touchable.at(static_cast<size_t>(dice.Next(static_cast<int32_t>(touchable.size())))).rect;
  // Stays in the middle 40 percent of the element, away from its edges.
  const Vector2 point = rect.At({dice.Range(0.3f, 0.7f), dice.Range(0.3f, 0.7f)});
  const int roll = dice.Next(100);
  // Of 100 rolls, 0 to 2 hold for a second, 3 to 79 tap, 80 to 91 slide by up to MONKEY_REACH
  // along each axis, 92 to 95 type, and the rest go back.
  if (roll < 80) return Press(point, roll < 3 ? 1 : 0);
  if (roll < 92) return Slide(point, point + Vector2{dice.Range(-1, 1), dice.Range(-1, 1)} * MONKEY_REACH);
  if (roll < 96) return Type(Format("Monkey {0}", dice.Next(1000)));
  Back();
}

}  // namespace velmora::engine
