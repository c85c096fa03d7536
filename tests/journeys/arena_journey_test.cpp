#include <gmock/gmock.h>

#include "core/di/container.h"
#include "engine/controls/toggle.h"
#include "game/arena/dedovo/ded_ovo_progress_data.h"
#include "game/arena/dedovo/i_ded_ovo_stats_service.h"
#include "game/data/enums/character_world_status.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/session/game_flow.h"
#include "journeys/battle_journey.h"
#include "journeys/late_game_driver.h"
#include "screens/arena/dedovo/error_dialogs.h"
#include "support/pictures.h"
#include "support/scripted_backend.h"

namespace velmora {
namespace {

using testing::Contains;

// Made before the game that it serves.
struct ScriptedArenaBackend {
  ScriptedBackend backend;
};

// The late player in the attack-and-defence arena, alone on the game's own server, with the calls of the arena
// scripted where a test needs them to fail.
class ArenaJourney : public ScriptedArenaBackend, public BattleJourney {
 protected:
  ArenaJourney() : BattleJourney(LateGameDriverOptions([this](Container& container) { backend.Install(container); })) {}

  void SetUp() override { Script(LATE_GAME_OPENING); }

  void OpenArena() { Script(ARENA_OPENED); }

  Player& Me() { return *driver.GetContainer().Resolve<GameFlow>().LocalPlayer(); }
  int32_t Score() { return driver.GetContainer().Resolve<IDedOvoStatsService>().Score(); }
  int64_t Gold() { return Me().Data().gold; }
  std::vector<std::string> Defenders() {
    std::vector<std::string> names;
    for (const Ref<Character>& hero : Me().GetCharactersByStatus(CharacterWorldStatus::DedOvoArena)) {
      names.push_back(hero->DisplayName());
    }
    return names;
  }

