#include "engine/effects/particle_emitter.h"

#include "core/async/frame_loop.h"
#include "core/math/mathf.h"
#include "engine/engine.h"
#include "engine/render/painter.h"
#include "engine/templates/binder.h"

namespace velmora::engine {
namespace {

constexpr float FADING_SHARE = 0.3f;
constexpr float PREWARM_STEP = 0.1f;
// The farthest that a particle of a loop may move between two moments of its pace: snow falling at twelve steps a
// second steps visibly, some 4 to 9 pixels a step.
constexpr float LONGEST_STEP_PIXELS = 3;

}  // namespace

void ParticleEmitter::Bind(Binder& b) {
  Graphic::Bind(b);
  b("sprite", sprite);
  b("rate", rate);
  b("burst", burst);
  b("maxParticles", maxParticles);
  b("duration", duration);
  b("loop", loops);
  b("playOnEnable", playOnEnable);
  b("prewarm", prewarm);
  b("worldSpace", worldSpace);
  b("lifetime", lifetime);
  b("speed", speed);
  b("particleSize", size);
  b("spin", spin);
  b("angle", angle);
  b("spread", spread);
  b("gravity", gravity);
  b("area", area);
  b("endSize", endSize);
  b("endColor", endColor);
}

// Seeded by place and moment: the same run gives the same picture, and the game's own dice are left alone.
void ParticleEmitter::OnCreated() {
  const auto place = static_cast<int64_t>(std::hash<std::string>()(Object().Path())) + Object().SiblingIndex();
  random = Random(place + GetEngine().Frames().FrameCount() * 1009);
}

void ParticleEmitter::OnEnabled() {
  if (playOnEnable) Play();
}

void ParticleEmitter::OnDisabled() {
  Stop();
  Clear();
}

void ParticleEmitter::Play() {
  emitting = true;
  movedAt = -1;
  time = owed = 0;
  Emit(burst);
  for (float done = 0; prewarm && done < lifetime.y; done += PREWARM_STEP) Simulate(PREWARM_STEP);
}

void ParticleEmitter::Emit(int count) {
  if (worldSpace) LeaveBehind();
  for (count = std::min(count, maxParticles - ParticleCount()); count > 0; --count) {
    const float heading = (angle + Draw({-spread, spread}) / 2) * RADIANS_PER_DEGREE;
    const float turning = Draw(spin);
    particles.push_back({Vector2{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})} * area,
                         Vector2{std::cos(heading), std::sin(heading)} * Draw(speed), Draw(size),
                         turning != 0 ? Draw({0, 360}) : 0, turning, Draw(lifetime)});
  }
}

void ParticleEmitter::LeaveBehind() {
  const Affine toWorld = Object().LocalToWorld();
  const Vector2 shift = toWorld.Inverse().Point(std::exchange(lastWorldPosition, toWorld.origin));
  for (auto& particle : particles) particle.position += shift;
}

// One that loops is ambient, and moves at their pace; a burst keeps every frame.
void ParticleEmitter::Update() {
  if (!IsPlaying()) return;
  FrameLoop& frames = FrameLoop::Current();
  const bool isSmooth = speed.y * pixelsPerUnit * static_cast<float>(FrameLoop::AMBIENT_SECONDS) > LONGEST_STEP_PIXELS;
  loops ? frames.KeepAmbient(isSmooth) : frames.KeepAwake();
  if (worldSpace) LeaveBehind();
  const float seconds = loops ? frames.AmbientStep(movedAt, false, isSmooth) : DeltaTime();
  if (seconds != 0 || !loops) Simulate(seconds);
}

void ParticleEmitter::Simulate(float seconds) {
  for (auto& particle : particles) {
    particle.age += seconds;
    particle.velocity.y -= gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (!emitting) return;
  owed += rate * (loops ? seconds : std::min(seconds, duration - time));
  const int due = FloorToInt(owed);
  owed -= static_cast<float>(due);
  Emit(due);
  time += seconds;
  if (time < duration && (loops || rate > 0)) return;
  time = 0;
  emitting = loops;
  if (loops) Emit(burst);
}

Rect ParticleEmitter::Bounds(const Rect&) const {
  if (particles.empty()) return {};
  Rect bounds{particles.front().position, particles.front().position};
  for (const auto& particle : particles) bounds = bounds.Including(particle.position);
  const float margin = -size.y * std::max(1.0f, endSize);
  return bounds.Inset({margin, margin, margin, margin});
}

void ParticleEmitter::Paint(Painter& painter, const Rect&) const {
  const Vector2 shape = sprite ? sprite->Size() / sprite->Size().x : Vector2{1, 1};
  pixelsPerUnit = painter.PixelsPerUnit();
  painter.AllowFractionalPixels();
  // A loop goes on over the screen's still picture, which can be kept beneath it. Its particles, where they keep
  // their size, are a few sizes of picture, each drawn pixel for pixel and so cheaply cut to any part of the screen;
  // those of a burst, or that grow or shrink, share a few sizes, scaled.
  if (loops) painter.Drifts();
  const bool keepsSize = loops && endSize == 1;
  for (const auto& particle : particles) {
    const float life = particle.age / particle.lifetime;
    Color shade = Lerp(color, endColor.value_or(color), life);
    shade.a *= std::min(1.0f, (1 - life) / FADING_SHARE);
    const Rect rect = Rect::Around({}, shape * (particle.size * Mathf::Lerp(1, endSize, life)));
    painter.SetLocalTransform(Affine::From(particle.position, particle.rotation, {1, 1}));
    if (!sprite) {
      painter.Fill(rect, shade);
    } else if (keepsSize) {
      painter.Draw(*sprite, rect, shade);
    } else {
      painter.DrawCoarse(*sprite, rect, shade);
    }
  }
}

}  // namespace velmora::engine
