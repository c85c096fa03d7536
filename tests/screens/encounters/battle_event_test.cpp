#include <gmock/gmock.h>

#include <set>

#include "core/text/number_text.h"
#include "engine/controls/button.h"
#include "engine/render/material.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "game/backend/gateway/error_codes.h"
#include "game/backend/gateway/error_data.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/battle/battle_info.h"
#include "game/battle/effects/battle_rule.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/maps/i_map_service.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/party/i_most_recently_used_characters_manager.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/player.h"
#include "game/shop/treasury/player_chest_manager.h"
#include "game/shop/unlockable_chest.h"
#include "screens/encounters/encounters_fixture.h"
#include "screens/maps_view/encounters/battle_event.h"
#include "screens/maps_view/encounters/encounter_seams.h"
#include "screens/ui/avatars/heroes_canvas_container.h"
#include "screens/ui/buttons/action_buttons.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/dialogs/treasury_full_view_model.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/waves/player_wave_army_picker.h"
#include "support/drawn_map.h"
#include "support/fakes/fake_auto_explore_manager.h"
#include "support/pictures.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum PlayerBattleChoice;

constexpr int32_t UNKNOWN = 103;

class BattleEventTest : public EncountersTest {
 protected:
  BattleEventTest() {
    // Switched on, it passes the fight by, as a stage that skips its dialogs does.
    autoExplore.skipsDialogs = true;
    project.BindReference<IAutoExploreManager>(autoExplore);
    assets.Provide("scenes/battle_event_test.xml", R"(<Scene><Include template="encounters/battle_event"/></Scene>)");
    engine.Scenes().Load("BattleEventTest");
    dialog = engine.Scenes().ActiveScene()->Root().GetInChildren<BattleEvent>(Search::IncludeInactive);
    map = DrawMap("grid\n....\n....");
    project.Resolve<IMapService>().SetGeneratedMapData(map->MapData());
    // The test heroes have no figures.
    driver.Allow("Failed to load avatar");
  }

  Player& Me() { return *project.Resolve<FakeSession>().LocalPlayer(); }
  IPlayerEnergyManager& WorldEnergy() {
    return project.Resolve<IEnergyManagerProvider>().GetEnergyManager(EnergyType::World);
  }

  // A battle on an unowned tile of an explore map against heroes that the player knows, unless told otherwise.
  Ref<BattleInfo> Battle(std::vector<int32_t> enemies = {2}) {
    const auto enemy = MakeRef<Player>(AutoBattleSystem::GenerateArmyCharacterData(enemies, 1, 1, 0), false);
    if (enemies != std::vector{UNKNOWN}) Me().AddKnownCharacters(enemy->Party(), false);
    const auto party = MakeRef<Player>(AutoBattleSystem::GenerateArmyCharacterData(std::vector{1, 3}, 5, 1, 0), false);
    return MakeRef<BattleInfo>(party, enemy, map->TileAt(0, 1));
  }

  void Present(const Ref<BattleInfo>& battle) {
    dialog->PresentBattlePreview(battle, [this](PlayerBattleChoice choice) { choices.push_back(choice); });
  }

  SceneObject& Named(std::string_view id) { return *dialog->Object().Find(id); }
  Button& NamedButton(std::string_view id) { return *Named(id).Get<Button>(); }

  FakeAutoExploreManager autoExplore;
  Weak<BattleEvent> dialog;
  Ref<OverworldMap> map;
  std::vector<PlayerBattleChoice> choices;
};

TEST_F(BattleEventTest, AnExploreBattleIsFreeUnlessItCarriesACost) {
  const int32_t energy = WorldEnergy().EnergyRemaining();
  Present(Battle());
  EXPECT_EQ(Named("VSImage").GetMaterial(), Material::Default);
  EXPECT_EQ(dialog->BattleEnergyCost(), 0);
  EXPECT_FALSE(Named("energyCost").IsActive());
  NamedButton("mainFightButton").onClick();
  EXPECT_THAT(choices, ElementsAre(Standard));
  EXPECT_EQ(WorldEnergy().EnergyRemaining(), energy);

  choices.clear();
  const auto costly = Battle();
  costly->energyCostOverride = 3;
  Present(costly);
  EXPECT_TRUE(Named("energyCost").IsActive());
  EXPECT_EQ(Named("energyAmountText").Get<Text>()->GetText(), "3");
  NamedButton("mainFightButton").onClick();
  EXPECT_THAT(choices, ElementsAre(Standard));
  EXPECT_EQ(WorldEnergy().EnergyRemaining(), energy - 3);
}

