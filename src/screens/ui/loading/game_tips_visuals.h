#pragma once

#include <string>

#include "engine/view.h"

namespace velmora {

// Something to read while the game loads.
class GameTipsVisuals : public Component {
 public:
  void Bind(Binder& b) override { b("tipsText", tipsText); }
  void RandomTip();
  // One of the tips, drawn at random.
  static std::string RandomTipText();

 protected:
  void OnCreated() override { RandomTip(); }

 private:
  Weak<Text> tipsText;
};

}  // namespace velmora
