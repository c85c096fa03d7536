#include "engine/animation/animator.h"

#include "core/async/frame_loop.h"
#include "core/async/waits.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "engine/assets/assets.h"
#include "engine/templates/binder.h"

namespace velmora::engine {
namespace {

const std::string NONE;
constexpr float BEFORE_THE_START = -1;

}  // namespace

void Animator::Bind(Binder& b) {
  if (const std::string* address = b.Raw("controller")) {
    SetController(*address);
    if (!controller) b.Reject("controller");
  }
  b("speed", speed);
  b("realTime", usesRealTime);
  b("onStateFinished", onStateFinished);
  b("Play", &Animator::PlayState);
}

void Animator::SetController(const std::string& address) { SetController(GetAssets().LoadController(address)); }

void Animator::SetController(Ref<AnimatorController> value) {
  controller = std::move(value);
  Reset();
}

void Animator::Reset() {
  ++visit;
  state.reset();
  values.clear();
  if (!controller) return;
  for (const auto& parameter : controller->parameters) values.push_back(parameter.initial);
  if (IsActiveAndEnabled()) OnEnabled();
}

void Animator::OnEnabled() {
  // It was held while disabled, and goes on from now.
  movedAt = -1;
  ShowFirstPose();
}

void Animator::ShowFirstPose() {
  if (state || !controller) return;
  Enter(0, 0);
  if (TakeTransition()) blendLeft = 0;
  Show();
}

void Animator::OnDisabled() {
  if (IsActive() || !controller) return;
  ++visit;
  state.reset();
  for (size_t i = 0; i < values.size(); ++i) {
    if (controller->parameters[i].kind == ParameterKind::Trigger) values[i] = 0;
  }
}

std::optional<size_t> Animator::ParameterIndex(std::string_view name) const {
  const auto index = controller ? controller->FindParameter(name) : std::nullopt;
  if (!index) VortisanLogger::LogError(Format("The animator of {0} has no parameter '{1}'", Object().Path(), name));
  return index;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (const auto index = ParameterIndex(name)) values[*index] = value;
}

bool Animator::HasPendingTrigger() const {
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i] != 0 && controller->parameters[i].kind == ParameterKind::Trigger) return true;
  }
  return false;
}

float Animator::GetFloat(std::string_view name) const {
  const auto index = ParameterIndex(name);
  return index ? values[*index] : 0;
}

Task<> Animator::Play(std::string_view stateName, float normalizedTime) {
  const auto index = controller ? controller->FindState(stateName) : std::nullopt;
  if (!index) {
    VortisanLogger::LogError(Format("The animator of {0} has no state '{1}'", Object().Path(), stateName));
    return {};
  }
  Enter(*index, 0);
  if (normalizedTime > 0) firedUntil = time = normalizedTime * Current()->clip.length;
  const int started = visit;
  Show();
  Task<> playing = WaitUntil([self = Weak<Animator>(this), started] {
    return !self || !self->IsActive() || self->visit != started || self->hasFinished;
  });
  played = playing.State();
  return playing;
}

const std::string& Animator::StateName() const { return state ? Current()->name : NONE; }

const std::string& Animator::StateTag() const { return state ? Current()->tag : NONE; }

float Animator::NormalizedTime() const {
  return state && Current()->clip.length > 0 ? time / Current()->clip.length : 1;
}

void Animator::Enter(size_t next, float blendSeconds) {
  ++visit;
  state = next;
  hasFinished = false;
  blendLeft = blendLength = blendSeconds;
  const State& entered = *Current();
  time = entered.cycleOffset ? values[*entered.cycleOffset] * entered.clip.length : 0;
  firedUntil = time > 0 ? time : BEFORE_THE_START;
  player.Start(entered.clip, Object());
  const FrameLoop& frames = FrameLoop::Current();
  movedAt = usesRealTime ? frames.RealTime() : frames.Time();
}

bool Animator::IsOpen(const Transition& transition, bool mayRepeatState) const {
  for (const auto& condition : transition.conditions) {
    if (!condition.HoldsFor(values[condition.parameter])) return false;
    mayRepeatState |= controller->parameters[condition.parameter].kind == ParameterKind::Trigger;
  }
  // A state is not left by its time before its events have been fired.
  const bool isDue = transition.after <= 0 || (firedUntil >= 0 && NormalizedTime() >= transition.after);
  return isDue && (mayRepeatState || transition.to != *state);
}

