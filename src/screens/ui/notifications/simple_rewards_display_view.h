#pragma once

#include <vector>

#include "engine/view.h"
#include "screens/ui/sprites/async_sprite_provider.h"

namespace velmora {

class TooltipHandler;
struct PlayerReward;

// One reward's icon in a strip; a tap names the reward.
class SimpleRewardCell : public Component, public IAsyncSpriteListener {
 public:
  void Bind(Binder& b) override;
  void SetReward(const PlayerReward& reward);
  void OnSpriteRefreshed(const SpriteRef& sprite) override;
  IAsyncSpriteProvider& SpriteProvider() { return *asyncSpriteProvider; }

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  Weak<Image> rewardImage;
  Weak<TooltipHandler> tooltip;
  Ref<AsyncSpriteProvider> asyncSpriteProvider = MakeRef<AsyncSpriteProvider>();
};

// A row of reward icons, made afresh for each list.
class SimpleRewardsDisplayView : public Component {
 public:
  void Bind(Binder& b) override;
  void LoadRewards(const std::vector<Ref<PlayerReward>>& rewards);
  const std::vector<Weak<SimpleRewardCell>>& Cells() const { return cells; }

 private:
  TemplateRef cellTemplate;
  Weak<SceneObject> contentContainer;
  std::vector<Weak<SimpleRewardCell>> cells;
};

}  // namespace velmora
