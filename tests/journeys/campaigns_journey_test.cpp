#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/text/format.h"
#include "game/maps/explore/explore_state_manager.h"
#include "journeys/battle_journey.h"
#include "journeys/late_game_driver.h"
#include "platform/device/rate_prompt.h"
#include "support/pictures.h"

namespace velmora {
namespace {

constexpr char HEX_MAP[] = "/playerData/infiniteMapsProgress/0/campaignProgress";
constexpr int32_t DONE = 5;
constexpr int32_t AVAILABLE = 2;
// The hero whom the Haunted Woods' second level holds at its goal.
constexpr int32_t ROWAN = 278;
// After a few stages won, on a day after the one it was installed on, the game may ask once for a rating over the map.
const std::string RATE_QUESTION = LocalRatePrompt().Alert().message;

// The late player's first campaign, the Haunted Woods, played from the play modes by taps on its list, its hexes and
// its stages.
class CampaignsJourney : public BattleJourney {
 protected:
  CampaignsJourney() : BattleJourney(LateGameDriverOptions()) {}

  nlohmann::json Progress() const { return nlohmann::json::parse(driver.Get(HEX_MAP)); }
  nlohmann::json Hexes() const { return Progress().at("hexMap").at("hexes"); }
  int32_t StateOf(int32_t col, int32_t row) const {
    const nlohmann::json hexes = Hexes();
    for (const auto& hex : hexes) {
      if (hex.at("location").at("col") == col && hex.at("location").at("row") == row) return hex.at("state");
    }
    return -1;
  }
  // The first hex open to be entered, leaving out one.
  std::pair<int32_t, int32_t> FirstOpen(std::pair<int32_t, int32_t> leftOut) const {
    const nlohmann::json hexes = Hexes();
    for (const auto& hex : hexes) {
      const std::pair<int32_t, int32_t> at{hex.at("location").at("col"), hex.at("location").at("row")};
      if (hex.at("state") == AVAILABLE && at != leftOut) return at;
    }
    return leftOut;
  }
  static std::string HexName(int32_t col, int32_t row) { return Format("hex_{0}_{1}", col, row); }
  bool HasHero(int32_t baseId) const {
    const nlohmann::json heroes = nlohmann::json::parse(driver.Get("/playerData/characters"));
    return std::ranges::any_of(heroes, [baseId](const nlohmann::json& hero) { return hero.at("baseId") == baseId; });
  }