bool Animator::TakeTransition() {
  for (const auto* transitions : {&std::as_const(controller->fromAnyState), &Current()->transitions}) {
    for (const auto& transition : *transitions) {
      if (!IsOpen(transition, transitions != &controller->fromAnyState)) continue;
      for (const auto& condition : transition.conditions) {
        if (controller->parameters[condition.parameter].kind == ParameterKind::Trigger) values[condition.parameter] = 0;
      }
      Enter(transition.to, transition.blend);
      return true;
    }
  }
  return false;
}

bool Animator::IsAmbient() const {
  if (!Current()->clip.loops || blendLeft > 0) return false;
  const auto waiting = played.lock();
  return !waiting || waiting->IsDone();
}

void Animator::Update() {
  if (!state) return;
  const bool changed = TakeTransition();
  FrameLoop& frames = FrameLoop::Current();
  const bool wasAmbient = IsAmbient();
  float seconds = 0;
  isOnMoments = wasAmbient && frames.IsAmbientPaced();
  if (wasAmbient) {
    seconds = frames.AmbientStep(movedAt, usesRealTime);
    if (isOnMoments) seconds *= PacedRate();
  } else {
    seconds = usesRealTime ? UnscaledDeltaTime() : DeltaTime();
    movedAt = usesRealTime ? frames.RealTime() : frames.Time();
  }
  // Between the moments of a paced ambient loop its pose stands.
  if (seconds != 0 || changed || !wasAmbient) Advance(seconds * speed);
  // An event or the end of the state may have hidden this object or changed its controller, which leaves no state.
  if (!state) return;
  // A clip that moves, or has an end or events still to come, wants every frame, or the moments of ambient loops for
  // one that loops on its own; a still pose that loops wants none.
  const State& current = *Current();
  const bool isStill = current.clip.loops ? current.clip.tracks.empty() && current.clip.events.empty() : hasFinished;
  if (speed == 0 || current.speed == 0 || (blendLeft <= 0 && isStill)) return;
  IsAmbient() ? frames.KeepAmbient() : frames.KeepAwake();
}

void Animator::Advance(float seconds) {
  const Ref<AnimatorController> playing = controller;
  const State& current = *Current();
  const int started = visit;
  const bool isAtRest = hasFinished && !current.clip.loops && blendLeft <= 0;
  time += seconds * current.speed;
  blendLeft = std::max(0.0f, blendLeft - seconds);
  if (isAtRest) return;
  Show();
  for (const ClipEvent* event : ClipPlayer::EventsBetween(current.clip, std::exchange(firedUntil, time), time)) {
    if (visit == started) ClipPlayer::Fire(*event, Object());
  }
  if (visit == started && time >= current.clip.length && !std::exchange(hasFinished, true))
    onStateFinished(current.name);
}

double Animator::PacedStep() const {
  const State& current = *Current();
  const double perMoment = FrameLoop::AMBIENT_SECONDS * speed * current.speed;
  if (!(perMoment > 0) || current.clip.length <= 0) return perMoment;
  // The whole number of moments that it fills, not counting a rounding error.
  return current.clip.length / std::max(1.0, std::floor(current.clip.length / perMoment + 1e-3));
}

float Animator::PacedRate() const {
  const double perMoment = FrameLoop::AMBIENT_SECONDS * speed * Current()->speed;
  return perMoment > 0 ? static_cast<float>(PacedStep() / perMoment) : 1.0f;
}

void Animator::Show() {
  const Clip& clip = Current()->clip;
  float at = clip.loops ? std::fmod(time, clip.length) : time;
  // A paced loop moves at the shared moments, which the window takes a few milliseconds late or early: it shows the
  // pose of the nearest of its steps counted from the clip's start, so that it comes back to the very same poses, and
  // a still screen to the very same pictures, which the painter keeps.
  if (isOnMoments && clip.loops) {
    const double step = PacedStep();
    if (step > 0) at = std::fmod(static_cast<float>(std::round(at / step) * step), clip.length);
  }
  player.Show(at, blendLeft > 0 ? 1 - blendLeft / blendLength : 1);
}

}  // namespace velmora::engine
