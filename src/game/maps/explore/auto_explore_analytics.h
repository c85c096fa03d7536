#pragma once

namespace velmora {

// Remembers whether auto explore was switched on at any time in this run.
class IAutoExploreAnalytics {
 public:
  virtual ~IAutoExploreAnalytics() = default;

  virtual bool DidUseAutoExplore() const = 0;
  virtual void SetDidUseAutoExplore(bool didUse) = 0;
};

class AutoExploreAnalytics final : public IAutoExploreAnalytics {
 public:
  bool DidUseAutoExplore() const override { return didUseAutoExplore; }
  void SetDidUseAutoExplore(bool didUse) override { didUseAutoExplore = didUse; }

 private:
  bool didUseAutoExplore = false;
};

}  // namespace velmora
