#pragma once

#include "core/random/random.h"
#include "engine/assets/sprite.h"
#include "engine/render/graphic.h"

namespace velmora::engine {

// Throws out copies of a sprite, which fade at the end of their lives. Lengths are in the object's own units, so
// reference units in a canvas and world units outside. A pair of numbers is a range to draw from.
class ParticleEmitter : public Graphic {
 public:
  void Bind(Binder& b) override;

  // Starts over; what is in the air stays.
  void Play();
  // Stops emitting.
  void Stop() { emitting = false; }
  void Clear() { particles.clear(); }
  void Emit(int count);
  bool IsPlaying() const { return emitting || !particles.empty(); }
  int ParticleCount() const { return static_cast<int>(particles.size()); }
  // From Play until the last particle of one round has gone.
  float Duration() const { return (rate > 0 ? duration : 0) + lifetime.y; }
  void SetSprite(SpriteRef value) { sprite = std::move(value); }
  void SetMaxParticles(int value) { maxParticles = value; }

  void Paint(Painter& painter, const Rect& rect) const override;
  Rect Bounds(const Rect& rect) const override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct Particle {
    Vector2 position;
    Vector2 velocity;
    float size;
    float rotation;
    float spin;
    float lifetime;
    float age = 0;
  };

  void Update() override;
  void Simulate(float seconds);
  void LeaveBehind();
  float Draw(Vector2 range) { return random.Range(range.x, range.y); }

  SpriteRef sprite;
  // Particles a second, and at once when a round starts.
  float rate = 0;
  int32_t burst = 0;
  int32_t maxParticles = 200;
  float duration = 1;
  bool loops = false;
  bool playOnEnable = true;
  // Starts as if it had been running already, as weather should.
  bool prewarm = false;
  // Particles stay where they are when the emitter moves, and make a trail.
  bool worldSpace = false;
  Vector2 lifetime{1, 1};
  Vector2 speed{1, 1};
  Vector2 size{0.2f, 0.2f};
  Vector2 spin;
  // Degrees: the middle of the fan, counter-clockwise from the right, and its width.
  float angle = 90;
  float spread = 360;
  // Downward.
  float gravity = 0;
  // Where particles start, around the pivot.
  Vector2 area;
  // As a multiple of the first size.
  float endSize = 1;
  std::optional<Color> endColor;

  Random random{0};
  std::vector<Particle> particles;
  Vector2 lastWorldPosition;
  float time = 0;
  float owed = 0;
  // When it last moved, for the pace of ambient loops.
  double movedAt = -1;
  // The screen's pixels to one of its units, as last drawn: a loop whose particles would step far between two shared
  // moments of the ambient loops moves at the finer ones.
  mutable float pixelsPerUnit = 0;
  bool emitting = false;
};

}  // namespace velmora::engine
