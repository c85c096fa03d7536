/*
 * Checks the title shown between the waves of a battle, with its two rows of armies, and the
 * picker that draws such a row. The tests write the outcome and army counts into the battle's
 * info, load the title from it, and run the frame loop past the quarter second before the newest
 * cross and, in one test, past the whole fade. Rows are compared as short strings of crossed and
 * standing armies.
 */
#include "core/async/frame_loop.h"
#include "engine/animation/animator.h"
#include "engine/controls/toggle.h"
#include "engine/engine.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "game/battle/battle_info.h"
#include "screens/battle_view/map/hex_map_visuals.h"
#include "screens/battle_view/map/tile_visuals.h"
#include "screens/ui/waves/disappearing_title.h"
#include "screens/ui/waves/player_wave_army_picker.h"
#include "support/battle_scene_test.h"

namespace velmora {
namespace {

class WavesTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    Stage({{{3, 5}, {Skill::WALK, Skill::SLASH}}}, {{{3, 0}, {Skill::WALK, Skill::SLASH}}});
    Show();
  }

  // The const_cast is there only so that const helpers can call Get. The path must exist, since
  // the result is dereferenced unchecked.
  SceneObject& Named(std::string_view path) const {
    return *const_cast<WavesTest*>(this)->Get<engine::SceneManager>().Find(BATTLE_SCENE)->Root().Find(path);
  }
  DisappearingTitle& Title() const { return *Named("enemyWavesContainer").Get<DisappearingTitle>(); }
  PlayerWaveArmyPicker& Picker(std::string_view id) const { return *Named(id).Get<PlayerWaveArmyPicker>(); }

  // What a row shows: "x" for a beaten army, "o" for a standing one, nothing for a hidden one.
  static std::string Row(const PlayerWaveArmyPicker& picker) {
    std::string row;
    for (const auto& item : picker.Items()) {
      // IsActive also depends on the parents, so a row inside a hidden object reads as empty.
      if (item->Object().IsActive()) row += item->Defeated() ? 'x' : 'o';
    }
    return row;
  }

  // Three enemy waves of which `beaten` are gone, and two of ours of which one is.
  void Waves(BattleInfoResult result, bool attacking, int beaten) {
    info->result = result;
    info->isLocalPlayerAttacking = attacking;
    info->enemyPlayerStartingArmiesCount = 3;
    // Beaten armies are told by the difference between starting and remaining ones: with `beaten`
    // at 2, one of three remains. It must lie between 0 and 3, as a negative size would turn into
    // a huge one.
    info->RemainingEnemyArmies().resize(3 - beaten);
    info->localPlayerStartingArmiesCount = 2;
    info->RemainingLocalArmies().resize(1);
  }
};

TEST_F(WavesTest, AWonWaveCrossesOutTheBeatenArmyAQuarterSecondLaterAndFades) {
  Waves(BattleInfoResult::Victory, true, 1);
  Title().Load(*info);
  EXPECT_TRUE(Title().Object().IsActive());
  EXPECT_EQ(Named("enemyWavesContainer/title").Get<Text>()->PlainText(), "Victory");
  // The newest beaten army still stands until its cross comes down.
  EXPECT_EQ(Row(Picker("enemyPicker")), "ooo");
  // Our own loss is not the news of this wave, so its cross is there from the start.
  EXPECT_EQ(Row(Picker("localPicker")), "xo");
  Loop().RunFor(0.3);
  EXPECT_EQ(Row(Picker("enemyPicker")), "xoo");
  EXPECT_TRUE(Picker("enemyPicker").Items()[0]->Object().Find("cross")->Get<Animator>()->IsEnabled());
  EXPECT_EQ(Title().Object().Get<Animator>()->StateName(), "Fade");
}

