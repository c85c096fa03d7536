/*
 * Reads clips from XML and works out what their tracks show at a given time. ReadClip gathers
 * tracks and events, ReadTrack splits the key list, and ReadKey parses each key by the property of
 * its track. At play time ValueAt finds the two keys around a moment with KeyAt and mixes them
 * through Eased. The lookups rely on what the reader checks: a track has at least one key, and its
 * keys are in the order of their times.
 */
#include "engine/animation/clip.h"

#include <cmath>

#include "core/collections/sort.h"
#include "engine/assets/assets.h"
#include "engine/assets/xml_reader.h"

namespace velmora::engine {
namespace {

// "time:value" or "time:value:ease"
TrackKey ReadKey(std::string_view written, const Track& track, const XmlElement& element, Assets& assets) {
  const size_t colon = written.find(':');
  if (colon == written.npos) FailAt(element, "a key is written time:value, not '" + std::string(written) + "'");
  TrackKey key;
  key.time = ParseAt<float>(element, written.substr(0, colon));
  key.ease = AttributeOr(element, "ease", Ease::Smooth);
  std::string_view value = written.substr(colon + 1);
  // Only a continuous track takes an ease from a second colon. "0.5:10:Linear" on X gives 10 with
  // Linear, while "0.5:a:b" on Text keeps "a:b" whole.
  if (const size_t second = value.find(':'); second != value.npos && !track.IsDiscrete()) {
    key.ease = ParseAt<Ease>(element, value.substr(second + 1));
    value = value.substr(0, second);
  }
  key.text = value;
  if (track.property == TrackProperty::Tint) {
    const auto color = assets.GetTheme().FindColor(value);
    if (!color) FailAt(element, "'" + key.text + "' is no colour");
    key.value = *color;
  } else if (track.property == TrackProperty::Sprite) {
    key.sprite = assets.FindSprite(key.text);
    // An empty value is allowed and leaves the key without a sprite.
    if (!key.sprite && !value.empty()) FailAt(element, "unknown sprite '" + key.text + "'");
  } else if (track.property == TrackProperty::Active || track.property == TrackProperty::Enabled) {
    key.value.r = ParseAt<bool>(element, value) ? 1 : 0;
  } else if (!track.IsDiscrete()) {
    const auto vector = ParseAt<Vector2>(element, value);
    key.value = {vector.x, vector.y, 0, 0};
  }
  return key;
}

Track ReadTrack(const XmlElement& element, Assets& assets) {
  AllowOnly(element, {"path", "actor", "property", "keys", "ease"});
  Track track{element.Get("path"),
              AttributeOr(element, "actor", -1),
              ParseAt<TrackProperty>(element, element.Get("property")),
              {}};
  const std::string keys = element.Get("keys");
  // One '|' anywhere makes it the only separator, so that values may hold spaces: "0:Well
  // done|1:Go" is two keys.
  for (const auto written : SplitAt(keys, keys.find('|') == keys.npos ? " " : "|")) {
    track.keys.push_back(ReadKey(written, track, element, assets));
  }
  // Keys of equal time pass this check; from that time on the later of them counts.
  if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &TrackKey::time)) {
    FailAt(element, "a track needs keys, in the order of their times");
  }
  return track;
}

// Falls to 1 at 0.5, then dips twice, touching 1 again at 0.75 and at the end. The dips shrink
// with the time left: 0.8125 at 0.625 and 0.9375 at 0.875.
float Bounced(float t) {
  const float fall = t * t * 4;
  return t < 0.5f ? fall : 1 - 0.25f * (1 - t) * 2 * std::abs(std::sin((t - 0.5f) * 4 * std::numbers::pi_v<float>));
}

}  // namespace

float Eased(Ease ease, float t) {
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::Smooth:
      return t * t * (3 - 2 * t);
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - left * left;
    case Ease::Back:
      // Goes above 1 as soon as `left` is under 1.7 / 2.7, about 0.63: at t = 0.5 it gives 1 -
      // 0.25 * (1.35 - 1.7) = 1.0875. It still ends at exactly 1.
      return 1 - left * left * (2.7f * left - 1.7f);
    case Ease::Bounce:
      return Bounced(t);
    case Ease::Step:
      return t < 1 ? 0 : 1;
  }
  return t;
}

int Track::KeyAt(float time) const {
  int index = -1;
  // Counts the keys reached, starting from -1: keys at 0, 1 and 2 give index 1 at time 1.5. The
  // count is an index only because the keys are sorted.
  for (const auto& key : keys) index += key.time <= time ? 1 : 0;
  return index;
}

Color Track::ValueAt(float time) const {
  const auto next = static_cast<size_t>(KeyAt(time) + 1);
  if (next == 0) return keys.front().value;
  if (next == keys.size()) return keys.back().value;
  const TrackKey& from = keys[next - 1];
  const TrackKey& to = keys[next];
  // `from` is at or before the time and `to` strictly after it, so the divisor is above 0 even
  // where keys share a time. The ease is that of the key being approached.
  const float t = Eased(to.ease, (time - from.time) / (to.time - from.time));
  const auto mix = [&](float Color::* channel) {
    return from.value.*channel + (to.value.*channel - from.value.*channel) * t;
  };
  return {mix(&Color::r), mix(&Color::g), mix(&Color::b), mix(&Color::a)};
}

Clip ReadClip(const XmlElement& element, Assets& assets) {
  Clip clip;
  for (const auto& child : element.children) {
    if (child.tag == "Track") {
      clip.length = std::max(clip.length, clip.tracks.emplace_back(ReadTrack(child, assets)).keys.back().time);
    } else if (child.tag == "Event") {
      AllowOnly(child, {"time", "call", "argument", "sound"});
      clip.events.push_back(
          {AttributeOr(child, "time", 0.0f), child.Get("call"), child.Get("argument"), child.Get("sound")});
      clip.length = std::max(clip.length, clip.events.back().time);
    } else if (child.tag != "To" || element.tag != "State") {
      // A <To> inside a <State> is left to the controller's reader; anywhere else it is an error.
      FailAt(child, "unknown element <" + child.tag + ">");
    }
  }
  // ClipPlayer hands events out in this order, and the length check below looks at the last one
  // alone.
  SortBy(clip.events, &ClipEvent::time);
  clip.length = AttributeOr(element, "length", clip.length);
  // A clip without length never loops, which lets the players divide by the length of a looping
  // clip.
  clip.loops = AttributeOr(element, "loop", false) && clip.length > 0;
  if (!clip.events.empty() && clip.events.back().time > clip.length) FailAt(element, "an event lies beyond the length");
  return clip;
}

}  // namespace velmora::engine
