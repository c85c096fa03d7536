#pragma once

#include "core/ownership/event.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/component.h"

namespace velmora::engine {

// Runs a controller from content/animators on its object's subtree. Disabled, it holds its pose. After its object was
// inactive it starts over, with its parameters as they were. An unknown state or parameter is logged as an error.
class Animator : public Component {
 public:
  void Bind(Binder& b) override;

  void SetController(const std::string& address);
  void SetController(Ref<AnimatorController> value);
  const Ref<AnimatorController>& Controller() const { return controller; }

  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value);
  // It stays set until a transition takes it.
  void SetTrigger(std::string_view name) { SetFloat(name, 1); }
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
  bool HasPendingTrigger() const;
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  float GetFloat(std::string_view name) const;

  bool HasState(std::string_view name) const { return controller && controller->FindState(name); }
  // Jumps there at once, passing over earlier events. The task is done when the clip has played through, the state is
  // left or the object is hidden.
  Task<> Play(std::string_view stateName, float normalizedTime = 0);
  // Back to the first state and the parameters' first values.
  void Reset();
  // Takes the pose that it takes as it is enabled, its first state's from the start, where it has none yet: as an
  // object made hidden to be foreseen would show it once shown, none of its code having run.
  void ShowFirstPose();

  const std::string& StateName() const;
  const std::string& StateTag() const;
  // 1 when the clip has played once; it goes on counting.
  float NormalizedTime() const;
  bool IsPlaying() const { return NormalizedTime() < 1 || (Current() && Current()->clip.loops); }
  bool IsInTransition() const { return blendLeft > 0; }
  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }

  // With the state's name, when its clip reaches its end for the first time.
  Event<const std::string&> onStateFinished;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  using State = AnimatorController::State;
  using Transition = AnimatorController::Transition;

  void Update() override;
  void PlayState(std::string stateName) { Play(stateName); }
  const State* Current() const { return state ? &controller->states[*state] : nullptr; }
  std::optional<size_t> ParameterIndex(std::string_view name) const;
  bool IsOpen(const Transition& transition, bool mayRepeatState) const;
  bool TakeTransition();
  void Enter(size_t next, float blendSeconds);
  void Advance(float seconds);
  void Show();
  // Paced, a looping clip moves by a whole step of its own at each shared moment: its length cut into as many equal
  // steps as the whole moments that it fills. One that fills no whole number of them, as a hero's breath of 1.8
  // seconds fills 21.6, then plays a little faster, at most a moment in a round, and comes back to its very poses at
  // each round rather than every fifth: two heroes breathing out of step beside a glow whose pulse fills 21 moments
  // come back to the very same poses together after 21 moments, rather than 108 or 756. The clip's seconds between two
  // poses, and the share of its pace that it takes while paced.
  double PacedStep() const;
  float PacedRate() const;
  // A state that loops, past its blend, and that no task waits on: it goes on at the pace of ambient loops.
  bool IsAmbient() const;

  Ref<AnimatorController> controller;
  std::vector<float> values;
  std::optional<size_t> state;
  ClipPlayer player;
  // What the last Play handed out; once nobody holds it, or it is over, nobody waits on this animator.
  std::weak_ptr<detail::TaskState> played;
  float time = 0;
  // Events up to this time have been fired.
  float firedUntil = 0;
  float blendLength = 0;
  float blendLeft = 0;
  float speed = 1;
  // When it last moved, on its clock, for the pace of ambient loops.
  double movedAt = -1;
  // Paced as an ambient loop in this frame: it shows the pose of its nearest step (see PacedStep).
  bool isOnMoments = false;
  bool usesRealTime = false;
  bool hasFinished = false;
  // Counts the states entered, so that whoever was interrupted by a handler can tell.
  int visit = 0;
};

}  // namespace velmora::engine
