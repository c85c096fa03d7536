/*
 * Makes the chance reward preview on demand and reuses it through a handle that the calling screen
 * keeps.
 */
#include "screens/ui/map_screens/map_screen_views.h"

#include "core/di/container.h"
#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "game/rewards/chance/chance_reward.h"
#include "screens/ui/stack/prefab_factory.h"

namespace velmora {

Weak<IChanceRewardPreviewView> IChanceRewardPreviewView::ShowIn(engine::Component& owner,
                                                                Weak<IChanceRewardPreviewView>& held,
                                                                Ref<ChanceReward> reward) {
  // Returns before touching `held`, so a preview already made keeps its last reward.
  if (!reward) return {};
  if (!held) {
    Container& container = owner.Object().GetScene().GetContainer();
    held = container.Resolve<PrefabFactory>().Create<IChanceRewardPreviewView>(
        container, container.Resolve<engine::Assets>().LoadTemplate(TEMPLATE));
  }
  // Runs for a new and a reused preview alike; if creation gave none, the caller gets an empty
  // handle.
  if (held) held->ShowChanceReward(std::move(reward));
  return held;
}

}  // namespace velmora
