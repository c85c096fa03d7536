/*
 * Migrates a save of version 5.0.1 and checks that the items in the messages it is sent can be
 * found in the item data.
 */
#include "game/arena/arena_message.h"
#include "game/data/heroes/character_data.h"
#include "game/player/energy/energy_configuration.h"
#include "game/progress/story/stage_progress.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/migrations/steps/step_tools.h"
#include "game/save/player_save_data.h"
#include "support/shipped_game.h"

namespace velmora {

namespace {

using MigrationGiftsTest = ShippedGame;

TEST_F(MigrationGiftsTest, EveryItemThatTheOldestSaveIsSentExists) {
  PlayerSaveData save{.playerData = MakeRef<PlayerData>(), .version = "5.0.1"};
  PlayerData& data = *save.playerData;
  data.characters = {MakeRef<CharacterData>(100, 5, 1, 0)};
  // The completed tavern stage has to be in the save before the migrations run, since they work
  // from this progress.
  StepTools::LegacySaga(data)
      .stageProgresses.emplace_back(MakeRef<StageProgress>(StepTools::TAVERN_STAGE))
      ->completionCount = 1;

  save.PerformDataMigrationsIfNeeded(EnergyConfiguration());

  // With no messages the loops below would check nothing and pass.
  ASSERT_FALSE(data.msgCache.empty());
  for (const Ref<ArenaMessage>& message : data.msgCache) {
    for (const Ref<PlayerReward>& reward : message->rewards)
      EXPECT_TRUE(!reward->IsItem() || reward->ItemData()) << message->key << ": " << reward->itemId;
  }
}

}  // namespace

}  // namespace velmora
