#pragma once

namespace velmora {

// The badge of the home's army button, which tells whether anything still waits on the army screen: gold to collect,
// an expedition explored to its end. The army screen asks it to look again once it changed what the badge counts.
class IArmyBadge {
 public:
  virtual ~IArmyBadge() = default;
  virtual void UpdateArmyNotification() = 0;
};

}  // namespace velmora
