#pragma once

#include "engine/view.h"

namespace velmora {

class Player;
class TopPanelController;

// The top bar over the army screen, beside it on its object: the heroes' room and the training energy on the left and
// the gold of the mines on the right, or, while the heroes of a campaign heal, their count and the time to the next.
class PartyMgmtTopBar : public Component {
 public:
  void Bind(Binder& b) override;

  // What the bar shows for that player's army; nothing without a bar.
  void SetTopPanelState(const Player& player);

 private:
  Weak<TopPanelController> topPanelController;
};

}  // namespace velmora