  void OpenTheHauntedWoods(const std::string& button) {
    Script("tap playModesButton\nwait \"Play Modes\"\ntap campaigns/button\nwait \"Haunted Woods\"\nwait \"" + button +
           "\"\ntap area_6/goButton\n");
  }
  void EnterHex(int32_t col, int32_t row) {
    if (driver.Sees("\"" + RATE_QUESTION + "\"")) Script("tap \"Later\"\ngone \"" + RATE_QUESTION + "\" 10\n");
    Script("tap " + HexName(col, row) + "\nwait \"Explore\"\ntap \"Explore\"\nwait \"Abandon\" 60\n");
  }
  // With auto explore off, the party walks by taps to the stage's first enemies, until they stand to fight.
  void WalkToTheEnemies() {
    if (driver.Sees("\"Auto: On\"")) Script("tap \"Auto: On\"\nwait \"Auto: Off\"\n");
    const auto& state = Explore()->GetContainer().Resolve<ExploreStateManager>();
    ASSERT_FALSE(state.VictoryConditions().empty());
    const OverworldLocation enemies = state.VictoryConditions().begin()->first;
    for (int step = 0; step < 40 && !driver.Sees("\"FIGHT\""); ++step) {
      ASSERT_TRUE(TapTowards(enemies)) << driver.Look();
      driver.Run(2);
    }
    ASSERT_TRUE(driver.Sees("\"FIGHT\"")) << driver.Look();
  }
  void CollectTheRewards() {
    ASSERT_TRUE(CollectUntilTheCampaignsMap(driver)) << driver.Look();
    driver.Run(1);
  }
  // The rest of the stage to auto explore, back to the campaign's map.
  // A hero whom the party finds on the way shows the hero's card, where the player recruits the hero.
  void AutoExploreToTheMap() {
    if (driver.Sees("\"Auto: Off\"")) Script("tap \"Auto: Off\"\n");
    for (int frame = 0; frame < 300 * 60 && !driver.Sees("\"We won!\""); ++frame) {
      if (driver.Sees("\"" + RATE_QUESTION + "\"")) {
        Script("tap \"Later\"\ngone \"" + RATE_QUESTION + "\" 10\n");
      } else if (driver.Sees("characterCard/window/CloseButton")) {
        Script("wait recruitButton\nrun 1\n");
        TakePicture(driver, "campaign_hero_found");
        Script("tap recruitButton\ngone characterCard/window/CloseButton 10\n");
      } else if (!ReadExplanation()) {
        driver.Run(1.0 / 60);
      }
    }
    ASSERT_TRUE(driver.Sees("\"We won!\"")) << driver.Look();
    CollectTheRewards();
  }
  // Hex after hex towards the level's goal, each stage auto explored, until the goal is won.
  void PlayOnToTheGoal() {
    const nlohmann::json goal = Progress().at("hexMap").at("goal");
    const int32_t col = goal.at("col"), row = goal.at("row");
    for (int turn = 0; turn < 16 && StateOf(col, row) != DONE; ++turn) {
      const auto [next, nextRow] = StateOf(col, row) == AVAILABLE ? std::pair(col, row) : FirstOpen({col, row});
      EnterHex(next, nextRow);
      AutoExploreToTheMap();
    }
  }
};

TEST_F(CampaignsJourney, AHauntedWoodsLevelIsPlayedHexByHexLostWonResumedAndCollected) {
  Script(BACK_IN_THE_KINGDOM);
  OpenTheHauntedWoods("Start!");
  TakePicture(driver, "campaigns_list");
  Script("wait \"Choose Difficulty\"\nwait \"Normal\"\ntap \"Start!\"\nwait mapContent\nwait \"Level 1 - Normal\"\n");
  EXPECT_EQ(Progress().at("mapLevel"), 1);
  EXPECT_EQ(Progress().at("didSelectDifficulty"), true);
  const nlohmann::json map = Progress().at("hexMap");
  const int32_t startCol = map.at("start").at("col"), startRow = map.at("start").at("row");
  const int32_t goalCol = map.at("goal").at("col"), goalRow = map.at("goal").at("row");
  TakePicture(driver, "campaign_map");

  // The first hex: its enemies beaten on the board in an automatic battle, the rest auto explored.
  EnterHex(startCol, startRow);
  WalkToTheEnemies();
  Script("tap \"FIGHT\"\nwait BattleScene/hud 20\n");
  ReadExplanation();
  Script("tap \"AUTO\"\n");
  ASSERT_TRUE(ReadingUntilOver()) << driver.Look();
  Script("wait ExploreScene/ExploreHudManager 20\nrun 1\n");
  AutoExploreToTheMap();
  ASSERT_EQ(StateOf(startCol, startRow), DONE);

  // The next hex towards the goal is lost: a retreat from its battle, and the stage abandoned, leave it to be played
  // again.
  const auto [nextCol, nextRow] = FirstOpen({goalCol, goalRow});
  ASSERT_EQ(StateOf(nextCol, nextRow), AVAILABLE);
  EnterHex(nextCol, nextRow);
  WalkToTheEnemies();
  Script("tap \"FIGHT\"\nwait BattleScene/hud 20\n");
  ReadExplanation();
  Script("tap retreatButton\nwait \"RETREAT\"\ntap \"RETREAT\"\n");
  ASSERT_TRUE(ReadingUntilOver()) << driver.Look();
  if (!driver.Sees("mapContent")) {
    Script("wait \"Abandon\" 20\ntap \"Abandon\"\nwait \"Abandon Stage?\"\ntap abandonPopup/window/Row/RedButton\n");
  }
  ASSERT_TRUE(ReadingUntil("mapContent", false, 60)) << driver.Look();
  TakePicture(driver, "campaign_after_a_loss");
  EXPECT_EQ(StateOf(nextCol, nextRow), AVAILABLE);

  // After a restart the campaign is where it was left: the same level, its difficulty kept, the won hex done.
  driver.Restart();
  Script("wait KingdomScene/kingdomCanvas 20\nrun 2\n");
  Script(SESSION_OFFER_CLOSED);
  OpenTheHauntedWoods("Continue");
  Script("wait mapContent\nwait \"Level 1 - Normal\"\n");
  EXPECT_EQ(StateOf(startCol, startRow), DONE);
  EnterHex(nextCol, nextRow);
  AutoExploreToTheMap();
  EXPECT_EQ(StateOf(nextCol, nextRow), DONE);

  // On to the goal, whose victory clears the level, and the level's barrel is collected on the way to the next.
  PlayOnToTheGoal();
  ASSERT_EQ(StateOf(goalCol, goalRow), DONE);
  EXPECT_EQ(Progress().at("isComplete"), true);
  Script("wait \"Level Clear!\"\nwait \"Next Level\"\n");
  TakePicture(driver, "campaign_level_clear");
  Script("tap nextAreaButton\n");
  if (driver.Sees("\"Yes\"")) Script("tap \"Yes\"\n");
  ASSERT_TRUE(ReadingUntil("\"Haunted Woods LV. 1 Complete!\"", false, 20)) << driver.Look();
  TakePicture(driver, "campaign_level_reward");
  Script(
      "tap \"Tap to open\"\nwait \"Tap to collect\" 20\ntap \"Tap to collect\"\n"
      "gone \"Haunted Woods LV. 1 Complete!\" 20\nwait \"Level 2 - Normal\"\n");
  EXPECT_EQ(Progress().at("mapLevel"), 2);
  EXPECT_EQ(Progress().at("isComplete"), false);
  EXPECT_EQ(Progress().at("didCollectCampaignLevelReward"), false);

  // The second level's goal holds Rowan, a hero of the woods, who stands on it from the start and joins the party
  // that wins it.
  ASSERT_FALSE(HasHero(ROWAN));
  Script("wait hexesRoot/Hero\nrun 1\n");
  TakePicture(driver, "campaign_goal_hero");
  PlayOnToTheGoal();
  EXPECT_EQ(Progress().at("isComplete"), true);
  EXPECT_TRUE(HasHero(ROWAN));
}

// A map level's box on the milestones tells, when tapped, what it may hold.
TEST_F(CampaignsJourney, AMilestonesBoxTellsWhatItMayHold) {
  Script(BACK_IN_THE_KINGDOM);
  OpenTheHauntedWoods("Start!");
  Script(
      "wait \"Choose Difficulty\"\nwait \"Normal\"\ntap \"Start!\"\nwait mapContent\nwait \"Level 1 - Normal\"\n"
      "run 1\ntap step3\nwait \"Plain Campaign Box\"\nwait \"Holds 3 of these rewards\"\nrun 1\n");
  TakePicture(driver, "campaign_box_preview");
  Script("back\ngone \"Plain Campaign Box\"\nwait \"Level 1 - Normal\"\n");
}

// A stage of the guild's campaign given up leads back to the guild's map, its tile open again, not to the story's list.
TEST_F(CampaignsJourney, AGuildCampaignsStageGivenUpLeadsBackToTheGuildsMap) {
  Script(
      "include guild_founded.drive\ntap eventsToggle\nwait \"The Haunted Woods\"\ntap \"The Haunted Woods\"\n"
      "wait \"Level 3 - Guild\"\ngone hexesRoot/Loading\nrun 1\n");
  constexpr char GUILD_MAP[] = "/playerData/detachedRandomAreas/0/areaProgress/campaignProgress/hexMap";
  // The woods' second hex from the start is a special level: a broken tower stands on it in place of its reward.
  Script("wait hexesRoot/SpecialLevel/reward\n");
  TakePicture(driver, "guild_campaign_special_level");
  const nlohmann::json start = nlohmann::json::parse(driver.Get(std::string(GUILD_MAP) + "/start"));
  EnterHex(start.at("col"), start.at("row"));
  Script("tap \"Abandon\"\nwait \"Abandon Stage?\"\ntap abandonPopup/window/Row/RedButton\n");
  ASSERT_TRUE(ReadingUntil("mapContent", false, 60)) << driver.Look();
  Script("wait \"Level 3 - Guild\"\nwait \"The Haunted Woods\"\nrun 1\n");
  EXPECT_TRUE(driver.Sees("GuildScene/guildCanvas")) << driver.Look();
  EXPECT_FALSE(driver.Sees("KingdomScene")) << driver.Look();
  TakePicture(driver, "guild_campaign_after_giving_up");
  int32_t state = -1;
  const nlohmann::json map = nlohmann::json::parse(driver.Get(GUILD_MAP));
  for (const auto& hex : map.at("hexes")) {
    const nlohmann::json& at = hex.at("location");
    if (at.at("col") == start.at("col") && at.at("row") == start.at("row")) state = hex.at("state");
  }
  EXPECT_EQ(state, AVAILABLE);
  // Closing the map leaves the player in the guild's scene.
  Script("tap CampaignsScene/campaigns/window/closeButton\nwait GuildScene/guildCanvas/hud/homeButton\nrun 1\n");
  EXPECT_FALSE(driver.Sees("CampaignsScene/campaigns/window")) << driver.Look();
}

}  // namespace
}  // namespace velmora
