/*
 * Loads the static game data from a content directory and registers it in the dependency
 * container. BeginStaticData can start the reading early on another thread and leaves the pending
 * result in Runtime state. InstallStaticData takes that result if it is for the same directory,
 * and otherwise reads the data itself. It then binds the content store, the data, selected parts
 * of it, the separate assets and finally the services.
 */
#include "game/data/install_static_data.h"

#include <future>
#include <utility>

#include "core/di/binding_ids.h"
#include "core/runtime/runtime.h"
#include "game/campaigns/records/campaign_map_level.h"
#include "game/campaigns/records/campaign_reward_box_distribution_object.h"
#include "game/data/content/content_store.h"
#include "game/data/content/static_data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/data/game_static_data_container.h"
#include "game/data/offers/offer_layout_config.h"
#include "game/data/places/overworld_structure_strings.h"
#include "game/data/places/scenery_battle_status_mapping.h"
#include "game/data/progression/character_progression_config.h"
#include "game/data/progression/hero_points_cost_config.h"
#include "game/data/remote/remote_config_manager.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/episode_data_lookup_service.h"
#include "game/data/stages/hero_stages_config_object.h"
#include "game/data/stages/saga_difficulties_config_object.h"
#include "game/data/statuses/pillars_statuses_provider.h"
#include "game/heroes/pillars/pillars_config.h"
#include "game/party/training_grounds/training_grounds_data.h"
#include "game/player/configuration/game_configuration.h"
#include "game/progress/kingdom/kingdom_level_config.h"

namespace velmora {

namespace {

// The parts of the container that services ask for by themselves.
void BindParts(Container& container, const GameStaticDataContainer& data) {
  container.BindInstance(data.allEpisodesData);
  container.BindInstance(data.kingdomLevelsData);
  container.BindInstance(data.campaignDifficultyScalesData);
  container.BindInstance(data.gameEconomyDataObject);

  // The economy object is dereferenced here, so it must have been loaded before the parts are
  // bound.
  const GameEconomyDataObject& economy = *data.gameEconomyDataObject;
  container.BindReference(economy.energyConfigurationDataHolder.energyConfiguration);
  container.BindReference(economy.bookOfHeroesData);
  container.BindReference(economy.armyCapData);
  container.BindReference(economy.starsProgressRewardsConfig);
  // The id names one particular binding, so a consumer has to ask with the same id. The two
  // `goldCosts` bindings below are told apart in this way as well.
  container.BindReference(economy.trainingGoldCostMultiplierPerRarityMap)
      .WithId(BindingIds::Economy::TRAINING_GOLD_RARITY_MULTIPLIER);
  container.BindReference(economy.upgradePointsGoldCosts.goldCosts)
      .WithId(BindingIds::Economy::TRAINING_SKILL_POINT_GOLD_COST);
  container.BindReference(economy.heroPointsGoldCosts.goldCosts)
      .WithId(BindingIds::Economy::TRAINING_STAT_POINT_GOLD_COST);
}

void BindAssets(Container& container) {
  BindAsset<GameConfiguration>(container, "data/game_configuration");
  // The function resolves GameConfiguration when it runs, so that asset must be bound in the
  // container by then. It returns a new object made from the `reviveCosts` part; healing and the
  // guild interval below work in the same way.
  container.BindMethod<ReviveCostsConfiguration>([](Container& owner) {
    return MakeRef<ReviveCostsConfiguration>(owner.Resolve<GameConfiguration>().reviveCosts);
  });
  container.BindMethod<HealingConfiguration>(
      [](Container& owner) { return MakeRef<HealingConfiguration>(owner.Resolve<GameConfiguration>().healing); });
  // A bare int64_t says nothing about its meaning, so the id is what identifies this number as the
  // guild join interval.
  container
      .BindMethod<int64_t>(
          [](Container& owner) { return MakeRef<int64_t>(owner.Resolve<GameConfiguration>().guildJoinIntervalHours); })
      .WithId(BindingIds::GUILD_JOIN_INTERVAL_HOURS);
  BindAsset<TrainingGroundsDataObject>(container, "data/training_grounds");
  BindAsset<PillarsCurrencies>(container, "data/pillars_currencies");
  BindAsset<HeroPointsCostConfig>(container, "data/hero_point_costs");
  BindAsset<SagaDifficultiesConfigObject>(container, "data/saga_difficulties");
  BindAsset<HeroStagesConfigObject>(container, "data/hero_stages");
  BindAsset<SceneryBattleStatusMapping>(container, "data/scenery_statuses");
  BindAsset<OverworldStructureStringsObject>(container, "data/structure_lines");
  BindAsset<CampaignRewardBoxDistributionObject>(container, "data/campaign_reward_boxes");
  BindAsset<AllOfferLayoutConfigs>(container, "data/offer_layouts");
  BindAsset<OfferPanelTemplateFactoryConfig>(container, "data/offer_panels");
  BindAsset<OfferPanelBackgrounds>(container, "data/offer_panel_backgrounds");
  BindAsset<OfferPanelAnimatedBackgrounds>(container, "data/offer_panel_animated_backgrounds");
}

// Keeps the store and the data read from it together, because the installation binds both.
struct StaticData {
  Ref<ContentStore> store;
  Ref<GameStaticDataContainer> data;
};

// Works without the container, which lets it run on a background thread while all binding stays
// with the caller of InstallStaticData.
StaticData ReadStaticData(const std::filesystem::path& contentDir) {
  auto store = MakeRef<ContentStore>(contentDir);
  auto data = LoadStaticData(*store);
  return {std::move(store), std::move(data)};
}

// What BeginStaticData began, until it is taken.
struct BegunStaticData {
  // Kept to tell whether the pending result belongs to the directory that is later installed.
  std::filesystem::path contentDir;
  std::future<StaticData> reading;
};

StaticData TakeOrReadStaticData(const std::filesystem::path& contentDir) {
  auto& begun = Runtime::State<BegunStaticData>();
  // valid() is false when nothing was begun or the result was already taken, and get() must not be
  // called then. get() waits for a read that is still running, rethrows an exception from it, and
  // leaves the future invalid, so a second installation reads the files again.
  if (begun.reading.valid() && begun.contentDir == contentDir) return begun.reading.get();
  return ReadStaticData(contentDir);
}

}  // namespace

void BeginStaticData(const std::filesystem::path& contentDir) {
  auto& begun = Runtime::State<BegunStaticData>();
  begun.contentDir = contentDir;
  // The path is captured by value because the caller's reference may be gone while the thread
  // still runs. launch::async rules out a deferred read that would only start at get(). Replacing
  // an earlier future from std::async whose read is unfinished blocks until that read ends.
  begun.reading = std::async(std::launch::async, [contentDir] { return ReadStaticData(contentDir); });
}

void InstallStaticData(Container& container, const std::filesystem::path& contentDir) {
  // May block on the background read or throw its error; the container is still untouched at this
  // point.
  const auto [store, data] = TakeOrReadStaticData(contentDir);
  container.BindInstance(store);
  container.BindInstance(data);
  BindParts(container, *data);
  BindAssets(container);

  // Consumers ask for this service by its interface, whereas PillarsStatusesProvider below is
  // bound under its own type.
  container.Bind<CharacterProgressionConfigProvider>().As<ICharacterProgressionConfigProvider>();
  container.Bind<EpisodeDataLookupService>().As<IEpisodeDataLookupService>();
  container.Bind<PillarsStatusesProvider>();
  container.Bind<RemoteConfigManager>().As<IRemoteConfigManager>();
}

}  // namespace velmora
