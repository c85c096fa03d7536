/*
 * Takes a game through a save to disk, a load and the start-up check, then tries services and
 * records that live in the saved data. Tests that concern the local player call StartNewGame on
 * the fake session first, and Reload to see what survives a save. Errors provoked on purpose are
 * collected with TakeErrors.
 */
#include "core/time/timestamps.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/data_loader.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/evolution_item_data.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/collection/known_artifact_data.h"
#include "game/save/file/data_saver.h"
#include "game/save/file/save_files.h"
#include "game/save/i_purchased_offers.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"
#include "game/save/shops/player_rewards_pack_data.h"
#include "support/fakes/fake_session.h"
#include "support/test_game.h"

namespace velmora {

namespace {

using SaveInGame = TestGame;

TEST_F(SaveInGame, APlayedGameLoadsAndPassesTheStartUpCheck) {
  Player& player = Get<FakeSession>().StartNewGame();
  const auto save = player.SavedData();
  player.Data().overworldLocation = OverworldLocation(1);
  player.Data().characters = DataLoader::LoadDebugPlayerData({1}, 3, 1, 0)->characters;
  // The false asks for a save on this thread, so the file is complete before the load below reads
  // it.
  ASSERT_TRUE(Get<DataSaver>().SavePlayerData(save, false));

  const Ref<PlayerSaveData> loaded = DataLoader::LoadPlayerData();
  ASSERT_TRUE(PlayerSaveData::ValidateSavedDataForState(loaded));
  EXPECT_TRUE(loaded->Equals(*save));

  CharacterData& hero = *loaded->playerData->characters[0];
  hero.level = 0;
  EXPECT_FALSE(PlayerSaveData::ValidateSavedDataForState(loaded));
  // The level goes back to 1 first, so the second refusal can only come from the changed base id.
  hero.level = 1;
  hero.baseId = 987654;
  EXPECT_FALSE(PlayerSaveData::ValidateSavedDataForState(loaded));
  TakeErrors();
}

TEST_F(SaveInGame, PurchaseCountsFollowTheLocalPlayer) {
  auto& offers = Get<IPurchasedOffers>();
  auto& session = Get<FakeSession>();
  EXPECT_EQ(offers.IncrementPurchaseCount("starter"), 0);

  session.StartNewGame();
  EXPECT_EQ(offers.IncrementPurchaseCount(""), 0);
  EXPECT_FALSE(offers.DidPurchaseAnyOffer());
  EXPECT_EQ(offers.IncrementPurchaseCount("starter"), 1);

  session.Reload();
  // Getting 2 shows that the first purchase came back with the reloaded save instead of the count
  // starting again at 1.
  EXPECT_EQ(offers.IncrementPurchaseCount("starter"), 2);
  EXPECT_EQ(session.Reload().Data().purchasedOffersAndCount.size(), 1u);
  EXPECT_EQ(offers.GetCountPurchased("starter"), 2);

  session.StartNewGame();
  EXPECT_EQ(offers.GetCountPurchased("starter"), 0);
}

TEST_F(SaveInGame, AnOwnedPackIsADeepCopyThatCanBeCollectedAtOnce) {
  const auto definition = MakeRef<PlayerRewardsPackData>();
  definition->id = "test.pack";
  definition->serialId = 77;
  definition->tiers = {MakeRef<PlayerRewardsTier>(PlayerRewards{MakeRef<PlayerReward>(RewardType::gold, 10)}, 0)};
  // CreatePack looks the definition up by its serialId, so the definition has to be in the static
  // data first.
  StaticData().rewardsPacksData->packs.push_back(definition);
  EXPECT_EQ(PlayerRewardsPackData::GetPack(definition->id), definition);

  const Ref<PlayerRewardsPackData> pack = PlayerRewardsPackData::CreatePack(definition->serialId, 5);
  EXPECT_EQ(pack->start, 5);
  // The start of 5 does not move the first unlock, which is set to the clock's present time.
  EXPECT_EQ(pack->nextUnlock, ToTimestamp(clock.Now()));
  EXPECT_NE(pack->tiers.at(0)->rewards.at(0), definition->tiers.at(0)->rewards.at(0));

  // An unknown serialId gives a null pack and exactly one logged error, not an exception.
  EXPECT_FALSE(PlayerRewardsPackData::CreatePack(-7, 0));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(SaveInGame, EachHeroHasOneRecordOfOrbs) {
  PlayerData data;
  EXPECT_EQ(data.GetOrCreateEvoItem(1), data.GetOrCreateEvoItem(1));
  EXPECT_NE(data.GetOrCreateEvoItem(1), data.GetOrCreateEvoItem(2));
  EXPECT_EQ(data.GetOrCreateEvoItem(2)->value, 0);
}

TEST_F(SaveInGame, EveryStarTierOfAnArtifactIsKnownAsOne) {
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(DataLoader::GetAllArtifactsData().empty());
  for (const auto& artifact : DataLoader::GetAllArtifactsData()) {
    const Ref<ArtifactData> known = KnownArtifactData(*artifact).GetArtifactData();
    EXPECT_EQ(known->Stars(), 1);
    EXPECT_EQ(known->itemID, artifact->BaseArtifactID());
  }
}

}  // namespace

}  // namespace velmora
