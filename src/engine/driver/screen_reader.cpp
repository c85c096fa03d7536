/*
 * Turns the engine's draw list into answers about what a player can see and touch. The constructor
 * has the list built, and the queries then read that same list. They walk its items from back to
 * front, pick some by text, path or touch, and pass each to Sight, which works out a rectangle and
 * what lies over its centre. Items are named by index, because whatever has a higher index is
 * drawn in front.
 */
#include "engine/driver/screen_reader.h"

#include <algorithm>

#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "engine/controls/control.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"

namespace velmora::engine {
namespace {

constexpr float FAINTEST_ALPHA = 0.05f;

// Looks at the item's tint alone; TextOf also multiplies in the text's own alpha.
bool IsSeen(const DrawItem& item) { return item.tint.a >= FAINTEST_ALPHA; }

// With its line breaks and unbreaking spaces as spaces; "" for anything but a text that can be read.
std::string TextOf(const DrawItem& item) {
  const auto* label = dynamic_cast<const Text*>(item.graphic);
  if (!label || item.tint.a * label->Alpha() < FAINTEST_ALPHA) return {};
  std::string text = Replace(label->PlainText(), "\u00A0", " ");
  std::ranges::replace(text, '\n', ' ');
  return text;
}

// Without a star the whole text must be equal. With one, the part before it must begin the text,
// and the rest is tried at every later position, the very end included, so a star may stand for
// nothing. "Level *" on "Level 12" matches once the star has taken "12". Further stars are handled
// by the recursion.
bool Matches(std::string_view pattern, std::string_view text) {
  const size_t star = pattern.find('*');
  if (star == pattern.npos) return pattern == text;
  if (!text.starts_with(pattern.substr(0, star))) return false;
  for (size_t skip = star; skip <= text.size(); ++skip) {
    if (Matches(pattern.substr(star + 1), text.substr(skip))) return true;
  }
  return false;
}

// The names before the last are of ancestors, in order, with any others in between.
bool PathEndsWith(const SceneObject& object, std::string_view ending) {
  // Works from the last name upwards: for "Map/Button" the object must be named Button, and some
  // ancestor, not necessarily the parent, must satisfy "Map".
  const size_t slash = ending.rfind('/');
  if (slash == ending.npos) return object.Name() == ending;
  if (object.Name() != ending.substr(slash + 1)) return false;
  for (auto above = object.Parent(); above; above = above->Parent()) {
    if (PathEndsWith(*above, ending.substr(0, slash))) return true;
  }
  return false;
}

// An object with a pointer handler counts only if it receives its own taps; a drag handler is
// asked about only when there is no pointer handler.
bool TakesTouch(const DrawItem& item) {
  if (!item.takesTaps) return false;
  if (item.object->Get<IPointerHandler>()) return TapReceiverOf(item.object) == item.object;
  return static_cast<bool>(item.object->Get<IDragHandler>());
}

}  // namespace

// The items stay in the engine's single draw list, which the next BuildDrawList builds anew, so a
// reader must not be used beyond that.
ScreenReader::ScreenReader(Engine& engine)
    : items(engine.BuildDrawList().Items()),
      roots(engine.Scenes().Roots()),
      screen{{0, 0}, engine.GetViewport().Size()},
      screenHeight(engine.GetViewport().Size().y) {}

Sighting ScreenReader::Sight(SceneObject& object, size_t item) const {
  const Rect own = object.ScreenRect().Intersection(items[item].clip);
  // An ancestor found through a drawn descendant is given its own clipped rectangle; if that is
  // empty, the descendant's visible one has to do.
  const Rect rect = items[item].object == &object || own.IsEmpty() ? items[item].VisibleRect() : own;
  // Goes from the front down to just above the item, and the first thing hit at the centre settles
  // it.
  for (size_t above = items.size() - 1; above > item; --above) {
    if (!items[above].IsHitBy(rect.Center())) continue;
    SceneObject* hit = items[above].object;
    const auto receiver = TapReceiverOf(hit);
    const Weak<IStandIn> standIn = hit->GetInParents<IStandIn>();
    const Weak<SceneObject> stoodFor = standIn ? standIn->StandsFor() : nullptr;
    // Two stand-ins for one control, as a lesson's hole and its tap area are, are one as well.
    const Weak<IStandIn> ownStandIn = object.GetInParents<IStandIn>();
    // What lies in front is no cover if it is part of the object, leads to the same tap receiver,
    // or stands in for the object, its ancestor or its descendant.
    const bool belongs = hit->IsWithin(object) || (receiver && receiver == TapReceiverOf(&object)) ||
                         (stoodFor && (object.IsWithin(*stoodFor) || stoodFor->IsWithin(object) ||
                                       (ownStandIn && ownStandIn->StandsFor().Get() == stoodFor.Get())));
    return {&object, rect, belongs ? nullptr : hit};
  }
  return {&object, rect, {}};
}

std::vector<Sighting> ScreenReader::Find(std::string_view target) const {
  // The length check keeps a lone quote from counting as both the opening and the closing one.
  const bool isText = target.size() >= 2 && target.starts_with('"') && target.ends_with('"');
  std::vector<SceneObject*> seen;
  std::vector<Sighting> found;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!IsSeen(items[i])) continue;
    if (isText) {
      const std::string text = TextOf(items[i]);
      if (!text.empty() && Matches(target.substr(1, target.size() - 2), text))
        found.push_back(Sight(*items[i].object, i));
      continue;
    }
    // Ancestors are tried too, since an object that draws nothing itself is seen through its
    // children. Each object is reported once, at its rearmost seen item, so that its other parts
    // are among those Sight looks through.
    for (SceneObject* object = items[i].object; object; object = object->Parent().Get()) {
      if (!PathEndsWith(*object, target) || std::ranges::find(seen, object) != seen.end()) continue;
      seen.push_back(object);
      found.push_back(Sight(*object, i));
    }
  }
  return {found.rbegin(), found.rend()};
}