TEST_F(WavesTest, OnceFadedTheTitleIsGoneAndATapWhereItStoodReachesTheHexBeneath) {
  TurnOf(ours[0]);
  ASSERT_TRUE(RunUntilOurTurn());
  // The title over the running battle, which must go on as it was.
  Title().Load(*info);
  Loop().RunFor(0.5);
  // A hex the hero can walk to, lying under the title while it stands.
  const Rect covered = Named("enemyWavesContainer").ScreenRect();
  const auto& viewport = Get<engine::Engine>().GetViewport();
  std::optional<OffsetCoord> beneath;
  // Takes the first hex that is free, within the hero's range and has its centre under the title;
  // both loops stop once one is found.
  for (int row = 0; row < battle->Map().Height() && !beneath; ++row) {
    for (int col = 0; col < battle->Map().Width() && !beneath; ++col) {
      const BattleHex& hex = At({col, row});
      const auto tile = Manager()->MapVisuals()->TileAt(col, row);
      if (!hex.GetCharacter() && Manager()->MapVisuals()->IsHexInRange(hex) &&
          covered.Contains(viewport.ToScreen(tile->Object().WorldPosition()))) {
        beneath = OffsetCoord{col, row};
      }
    }
  }
  ASSERT_TRUE(beneath);
  // With the half second above, two seconds have passed since the title was loaded.
  Loop().RunFor(1.5);
  EXPECT_FALSE(Title().Object().IsActive());
  TapHex(*beneath);
  Loop().RunFor(3);
  // Compares addresses: the hero must stand on the map's own hex object.
  EXPECT_EQ(ours[0]->mapPosition.Get(), &At(*beneath));
}

TEST_F(WavesTest, ADefenderSeesTheWaveAsTheAttackerDoesWithTheRowsSwapped) {
  struct Case {
    BattleInfoResult result;
    const char* title;
  };
  for (const auto& [result, title] :
       {Case{BattleInfoResult::Victory, "Defeat"}, Case{BattleInfoResult::Defeat, "Victory"}}) {
    // The result is told from the attacker's side, so a defender reads Victory as "Defeat". The
    // enemy's three armies with two beaten give "xxo" in the local row, and our two with one
    // beaten give "xo" in the enemy row.
    Waves(result, false, 2);
    Title().Load(*info);
    Loop().RunFor(0.3);
    EXPECT_EQ(Named("enemyWavesContainer/title").Get<Text>()->PlainText(), title);
    EXPECT_EQ(Row(Picker("enemyPicker")), "xo");
    EXPECT_EQ(Row(Picker("localPicker")), "xxo");
  }
}

TEST_F(WavesTest, ARowWithFewerArmiesHidesTheRestAndOnlyStandingArmiesCanBePicked) {
  // The title is not loaded here, so it is switched on by hand; Row counts only items that are
  // active in the scene.
  Title().Object().SetActive(true);
  PlayerWaveArmyPicker& picker = Picker("enemyPicker");
  std::vector<int> pressed;
  Tracked listening;
  picker.onArmyPressed.Add(&listening, [&](PlayerWaveArmyPicker&, int index) { pressed.push_back(index); });
  // Four armies, the one at index 2 picked, one beaten. Picking through Load must not report a
  // press.
  picker.Load(4, 2, 1);
  EXPECT_EQ(Row(picker), "xooo");
  EXPECT_TRUE(picker.Items()[2]->GetToggle()->IsOn());
  EXPECT_TRUE(pressed.empty());
  EXPECT_FALSE(picker.Items()[0]->GetToggle()->IsInteractable());
  picker.Items()[3]->GetToggle()->SetOn(true);
  EXPECT_EQ(pressed, std::vector<int>{3});
  // An index of -1 picks none. Item 3, pressed a moment ago, is now past the end of the row and
  // must stop taking presses.
  picker.Load(2, -1, 0);
  EXPECT_EQ(Row(picker), "oo");
  EXPECT_FALSE(picker.Items()[3]->GetToggle()->IsInteractable());
}

}  // namespace
}  // namespace velmora
