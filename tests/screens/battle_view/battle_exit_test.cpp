#include "core/async/frame_loop.h"
#include "core/json/archive.h"
#include "core/random/game_random.h"
#include "core/time/timestamps.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "game/battle/battle_info.h"
#include "game/battle/effects/battle_rule.h"
#include "game/battle/records/battle_data.h"
#include "game/data/data_loader.h"
#include "game/data/economy/mines_static_data.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_base_data.h"
#include "game/maps/overworld/map_ids.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/story/stars_flags.h"
#include "game/save/places/player_mine_data.h"
#include "screens/battle_view/card/battle_character_card.h"
#include "screens/battle_view/scene/retreat_popup.h"
#include "screens/ui/dialogs/character_ability_info.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/stack/stack_collaborators.h"
#include "screens/ui/timers/text_timer_visuals.h"
#include "support/battle_scene_test.h"
#include "support/pictures.h"

namespace velmora {
namespace {

class CountingQuitter : public IGameQuitter {
 public:
  void GameQuit(std::source_location) override { ++quits; }
  int quits = 0;
};

class BattleExitTest : public BattleSceneTest {
 protected:
  BattleExitTest() {
    const Ref<CountingQuitter> made = container.Create<CountingQuitter>();
    container.BindInstance(made).As<IGameQuitter>();
    quitter = made.Get();
  }

  void PressBack() {
    Get<engine::Engine>().GetInput().Back();
    Loop().RunFrames(2);
  }

  // The alerts open anywhere, with what they say.
  std::vector<Weak<CharacterAlertDialog>> OpenAlerts() {
    std::vector<Weak<CharacterAlertDialog>> open;
    for (SceneObject* root : Get<engine::SceneManager>().Roots()) {
      for (const auto& alert : root->GetAllInChildren<CharacterAlertDialog>()) {
        if (alert->Object().IsActive() && alert->IsDisplayedInStack()) open.push_back(alert);
      }
    }
    return open;
  }

  // A battle played back from its record, which the player cannot change.
  void ShowScripted() {
    DataLoader::GetCharactersBaseDataByID(IMP)->charClass = "Hob";
    DataLoader::GetCharactersBaseDataByID(IMP)->artifactScheme = 1;
    GameRandom::Seed(4);
    const Ref<BattleInfo> fought = RandomBattle(DefineMotleyKinds(), 3);
    FightQuickly(fought);
    const Ref<BattleData> record = FromJson<Ref<BattleData>>(ToJson(*fought->GetReplayData())).Value();
    info = MakeRef<BattleInfo>(record, nullptr, BattleType::ReplayBattle);
    info->playerBattleChoice = PlayerBattleChoice::Standard;
    Show();
  }

