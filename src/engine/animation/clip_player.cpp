/*
 * Binds the tracks of a clip to objects and shows the clip on them at a given time. Start resolves
 * the paths and notes the pose each object has; Show then writes poses, blended from those noted,
 * and after them the values and keys that act on the objects themselves. Several tracks can drive
 * one object, so they share an entry in `posed`, which outlives the clip to let objects go back to
 * rest. Events are apart from this: the caller asks for those in a span of time and fires them.
 */
#include "engine/animation/clip_player.h"

#include "core/math/mathf.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_graphics.h"
#include "engine/text/text.h"

namespace velmora::engine {
namespace {

// Rests on the order of the enum: a new pose property has to stand before or at Tint.
bool IsPose(TrackProperty property) { return property <= TrackProperty::Tint; }

void SetPose(Pose& pose, TrackProperty property, const Color& value) {
  using enum TrackProperty;
  if (property == X || property == Offset) pose.offset.x = value.r;
  if (property == Y || property == Offset) pose.offset.y = value.g;
  if (property == Scale || property == ScaleX) pose.scale.x = value.r;
  if (property == Scale || property == ScaleY) pose.scale.y = value.g;
  if (property == Rotation) pose.rotation = value.r;
  if (property == Alpha) pose.tint.a = value.r;
  // A colour keeps the alpha already in the pose, so Alpha and Tint tracks on one object work in
  // either order.
  if (property == Tint) pose.tint = value.WithAlpha(pose.tint.a);
}

Pose Blend(const Pose& from, const Pose& to, float t) {
  return {Lerp(from.offset, to.offset, t), Mathf::Lerp(from.rotation, to.rotation, t), Lerp(from.scale, to.scale, t),
          Lerp(from.tint, to.tint, t)};
}

template <class T, class Action>
void With(SceneObject& object, const Action& action) {
  if (const auto component = object.Get<T>()) action(*component);
}

void SetValue(SceneObject& object, TrackProperty property, float value) {
  if (property == TrackProperty::Fill)
    With<SpriteGraphic>(object, [&](auto& picture) { picture.SetFillAmount(value); });
  if (property == TrackProperty::CameraSize)
    With<Camera>(object, [&](auto& camera) { camera.SetOrthographicSize(value); });
}

void SetKey(SceneObject& object, TrackProperty property, const TrackKey& key) {
  using P = TrackProperty;
  if (property == P::Active) object.SetActive(key.value.r != 0);
  if (property == P::Enabled) With<Graphic>(object, [&](auto& graphic) { graphic.SetEnabled(key.value.r != 0); });
  if (property == P::Sprite) With<SpriteGraphic>(object, [&](auto& picture) { picture.SetSprite(key.sprite); });
  if (property == P::Text) With<Text>(object, [&](auto& label) { label.SetText(key.text); });
  if (property != P::State && property != P::Trigger) return;
  // The animator may sit on the object or below it. Both arms have to be void, so the task from
  // Play is dropped.
  if (const auto animator = object.GetInChildren<Animator>()) {
    property == P::State ? void(animator->Play(key.text)) : animator->SetTrigger(key.text);
  }
}

}  // namespace

void ClipPlayer::Start(const Clip& next, SceneObject& root, const std::vector<Weak<SceneObject>>& actors) {
  clip = &next;
  tracks.clear();
  // Goes before any index into `posed` is handed out, since erasing shifts the entries. The old
  // tracks, which hold such indices, are gone by now.
  std::erase_if(posed, [](const Posed& entry) { return !entry.object; });
  // Each object starts from the pose it has now and heads for a default one. Tracks overwrite what
  // they drive; an object that the new clip leaves out thus blends to rest.
  for (auto& entry : posed) entry = {entry.object, entry.object->pose, {}, true};
  for (const auto& track : next.tracks) {
    const auto actor = static_cast<size_t>(track.actor);
    // The sign is tested before the cast index is used. An actor that was never given yields no
    // object, and its track is left out.
    Weak<SceneObject> object = track.actor < 0 ? &root : actor < actors.size() ? actors[actor] : nullptr;
    if (object && !track.path.empty()) object = object->Find(track.path);
    if (object) tracks.push_back({&track, object, IsPose(track.property) ? Drive(*object) : 0});
  }
}

// An X track and a Y track on one object get the same index, so each fills its part of one pose.
size_t ClipPlayer::Drive(SceneObject& object) {
  const auto known = std::ranges::find(posed, &object, [](const Posed& entry) { return entry.object.Get(); });
  if (known != posed.end()) return static_cast<size_t>(known - posed.begin());
  posed.push_back({&object, object.pose, {}, true});
  return posed.size() - 1;
}

void ClipPlayer::Show(float time, float blend) {
  for (auto& bound : tracks) {
    if (!IsPose(bound.track->property)) continue;
    SetPose(posed[bound.posed].now, bound.track->property, bound.track->ValueAt(time));
    posed[bound.posed].isDriven = true;
  }
  for (auto& entry : posed) {
    if (entry.isDriven && entry.object)
      entry.object->pose = blend < 1 ? Blend(entry.from, entry.now, blend) : entry.now;
    // During a blend every entry stays driven, including those on their way to rest. The Show that
    // reaches 1 writes them once more and lets go; from then on only objects with a pose track are
    // written.
    entry.isDriven = blend < 1;
  }
  // Activating an object runs its hooks, and they may start another clip.
  const Clip* shown = clip;
  for (size_t i = 0; clip == shown && i < tracks.size(); ++i) {
    const Track& track = *tracks[i].track;
    SceneObject* object = tracks[i].object.Get();
    if (!object || IsPose(track.property)) continue;
    if (!track.IsDiscrete()) {
      SetValue(*object, track.property, track.ValueAt(time).r);
    } else if (const int key = track.KeyAt(time); std::exchange(tracks[i].shownKey, key) != key && key >= 0) {
      // Reached only when the key differs from the last one shown, which the exchange has already
      // replaced, so a key is applied once and not at each Show. Before the first key -1 is
      // recorded, so a loop seen there again applies its first key anew.
      SetKey(*object, track.property, track.keys[static_cast<size_t>(key)]);
    }
  }
}

// The pointers lead into the clip, which must outlive the list. For a loop the times are
// unwrapped: with a length of 2 and an event at 0.5, going from 1.8 to 2.7 covers laps 0 and 1 and
// finds the event at 2.5.
std::vector<const ClipEvent*> ClipPlayer::EventsBetween(const Clip& clip, float from, float to) {
  std::vector<const ClipEvent*> events;
  if (clip.events.empty()) return events;
  // A negative `from`, as a timeline uses before its start, would floor to lap -1 and is held at
  // 0.
  const int firstLap = clip.loops ? std::max(0, FloorToInt(from / clip.length)) : 0;
  const int lastLap = clip.loops ? FloorToInt(to / clip.length) : 0;
  for (int lap = firstLap; lap <= lastLap; ++lap) {
    for (const auto& event : clip.events) {
      const float time = event.time + static_cast<float>(lap) * clip.length;
      // `from` itself is left out and `to` taken in, so spans that follow one another find each
      // event once.
      if (time > from && time <= to) events.push_back(&event);
    }
  }
  return events;
}

void ClipPlayer::Fire(const ClipEvent& event, SceneObject& object) {
  object.GetEngine().GetAudio().PlayEffect(event.sound);
  if (!event.call.empty()) object.Send(event.call, event.argument);
}

}  // namespace velmora::engine
