/*
 * Exercises records that derive new values from loaded data: campaign levels scaled by difficulty,
 * offers built from backend JSON, expedition artifact odds, cached map tiles and pillar bonuses.
 * Cases with bad input also check the fallback value and the error logged for it. The map and
 * pillar cases swap in or drive game services, so their results depend on the order of the calls.
 */
#include "core/json/archive.h"
#include "game/campaigns/records/campaign_map_level.h"
#include "game/data/data_loader.h"
#include "game/data/offers/offer_data.h"
#include "game/data/statuses/pillars_statuses_provider.h"
#include "game/heroes/character.h"
#include "game/heroes/pillars/i_pillars_of_power_manager.h"
#include "game/maps/i_map_service.h"
#include "game/maps/overworld/overworld_map_data.h"
#include "game/maps/overworld/overworld_static_tile_data.h"
#include "game/rewards/records/expedition_artifact_data_object.h"
#include "game/rewards/records/player_reward.h"
#include "game/shop/offers/backend_offer_dto.h"
#include "game/shop/offers/offer_layout_dto.h"
#include "support/fakes/fake_session.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using ModelDataTest = TestGame;

// Height and gold are added, 10 + 2 and 1 + 0.5, but the faction count comes from the difficulty
// alone: the level's 2 becomes 0 when none is given, and a 7 is capped at 5. The source level is
// left unchanged.
TEST_F(ModelDataTest, DifficultyAddsToACampaignLevelButReplacesItsFactionRule) {
  CampaignMapLevel level;
  level.height = 10;
  level.goldScale = 1;
  level.neededFactionHeroes = 2;
  CampaignDifficultyScales scales;
  scales.mapDifficultyAdditions.height = 2;
  scales.mapDifficultyAdditions.goldScale = 0.5f;
  const CampaignMapLevel harder = level.NewInstanceWithDifficulty(scales);
  EXPECT_EQ(std::tuple(harder.height, harder.goldScale, harder.neededFactionHeroes), std::tuple(12, 1.5f, 0));
  scales.mapDifficultyAdditions.neededFactionHeroes = 7;
  EXPECT_EQ(level.NewInstanceWithDifficulty(scales).neededFactionHeroes, 5);
}

TEST_F(ModelDataTest, ABackendOfferIsBuiltEvenWhenAGroupIdIsMissing) {
  const auto dto = *FromJson<BackendOfferDTO>(R"({"id": "spring", "bundleId": "remote.bundle.5", "layout": {},
      "analyticsId": "sale", "rewards": [{}, {"selectionStrategy": {"strategy": "RandomHero"}}]})");
  // The callback supplies the rewards, so the gap in the JSON is logged without stopping the
  // build. The checks run on a deep copy, so a field that DeepCopy lost would show here too.
  const auto offer = OfferData::CreateFromBackendOffer(dto, "1-3", [](const BackendOfferDTO&) {
                       return PlayerRewards{MakeRef<PlayerReward>(RewardType::gold, 5)};
                     })->DeepCopy();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("offer spring is missing selectionStrategy.groupId in rewards[1]")));
  EXPECT_EQ(offer->BundleId(), "remote.bundle.5");
  EXPECT_EQ(offer->UniqueIdWithFallback(), "spring");
  EXPECT_EQ(offer->Layout()->type, "default");
  EXPECT_EQ(offer->currency, PurchaseCurrency::Fiat);
  EXPECT_EQ(offer->rewards.at(0)->amount, 5);
  EXPECT_EQ(OfferData::Create("bundle.orb.1", 24, "", "sale")->AnalyticsIdWithFallback(), "bundle.orb.1");
}

TEST_F(ModelDataTest, ExpeditionArtifactWeightsSlideAcrossTheirLevels) {
  ExpeditionArtifactDataObject data;
  // Between levels 1 and 11 the weight of one artifact falls from 100 to 0 while that of three
  // rises from 0 to 100. At level 6 both are 50, an average of 2; at 11 just three can be drawn,
  // which makes the random call predictable. Level 12 is out of range and falls back to 1.
  data.expeditionArtifactWeightAndLevelRanges = {{1, {100, 0}, {1, 11}}, {3, {0, 100}, {1, 11}}};
  EXPECT_FLOAT_EQ(data.AverageArtifactsAmountForLevel(6), 2);
  EXPECT_EQ(data.GetRandomNumberOfArtifacts(11), 3);
  EXPECT_EQ(data.GetRandomNumberOfArtifacts(12), 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("expedition level 12")));
}

struct OneTileMaps : IMapService {
  Ref<OverworldMapData> LoadMapData(int32_t mapId) override {
    loads.push_back(mapId);
    auto map = MakeRef<OverworldMapData>();
    map->tiles = {MakeRef<OverworldStaticTileData>()};
    // The tile's last coordinate is the map id, so a tile served from the wrong map would not be
    // found.
    map->tiles[0]->location = {0, 0, mapId};
    return map;
  }
  void SetGeneratedMapData(Ref<OverworldMapData>) override {}
  void PurgeGeneratedMaps() override {}

  std::vector<int32_t> loads;
};

// One map is held at a time: the second 7 is a hit, 8 pushes 7 out, and the last 7 loads again.
// The failed lookup adds no load because map 7 is still held.
TEST_F(ModelDataTest, TilesOfOneMapAreCachedAtATime) {
  const OneTileMaps& maps = Replace<IMapService, OneTileMaps>();
  for (int32_t mapId : {7, 7, 8, 7}) EXPECT_TRUE(DataLoader::TileDataByMapIdAndLocation(mapId, {0, 0, mapId}));
  EXPECT_FALSE(DataLoader::TileDataByMapIdAndLocation(7, {0, 0, 8}));
  EXPECT_THAT(maps.loads, ElementsAre(7, 8, 7));
}

TEST_F(ModelDataTest, PillarsRaiseTheirOwnClassAndFollowThePlayer) {
  const auto& provider = Get<PillarsStatusesProvider>();
  // Makes a fresh character per call, so a changed result comes from the provider.
  const auto powerOf = [&](int32_t baseId) {
    float power = 1000;
    provider.AdjustPowerByStatuses(*MakeRef<Character>(baseId, 1), power);
    return power;
  };
  constexpr int32_t VALOR = 3, SWORDSMAN = 1, ARCHER = 2;
  Get<FakeSession>().StartNewGame();
  auto& pillars = Get<IPillarsOfPowerManager>();
  for (int32_t item : {0, 0, 1, 1}) pillars.IncreaseItemLevel(VALOR, item);
  EXPECT_FLOAT_EQ(powerOf(SWORDSMAN), 1100);
  EXPECT_EQ(powerOf(ARCHER), 1000);

  pillars.IncreaseItemLevel(VALOR, 1);
  // The error must already be there before any power is asked for, so it is raised by the level
  // change itself. Levels have to stay below the maximum of 3.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Pillar item level 3 is out of range for class 3 item 1 (max 3)")));
  // This is 1000 times the square root of 1.1: the earlier 1100 was two equal factors multiplied,
  // and the item with the bad level now gives none.
  EXPECT_NEAR(powerOf(SWORDSMAN), 1048.8, 0.1);

  // The provider reference is kept across the new game, so it must follow the current player's
  // pillars.
  Get<FakeSession>().StartNewGame();
  EXPECT_EQ(powerOf(SWORDSMAN), 1000);
}

}  // namespace
}  // namespace velmora