TEST_F(BattleEventTest, ABattleThatCostsMoreThanIsLeftDoesNotStart) {
  const auto costly = Battle();
  costly->energyCostOverride = WorldEnergy().EnergyRemaining() + 1;
  const int32_t energy = WorldEnergy().EnergyRemaining();
  Present(costly);
  NamedButton("mainFightButton").onClick();
  EXPECT_THAT(choices, IsEmpty());
  EXPECT_EQ(WorldEnergy().EnergyRemaining(), energy);
}

TEST_F(BattleEventTest, WhatEachKindOfBattleOffers) {
  struct Case {
    BattleType type;
    bool isManual;
    bool quick;
    bool fight;
  };
  for (const Case& c :
       {Case{BattleType::Standard, false, true, true}, Case{BattleType::Standard, true, false, true},
        Case{BattleType::ChestBattle, false, true, false}, Case{BattleType::Arena, false, false, true},
        Case{BattleType::SummaryBattle, false, false, false},
        // A mine's battle without its record is quick-battled; fault: one that may only be fought by
        // hand offered neither, and could only be run from.
        Case{BattleType::MineBattle, false, true, false}, Case{BattleType::MineBattle, true, false, true}}) {
    const auto battle = Battle();
    battle->battleType = c.type;
    battle->isManualBattleOnly = c.isManual;
    Present(battle);
    EXPECT_EQ(Named("quickButton").IsActiveSelf(), c.quick) << ToString(c.type) << c.isManual;
    EXPECT_EQ(Named("mainFightButton").IsActiveSelf(), c.fight) << ToString(c.type) << c.isManual;
  }
}

TEST_F(BattleEventTest, QuickBattleIsLockedForUnknownEnemies) {
  Present(Battle({UNKNOWN}));
  ASSERT_FALSE(Me().DoesPlayerKnowHero(UNKNOWN));
  EXPECT_FALSE(NamedButton("quickButton").IsInteractable());
  EXPECT_TRUE(NamedButton("mainFightButton").IsInteractable());
  EXPECT_TRUE(Named("reasonText").IsActive());
  EXPECT_EQ(Named("reasonText").Get<Text>()->GetText(), "Quick battle is locked for unknown enemies");
  Run();
  const auto markers = Named("newEnemyMarkers").Children();
  EXPECT_TRUE(markers.at(0)->IsActiveSelf()) << "the stranger is marked";
  EXPECT_FALSE(markers.at(1)->IsActiveSelf());
}

// A foe that the book of heroes leaves out can never be met in it: it is fought and quick-battled as one known, and
// bears no stranger's mark, where it was marked at every meeting.
TEST_F(BattleEventTest, AFoeLeftOutOfTheBookIsNoStranger) {
  const Ref<CharacterBaseData> foe = DataLoader::GetCharactersBaseDataByID(UNKNOWN);
  foe->shouldExcludeFromBookOfHeroes = true;
  Present(Battle({UNKNOWN}));
  Run();
  foe->shouldExcludeFromBookOfHeroes = false;
  ASSERT_FALSE(Me().DoesPlayerKnowHero(UNKNOWN));
  EXPECT_TRUE(NamedButton("quickButton").IsInteractable());
  EXPECT_FALSE(Named("newEnemyMarkers").Children().at(0)->IsActiveSelf());
}

TEST_F(BattleEventTest, AQuickBattleIsPlayedHereAndReportedOnce) {
  const auto battle = Battle();
  Present(battle);
  NamedButton("quickButton").onClick();
  EXPECT_TRUE(dialog->IsSimulating());
  dialog->QuickBattlePressed();
  Run(300);
  EXPECT_THAT(choices, ElementsAre(QuickBattle));
  EXPECT_FALSE(dialog->IsSimulating());
  std::vector<int32_t> used;
  for (const auto& data : project.Resolve<IMostRecentlyUsedCharactersManager>().MostUsedBaseDatas())
    used.push_back(data->id);
  EXPECT_THAT(used, testing::IsSupersetOf({1, 3})) << "the heroes who fought are the ones used last";
}

