#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/data/stages/stage_data.h"
#include "game/heroes/character.h"
#include "game/heroes/character_lists.h"
#include "game/rewards/records/player_reward.h"
#include "screens/maps_view/episode/stage_info/quest_additional_info.h"
#include "screens/ui/rewards/stage_preview_widgets.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class QuestAdditionalInfoTest : public ScreenTest {
 protected:
  void SetUp() override {
    StartNewPlayer();
    LoadScene("HomeScene");
    driver.Tap("stage1/button");
    driver.Wait("\"Explore\"");
  }
  engine::Scene& Home() const { return *driver.GetEngine().Scenes().ActiveScene(); }
  QuestAdditionalInfo& Info() const { return *Home().Root().GetInChildren<QuestAdditionalInfo>(); }
  // The figure beside a kind's icon, or "hidden".
  std::string Figure(const std::string& group) const {
    const Weak<SceneObject> object = Info().Object().Find(group);
    if (!object->IsActiveSelf()) return "hidden";
    return object->GetInChildren<Text>()->GetText();
  }
};

// The first stage previews every kind of enemy it may meet, but fights them one at a time: the strength beside them
// is that of the strongest one.
TEST_F(QuestAdditionalInfoTest, TheStagePopupGivesTheEnemiesStrengthBesideThem) {
  const StageEnemiesContainerView& enemies = *Home().Root().GetInChildren<StageEnemiesContainerView>();
  ASSERT_GT(enemies.StrongestEnemies().size(), 1u);
  const int32_t strength = enemies.StrongestEnemies().front()->Power();
  EXPECT_GT(strength, 0);
  EXPECT_LT(strength, GetPartyPower(enemies.StrongestEnemies()));
  EXPECT_TRUE(driver.Sees("\"" + std::to_string(strength) + "\""));
  driver.Run(1);
  TakePicture(driver, "stage_popup_quest_info");
}

// Each kind shows the last of its rewards; a chest is not gold, and has no figure here.
TEST_F(QuestAdditionalInfoTest, ShowsTheLastGoldDiamondsAndExperienceAndNothingElse) {
  Info().LoadAdditionalInfo(1500, {MakeRef<PlayerReward>(RewardType::chest, 3)});
  EXPECT_EQ(Info().Object().Find("armyStrengthText")->Get<Text>()->GetText(), "1500");
  EXPECT_EQ(Figure("questGold"), "hidden");
  EXPECT_EQ(Figure("questDiamonds"), "hidden");
  EXPECT_EQ(Figure("questXp"), "hidden");

  Info().LoadAdditionalInfo(800,
                            {MakeRef<PlayerReward>(RewardType::gold, 10), MakeRef<PlayerReward>(RewardType::xp, 7),
                             MakeRef<PlayerReward>(RewardType::chest, 3), MakeRef<PlayerReward>(RewardType::gold, 25)});
  EXPECT_EQ(Figure("questGold"), "25");
  EXPECT_EQ(Figure("questXp"), "7");
  EXPECT_EQ(Figure("questDiamonds"), "hidden");

  Info().LoadAdditionalInfo(800, {MakeRef<PlayerReward>(RewardType::diamond, 4)});
  EXPECT_EQ(Figure("questGold"), "hidden") << "a figure of the earlier quest does not stay";
  EXPECT_EQ(Figure("questDiamonds"), "4");
}

}  // namespace
}  // namespace velmora
