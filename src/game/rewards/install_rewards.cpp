/*
 * Registers the reward services with the dependency container. The tables come first, read through
 * the content store that the container resolves, then the mapping pipeline, then the chest
 * structures manager. Within the pipeline, services that share a contract are bound as a list, and
 * consumers such as the selection adjuster and the reward mapper take that whole list at once. The
 * binding order therefore matters for the adjusters.
 */
#include "game/rewards/install_rewards.h"

#include "core/di/container.h"
#include "game/data/content/content_store.h"
#include "game/rewards/chance/chance_reward_data_manager.h"
#include "game/rewards/generation/chests/chest_structures_manager.h"
#include "game/rewards/generation/hero_selection_strategies.h"
#include "game/rewards/generation/personalized_rewards_data_provider.h"
#include "game/rewards/generation/tome_selection_strategies.h"
#include "game/rewards/generation/treasure_selection_strategies.h"
#include "game/rewards/mapping/reward_adjusters.h"
#include "game/rewards/mapping/reward_mappers.h"
#include "game/rewards/tables/reward_data_container.h"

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

// The comma fold binds the implementations from left to right, so the argument order becomes the
// binding order.
template <class Contract, class... Implementations>
void BindEach(Container& container) {
  (container.Bind<Implementations>().template As<Contract>(), ...);
}

void InstallPipeline(Container& container) {
  container.Bind<PersonalizedRewardsDataProvider>();
  container.Bind<SelectionStrategyOutputCache>();
  container.Bind<SelectionStrategyOutputQueues>();
  BindEach<ISelectionStrategy, RandomHeroSelectionStrategy, RandomMissingHeroSelectionStrategy,
           RandomOwnedHeroSelectionStrategy, StrongestHeroSelectionStrategy, MostUsedHeroSelectionStrategy,
           RandomArtifactSelectionStrategy, RandomChestFactionStrategy, TomeHeroClassMatchSelectionStrategy,
           TomeClassByStrongestHero, RandomTomeClassSelectionStrategy>(container);
  // Both adjusters work on the same reward in this order: a chest gets its level first, then a
  // selection strategy may change the result. RandomChestFactionStrategy depends on that, since
  // the level it leaves is that of the authored faction.
  BindEach<IRewardAdjuster, ChestRewardAdjuster, SelectionStrategyAdjuster>(container);
  BindEach<IMapper, UnadjustedPlayerRewardDtoToUnadjustedPlayerRewardMapper, UnadjustedToPlayerRewardMapper,
           UnadjustedDTOToAdjustedRewardMapper, UnadjustedDtoToArenaRewardMapper,
           PlayerRewardSmartPersonalRewardsMapper, ArenaRewardSmartPersonalRewardsMapper>(container);
}

}  // namespace

void InstallRewards(Container& container) {
  InstallTables(container);
  InstallPipeline(container);
  container.Bind<ChestStructuresManager>().As<IChestStructuresManager>();
}

}  // namespace velmora
