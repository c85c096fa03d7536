#include <gmock/gmock.h>

#include "core/di/container.h"
#include "engine/scene/scene_manager.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/player/rewards/player_reward.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/session/i_local_player_provider.h"
#include "screens/rewards/reward_reasons.h"
#include "screens/ui/rewards/reward_cell.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// The heroes of a challenge won cheer over its rewards, and each survivor's share of the experience rises from it.
class VictoryHeroesTest : public ScreenTest {
 protected:
  IVictoryAnimationManager& Presentation() const {
    return *GetContainer().Resolve<IVictoryAnimationManagerProvider>().Get().Value();
  }
};

TEST_F(VictoryHeroesTest, EachSurvivorsShareOfTheExperienceRisesFromItAsTheRewardsShow) {
  StartNewPlayer();
  Me().UpdateCharacterInfo(Me().AllCharacters().front(), 0, CharacterWorldStatus::Party, {});
  for (const auto& data : DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas()) {
    if (data->type != CharacterTypes::CharacterTypeHero || data->id == STARTING_HERO) continue;
    const Ref<Character> hero = Character::CreateWithBaseInitials(data->id);
    if (Me().AddCharacterToPlayer(hero, -1, true, true)) {
      Me().UpdateCharacterInfo(hero, 1, CharacterWorldStatus::Party, {});
      Me().UpdateCharactersData();
      break;
    }
  }
  ASSERT_EQ(Me().Party().size(), 2u);
  LoadScene("HomeScene");
  Presentation().PresentChallengeCompleted("The Trial", {MakeRef<PlayerReward>(RewardType::xp, 150)},
                                           GetContainer().Resolve<ILocalPlayerProvider>().LocalPlayer(), nullptr);
  driver.Wait("\"The Trial\"");
  const auto reason = driver.GetEngine().Scenes().FindFirst<ReasonVictory>();
  ASSERT_TRUE(reason);
  EXPECT_EQ(reason->XpPerChar(), 75) << "shared between the two who fought";
  driver.Run(1.5);
  driver.Tap("tapToSkip");
  driver.Run(0.6);
  TakePicture(driver, "victory_heroes_experience");
  const auto shares = reason->Object().GetAllInChildren<QuickRewardCell>(Search::ActiveOnly);
  ASSERT_EQ(shares.size(), 2u) << "one for each hero";
  for (const auto& share : shares) EXPECT_EQ(share->MyReward()->amount, 75);
}

}  // namespace
}  // namespace velmora