std::vector<Sighting> ScreenReader::Find(const SceneObject& wanted) const {
  for (size_t i = 0; i < items.size(); ++i) {
    if (!IsSeen(items[i])) continue;
    for (SceneObject* object = items[i].object; object; object = object->Parent().Get()) {
      if (object == &wanted) return {Sight(*object, i)};
    }
  }
  return {};
}

// Alpha is not asked about here, so a transparent tap area counts, whereas Describe wants a
// control to be seen as well.
std::vector<Sighting> ScreenReader::Touchable() const {
  std::vector<Sighting> touchable;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!TakesTouch(items[i])) continue;
    if (auto sighting = Sight(*items[i].object, i); !sighting.coveredBy) touchable.push_back(std::move(sighting));
  }
  AddTouchSpots(touchable);
  return touchable;
}

// Only the frontmost item hit matters: a plain picture with no tap receiver leaves the point open,
// even with a control behind it.
bool ScreenReader::IsOpen(Vector2 screenPoint) const {
  const auto hit = std::ranges::find_if(items.rbegin(), items.rend(),
                                        [&](const DrawItem& item) { return item.IsHitBy(screenPoint); });
  return hit == items.rend() || !TapReceiverOf(hit->object);
}

void ScreenReader::AddTouchSpots(std::vector<Sighting>& touchable) const {
  for (SceneObject* root : roots) {
    for (const auto& owner : root->GetAllInChildren<ITouchSpots>(Search::ActiveOnly)) {
      // The cast to a reference throws if something that offers touch spots is not a Component.
      SceneObject& object = dynamic_cast<Component&>(*owner.Get()).Object();
      for (const Rect& spot : owner->TouchSpots()) {
        const Rect seen = spot.Intersection(screen);
        if (!seen.IsEmpty() && IsOpen(seen.Center())) touchable.push_back({&object, seen, {}});
      }
    }
  }
}

// Screen y grows upwards, so the top edge is taken from the height: on a screen 1920 high, a
// rectangle from (100, 1700) to (300, 1800) reads "[100,120 200x100]".
std::string ScreenReader::DescribeRect(const Rect& rect) const {
  return Format("[{0:f0},{1:f0} {2:f0}x{3:f0}]", rect.min.x, screenHeight - rect.max.y, rect.Width(), rect.Height());
}

// Lines run from back to front, the reverse of what Find returns.
std::string ScreenReader::Describe() const {
  std::string lines;
  for (size_t i = 0; i < items.size(); ++i) {
    const std::string text = TextOf(items[i]);
    const bool isControl = IsSeen(items[i]) && TakesTouch(items[i]);
    if (text.empty() && !isControl) continue;
    const Sighting sighting = Sight(*items[i].object, i);
    const auto control = sighting.object->Get<Control>();
    lines += Format("{0} {1}{2} {3}{4}{5}\n", isControl ? "tap " : "text", text.empty() ? "" : '"' + text + "\" ",
                    sighting.object->Path(), DescribeRect(sighting.rect),
                    control && !control->IsInteractable() ? " off" : "",
                    sighting.coveredBy ? " covered by " + sighting.coveredBy->Path() : "");
  }
  return lines;
}

}  // namespace velmora::engine
