#pragma once

#include "core/di/inject.h"

namespace velmora {

class IGameProgressManager;
class Player;

class ISeasonUnlockCondition {
 public:
  virtual ~ISeasonUnlockCondition() = default;

  // False without a player.
  virtual bool IsUnlocked(const Player* localPlayer) const = 0;
};

// Seasons open with one story stage.
class SeasonUnlockCondition : public ISeasonUnlockCondition {
 public:
  bool IsUnlocked(const Player* localPlayer) const override;

 private:
  Inject<IGameProgressManager> gameProgressManager;
};

}  // namespace velmora
