#include <gmock/gmock.h>

#include "core/di/container.h"
#include "core/json/archive.h"
#include "core/text/format.h"
#include "engine/controls/toggle.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "game/arena/arena_message.h"
#include "game/arena/dedovo/ded_ovo_progress_data.h"
#include "game/arena/dedovo/i_ded_ovo_stats_service.h"
#include "game/backend/gateway/error_codes.h"
#include "game/backend/gateway/error_data.h"
#include "game/data/enums/character_world_status.h"
#include "game/heroes/character.h"
#include "game/player/energy/energy_configuration.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/progress/kingdom/i_kingdom_level_mission.h"
#include "game/progress/kingdom/i_player_kingdom_level_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/player_data.h"
#include "game/session/game_flow.h"
#include "game/social/inbox/player_messages_manager.h"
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

  void SetUp() override { Script(BACK_IN_THE_KINGDOM); }

  void OpenArena() { Script(ARENA_OPENED); }

  Player& Me() { return *driver.GetContainer().Resolve<GameFlow>().LocalPlayer(); }
  int32_t Score() { return driver.GetContainer().Resolve<IDedOvoStatsService>().Score(); }
  int32_t Energy() {
    return driver.GetContainer()
        .Resolve<IEnergyManagerProvider>()
        .GetEnergyManager(EnergyType::DedOvoArena)
        .EnergyRemaining();
  }
  int32_t Medals(int32_t itemId = ConsumableItemSystem::ITEM_ID_PILLARS_CURRENCY_BRONZE) {
    return Me().ItemAmount(PurchaseableItemTypes::PillarsCurrency, itemId);
  }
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
  // The list keeps the opponents already beaten in their places: the next one to attack may be further down.
  void AttackNextCard() {
    for (int scroll = 0; scroll < 6 && !driver.Sees("BattleCardView/attack/BigActionButton"); ++scroll) {
      Script("drag attackList 0 -300\nrun 0.5\n");
    }
    AttackFirstCard();
  }
  void FightOnAuto() {
    ASSERT_TRUE(ReadingUntil("BattleScene/autoBattleButton", false, 30)) << driver.Look();
    ReadExplanation();
    Script("tap BattleScene/autoBattleButton\n");
    ASSERT_TRUE(ReadingUntilOver()) << driver.Look();
  }
  // As FightOnAuto, for battle after battle: AUTO is tapped at the first order the party awaits, and again when a hero
  // still waits a second later (the tap went to an explanation that opened with it).
  bool FightOnAutoToTheEnd() {
    if (!ReadingUntil("BattleScene/autoBattleButton", false, 30)) return false;
    int waiting = 0;
    bool tapped = false;
    for (int frame = 0; frame < 240 * 60; ++frame) {
      if (ReadExplanation()) continue;
      if (!driver.Sees("BattleScene/hud")) return true;
      BattleManager* manager = Manager();
      const bool ordersAwaited =
          manager && manager->PlayerHeroToAct() && !manager->IsAnimating() && driver.Sees("\"DEFEND\"");
      waiting = ordersAwaited ? waiting + 1 : 0;
      if ((waiting == 1 && !tapped) || waiting > 60) {
        Script("tap BattleScene/autoBattleButton\n");
        tapped = true;
        waiting = 0;
      }
      driver.Run(1.0 / 60);
    }
    return false;
  }
  // The attack begun is fought on auto to the victory, whose reward is collected.
  void WinTheAttack() {
    Fight();
    ASSERT_TRUE(FightOnAutoToTheEnd()) << driver.Look();
    ASSERT_TRUE(ReadingUntil("\"What a glorious victory, My Lord!\"", false, 30)) << driver.Look();
    Script("run 3\nwait \"Tap to collect\"\ntap \"Tap to collect\"\ngone \"Tap to collect\" 20\n");
  }
};

