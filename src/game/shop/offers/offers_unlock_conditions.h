#pragma once

#include <string>

#include "core/di/inject.h"
#include "core/ownership/tracked.h"

namespace velmora {

class IGameProgressManager;
class GameStaticDataContainer;

// When the player has come far enough in the story for the shop's offers to be put before them.
class IOffersUnlockConditions {
 public:
  virtual ~IOffersUnlockConditions() = default;
  // The sale offers' stage is won on Normal: live sales may be presented.
  virtual bool AreOffersUnlocked() = 0;
  // The stage whose win starts every offer that comes from the backend.
  virtual const std::string& BackendOffersStageId() const = 0;
};

class OffersUnlockConditions final : public IOffersUnlockConditions, public Tracked {
 public:
  bool AreOffersUnlocked() override;
  const std::string& BackendOffersStageId() const override;

 private:
  Inject<IGameProgressManager> gameProgress;
  Inject<GameStaticDataContainer> staticData;
};

}  // namespace velmora
