#pragma once

#include "core/async/task.h"
#include "engine/view.h"

namespace velmora {

// On the screen of a second copy of the game, shown while another copy plays on the same save: it looks every second
// whether the other has let the save go, and then offers to play here, which starts the game anew in this window.
class OtherCopyWatch : public Component {
 public:
  static constexpr double LOOK_SECONDS = 1;
  static constexpr char FREE[] = "The other window is closed: Velmora can play here now.";

  void Bind(Binder& b) override;
  void Play();

 protected:
  void OnStarted() override;

 private:
  Task<> Watch();

  Weak<engine::Text> message;
  Weak<SceneObject> playButton;
};

}  // namespace velmora