  CountingQuitter* quitter = nullptr;
};

TEST_F(BattleExitTest, InAScriptedBattleTheBackKeyAsksWhetherToQuitAndASecondPressClosesTheQuestion) {
  ShowScripted();
  PressBack();
  ASSERT_EQ(OpenAlerts().size(), 1u);
  PressBack();
  EXPECT_TRUE(OpenAlerts().empty());
  EXPECT_EQ(quitter->quits, 0);
  PressBack();
  ASSERT_EQ(OpenAlerts().size(), 1u);
  OpenAlerts().front()->Dismiss(true);
  Loop().RunFrames(1);
  EXPECT_EQ(quitter->quits, 1);
  // The battle goes on beneath, untouched.
  EXPECT_EQ(info->result, BattleInfoResult::NotSet);
  for (const std::string& error : TakeErrors()) EXPECT_THAT(error, testing::HasSubstr("missing a status sprite"));
}

TEST_F(BattleExitTest, OtherwiseTheBackKeyOpensAndClosesTheRetreatPopupAndDoesNothingOnceTheBattleIsDecided) {
  Stage({{{3, 6}, {Skill::WALK, Skill::SLASH}}}, {{{3, 0}, {Skill::WALK, Skill::SLASH}}});
  Show();
  TurnOf(ours[0]);
  ASSERT_TRUE(RunUntilOurTurn());
  auto& popup = *Get<engine::SceneManager>().Find(BATTLE_SCENE)->Root().GetInChildren<RetreatPopup>();
  PressBack();
  EXPECT_TRUE(popup.IsDisplayedInStack());
  PressBack();
  Loop().RunFor(1);
  EXPECT_FALSE(popup.IsDisplayedInStack());
  EXPECT_EQ(info->result, BattleInfoResult::NotSet);
  ours[0]->SetCurrHealth(0);
  Manager()->HandleGameOver({.player = RefTo(&battle->EnemyPlayer())});
  PressBack();
  EXPECT_FALSE(popup.IsDisplayedInStack());
  EXPECT_EQ(info->result, BattleInfoResult::Defeat);
}

// The explanation of an ability opened from the card, and before it what one of its parameters says, is what the back
// key closes first; the battle goes on beneath with no retreat asked.
TEST_F(BattleExitTest, TheBackKeyClosesAnAbilitysExplanationBeforeItAsksAboutARetreat) {
  Get<IGameProgressManager>().CompleteStage({.stageID = "1-3", .starsFlags = StarsFlags::StageCompleted});
  Stage({{{3, 6}, {Skill::WALK, Skill::SLASH}}}, {{{3, 0}, {Skill::WALK, Skill::SLASH}}});
  Show();
  TurnOf(ours[0]);
  ASSERT_TRUE(RunUntilOurTurn());
  SceneObject& scene = Get<engine::SceneManager>().Find(BATTLE_SCENE)->Root();
  auto& popup = *scene.GetInChildren<RetreatPopup>();
  const auto card = scene.GetInChildren<BattleCharacterCard>();
  ASSERT_TRUE(card && !card->Cells().empty());
  const auto row = std::ranges::find_if(card->Cells(), [](const auto& cell) { return cell && cell->GetAbility(); });
  ASSERT_NE(row, card->Cells().end());
  (*row)->OnClicked();
  Loop().RunFrames(2);
  const Weak<SceneObject> dialog = card->Dialog();
  ASSERT_TRUE(dialog && dialog->IsActive());
  // What a parameter of the ability says of itself, over the dialog.
  const auto param = dialog->GetInChildren<AbilityParam>();
  ASSERT_TRUE(param);
  param->ShowErrorMessage("Not yet");
  ASSERT_TRUE(param->IsParamInfoShown());
  PressBack();
  Loop().RunFor(1);
  ASSERT_TRUE(dialog && dialog->IsActive());
  EXPECT_FALSE(param->IsParamInfoShown());
  EXPECT_TRUE(OpenAlerts().empty());
  PressBack();
  Loop().RunFor(1);
  EXPECT_FALSE(dialog && dialog->IsActive());
  EXPECT_FALSE(popup.IsDisplayedInStack());
  PressBack();
  EXPECT_TRUE(popup.IsDisplayedInStack());
}

// Leaving a battle that counts against health costs a hero, never the one a rule needs alive while another lives.
TEST_F(BattleExitTest, ARetreatCostsAnUnneededHeroAndALossShowsTheGhostOfTheHeroWhoHadToSurvive) {
  Stage({{{2, 6}}, {{3, 6}}, {{4, 6}}}, {{{3, 0}}});
  info->isEffectingHeroHealth = true;
  BattleRule guard = BattleRule::CreateHeroRequirement(ours[0]->BaseId());
  guard.heroMustSurvive = true;
  info->activeBattleRules.push_back(guard);
  Show();
  auto& popup =
      *Get<engine::SceneManager>().Find(BATTLE_SCENE)->Root().GetInChildren<RetreatPopup>(Search::IncludeInactive);
  std::vector<RetreatPopup::PlayerRetryChoices> choices;
  const auto choose = [&](RetreatPopup::PlayerRetryChoices choice) { choices.push_back(choice); };
  const auto text = [&](const char* id) { return popup.Object().Find(id)->Get<Text>()->GetText(); };
  const auto dead = [&] { return std::ranges::count_if(ours, [](const auto& hero) { return !hero->IsAlive(); }); };

  popup.ShowPopup(true, choose, BattleInfoResult::NotSet);
  EXPECT_EQ(text("runTitleText"), "My lord, should we retreat from this battle? One of our heroes will be lost.");
  EXPECT_EQ(popup.PresentingHero(), RetreatPopup::ADVISOR_ID);
  EXPECT_EQ(popup.Avatar()->GetMaterial(), Material::Default);
  const Weak<SceneObject> advisor = popup.Avatar();
  popup.OnExitActionPressed();
  EXPECT_EQ(choices, std::vector{RetreatPopup::PlayerRetryChoices::Run});
  EXPECT_TRUE(ours[0]->IsAlive());
  EXPECT_EQ(dead(), 1);
  popup.ShowPopup(true, choose, BattleInfoResult::NotSet);
  EXPECT_EQ(popup.Avatar(), advisor) << "the same speaker keeps its figure";

  info->loseInfo = BattleLoseInfo{.reason = BattleLoseReason::SpecificHeroDied, .heroId = ours[0]->BaseId()};
  popup.ShowPopup(false, choose, BattleInfoResult::Defeat);
  Loop().RunFor(0.5);
  EXPECT_EQ(text("infoText"), DataLoader::GetCharactersBaseDataByID(ours[0]->BaseId())->displayName + " died");
  EXPECT_EQ(popup.PresentingHero(), ours[0]->BaseId());
  EXPECT_FALSE(advisor);
  EXPECT_EQ(popup.Avatar()->GetMaterial(), Material::Ghost);
  EXPECT_FALSE(popup.Object().Find("cancelButton")->IsActiveSelf());
  EXPECT_FALSE(popup.Object().Find("closeButton")->IsActiveSelf());
  TakePicture(Get<engine::Engine>(), "battle_lost_popup");
  popup.DismissRequested();
  EXPECT_TRUE(popup.IsDisplayedInStack());
  // The way back costs the last unneeded hero; then the needed one is the only one left to lose.
  popup.OnExitActionPressed();
  EXPECT_EQ(choices.back(), RetreatPopup::PlayerRetryChoices::Leave);
  EXPECT_EQ(dead(), 2);
  EXPECT_TRUE(ours[0]->IsAlive());
  popup.KillRandomLocalCharacter();
  EXPECT_EQ(dead(), 3);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

class OnlineMineBattleTest : public BattleExitTest {
 protected:
  // The battle is fought over a mine of the online map that the enemy holds, its lock running.
  Ref<Mine> OverAMine() {
    // The small content has no mine there.
    auto& mines = DataLoader::GamesStaticData().minesStaticData->datas;
    const Ref<MineStaticData> gold = MakeRef<MineStaticData>();
    gold->location = {4, 5, ONLINE_MAPS.front()};
    gold->level = 1;
    gold->mineType = OverworldObject::MineGold;
    mines.push_back(gold);
    const auto online = std::prev(mines.end());
    Stage({{{3, 6}, {Skill::WALK, Skill::SLASH}}}, {{{3, 0}, {Skill::WALK, Skill::SLASH}}});
    info->tile = OverworldTile::CreateForBattle((*online)->location, (*online)->mineType, 1);
    info->enemyPlayer->userId = "rival";
    const Ref<Mine> mine = info->localPlayer->GetOrCreatePlayerMine((*online)->location);
    mine->MineData()->ownerUserId = "rival";
    mine->MineData()->shieldEndTime = ToRoundedTimestamp(DateTime::Now()) + 600 * 1000;
    return mine;
  }

  // The small content has no board of its own for the online map, and the battle is fought on a generated one.
  void ExcuseMapLoad() {
    for (const std::string& error : TakeErrors()) EXPECT_THAT(error, testing::HasSubstr("failed loading"));
  }

  SceneObject& Named(std::string_view path) {
    return *Get<engine::SceneManager>().Find(BATTLE_SCENE)->Root().Find(path);
  }
};

TEST_F(OnlineMineBattleTest, TheLockCountsDownAndAnotherWarlordsCaptureEndsTheBattleAsARetreatOnce) {
  const Ref<Mine> mine = OverAMine();
  ASSERT_TRUE(mine);
  Show();
  // The panel stands in the top bar, which the learning stages hide; the clock's tick is given by hand.
  EXPECT_TRUE(Named("onlineTileContainer").IsActiveSelf());
  Named("onlineLockTimer").Get<TextTimerVisuals>()->SecondPassed();
  EXPECT_THAT(Named("onlineLockTimer").Get<Text>()->PlainText(), testing::AnyOf(testing::StartsWith("09:"), "10:00"));
  mine->MineData()->ownerUserId = "another";
  mine->onOnlineRelatedDataChanged();
  ASSERT_EQ(OpenAlerts().size(), 1u);
  EXPECT_EQ(info->result, BattleInfoResult::NotSet);
  // Only the first change speaks.
  mine->onOnlineRelatedDataChanged();
  EXPECT_EQ(OpenAlerts().size(), 1u);
  OpenAlerts().front()->Dismiss(false);
  RunUntilOver(10);
  EXPECT_EQ(info->result, BattleInfoResult::Retreat);
  EXPECT_EQ(reported, std::vector{BattleInfoResult::Retreat});
  ExcuseMapLoad();
}

// When the lock runs out with our heroes standing, the battle is lost to the clock: reported once, it offers only the
// way back to the map, and what the mine does after that is no longer heard.
TEST_F(OnlineMineBattleTest, ALockThatRunsOutEndsTheBattleAsTimedOutAndOnlyOffersTheWayBack) {
  const Ref<Mine> mine = OverAMine();
  Show();
  auto& timer = *Named("onlineLockTimer").Get<TextTimerVisuals>();
  timer.SecondPassed();
  mine->MineData()->shieldEndTime = ToRoundedTimestamp(DateTime::Now()) - 1000;
  timer.SecondPassed();
  Loop().RunFrames(2);
  EXPECT_EQ(info->result, BattleInfoResult::TimedOut);
  EXPECT_EQ(reported, std::vector{BattleInfoResult::TimedOut});
  EXPECT_TRUE(Manager()) << "the scene waits for the player";
  Loop().RunFor(1);
  EXPECT_TRUE(Named("retreatMessage/exitButton").IsActive());
  EXPECT_EQ(Named("retreatMessage/exitButton").GetInChildren<Text>()->GetText(), "BACK TO MAP");
  mine->MineData()->ownerUserId = "another";
  mine->onOnlineRelatedDataChanged();
  EXPECT_TRUE(OpenAlerts().empty());
  Named("retreatMessage").Get<RetreatPopup>()->OnExitActionPressed();
  RunUntilOver(10);
  EXPECT_FALSE(Manager());
  EXPECT_EQ(reported, std::vector{BattleInfoResult::TimedOut});
  ExcuseMapLoad();
}

TEST_F(OnlineMineBattleTest, ABattleOnTheOnlineMapAwayFromAnyMineShowsNoTimer) {
  Stage({{{3, 6}, {Skill::WALK, Skill::SLASH}}}, {{{3, 0}, {Skill::WALK, Skill::SLASH}}});
  info->tile = OverworldTile::CreateForBattle({40, 40, ONLINE_MAPS.front()}, OverworldObject::Empty, 1);
  Show();
  ASSERT_TRUE(Manager());
  EXPECT_FALSE(Named("onlineTileContainer").IsActiveSelf());
  ExcuseMapLoad();
}

}  // namespace
}  // namespace velmora
