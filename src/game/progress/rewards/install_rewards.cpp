/*
 * Registers the reward tables and the chest structures manager with the container. Both tables are
 * built by factories that resolve the content store, so it must be bound by the time they run.
 * They are marked non-lazy, so their content is loaded without waiting for a first user, while the
 * chest manager carries no such mark.
 */
#include "game/progress/rewards/install_rewards.h"

#include "core/di/container.h"
#include "game/data/content/content_store.h"
#include "game/progress/rewards/bundles/reward_data_container.h"
#include "game/progress/rewards/chance/chance_reward_data_manager.h"
#include "game/progress/rewards/chests/chest_structures_manager.h"

namespace velmora {

namespace {

void InstallTables(Container& container) {
  container
      .BindMethod<RewardDataContainer>([](Container& owner) {
        return MakeRef<RewardDataContainer>(RewardTables::Load(owner.Resolve<ContentStore>()));
      })
      .As<IRewardDataContainer>()
      .NonLazy();
  container
      .BindMethod<ChanceRewardDataManager>([](Container& owner) {
        return MakeRef<ChanceRewardDataManager>(
            owner.Resolve<ContentStore>().LoadFamily<ChanceRewardDataObject>("data/chance_rewards"));
      })
      .As<IChanceRewardDataManager>()
      .NonLazy();
}

}  // namespace

void InstallRewards(Container& container) {
  InstallTables(container);
  container.Bind<ChestStructuresManager>().As<IChestStructuresManager>();
}

}  // namespace velmora