TEST_F(ArenaJourney, TheLatePlayerSetsADefenceBeatsABotAndSeesItInTheLogAfterARestart) {
  OpenArena();
  TakePicture(driver, "arena_attack_tab");
  Script(ARENA_DEFENCE_SET);
  TakePicture(driver, "arena_defense_tab");
  EXPECT_THAT(Defenders(), testing::UnorderedElementsAre("Ulf", "Mope"));
  // The five places of the defence stand on their inset, where the last ran over its edge.
  const auto arena = driver.GetContainer().Resolve<engine::SceneManager>().Find("DedOvoScene");
  for (int place = 0; place < 5; ++place) {
    const SceneObject& holder = *arena->Root().Find("defender" + std::to_string(place));
    const Rect inset = holder.Parent()->Parent()->ScreenRect();
    const Rect stand = holder.ScreenRect();
    EXPECT_TRUE(inset.Contains(stand.min) && inset.Contains(stand.max)) << place;
  }
  EXPECT_GE(backend.Count("main-dedovo-player-setDefenseParty"), 1);
  EXPECT_TRUE(Me().Data().dedOvoProgressData->isDefensePartySet);

  const int32_t medals = Medals();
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
  // The battle's reward of the first tier: bronze medals, for the pillars of power.
  EXPECT_EQ(Medals(), medals + 8);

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

// New enemies are free once a quarter of an hour; before then they cost five diamonds, and both bring a new list.
TEST_F(ArenaJourney, NewEnemiesAreFreeOnceAQuarterOfAnHourAndCostFiveDiamondsBefore) {
  OpenArena();
  const int64_t diamonds = Me().Diamonds();
  const int32_t generated = backend.Count("main-dedovo-battle-generatePotential");
  Script("tap \"Refresh\"\nrun 2\nwait \"Free in *\"\n");
  EXPECT_EQ(backend.Count("main-dedovo-battle-generatePotential"), generated + 1);
  EXPECT_EQ(Me().Diamonds(), diamonds);

  // Turned down, the paid refresh costs nothing and asks for no list.
  Script("tap \"Refresh\"\nwait \"Refresh all enemies?\"\ntap \"Back\"\ngone \"Refresh all enemies?\"\n");
  EXPECT_EQ(backend.Count("main-dedovo-battle-generatePotential"), generated + 1);
  EXPECT_EQ(Me().Diamonds(), diamonds);

  Script(
      "tap \"Refresh\"\nwait \"Refresh all enemies?\"\ntap alert/DialogTransform/Row/DiamondsButton\n"
      "gone \"Refresh all enemies?\"\nrun 2\nwait \"Free in 14 minutes*\"\n");
  EXPECT_EQ(backend.Count("main-dedovo-battle-generatePotential"), generated + 2);
  EXPECT_EQ(Me().Diamonds(), diamonds - 5);

  // A quarter of an hour on, the next is free again.
  Script("skip 15m\nrun 2\nwait \"Get new enemies\"\n");
  Script("tap \"Refresh\"\nrun 2\nwait \"Free in *\"\n");
  EXPECT_EQ(backend.Count("main-dedovo-battle-generatePotential"), generated + 3);
  EXPECT_EQ(Me().Diamonds(), diamonds - 5);
}

// A tier that pays a box at the cycle's end shows the box on its card, and a tap on it tells what the box may hold.
TEST_F(ArenaJourney, ATiersBoxTellsWhatItMayHold) {
  OpenArena();
  // The bar of the player's tier shows the bronze medal that each battle pays.
  EXPECT_TRUE(driver.Sees("attackPanel/tierProgress/battleReward/icon"));
  Script(R"(
tap attackPanel/tierProgress
wait "Tiers"
tap "Tiers"
run 1
drag TiersTabView/Node/ScrollView 0 -500
run 1
wait "+650"
tap "+650"
wait "Sturdy Arena Box"
run 1
)");
  EXPECT_TRUE(driver.Sees("\"Holds 4 of these rewards\""));
  TakePicture(driver, "arena_tier_box");
  Script("back\ngone \"Sturdy Arena Box\"\nwait \"+650\"\n");
}

// The castle's sixth level asks for four upgrades of the pillars of power, which are paid in medals. The late player,
// short of them, is sent from the pillars to the arena, wins battles there until the medals pay four first levels, and
// raises the pillars until the castle counts the mission done.
TEST_F(ArenaJourney, TheArenasMedalsRaiseThePillarsForTheCastlesMission) {
  // The pillars ask for medals that the player lacks, and say where they are won.
  ASSERT_EQ(Medals(), 0);
  Script(R"(
tap KingdomScene/kingdomCanvas/kingdomScroll/content/land/pillars/button
wait "Pillars of Power"
run 1
tap 144 533
wait "UPGRADE TO LEVEL 1"
run 0.5
tap pillarsUpgrade/window/Column/baseButton
wait "Get more Arena Medals"
run 1
tap "Compete in the Arena"
wait "Ends in: *"
run 2
)");
  for (int battle = 0; battle < 5; ++battle) {
    AttackNextCard();
    ASSERT_NO_FATAL_FAILURE(WinTheAttack());
    Script("run 3\n");
  }
  // Five wins of the first tier, 8 bronze each: four first levels at 10 each.
  EXPECT_GE(Medals(), 40);
  TakePicture(driver, "arena_medals_won");

  Script(R"(
tap dedOvo/window/closeButton
gone dedOvo/window/closeButton
run 1
tap KingdomScene/kingdomCanvas/kingdomScroll/content/land/pillars/button
wait "Pillars of Power"
run 1
)");
  // The first item of each pillar, from the left.
  for (const int x : {144, 298, 452, 606}) {
    Script(Format("tap {0} 533\nwait \"UPGRADE TO LEVEL 1\"\nrun 0.5\n", x));
    if (x == 144) TakePicture(driver, "pillars_upgrade_paid_in_medals");
    Script("tap pillarsUpgrade/window/Column/baseButton\ngone \"UPGRADE TO LEVEL 1\"\nrun 0.5\n");
  }
  TakePicture(driver, "pillars_raised");
  EXPECT_LT(Medals(), 10);
  auto& castle = driver.GetContainer().Resolve<IPlayerKingdomLevelManager>();
  const auto missions = castle.GetMissionsForLevel(6);
  const auto pillars = std::ranges::find_if(missions, [](const Ref<IKingdomLevelMission>& mission) {
    return mission->GetDescription().find("Pillars") != std::string::npos;
  });
  ASSERT_NE(pillars, missions.end());
  EXPECT_TRUE((*pillars)->IsCompleted()) << (*pillars)->GetDescription();

  // The castle shows the mission done.
  Script(R"(
tap pillarsOfPower/window/closeButton
gone pillarsOfPower/window/closeButton
run 1
tap KingdomScene/kingdomCanvas/kingdomScroll/content/land/castle/button
wait "Upgrade 4 times in the Pillars of Power*4/4*"
run 1
)");
  TakePicture(driver, "castle_pillars_mission_done");
}

// The Iron league's structures may only be fought by hand: a bot's guarded mine offers FIGHT and no quick battle, and
// the battle fought takes the mine.
TEST_F(ArenaJourney, AnIronLeagueMineIsFoughtByHandAndTaken) {
  Script(R"(
tap playModesButton
wait "Play Modes"
tap tournaments/button
wait "Tournaments"
run 1
drag scroll 0 -900
run 1
tap iron/button
wait "Sanity Springs"
wait "Gunnar Forgeheart" 30
run 2
tap structure_2_4/structure
wait mineBattle/window/Row/runButton
run 1
tap "Edit Party"
wait "Done"
run 1
tap PartyMgmtScene/partyMgmt/window/Column/allHeroesVisuals/Inset/grid/content/AllHeroesRow/c1
run 0.5
tap PartyMgmtScene/partyMgmt/window/Column/allHeroesVisuals/Inset/grid/content/AllHeroesRow/c2
run 0.5
tap "Done"
gone "Done"
run 2
)");
  EXPECT_FALSE(driver.Sees("mineBattle/window/Row/Node/quickButton"));
  TakePicture(driver, "iron_league_manual_battle");
  Fight();
  ASSERT_TRUE(FightOnAutoToTheEnd()) << driver.Look();
  Script("run 3\n");
  // The mine's plate names its new owner.
  EXPECT_TRUE(driver.Sees("\"" + Me().Name() + "\"")) << driver.Look();
  EXPECT_FALSE(driver.Sees("\"Gunnar Forgeheart\""));
  TakePicture(driver, "iron_league_mine_taken");
}

// The Golden Vale's guarded mines are fought by quick battle alone: one whose start the server refuses is explained and
// costs nothing, and either button may be tried again; the quick battle that the server then opens is paid for, once.
TEST_F(ArenaJourney, AGoldenValeQuickBattleThatTheServerRefusesCostsNothingAndAnOpenedOneCostsOnce) {
  Script(R"(
tap playModesButton
wait "Play Modes"
tap tournaments/button
wait "Tournaments"
wait "Tap To Join, Ends In: "
tap goldenVale/button
wait "The Golden Vale"
wait "Brannoc the Bold" 30
run 2
tap structure_3_4/structure
wait "QUICK"
run 1
)");
  IPlayerEnergyManager& energy =
      driver.GetContainer().Resolve<IEnergyManagerProvider>().GetEnergyManager(EnergyType::Tournament);
  const int32_t full = energy.EnergyRemaining();
  backend.Fail("main-leagues-performTileAction", CloudErrorCode::FunctionFailed,
               ToJson(ErrorData{"The structure is shielded.", ErrorCodes::Maps::ShieldedTile}));
  driver.Allow("performTileAction");
  Script("tap \"QUICK\"\nwait \"My lord,*The mine can't be attacked now*\" 20\nrun 1\n");
  EXPECT_EQ(energy.EnergyRemaining(), full) << "a refused start costs nothing";
  EXPECT_EQ(backend.Count("main-leagues-performTileAction"), 1);

  backend.Mend("main-leagues-performTileAction");
  Script("tap \"Ok\"\nrun 1\n");
  Script("tap \"QUICK\"\nrun 20\n");
  EXPECT_LT(energy.EnergyRemaining(), full) << "an opened quick battle is paid for";
  const int32_t paid = full - energy.EnergyRemaining();
  Script("run 20\n");
  EXPECT_EQ(full - energy.EnergyRemaining(), paid) << "once";
}

// The cycle's end pays the tier that the player reached, once, in the inbox.
TEST_F(ArenaJourney, ACyclesEndPaysTheTierReachedInTheInbox) {
  OpenArena();
  AttackFirstCard();
  ASSERT_NO_FATAL_FAILURE(WinTheAttack());
  Script(
      "run 2\n"
      "tap dedOvo/window/closeButton\ngone dedOvo/window/closeButton\nrun 1\nskip 7d\nrun 5\n");
  OpenArena();
  const auto paid = [&]() -> Ref<ArenaMessage> {
    for (const Ref<ArenaMessage>& message : Me().MessagesManager().GetInboxMessages()) {
      if (message->type == ArenaMessageType::DedovoCycleEnded) return message;
    }
    return nullptr;
  };
  for (int second = 0; second < 20 && !paid(); ++second) driver.Run(1);
  const Ref<ArenaMessage> message = paid();
  ASSERT_TRUE(message) << driver.Look();
  ASSERT_EQ(message->rewards.size(), 2u) << "the first tier's gold and diamonds";

  // The inbox is on the story's map.
  const int64_t gold = Me().Data().gold;
  Script("tap dedOvo/window/closeButton\ngone dedOvo/window/closeButton\nrun 2\n");
  // A week on, the day's gift waits in the kingdom.
  Script("when \"Daily Gift\" include daily_gift_collected.drive\n");
  if (driver.Sees("offerScreen/window/closeButton")) Script(SESSION_OFFER_CLOSED);
  Script(R"(
tap playModesButton
wait "Play Modes"
tap story/page/actionButton/details/GreenButton
wait HomeScene/homeCanvas 20
run 2
tap inboxBubble
wait "Inbox"
wait "Arena Cycle Ended"
run 1
tap InboxCell/view
wait "The arena's cycle has ended, my lord. Your tier pays you these rewards."
run 1
)");
  TakePicture(driver, "arena_cycle_ended_message");
  Script("tap \"Collect\"\nrun 2\n");
  CollectPresentation(driver);
  EXPECT_TRUE(Me().MessagesManager().DidClaimMessage(*message));
  EXPECT_EQ(Me().Data().gold, gold + message->rewards[0]->amount);
}

// The battle popup of an attack stands over the arena and over the shade that keeps the list waiting meanwhile: its
// chart of the classes opens from its own button.
TEST_F(ArenaJourney, AnAttacksBattlePopupStandsOverTheWaitingListAndOpensTheClassChart) {
  OpenArena();
  AttackFirstCard();
  Script("tap classDiagramButton\nwait \"Classes\"\nrun 1\n");
  TakePicture(driver, "arena_class_chart");
}

// A refused start leaves the battle before it is fought, and the player is told; nothing changes, not even the energy.
TEST_F(ArenaJourney, AStartThatTheBackendRefusesFightsNoBattleAndSaysSo) {
  OpenArena();
  backend.Fail("main-dedovo-battle-start", CloudErrorCode::Internal);
  driver.Allow("The backend refused.");
  driver.Allow("One of the loading progress tasks have failed.");
  const int32_t medals = Medals();
  const int32_t energy = Energy();
  AttackFirstCard();
  Fight();
  Script("wait \"My lord, apologies, we're experiencing internal difficulties,*\" 30\n");
  EXPECT_EQ(Energy(), energy);
  EXPECT_FALSE(driver.Sees("BattleScene/hud"));
  EXPECT_FALSE(driver.GetContainer().Resolve<engine::SceneManager>().Find(BATTLE_SCENE));
  EXPECT_EQ(backend.Count("main-dedovo-battle-end"), 0);
  EXPECT_EQ(Score(), 0);
  EXPECT_EQ(Medals(), medals);
  TakePicture(driver, "arena_start_refused");
  Script("tap \"OK\"\nrun 1\nwait BattleCardView/attack/BigActionButton\n");
}

// A start that the server refuses for a reason of its own is told in the server's words, not as its trouble; the
// battle is not fought and costs nothing.
TEST_F(ArenaJourney, AStartThatTheServerRefusesSaysWhyInItsOwnWords) {
  OpenArena();
  constexpr char WHY[] = "The party is stronger than a new game's, and you have no save.";
  backend.Fail("main-dedovo-battle-start", CloudErrorCode::FunctionFailed,
               ToJson(ErrorData{WHY, ErrorCodes::General::PermissionDenied}));
  driver.Allow(WHY);
  driver.Allow("One of the loading progress tasks have failed.");
  const int32_t energy = Energy();
  AttackFirstCard();
  Fight();
  Script(Format("wait \"{0}\" 30\n", WHY));
  EXPECT_FALSE(driver.Sees("\"My lord, apologies, we're experiencing internal difficulties,*\""));
  EXPECT_EQ(Energy(), energy);
  EXPECT_EQ(backend.Count("main-dedovo-battle-end"), 0);
  TakePicture(driver, "arena_start_refused_why");
  Script("tap \"OK\"\nrun 1\nwait BattleCardView/attack/BigActionButton\n");
}

// An end that the backend answers but does not take is a failed end: no score, no reward, and the player is told.
TEST_F(ArenaJourney, AnEndTheBackendDoesNotTakeChangesNothingAndSaysSo) {
  OpenArena();
  backend.Rewrite("main-dedovo-battle-end", [](nlohmann::json& result) { result["data"]["success"] = false; });
  const int32_t medals = Medals();
  const int32_t energy = Energy();
  AttackFirstCard();
  Fight();
  FightOnAuto();
  driver.Allow("Unable to end battle");
  Script("wait \"My lord, apologies, we're experiencing internal difficulties,*\" 30\n");
  EXPECT_EQ(Energy(), energy - driver.GetContainer().Resolve<EnergyConfiguration>().dedovoBattleEnergyCost)
      << "a battle that was fought is paid for, once";
  EXPECT_EQ(backend.Count("main-dedovo-battle-end"), 1);
  EXPECT_EQ(Score(), 0);
  EXPECT_EQ(Medals(), medals);
  EXPECT_FALSE(driver.Sees("\"What a glorious victory, My Lord!\""));
  Script("tap \"OK\"\nrun 1\nwait BattleCardView/attack/BigActionButton\n");
}

// Offline, the arena closes its attack and its log and says so; back online, it comes back by itself, to the attack
// that the player was on.
TEST_F(ArenaJourney, ALostConnectionLeavesOnlyTheDefenceUntilItComesBackToTheAttack) {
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
wait BattleCardView/attack/BigActionButton 1
)");
  EXPECT_TRUE(tab("attackTab")->IsOn());
  EXPECT_FALSE(tab("defenseTab")->IsOn());
}

}  // namespace
}  // namespace velmora
