/*
 * Ties the names of reward views to their classes in the component registry, so that a view can be
 * found by its name. It covers the reasons for a reward, the cells and panels that list rewards,
 * and the overlays for heroes and items. The work is a single pass of additions that keeps no
 * state of its own.
 */
#include "screens/rewards/install_reward_views.h"

#include "engine/templates/component_registry.h"
#include "screens/rewards/chance_reward_preview_popup_view.h"
#include "screens/rewards/resource_cap_bonus.h"
#include "screens/rewards/reward_reasons.h"
#include "screens/rewards/timed_ad_panel.h"
#include "screens/rewards/victory_animation_manager.h"
#include "screens/ui/artifacts/artifact_cells.h"
#include "screens/ui/avatars/hero_overlays.h"
#include "screens/ui/effects/item_found_animation.h"
#include "screens/ui/rewards/chest_level_view.h"
#include "screens/ui/rewards/reward_cell.h"
#include "screens/ui/rewards/stage_preview_widgets.h"
#include "screens/ui/rewards/tier_views.h"

namespace velmora {

// Only ArtifactStars is looked up before it is added. The other names are added without a test, so
// a second call with the same registry would add them again.
void RegisterRewardViews(engine::ComponentRegistry& views) {
  views.Add<ChanceRewardPreviewPopupView>("ChanceRewardPreviewPopupView");
  views.Add<CharacterAscendAnimationHandler>("CharacterAscendAnimationHandler");
  views.Add<CharacterJoined>("CharacterJoined");
  views.Add<CharacterLeveledUp>("CharacterLeveledUp");
  views.Add<CharacterRankUp>("CharacterRankUp");
  views.Add<ChestLevelView>("ChestLevelView");
  views.Add<ItemFoundAnimation>("ItemFoundAnimation");
  views.Add<LevelUpInfo>("LevelUpInfo");
  views.Add<QuickRewardCell>("QuickRewardCell");
  // Concrete reasons are registered one by one; their common bases ReasonPicture and
  // ReasonBattleWon are left out, so a new subclass needs its own line here.
  views.Add<ReasonChest>("ReasonChest");
  views.Add<ReasonOrbSack>("ReasonOrbSack");
  views.Add<ReasonChanceReward>("ReasonChanceReward");
  views.Add<ReasonForge>("ReasonForge");
  views.Add<ReasonQuest>("ReasonQuest");
  views.Add<ReasonUncollected>("ReasonUncollected");
  views.Add<ReasonStructureFound>("ReasonStructureFound");
  views.Add<ReasonVictory>("ReasonVictory");
  views.Add<ReasonStageVictory>("ReasonStageVictory");
  views.Add<ReasonRavezezo>("ReasonRavezezo");
  views.Add<ReasonDedOvo>("ReasonDedOvo");
  // The arena's score change, which its battle's outcome shows.
  views.Add<VamScoreChangeView>("VamScoreChangeView");
  views.Add<TierNumberView>("TierNumberView");
  views.Add<ReasonLeagueRanking>("ReasonLeagueRanking");
  views.Add<ResourceCapBonus>("ResourceCapBonus");
  views.Add<RewardCell>("RewardCell");
  views.Add<RewardCellWithRange>("RewardCellWithRange");
  views.Add<RewardEvoItemCell>("RewardEvoItemCell");
  views.Add<RewardItemCell>("RewardItemCell");
  // An artifact's cell shows its stars, which the hero card registers too where it is installed.
  if (!views.Find("ArtifactStars")) views.Add<ArtifactStars>("ArtifactStars");
  views.Add<RewardPreviewCell>("RewardPreviewCell");
  views.Add<RewardsPanel>("RewardsPanel");
  // Shared with the stage's popup, which explains the same stars.
  views.Add<StarsInfoPopupView>("StarsInfoPopupView");
  views.Add<TimedAdPanel>("TimedAdPanel");
  views.Add<VictoryAnimationManager>("VictoryAnimationManager");
  // The bar under a single hero is a component in its own right, and ReasonBattleWon holds a list
  // of them, so it needs a name besides that of the reason.
  views.Add<VictoryReasonCharacterView>("VictoryReasonCharacterView");
}

}  // namespace velmora
