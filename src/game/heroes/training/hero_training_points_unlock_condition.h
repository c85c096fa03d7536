#pragma once

#include <string>
#include "core/di/inject.h"

namespace velmora {

class IUnlockConditionsManager;

// Hero stats can be trained once the trials, where tomes are won, are open.
class IHeroTrainingPointsUnlockCondition {
 public:
  virtual ~IHeroTrainingPointsUnlockCondition() = default;

  virtual bool IsUnlocked() const = 0;
  virtual std::string LockedReasonText() const = 0;
};

class HeroTrainingPointsUnlockCondition final : public IHeroTrainingPointsUnlockCondition {
 public:
  bool IsUnlocked() const override;
  std::string LockedReasonText() const override;

 private:
  Inject<IUnlockConditionsManager> unlockConditionsManager;
};

}  // namespace velmora
