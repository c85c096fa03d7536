#pragma once

#include <string>
#include <vector>

#include "core/math/color.h"
#include "core/text/enum.h"
#include "engine/assets/sprite.h"
#include "engine/assets/xml_file.h"

namespace velmora::engine {

class Assets;

VELMORA_ENUM(Ease, Linear, Smooth, In, Out, Back, Bounce, Step);

// Maps 0..1 to 0..1; Back overshoots on the way.
float Eased(Ease ease, float t);

// Up to Tint they make the object's pose, on top of its own transform and look. The rest set the thing itself, and
// those from Sprite on change only at their keys.
VELMORA_ENUM(TrackProperty, X, Y, Offset, Rotation, Scale, ScaleX, ScaleY, Alpha, Tint, Fill, CameraSize, Sprite,
             Active, Enabled, Text, State, Trigger);

struct TrackKey {
  float time = 0;
  // One number is in `r`, a vector in `r` and `g`.
  Color value;
  std::string text;
  SpriteRef sprite;
  // Of the way to this key.
  Ease ease = Ease::Smooth;
};

struct Track {
  // Found with SceneObject::Find; "" is the object itself. A track whose object is missing does nothing.
  std::string path;
  // For a timeline: the actor that the path starts from, or -1.
  int32_t actor = -1;
  TrackProperty property = TrackProperty::X;
  std::vector<TrackKey> keys;

  bool IsDiscrete() const { return property >= TrackProperty::Sprite; }
  // The last key at or before that time; -1 before the first.
  int KeyAt(float time) const;
  Color ValueAt(float time) const;
};

// Calls a handler, plays a sound effect, or both.
struct ClipEvent {
  float time = 0;
  std::string call;
  std::string argument;
  std::string sound;
};

struct Clip {
  float length = 0;
  bool loops = false;
  std::vector<Track> tracks;
  // In the order of their times.
  std::vector<ClipEvent> events;
};

// Reads `length`, `loop` and the <Track> and <Event> children. Throws ContentError.
Clip ReadClip(const XmlElement& element, Assets& assets);

}  // namespace velmora::engine