// The fight button keeps its colour for a battle the party should win, and warns of one it may lose.
TEST_F(BattleEventTest, TheFightButtonWarnsOfAStrongerEnemy) {
  Present(Battle());
  const auto fight = Named("mainFightButton").Get<BigActionButton>();
  EXPECT_EQ(fight->ButtonColorPreset(), ActionButtonColors::Green);
  EXPECT_EQ(fight->RightText(), "FIGHT");

  Present(Battle({2, 2, 2, 2, 2}));
  EXPECT_EQ(fight->ButtonColorPreset(), ActionButtonColors::Custom);
  EXPECT_EQ(fight->ButtonColor(), fight->DefaultBackgroundColor());
  EXPECT_NE(fight->ButtonColor(), Color::WHITE);
}

// A chest on the episode map is fought only by a quick battle, which carries the price; the party is readied in the
// fight button's place.
TEST_F(BattleEventTest, AChestBattleIsPaidOnTheQuickButton) {
  const auto chest = MakeRef<BattleInfo>(Battle()->localPlayer, Battle()->enemyPlayer, nullptr);
  chest->battleType = BattleType::ChestBattle;
  chest->energyCostOverride = 6;
  Present(chest);
  const auto quick = Named("quickButton").Get<BigActionButton>();
  EXPECT_EQ(quick->LeftText(), "QUICK");
  EXPECT_EQ(quick->RightText(), "6");
  EXPECT_FALSE(Named("mainFightButton").IsActiveSelf());
  EXPECT_FALSE(Named("energyCost").IsActive());
  EXPECT_TRUE(Named("prepareDedOvoButton").IsActive());
  EXPECT_FALSE(Named("prepareButton").IsActive());
  Run();
  TakePicture(driver, "battle_event_chest");

  const int32_t energy = WorldEnergy().EnergyRemaining();
  quick->GetButton()->onClick();
  Run(300);
  EXPECT_THAT(choices, ElementsAre(QuickBattle));
  EXPECT_EQ(WorldEnergy().EnergyRemaining(), energy - 6);
}

// The back key first closes the advisor's word over the dialog, and only then runs.
TEST_F(BattleEventTest, BackClosesTheAdvisorBeforeRunning) {
  project.Resolve<CharacterAlertDialog::Factory>().Initialize();
  Present(Battle({UNKNOWN}));
  Run();
  driver.Tap("quickLockedButton");
  driver.Wait("\"Quick battle is locked for unknown enemies\"");
  Run(0.5);
  dialog->HandleBackPressed();
  Run(0.5);
  EXPECT_FALSE(driver.Sees("\"Ok\""));
  EXPECT_THAT(choices, IsEmpty());
  dialog->HandleBackPressed();
  EXPECT_THAT(choices, ElementsAre(PlayerBattleChoice::Run));
}

// Both the skipped entrance and its end ask for the quick battle: it must run, and charge, once.
TEST_F(BattleEventTest, AutoExploreQuickBattlesOnceAndPaysOnce) {
  autoExplore.isOn = true;
  const auto battle = Battle();
  battle->energyCostOverride = 2;
  const int32_t energy = WorldEnergy().EnergyRemaining();
  Present(battle);
  Run(300);
  EXPECT_THAT(choices, ElementsAre(QuickBattle));
  EXPECT_EQ(WorldEnergy().EnergyRemaining(), energy - 2);
}

TEST_F(BattleEventTest, AutoExploreFightsWhatCannotBeQuickBattled) {
  autoExplore.isOn = true;
  const auto manual = Battle();
  manual->isManualBattleOnly = true;
  Present(manual);
  Run(2);
  EXPECT_THAT(choices, ElementsAre(Standard)) << "a manual-only battle is fought";

  choices.clear();
  Present(Battle({UNKNOWN}));
  Run(2);
  EXPECT_THAT(choices, ElementsAre(Standard)) << "so is one against unknown enemies";
}

