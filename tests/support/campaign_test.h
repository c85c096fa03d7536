#pragma once

#include "core/collections/list_functions.h"
#include "game/campaigns/random_area.h"
#include "game/data/game_static_data_container.h"
#include "game/heroes/character.h"
#include "game/maps/areas/player_random_areas_manager.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "support/battle_test.h"
#include "support/campaign_areas.h"
#include "support/fakes/fake_session.h"

namespace velmora {

struct ExploreSceneInputDto;

// A new game with the areas HauntedWoods (a thicket), PiratesCove (islands) and Deadlands (cliffs), two difficulties,
// and the bundles "gems" (5 diamonds) and "xp" (2 scrolls).
class CampaignTest : public BattleTest {
 protected:
  CampaignTest();
  void SetUp() override;

  Player& Me() { return *Get<FakeSession>().LocalPlayer(); }
  PlayerRandomAreasManager& Areas() { return Me().RandomAreasManager(); }
  Ref<RandomArea> StartLevel(CampaignType type, int32_t mapLevel, int32_t difficulty = 0);
  // The map and the stage of that hex; the party is for the test to add.
  Ref<ExploreSceneInputDto> GenerateStage(const Ref<RandomArea>& area, const Ref<CampaignMapHexData>& hex);
};

}  // namespace velmora
