/*
 * Fills the previews of a stage: its possible rewards, its strongest enemies and its stars. The
 * reward list turns rewards grouped by kind into one run of cells, which are kept between calls: a
 * running position says how many are filled, cells are created only when the kept ones run out,
 * and the leftovers are hidden. The enemy row gets its characters from the stage data, loads one
 * into each slot and only then scales the figures, since they must be loaded to be measured. The
 * stars popup picks a sprite for each flag and shows itself.
 */
#include "screens/ui/rewards/stage_preview_widgets.h"

#include <algorithm>

#include "game/data/stages/stage_data.h"
#include "game/heroes/character.h"
#include "game/progress/saga/i_stage_data_mutator.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/stages/stage_rewards.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/backgrounds/backgrounds_manager.h"
#include "screens/ui/rewards/reward_cell.h"
#include "screens/ui/tooltips/info_tooltip/i_info_tooltip.h"

namespace velmora {

// SetRewards walks this list and not the map, so a kind that is absent here would be skipped
// whatever the map holds, and the numeric order of the enum plays no part.
const std::vector<StageRewardType> RewardPreviewsList::REWARD_TYPES_ORDER{
    StageRewardType::ThreeStarCompletion, StageRewardType::Completion, StageRewardType::NewHero, StageRewardType::Today,
    StageRewardType::Guaranteed,          StageRewardType::Regular};

void RewardPreviewsList::Bind(Binder& b) {
  Component::Bind(b);
  b("rewardPreviewPrefab", rewardPreviewPrefab);
}

void RewardPreviewsList::SetRewards(const RewardsByType& rewards,
                                    const std::vector<StageRewardType>& rewardTypesWithBadge) {
  // Counts the cells filled so far across all kinds: each PopulatePreviewCells call goes on where
  // the one before it stopped.
  size_t position = 0;
  // The gold and experience that the kinds hold, the first of each in the kinds' order, as a reward held by two kinds
  // shows under the first.
  Ref<PlayerReward> gold;
  Ref<PlayerReward> xp;
  for (const StageRewardType type : REWARD_TYPES_ORDER) {
    const auto found = rewards.find(type);
    if (found == rewards.end()) continue;
    std::vector<Ref<PlayerReward>> shown;
    for (const Ref<PlayerReward>& reward : found->second) {
      if (!reward) continue;
      if (reward->rewardType == RewardType::gold) {
        // Amounts are not added up: with 100 gold under Completion and 50 under Regular, the
        // closing cell shows 100.
        if (!gold) gold = reward;
      } else if (reward->rewardType == RewardType::xp) {
        if (!xp) xp = reward;
      } else {
        shown.push_back(reward);
      }
    }
    PopulatePreviewCells(shown, type, std::ranges::find(rewardTypesWithBadge, type) != rewardTypesWithBadge.end(),
                         position);
  }
  PresentGoldAndXpRewards(position, gold, xp);
  // Cells from a longer, earlier list are still active here: after seven rewards then five, cells
  // 5 and 6 would keep showing old ones.
  HideFrom(position);
}

// Gold and experience come from every stage: always shown, once, at the end. Each cell counts what the stage's rewards
// name of it; a stage that names none shows the icon alone, with no count that would read as how much.
void RewardPreviewsList::PresentGoldAndXpRewards(size_t& position, const Ref<PlayerReward>& gold,
                                                 const Ref<PlayerReward>& xp) {
  const size_t first = position;
  // An absent or non-positive amount becomes 1, so that the cell still has a reward to load; the
  // loop below then hides that 1.
  const auto cellOf = [](RewardType type, const Ref<PlayerReward>& named) {
    return MakeRef<PlayerReward>(type, named && named->amount > 0 ? named->amount : 1);
  };
  PopulatePreviewCells({cellOf(RewardType::gold, gold), cellOf(RewardType::xp, xp)}, StageRewardType::Guaranteed, false,
                       position);
  // Goes by the reward each new cell holds, not by its index, so it stays right even if the
  // similarity check let only one of the two in.
  for (size_t i = first; i < position; ++i) {
    const Ref<PlayerReward>& named = rewardPreviews[i]->MyReward()->rewardType == RewardType::gold ? gold : xp;
    if (!named || named->amount < 1) rewardPreviews[i]->HideAmount();
  }
}

// Gold and experience get no special treatment here: they stay where the list has them, and none
// are added.
void RewardPreviewsList::SetRewards(const std::vector<Ref<PlayerReward>>& rewards, StageRewardType rewardType) {
  loadedRewards = rewards;
  size_t position = 0;
  PopulatePreviewCells(loadedRewards, rewardType, false, position);
  HideFrom(position);
}

void RewardPreviewsList::PopulatePreviewCells(const std::vector<Ref<PlayerReward>>& rewards, StageRewardType rewardType,
                                              bool shouldShowBadge, size_t& position) {
  for (const Ref<PlayerReward>& reward : rewards) {
    if (!reward) continue;
    // Looks only at cells before position. Those after it may still hold rewards of an earlier
    // call, and comparing with them would drop a reward that is not on show.
    const bool shownBefore = std::any_of(
        rewardPreviews.begin(), rewardPreviews.begin() + position,
        [&](const auto& cell) { return cell && cell->MyReward() && cell->MyReward()->IsSmiliarReward(*reward); });
    if (shownBefore) continue;
    // The tap handler and the view model are given once, at creation, because the cell is kept and
    // refilled by later calls. In a scene without the treasury, Init gets null.
    if (position == rewardPreviews.size()) {
      rewardPreviews.push_back(Instantiate<RewardPreviewCell>(rewardPreviewPrefab, Object()));
      rewardPreviews.back()->onRewardPressed.Add(this, &RewardPreviewsList::ExplainReward);
      rewardPreviews.back()->Init(treasuryFullViewModel.TryGet());
    }
    const Weak<RewardPreviewCell>& cell = rewardPreviews[position];
    // A reused cell may have been switched off by HideFrom in an earlier call.
    cell->Object().SetActive(true);
    cell->LoadReward(reward, rewardType, shouldShowBadge);
    ++position;
  }
}

void RewardPreviewsList::ExplainReward(RewardCell& cell) {
  // Only home-type scenes have the tooltip.
  if (auto* tooltips = infoTooltips.TryGet(); tooltips && cell.MyReward()) tooltips->ShowTooltip(*cell.MyReward());
}

void RewardPreviewsList::HideFrom(size_t position) {
  for (size_t i = position; i < rewardPreviews.size(); ++i)
    if (rewardPreviews[i]) rewardPreviews[i]->Object().SetActive(false);
}

std::vector<Weak<RewardPreviewCell>> RewardPreviewsList::ShownCells() const {
  std::vector<Weak<RewardPreviewCell>> shown;
  std::ranges::copy_if(rewardPreviews, std::back_inserter(shown),
                       [](const Weak<RewardPreviewCell>& cell) { return cell && cell->Object().IsActiveSelf(); });
  return shown;
}

void StageEnemiesContainerView::Bind(Binder& b) {
  Component::Bind(b);
  b("scale", scale);
  b("enemyPreviews", enemyPreviews);
  b.Optional("ceiling", ceiling);
  b.Optional("backgroundsManager", backgroundsManager);
}

void StageEnemiesContainerView::LoadEnemyPreviews(const StageData& stageData, SagaDifficulty sagaDifficulty) {
  strongestEnemies.clear();
  // The list is kept as a member because StrongestEnemies() hands it out after the loading.
  stageData.GetStrongestEnemies(strongestEnemies, MAX_ENEMIES, sagaDifficulty, *stageDataMutator);
  for (size_t i = 0; i < enemyPreviews.size(); ++i) {
    const Weak<LoadCharacterAvatar>& holder = enemyPreviews[i];
    if (!holder) continue;
    // Slot i shows enemy i: with three enemies and five slots, slots 3 and 4 are switched off.
    const bool shown = i < strongestEnemies.size();
    holder->Object().SetActive(shown);
    if (!shown) continue;
    holder->LoadAvatar(strongestEnemies[i], {.avatarScale = scale,
                                             .forceRecreate = true,
                                             .shouldLookRight = false,
                                             .shouldShowClassWithLevel = true,
                                             .cardState = CardStates::ReadOnly});
  }
  // Has to follow the loop, as it measures the heroes that the holders have loaded and looks only
  // at active holders.
  FitFiguresUnderTheCeiling();
  if (backgroundsManager) backgroundsManager->ShowBackground(stageData.battleScenery, PropTypes::Empty, true, 0, false);
}

// A boss may stand far taller than its slot and would reach over the lines above the row: then every figure
// shrinks alike, so that the tallest stands with its head at the ceiling.
void StageEnemiesContainerView::FitFiguresUnderTheCeiling() {
  const Rect above = ceiling ? ceiling->WorldRect() : Object().WorldRect();
  // The smallest ratio of room to height wins. With 150 units of room, figures 200 and 180 tall
  // give 0.75 and 0.83, and all are scaled by 0.75. Starting at 1 means that figures are never
  // enlarged.
  float fit = 1;
  std::vector<Weak<SceneObject>> figures;
  for (const Weak<LoadCharacterAvatar>& holder : enemyPreviews) {
    if (!holder || !holder->Object().IsActiveSelf() || !holder->Hero()) continue;
    // Listed before the model is checked, so a figure that cannot be measured still shrinks along
    // with the others.
    const Weak<SceneObject>& figure = figures.emplace_back(holder->Hero());
    const Weak<AvatarAnimationParams> model = figure->Get<AvatarAnimationParams>();
    if (!model) continue;
    const Vector2 feet = figure->WorldPosition();
    const Vector2 head = figure->ToWorld({0, model->Height()});
    const float rises = head.y - feet.y;
    // The ceiling's bottom, or the row's own top.
    const bool up = rises > 0;
    // A ceiling limits with its edge nearer to the feet, the row with its edge farther from them.
    // The sign of the rise tells which way y grows: upwards that is the ceiling's min.y or the
    // row's max.y, downwards the other of each pair.
    const float edge = ceiling ? (up ? above.min.y : above.max.y) : (up ? above.max.y : above.min.y);
    const float room = edge - feet.y;
    // A figure of no height never passes this comparison, so the division cannot be by zero.
    if (std::abs(rises) > std::abs(room)) fit = std::min(fit, std::abs(room) / std::abs(rises));
  }
  if (fit >= 1) return;
  for (const Weak<SceneObject>& figure : figures) figure->SetScale(figure->Scale() * fit);
}

void StarsInfoPopupView::Bind(Binder& b) {
  Component::Bind(b);
  b("starImages", starImages);
  b("starFull", starFull);
  b("starEmpty", starEmpty);
  b("Hide", &StarsInfoPopupView::Hide);
}

void StarsInfoPopupView::ShowDialog(StarsFlags stars) {
  // The order ties each flag to the image at the same index. Flags are tested one by one, so
  // StageCompleted with AllHeroesSurvived lights the first and third images and leaves the middle
  // one empty.
  constexpr StarsFlags EACH[]{StarsFlags::StageCompleted, StarsFlags::AllEnemiesDefeated,
                              StarsFlags::AllHeroesSurvived};
  for (size_t i = 0; i < starImages.size() && i < std::size(EACH); ++i) {
    if (starImages[i]) starImages[i]->SetSprite((stars & EACH[i]) != StarsFlags::None ? starFull : starEmpty);
  }
  Object().SetActive(true);
}

}  // namespace velmora
