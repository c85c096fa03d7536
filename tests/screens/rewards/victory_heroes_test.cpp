/*
 * Plays the victory of a completed challenge for a party of two and checks how its 150 experience
 * is split and where the shares appear. One fixture prepares the party and reaches the
 * presentation; a second, derived from it, repeats the scene in windows of several sizes. The
 * party has to be complete before Home loads and the challenge is presented, since the share is
 * worked out from those who fought. The first test checks amounts, the second compares the drawn
 * rectangles of shares and faces.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "core/di/container.h"
#include "engine/driver/screen_reader.h"
#include "engine/scene/scene_manager.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/session/i_local_player_provider.h"
#include "screens/rewards/reward_reasons.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/rewards/reward_cell.h"
#include "support/drawn_figure.h"
#include "support/look_windows.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// The heroes of a challenge won cheer over its rewards, and each survivor's share of the experience rises from it.
class VictoryHeroesTest : public ScreenTest {
 protected:
  VictoryHeroesTest() = default;
  // Lets a derived fixture choose the window, which has to be known when the base is constructed.
  VictoryHeroesTest(int width, int height) : ScreenTest(DateTime::Now(), width, height) {}

  // The starting hero and one more, both in the party.
  void StartWithTwoInTheParty() {
    StartNewPlayer();
    Me().UpdateCharacterInfo(Me().AllCharacters().front(), 0, CharacterWorldStatus::Party, {});
    for (const auto& data : DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas()) {
      // Only heroes of another kind than the starting one qualify, so the party never holds the
      // same hero twice.
      if (data->type != CharacterTypes::CharacterTypeHero || data->id == STARTING_HERO) continue;
      const Ref<Character> hero = Character::CreateWithBaseInitials(data->id);
      // A hero the player does not accept is passed over for the next candidate; the first one
      // accepted joins the party and ends the search.
      if (Me().AddCharacterToPlayer(hero, -1, true, true)) {
        Me().UpdateCharacterInfo(hero, 1, CharacterWorldStatus::Party, {});
        Me().UpdateCharactersData();
        break;
      }
    }
    // A failed assertion leaves only this helper, not the test that called it, so the tests wrap
    // the call in `ASSERT_NO_FATAL_FAILURE` to stop as well.
    ASSERT_EQ(Me().Party().size(), 2u);
  }
  IVictoryAnimationManager& Presentation() const {
    return *GetContainer().Resolve<IVictoryAnimationManagerProvider>().Get().Value();
  }
};

TEST_F(VictoryHeroesTest, EachSurvivorsShareOfTheExperienceRisesFromItAsTheRewardsShow) {
  ASSERT_NO_FATAL_FAILURE(StartWithTwoInTheParty());
  LoadScene("HomeScene");
  Presentation().PresentChallengeCompleted("The Trial", {MakeRef<PlayerReward>(RewardType::xp, 150)},
                                           GetContainer().Resolve<ILocalPlayerProvider>().LocalPlayer(), nullptr);
  driver.Wait("\"The Trial\"");
  const auto reason = driver.GetEngine().Scenes().FindFirst<ReasonVictory>();
  ASSERT_TRUE(reason);
  // 150 experience over two heroes gives 75 each.
  EXPECT_EQ(reason->XpPerChar(), 75) << "shared between the two who fought";
  driver.Run(1.5);
  driver.Tap("tapToSkip");
  driver.Run(0.6);
  TakePicture(driver, "victory_heroes_experience");
  // Only active cells count, so hidden ones do not add to the two expected.
  const auto shares = reason->Object().GetAllInChildren<QuickRewardCell>(Search::ActiveOnly);
  ASSERT_EQ(shares.size(), 2u) << "one for each hero";
  for (const auto& share : shares) EXPECT_EQ(share->MyReward()->amount, 75);
}

// Each hero's share of the experience once stood over the hero's face: it rises beside it, at every shape of window.
class VictoryHeroesLookTest : public VictoryHeroesTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // The test parameter is already set when the fixture is constructed, so it can size the window
  // here.
  VictoryHeroesLookTest() : VictoryHeroesTest(GetParam().first, GetParam().second) {}
};

TEST_P(VictoryHeroesLookTest, EachSharePopsUpClearOfEveryFace) {
  ASSERT_NO_FATAL_FAILURE(StartWithTwoInTheParty());
  LoadScene("HomeScene");
  Presentation().PresentChallengeCompleted("The Trial", {MakeRef<PlayerReward>(RewardType::xp, 150)},
                                           GetContainer().Resolve<ILocalPlayerProvider>().LocalPlayer(), nullptr);
  driver.Wait("\"The Trial\"");
  driver.Run(1.5);
  driver.Tap("tapToSkip");
  driver.Run(0.6);
  const engine::ScreenReader reader(driver.GetEngine());
  const std::vector<engine::Sighting> shares = reader.Find("QuickRewardCell/icon");
  ASSERT_EQ(shares.size(), 2u);
  std::vector<Rect> faces;
  for (const Weak<LoadCharacterAvatar>& avatar : driver.GetEngine().Scenes().FindAll<LoadCharacterAvatar>()) {
    // Avatars also turn up outside the victory, so only those with a hero and with the
    // presentation in their path are kept.
    if (!avatar->Hero() || avatar->Object().Path().find("VictoryAnimationManager") == std::string::npos) continue;
    // A hero with no drawn figure adds no face, which the count below then reports.
    if (const std::optional<Rect> drawn = DrawnFigure(driver.GetEngine(), *avatar->Hero()))
      faces.push_back(FaceOf(*drawn));
  }
  // Without this count, an empty list of faces would let the overlap check pass having compared
  // nothing.
  ASSERT_EQ(faces.size(), 2u);
  for (const engine::Sighting& share : shares) {
    // Each share is held against both faces, four pairs in all, because it could cover the
    // neighbour's face as well as its own hero's.
    for (const Rect& face : faces) {
      EXPECT_FALSE(share.rect.Overlaps(face))
          << "experience " << reader.DescribeRect(share.rect) << " over the face " << reader.DescribeRect(face);
    }
  }
  // The size goes into the name so that the windows do not overwrite each other's pictures: 800 by
  // 600 would give `victory_shares_800x600`.
  TakePicture(driver, "victory_shares_" + std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second));
}

INSTANTIATE_TEST_SUITE_P(Windows, VictoryHeroesLookTest, LookWindows(), WindowName);

}  // namespace
}  // namespace velmora