TEST_F(BattleEventTest, AutoExploreLeavesABattleWhoseRulesThePartyBreaksToThePlayer) {
  autoExplore.isOn = true;
  const auto battle = Battle();
  battle->activeBattleRules = {BattleRule::CreateHeroRequirement(UNKNOWN)};
  Present(battle);
  Run(2);
  EXPECT_THAT(choices, IsEmpty());
  EXPECT_FALSE(autoExplore.isOn);
  EXPECT_FALSE(dialog->AreRulesMet());
  EXPECT_TRUE(Named("rulesStatus").IsActive());
  EXPECT_EQ(Named("VSImage").GetMaterial(), Material::Greyscale);
  EXPECT_FALSE(Named("VSImage").Get<Animator>()->IsEnabled());
  EXPECT_TRUE(Named("prepareButton").IsActive());
  EXPECT_FALSE(Named("quickButton").IsActiveSelf());
}

// The plus of an empty place asks for a hero only where the party may be changed from this dialog, and only on the
// player's side.
TEST_F(BattleEventTest, AnEmptyPlaceInvitesAHeroOnlyWhereThePartyMayBeEdited) {
  const auto invitations = [&](std::string_view row) {
    std::string seen;
    for (const auto& slot : Named(row).Get<HeroesCanvasContainer>()->loadAvatars) {
      if (slot->GetCharacter()) continue;
      const bool plus = slot->Object().Find("missingPlusImage")->IsActiveSelf();
      const bool takesTaps = slot->Get<Button>()->IsInteractable();
      EXPECT_EQ(plus, takesTaps) << row;
      seen += plus ? '+' : '.';
    }
    return seen;
  };
  Present(Battle());
  Run(1);
  EXPECT_EQ(invitations("localHeroes"), "...");
  EXPECT_EQ(invitations("enemyHeroes"), "....");

  const auto breaking = Battle();
  breaking->activeBattleRules = {BattleRule::CreateHeroRequirement(UNKNOWN)};
  Present(breaking);
  Run(1);
  ASSERT_TRUE(Named("prepareButton").IsActive());
  EXPECT_EQ(invitations("localHeroes"), "+++");
  EXPECT_EQ(invitations("enemyHeroes"), "....");
}

TEST_F(BattleEventTest, AChoiceActsOnceAndNeedsABattle) {
  auto& orchestrator = project.Resolve<IBattleOrchestrator>();
  const auto battle = Battle();
  orchestrator.PlayerPotentialBattle(battle);
  EXPECT_EQ(RecordBattleChoice(orchestrator, PlayerBattleChoice::Run), battle);
  EXPECT_FALSE(RecordBattleChoice(orchestrator, PlayerBattleChoice::Run)) << "the same choice again";
  EXPECT_EQ(RecordBattleChoice(orchestrator, PlayerBattleChoice::Standard), battle);
  EXPECT_EQ(battle->playerBattleChoice, Standard);
}

// An enemy in two waves shows its first and lets the player look at the second, with its own strength.
TEST_F(BattleEventTest, AnEnemyInWavesCanBeLookedAtWaveByWave) {
  const auto battle = Battle({2, 2, 2, 2, 2, 2});
  ASSERT_EQ(battle->enemyPlayer->WavedParty().size(), 2u);
  Present(battle);
  Run();
  ASSERT_TRUE(Named("enemyWavePicker").IsActive());
  EXPECT_FALSE(Named("localWavePicker").IsActive()) << "the party stands in one wave";
  const auto picker = Named("enemyWavePicker").Get<PlayerWaveArmyPicker>();
  ASSERT_EQ(picker->Items().size(), 2u);
  const std::string firstWave = Named("enemyStrength").Get<Text>()->GetText();

  picker->Items()[1]->GetToggle()->SetOn(true);
  Run();
  EXPECT_NE(Named("enemyStrength").Get<Text>()->GetText(), firstWave);
  picker->Items()[0]->GetToggle()->SetOn(true);
  Run();
  EXPECT_EQ(Named("enemyStrength").Get<Text>()->GetText(), firstWave);
}

