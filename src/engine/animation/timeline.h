#pragma once

#include "core/ownership/event.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/component.h"

namespace velmora::engine {

// Plays one clip from content/timelines: a cutscene. Its tracks name objects under this one, or actors given at run
// time.
class Timeline : public Component {
 public:
  void Bind(Binder& b) override;

  // Goes on from its time, or else from the start. The task is done when it stops.
  Task<> Play();
  void Stop();
  bool IsPlaying() const { return playing; }
  float Time() const { return time; }
  // Shows that moment; the events that are passed over do not fire.
  void SetTime(float value);
  float Duration() const { return clip ? clip->length : 0; }
  // The object that tracks with actor="index" animate.
  void SetActor(int index, ObjectRef object);

  // At its natural end and on Stop alike.
  Event<> onStopped;

 protected:
  void OnStarted() override;

 private:
  void Update() override;
  void Show();

  Ref<Clip> clip;
  ClipPlayer player;
  std::vector<Weak<SceneObject>> actors;
  float time = 0;
  float firedUntil = -1;
  bool autoplay = false;
  bool playing = false;
  bool isUnderWay = false;
  bool isBound = false;
};

}  // namespace velmora::engine