  // Presses the first card's attack and fights with the party on auto, reading every explanation on the way.
  void AttackFirstCard() { Script("tap BattleCardView/attack/BigActionButton\nwait \"FIGHT\"\nrun 1\n"); }
  void Fight() { Script("tap \"FIGHT\"\n"); }
  void FightOnAuto() {
    ASSERT_TRUE(ReadingUntil("BattleScene/autoBattleButton", false, 30)) << driver.Look();
    ReadExplanation();
    Script("tap BattleScene/autoBattleButton\n");
    ASSERT_TRUE(ReadingUntilOver()) << driver.Look();
  }
};

TEST_F(ArenaJourney, TheLatePlayerSetsADefenceBeatsABotAndSeesItInTheLogAfterARestart) {
  OpenArena();
  TakePicture(driver, "arena_attack_tab");
  Script(ARENA_DEFENCE_SET);
  TakePicture(driver, "arena_defense_tab");
  EXPECT_THAT(Defenders(), testing::UnorderedElementsAre("Ulf", "Mope"));
  EXPECT_GE(backend.Count("main-dedovo-player-setDefenseParty"), 1);
  EXPECT_TRUE(Me().Data().dedOvoProgressData->isDefensePartySet);

  const int64_t gold = Gold();
  Script("tap \"Attack\"\nrun 2\n");
  AttackFirstCard();
  // The dialog before the battle shows what a win and a loss would bring.
  EXPECT_TRUE(driver.Sees("dedOvoBattle/window/Column/dedOvoStakes/win"));
  TakePicture(driver, "arena_pre_battle");
  Fight();
  FightOnAuto();
  Script("wait \"What a glorious victory, My Lord!\" 30\nrun 3\n");
  TakePicture(driver, "arena_victory");
  EXPECT_EQ(backend.Count("main-dedovo-battle-end"), 1);
  EXPECT_GT(Score(), 0);
  const int32_t won = Score();
  Script("wait \"Tap to collect\"\ntap \"Tap to collect\"\ngone \"Tap to collect\" 20\nrun 2\nwait \"Victory!\"\n");
  // The battle's reward of the tier.
  EXPECT_GT(Gold(), gold);

  Script("tap \"Battle Log\"\nrun 1\ntap \"Attacks\"\nrun 2\nwait \"Victory!\"\n");
  TakePicture(driver, "arena_battle_log");

  Script("restart\ngone \"Continue\" 1\nwait KingdomScene/kingdomCanvas 20\nrun 2\n");
  Script(SESSION_OFFER_CLOSED);
  OpenArena();
  EXPECT_EQ(Score(), won);
  EXPECT_THAT(Defenders(), testing::UnorderedElementsAre("Ulf", "Mope"));
  Script(
      "tap \"Battle Log\"\nrun 1\ntap \"Attacks\"\nrun 2\nwait \"Victory!\"\ntap \"Defense\"\nwait \"Team Power: "
      "126\"\n");
}

// A refused start leaves the battle before it is fought, and the player is told; nothing changes.
TEST_F(ArenaJourney, AStartThatTheBackendRefusesFightsNoBattleAndSaysSo) {
  OpenArena();
  backend.Fail("main-dedovo-battle-start", CloudErrorCode::Internal);
  driver.Allow("The backend refused.");
  driver.Allow("One of the loading progress tasks have failed.");
  const int64_t gold = Gold();
  AttackFirstCard();
  Fight();
  Script("wait \"My lord, apologies, we're experiencing internal difficulties,*\" 30\n");
  EXPECT_FALSE(driver.Sees("BattleScene/hud"));
  EXPECT_FALSE(driver.GetContainer().Resolve<engine::SceneManager>().Find(BATTLE_SCENE));
  EXPECT_EQ(backend.Count("main-dedovo-battle-end"), 0);
  EXPECT_EQ(Score(), 0);
  EXPECT_EQ(Gold(), gold);
  TakePicture(driver, "arena_start_refused");
  Script("tap \"OK\"\nrun 1\nwait BattleCardView/attack/BigActionButton\n");
}

// An end that the backend answers but does not take is a failed end: no score, no reward, and the player is told.
TEST_F(ArenaJourney, AnEndTheBackendDoesNotTakeChangesNothingAndSaysSo) {
  OpenArena();
  backend.Rewrite("main-dedovo-battle-end", [](nlohmann::json& result) { result["data"]["success"] = false; });
  const int64_t gold = Gold();
  AttackFirstCard();
  Fight();
  FightOnAuto();
  driver.Allow("Unable to end battle");
  Script("wait \"My lord, apologies, we're experiencing internal difficulties,*\" 30\n");
  EXPECT_EQ(backend.Count("main-dedovo-battle-end"), 1);
  EXPECT_EQ(Score(), 0);
  EXPECT_EQ(Gold(), gold);
  EXPECT_FALSE(driver.Sees("\"What a glorious victory, My Lord!\""));
  Script("tap \"OK\"\nrun 1\nwait BattleCardView/attack/BigActionButton\n");
}

// Offline, the arena closes its attack and its log and says so; back online, it comes back by itself.
TEST_F(ArenaJourney, ALostConnectionLeavesOnlyTheDefenceUntilItComesBack) {
  OpenArena();
  Script(R"(
offline
wait "My lord, there's a connection error, please try again." 90
gone "Ends in: *"
)");
  const auto tab = [&](const char* name) {
    const auto arena = driver.GetContainer().Resolve<engine::SceneManager>().Find("DedOvoScene");
    return arena->Root().Find(std::string("dedOvo/window/allToggles/") + name)->Get<engine::Toggle>();
  };
  EXPECT_FALSE(tab("attackTab")->IsInteractable());
  EXPECT_FALSE(tab("logTab")->IsInteractable());
  EXPECT_TRUE(tab("defenseTab")->IsOn());
  TakePicture(driver, "arena_connection_lost");
  Script(R"(
tap "OK"
gone "My lord, there's a connection error, please try again."
wait "Team Power: 0"
online
wait "Ends in: *" 90
tap "Attack"
wait BattleCardView/attack/BigActionButton
)");
}

}  // namespace
}  // namespace velmora
