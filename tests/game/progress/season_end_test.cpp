/*
 * Runs two one-day seasons back to back and checks that brews left over at the end of each are
 * taken away and made up for by a message. Both seasons share one brew item, and the same
 * inventory entry is refilled before each day passes. The first message is still in the cache when
 * the second arrives, so both must be found.
 */
#include "core/time/timestamps.h"
#include "game/arena/arena_message.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season_config.h"
#include "game/save/collection/player_consumable_item.h"
#include "progress_test.h"
#include "support/fakes/fake_season_backend.h"

namespace velmora {
namespace {

using SeasonEndTest = ProgressTest;

TEST_F(SeasonEndTest, LeftoverBrewsAreMadeUpForEvenWhileTheLastSeasonsMessageIsHeld) {
  constexpr int32_t BREW = 956;
  Milestones().seasonsUnlockStageId = "0-1";
  for (const int day : {0, 1}) {
    const auto season = MakeRef<SeasonConfig>();
    season->id = "season" + std::to_string(day);
    season->startDate = ToTimestamp(clock.Now().AddDays(day));
    season->endDate = ToTimestamp(clock.Now().AddDays(day + 1));
    season->brewItemId = BREW;
    Get<FakeSeasonBackend>().seasons.push_back({season});
  }
  Player& player = Session().StartNewGame();
  Complete("0-1");
  Loop().Await(Get<ISeasonManager>().Refresh());

  const auto brews = player.GetInventoryReference(BREW, PurchaseableItemTypes::SpecialCurrency);
  for (const int32_t leftover : {11, 10}) {
    brews->itemAmount = leftover;
    clock.Advance(TimeSpan::FromDays(1));
    Loop().RunFor(3);
    EXPECT_EQ(brews->itemAmount, 0);
  }

  std::vector<int32_t> compensations;
  for (const Ref<ArenaMessage>& message : player.Data().msgCache)
    compensations.push_back(message->rewards.at(0)->amount);
  // The amounts fit one unit for every ten brews begun: 11 give 2 and 10 give 1.
  EXPECT_THAT(compensations, testing::UnorderedElementsAre(2, 1));
}

}  // namespace
}  // namespace velmora
