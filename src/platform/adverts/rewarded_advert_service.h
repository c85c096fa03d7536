#pragma once

#include <cstdint>
#include <string>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/ownership/event.h"

namespace velmora {

// One advert, good for one showing. Its events come in later frames, never inside `Load` or `Show`.
class IRewardedAdvert {
 public:
  virtual ~IRewardedAdvert() = default;

  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  // One that is watched pays, rewards and closes, in that order; one that is skipped only closes.
  virtual void Show() = 0;

  Event<> onLoaded;
  Event<const std::string&> onFailedToLoad;
  Event<const std::string&> onFailedToShow;
  // The value in millionths, and the currency code.
  Event<int64_t, const std::string&> onPaid;
  Event<> onRewardEarned;
  Event<> onClosed;
};

class IRewardedAdvertService {
 public:
  virtual ~IRewardedAdvertService() = default;

  virtual Task<> Initialize() = 0;
  virtual Ref<IRewardedAdvert> CreateAdvert(const std::string& unitId) = 0;
};

// The short panel that stands for a video. The screens bind it.
class IAdvertPanel {
 public:
  virtual ~IAdvertPanel() = default;
  // Done when the panel has closed: true if it ran its time, false if it was skipped.
  virtual Task<bool> Play(double seconds) = 0;
};

// Adverts that come from nowhere and earn nothing. Without a panel, one simply takes its time. The setting
// "adverts.available" can make them fail to load.
class LocalAdvertService : public IRewardedAdvertService {
 public:
  static constexpr double ADVERT_SECONDS = 3;

  Task<> Initialize() override;
  Ref<IRewardedAdvert> CreateAdvert(const std::string& unitId) override;
};

}  // namespace velmora
