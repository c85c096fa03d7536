#pragma once

#include "core/ownership/tracked.h"

namespace velmora {

/// A place that the player's heroes explore on their own.
class Expedition : public Tracked {
 public:
  bool IsExpeditionUnlocked() const;
  bool DidCompleteExplore() const;
  bool AllowUpgrade() const;
  bool UpgradeRequiresCastleUpgrade() const;
};

}  // namespace velmora