// A battle of waves played here shows each wave of the enemy as it comes on, in the places of the one beaten.
TEST_F(BattleEventTest, AQuickBattleOfWavesShowsEachWaveAsItComesOn) {
  const auto battle = Battle({2, 2, 2, 2, 2, 2});
  const auto shownEnemies = [&] {
    std::set<const Character*> shown;
    for (const Weak<LoadCharacterAvatar>& slot : Named("enemyHeroes").Get<HeroesCanvasContainer>()->loadAvatars)
      if (const Ref<Character> hero = slot->GetCharacter()) shown.insert(hero.Get());
    return shown;
  };
  const auto firstOf = [](const BattleInfo::Waves& waves) {
    std::set<const Character*> heroes;
    for (const Ref<Character>& hero : waves.front()) heroes.insert(hero.Get());
    return heroes;
  };
  Present(battle);
  Run();
  ASSERT_EQ(battle->RemainingEnemyArmies().size(), 2u);
  ASSERT_EQ(shownEnemies(), firstOf(battle->enemyPlayer->WavedParty()));
  NamedButton("quickButton").onClick();
  ASSERT_TRUE(dialog->IsSimulating());
  // The first wave beaten, the next comes on.
  battle->RemainingEnemyArmies().erase(battle->RemainingEnemyArmies().begin());
  dialog->WaveNumbersChanged();
  EXPECT_EQ(shownEnemies(), firstOf(battle->RemainingEnemyArmies()));
  EXPECT_NE(shownEnemies(), firstOf(battle->enemyPlayer->WavedParty()));
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// A recorded battle offers only watching and its summary; without its log, watching is off and the summary closes.
TEST_F(BattleEventTest, ARecordWithoutItsLogCanOnlyBeClosed) {
  const auto replay = Battle();
  replay->battleType = BattleType::ReplayBattle;
  Present(replay);
  Run();
  EXPECT_FALSE(Named("mainFightButton").IsActive());
  EXPECT_FALSE(Named("quickButton").IsActive());
  EXPECT_TRUE(Named("viewButton").IsActive());
  EXPECT_FALSE(NamedButton("fullViewButton").IsInteractable());
  EXPECT_EQ(dialog->BattleNotAvailableReason(), "We can't seem to find the complete battle log, my lord");
  NamedButton("fullViewButton").onClick();
  EXPECT_THAT(choices, ElementsAre(ReplayBattle)) << "a replay is still asked for; the caller judges it";
  NamedButton("viewButton").onClick();
  Run();
  EXPECT_FALSE(dialog->IsDisplayedInStack());
}

// A battle that the server must allow first starts only on its answer; a refusal is explained and starts nothing.
TEST_F(BattleEventTest, AServerCheckComesBeforeTheFight) {
  project.Resolve<CharacterAlertDialog::Factory>().Initialize();
  std::function<void(int32_t)> allow;
  std::function<void(const ErrorData&)> refuse;
  dialog->PresentBattlePreview(Battle(), [this](PlayerBattleChoice choice) { choices.push_back(choice); },
                               {.validateBeforeBattle = [&](Ref<BattleInfo>, std::function<void(int32_t)> onSuccess,
                                                            std::function<void(const ErrorData&)> onError) {
                                 allow = std::move(onSuccess);
                                 refuse = std::move(onError);
                               }});
  Run();
  NamedButton("mainFightButton").onClick();
  EXPECT_THAT(choices, IsEmpty()) << "waiting for the server";
  EXPECT_FALSE(NamedButton("mainFightButton").IsInteractable());
  EXPECT_TRUE(Named("mainFightButton").Find("spinner")->IsActive()) << "the button turns while it waits";
  refuse(ErrorData{.code = ErrorCodes::General::InvalidAppVersion});
  driver.Wait("\"Please make sure you have the latest available version\"");
  EXPECT_THAT(choices, IsEmpty());
  EXPECT_FALSE(Named("mainFightButton").Find("spinner")->IsActive());

  driver.Tap("\"Ok\"");
  NamedButton("mainFightButton").onClick();
  allow(0);
  EXPECT_THAT(choices, ElementsAre(Standard));
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// While the dialog is open its heroes are looked at where the battle is, at its difficulty; closed, as before.
TEST_F(BattleEventTest, TheHeroesAreLookedAtWhereTheBattleIsWhileItIsOpen) {
  auto& contexts = project.Resolve<IPlayerViewingContextManager>();
  const PlayerViewingContext before = contexts.CurrentContext();
  const auto battle = MakeRef<BattleInfo>(Battle()->localPlayer, Battle()->enemyPlayer, nullptr);
  battle->difficulty = SagaDifficulty::Hard;
  Present(battle);
  EXPECT_EQ(contexts.CurrentContext().location, OverworldLocation::Zero);
  EXPECT_EQ(contexts.CurrentContext().difficulty, SagaDifficulty::Hard);
  EXPECT_EQ(contexts.CurrentContext().healthBehaviour, before.healthBehaviour) << "as healthy as where it opened";
  dialog->Dismiss();
  Run();
  EXPECT_EQ(contexts.CurrentContext(), before);
}

// A battle played out here keeps its wounds, as the battle scene's does, though the dialog opened where heroes heal:
// else a hero struck would be whole again at the next refresh of its stats, and a recorded battle would part from its
// record. Its end is handled in the dialog's own context again.
TEST_F(BattleEventTest, ABattlePlayedHereKeepsItsWoundsThoughItOpenedWhereHeroesHeal) {
  auto& contexts = project.Resolve<IPlayerViewingContextManager>();
  ASSERT_TRUE(contexts.PushContext(PlayerViewingContext::DEFAULT_HEAL, PlayerViewingContextSource::HomeScene));
  const auto battle = Battle();
  std::vector<ContextHealthBehaviour> struck;
  for (const auto& side : {battle->localPlayer, battle->enemyPlayer}) {
    for (const Ref<Character>& hero : side->Party()) {
      hero->onHeroWasAttacked.Add(
          this, [&](const HeroActionResult&, int32_t) { struck.push_back(contexts.CurrentContext().healthBehaviour); });
    }
  }
  std::vector<ContextHealthBehaviour> reported;
  dialog->PresentBattlePreview(
      battle, [&](PlayerBattleChoice) { reported.push_back(contexts.CurrentContext().healthBehaviour); });
  EXPECT_EQ(contexts.CurrentContext().healthBehaviour, ContextHealthBehaviour::Heal);
  NamedButton("quickButton").onClick();
  Run(300);
  ASSERT_FALSE(struck.empty());
  EXPECT_THAT(struck, testing::Each(ContextHealthBehaviour::DontHeal));
  EXPECT_THAT(reported, ElementsAre(ContextHealthBehaviour::Heal));
  dialog->Dismiss();
  Run();
  EXPECT_EQ(contexts.CurrentContext(), PlayerViewingContext::DEFAULT_HEAL);
}

// The heroes' figures look at them in the dialog's own context, where heroes heal, and read them again every so many
// frames: while the battle plays out here that must not make a struck hero whole, or a battle that lasts past such a
// frame parts from its record, and its replay from the inbox ends in an error.
TEST_F(BattleEventTest, TheFiguresOfABattlePlayedHereMakeNoStruckHeroWhole) {
  // As one of the game's figures, which the plain test heroes are not.
  std::string& figure = DataLoader::GetCharactersBaseDataByID(1)->charClass;
  const std::string plain = std::exchange(figure, "Wren");
  auto& contexts = project.Resolve<IPlayerViewingContextManager>();
  ASSERT_TRUE(contexts.PushContext(PlayerViewingContext::DEFAULT_HEAL, PlayerViewingContextSource::HomeScene));
  const auto battle = Battle();
  const Ref<Character> hero = battle->localPlayer->Party().at(0);
  bool isFighting = false;
  hero->onHeroWasAttacked.Add(this, [&](const HeroActionResult&, int32_t) { isFighting = true; });
  for (const Ref<Character>& foe : battle->enemyPlayer->Party())
    foe->onHeroWasAttacked.Add(this, [&](const HeroActionResult&, int32_t) { isFighting = true; });
  Present(battle);
  NamedButton("quickButton").onClick();
  for (int32_t frames = 0; !isFighting && frames < 300; ++frames) Run(1);
  ASSERT_TRUE(isFighting);
  // A blow of the battle, as far as the figures can tell.
  const int32_t wounded = hero->MaxHealth() / 2;
  hero->SetCurrHealth(wounded);
  std::vector<int32_t> health;
  for (int32_t frames = 0; dialog->IsSimulating() && frames < 40; ++frames) {
    Run(1);
    health.push_back(hero->CurrHealth());
  }
  figure = plain;
  EXPECT_THAT(health, testing::Each(testing::Le(wounded)));
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The cards asked for.
struct Cards : ICharacterCardUIController {
  void Show(CharacterCardArgs args) override { shown.push_back(args); }
  bool IsShowing() const override { return false; }
  void Close() override {}
  std::vector<CharacterCardArgs> shown;
};

// A tap on a hero opens its card to be read, but not while the battle plays out in the dialog.
// Under each hero its power, beside the sign of power that each side's strength wears; an empty place shows neither.
TEST_F(BattleEventTest, EachHeroShowsItsPowerBesideTheSignOfPower) {
  const Ref<BattleInfo> battle = Battle();
  Present(battle);
  Run();
  int32_t heroes = 0;
  for (const char* side : {"localHeroes", "enemyHeroes"}) {
    for (const Weak<LoadCharacterAvatar>& slot : Named(side).Get<HeroesCanvasContainer>()->loadAvatars) {
      const SceneObject& icon = *slot->Object().Find("bottomInfoIcon");
      const std::string power = slot->Object().Find("bottomInfo")->Get<Text>()->GetText();
      if (const Ref<Character> hero = slot->GetCharacter()) {
        ++heroes;
        EXPECT_EQ(power, ToGameString(hero->Power(), GameStringShortenFormatCondition::From100K));
        EXPECT_TRUE(icon.IsActiveSelf()) << side;
        EXPECT_EQ(icon.Get<Image>()->GetSprite(), PrefabeStoreManager::Instance().armyPowerSprite);
      } else {
        EXPECT_EQ(power, "");
        EXPECT_FALSE(icon.IsActiveSelf()) << side;
      }
    }
  }
  EXPECT_EQ(heroes, 3);
}

TEST_F(BattleEventTest, AHeroTappedShowsItsCardToBeReadOnly) {
  Cards cards;
  project.BindReference<ICharacterCardUIController>(cards);
  Present(Battle());
  Run();
  const auto enemySlot = Named("enemyHeroes").Get<HeroesCanvasContainer>()->loadAvatars.front();
  enemySlot->onCharacterActionPressed(*enemySlot);
  ASSERT_EQ(cards.shown.size(), 1u);
  EXPECT_EQ(cards.shown[0].state, CardStates::ReadOnly);
  EXPECT_EQ(cards.shown[0].currCharacter->BaseId(), 2);

  NamedButton("quickButton").onClick();
  ASSERT_TRUE(dialog->IsSimulating());
  enemySlot->onCharacterActionPressed(*enemySlot);
  EXPECT_EQ(cards.shown.size(), 1u);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// A chest won with a full treasury could only be opened at once; the dialog says so before the battle.
TEST_F(BattleEventTest, AChestBattleWarnsOfAFullTreasury) {
  engine.Scenes().Load("BattleEventTest",
                       {.extraBindings = [](Container& scene) { scene.Bind<TreasuryFullViewModel>(); }});
  dialog = engine.Scenes().ActiveScene()->Root().GetInChildren<BattleEvent>(Search::IncludeInactive);
  const auto chest = MakeRef<BattleInfo>(Battle()->localPlayer, Battle()->enemyPlayer, nullptr);
  chest->battleType = BattleType::ChestBattle;
  Present(chest);
  EXPECT_FALSE(Named("treasuryFullWarning").IsActive()) << "room left";
  dialog->Dismiss();
  Run();

  PlayerChestManager& chests = project.Resolve<PlayerChestManager>();
  while (chests.HasRoomForChest()) chests.AddChest(MakeRef<PlayerChest>(ObjectRarity::Common, 1, ChestFaction::All));
  Present(chest);
  EXPECT_TRUE(Named("treasuryFullWarning").IsActive());
  dialog->Dismiss();
  Run();
  Present(Battle());
  EXPECT_FALSE(Named("treasuryFullWarning").IsActive()) << "only a chest battle wins a chest";
}

}  // namespace
}  // namespace velmora
