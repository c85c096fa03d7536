/*
 * Draws the tiers: a tab of cards, a bar for the progress between two tiers, and a count through a
 * score change. The tab waits for its view model to load the tiers, builds a card for each one it
 * gets and listens to the cards' clicks, while a card passes its stars, medal and rewards on to
 * smaller views. The progress bar and the score view are handed their data by a caller and look
 * medals up by tier type. The score view must have its model before it is enabled.
 */
#include "screens/ui/rewards/tier_views.h"

#include <cmath>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "engine/controls/slider.h"
#include "game/arena/dedovo/tier_config.h"
#include "game/arena/dedovo/tier_progress_view_model.h"
#include "game/arena/dedovo/tiers_tab_view_model.h"
#include "game/rewards/chance/chance_reward.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_with_range.h"
#include "screens/ui/loading/i_loading_overlay.h"
#include "screens/ui/map_screens/map_screen_views.h"
#include "screens/ui/motion/animation_helper.h"
#include "screens/ui/rewards/reward_cell.h"

namespace velmora {
namespace {

std::string Shortened(int64_t number) { return ToGameString(number, GameStringShortenFormatCondition::From100K); }

// A tier's battle reward: its icon, and its amount written as the tier's numbers are, shortened only from 100K where
// a plain reward cell shortens from 10K.
void ShowBattleReward(RewardCell& cell, const Ref<PlayerReward>& battleReward) {
  // Loaded without animation, so that no count-up is asked for that could write over the text set
  // below. The reward is dereferenced here, so callers check it for null first.
  cell.LoadReward(nullptr, battleReward, false);
  if (const Weak<SceneObject> amount = cell.Object().Find("reward")) {
    if (const Weak<Text> text = amount->Get<Text>()) text->SetText(Shortened(battleReward->amount));
  }
}

}  // namespace

void TierNumberView::Bind(Binder& b) {
  Component::Bind(b);
  b("icon", icon);
}

void TierNumberView::SetIcon(const std::string& sprite) { icon->SetSprite(sprite); }

void TierStarsContainerView::Bind(Binder& b) {
  Component::Bind(b);
  b("starImages", starImages);
}

void TierStarsContainerView::InitWithTierConfig(const ITierConfig& tierConfig) {
  // A negative count cast straight to size_t would become huge; clamped to 0 it hides all the
  // images.
  const auto count = static_cast<size_t>(std::max(0, tierConfig.StarsCount()));
  // Too many stars are logged and nothing is drawn: the images stay as they were instead of
  // showing a wrong, lower count.
  if (count > starImages.size()) {
    VortisanLogger::LogReportedError(Format("StarsCount in tierConfig for {0}", tierConfig.Type()) +
                                     Format(" exceeds supported amount got: {0}", tierConfig.StarsCount()) +
                                     Format(" expected: < {0}!", starImages.size()));
    return;
  }
  for (size_t i = 0; i < starImages.size(); ++i) {
    starImages[i]->Object().SetActive(i < count);
    if (i < count) starImages[i]->SetSprite(tierConfig.StarSprite());
  }
}

// ---- Possible rewards ----

void TierPossibleRewardsView::Bind(Binder& b) {
  Component::Bind(b);
  b("rewardsGrid", rewardsGrid);
  b("tierRewardPreviewCellPrefab", tierRewardPreviewCellPrefab);
}

// Cells are built at once only while the view is active. Otherwise the flag leaves the work to
// OnEnabled, so folded cards create no cells, and of several calls made while hidden only the last
// list is built.
void TierPossibleRewardsView::SetRewards(std::vector<Ref<RewardWithRange>> rewards) {
  rewardsWithRanges = std::move(rewards);
  if (Object().IsActive()) {
    InstantiateRewardCells();
  } else {
    shouldInstantiateRewards = true;
  }
}

void TierPossibleRewardsView::OnEnabled() {
  Component::OnEnabled();
  if (shouldInstantiateRewards) InstantiateRewardCells();
}

// Opening a folded view leads to OnEnabled, which builds the cells that SetRewards put off.
void TierPossibleRewardsView::Toggle() { SetActive(!Object().IsActiveSelf()); }

void TierPossibleRewardsView::InstantiateRewardCells() {
  // Rebuilds from nothing, so that a second list replaces the first instead of following it.
  rewardsGrid->DestroyChildren();
  for (const Ref<RewardWithRange>& entry : rewardsWithRanges) {
    const Weak<RewardCell> cell = Instantiate<RewardCell>(tierRewardPreviewCellPrefab, rewardsGrid);
    if (!cell) continue;
    cell->LoadReward(nullptr, entry->reward, false);
    if (const auto amount = cell->Object().Find("reward")) {
      if (const auto text = amount->Get<Text>()) {
        // Switched on explicitly, whatever state loading the reward left the amount in.
        amount->SetActive(true);
        text->SetText(GetRangeString(entry->min, entry->max));
      }
    }
  }
  // Cleared on both paths, so that folding and unfolding the view does not build the same cells
  // again.
  shouldInstantiateRewards = false;
}

// 5 and 5 give "5", 5 and 20 give "5-20". Each end is shortened by itself, so a wide range can mix
// a plain number with a shortened one.
std::string TierPossibleRewardsView::GetRangeString(int32_t min, int32_t max) {
  if (min == max) return Shortened(min);
  return Shortened(min) + "-" + Shortened(max);
}

// ---- A tier's card ----

void TierInfoCardView::Bind(Binder& b) {
  Component::Bind(b);
  b("tierStarsContainerView", tierStarsContainerView);
  b("tierNumberView", tierNumberView);
  b("minScoreText", minScoreText);
  b("background", background);
  b("tierPossibleRewardsView", tierPossibleRewardsView);
  b("battleRewardCell", battleRewardCell);
  b.Optional("objectsToShowOnlyWhenCurrent", objectsToShowOnlyWhenCurrent);
  b("rewardIcon", rewardIcon);
  b("ClickedCard", &TierInfoCardView::ClickedCard);
}

void TierInfoCardView::Init(const TierModel& tierModel, const ITierConfig* tierConfig, bool isCurrent) {
  // A threshold of 1500 reads "+1500"; the lowest tier, starting at zero, reads a bare "0".
  minScoreText->SetText(tierModel.minScore == 0 ? "0" : "+" + Shortened(tierModel.minScore));
  // Without a config the colour, stars and medal stay as the template has them; the score and
  // rewards are still filled in.
  if (tierConfig) {
    background->SetColor(tierConfig->GetColor());
    tierStarsContainerView->InitWithTierConfig(*tierConfig);
    tierNumberView->SetIcon(tierConfig->Icon());
  }
  if (tierModel.battleReward) ShowBattleReward(*battleRewardCell, tierModel.battleReward);
  // A tier that pays a box shows the box, which tells what it holds when tapped.
  const bool paysABox = LoadChanceReward(tierModel.rewards);
  // The two conditions differ when a box has no data: the tier still counts as paying a box, so
  // the card shows neither the icon nor the list of rewards.
  rewardIcon->Object().SetActive(paysABox && chanceReward);
  if (paysABox) {
    if (chanceReward) rewardIcon->SetSprite(chanceReward->PreviewSprite().sprite);
  } else {
    // Given before Toggle, so that opening the view finds the list to build. Toggle flips the
    // current state, so it opens the rewards only if the template has them folded.
    tierPossibleRewardsView->SetRewards(tierModel.rewards);
    // The player's own tier shows its rewards at first, the others keep them folded.
    if (isCurrent) tierPossibleRewardsView->Toggle();
  }
  for (const Weak<SceneObject>& part : objectsToShowOnlyWhenCurrent) {
    if (part) part->SetActive(isCurrent);
  }
}

// The first chance reward decides and the entries after it are not looked at. True means that the
// tier pays a box, even when chanceReward ends up null.
bool TierInfoCardView::LoadChanceReward(const std::vector<Ref<RewardWithRange>>& rewards) {
  for (const Ref<RewardWithRange>& entry : rewards) {
    if (entry->reward && entry->reward->IsChanceReward()) {
      // A box whose data cannot be found leaves the card without one; the conversion has logged it.
      chanceReward = ConvertToChanceReward(*entry->reward);
      return true;
    }
  }
  return false;
}

void TierInfoCardView::ClickedCard() {
  // A card with a box has no list to unfold; its click only goes out through OnClicked, and the
  // tab opens the preview.
  if (!chanceReward) tierPossibleRewardsView->Toggle();
  OnClicked(*this);
}

// Sets the folded state outright: Toggle would open a card that the player had already folded.
void TierInfoCardView::Collapse() { tierPossibleRewardsView->SetActive(false); }

// ---- The tiers tab ----

void TiersTabView::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("content", content);
  b("tierInfoCardPrefab", tierInfoCardPrefab);
  b("loadingOverlay", loadingOverlay);
  b.Optional("chanceRewardPreviewPopupView", chanceRewardPreviewPopupView);
}

void TiersTabView::OnCreated() {
  ModalPopup::OnCreated();
  StartRoutine(Refresh());
}

Task<> TiersTabView::Refresh() {
  loadingOverlay->StartLoading();
  // Stops the overlay however the routine ends, also when it is dropped while waiting. The overlay
  // is captured by itself and checked, so the guard does not reach through this view.
  const ScopeGuard stopped([overlay = loadingOverlay] {
    if (overlay) overlay->StopLoading();
  });
  // Done before the wait, so that no old card can be clicked while the tiers load, and
  // lastClickedCard does not outlive its card.
  content->DestroyChildren();
  allCardViews.clear();
  lastClickedCard = nullptr;
  const int32_t count = co_await viewModel->InitTiers();
  InitData(count);
}

void TiersTabView::InitData(int32_t count) {
  for (int32_t i = 0; i < count; ++i) InstantiateCard(i);
}

void TiersTabView::InstantiateCard(int32_t index) {
  // An index without a tier is logged and passed over while the others still get cards, so a
  // position in allCardViews need not equal the tier's index.
  const auto tier = viewModel->GetTierAt(index);
  if (!tier) {
    VortisanLogger::LogReportedError("Unexpected - tierModelAndConfig don't have a value!");
    return;
  }
  const Weak<TierInfoCardView> card = Instantiate<TierInfoCardView>(tierInfoCardPrefab, content);
  if (!card) return;
  card->Init(tier->first, tier->second, viewModel->IsCurrentTier(tier->first));
  allCardViews.push_back(card);
  card->OnClicked.Add(this, &TiersTabView::OnClickedCard);
}

void TiersTabView::OnClickedCard(TierInfoCardView& card) {
  // A box opens its popup and leaves lastClickedCard alone, so the card unfolded before stays
  // open.
  if (card.GetChanceReward()) {
    ShowChanceRewardPreviewPopup(card.GetChanceReward());
    return;
  }
  // The clicked card has already toggled itself. Collapsing it here as well would fold it again
  // right after it opened, hence the check that the last card is another one.
  if (lastClickedCard && lastClickedCard.Get() != &card) lastClickedCard->Collapse();
  lastClickedCard = &card;
}

void TiersTabView::ShowChanceRewardPreviewPopup(Ref<ChanceReward> chanceReward) {
  IChanceRewardPreviewView::ShowIn(*this, chanceRewardPreviewPopupView, std::move(chanceReward));
}

// ---- The progress bar ----

void TierProgressView::Bind(Binder& b) {
  Component::Bind(b);
  b("battleRewardCell", battleRewardCell);
  b("tierProgressContainer", tierProgressContainer);
  b("currentTierView", currentTierView);
  b("nextTierView", nextTierView);
  b("progressBar", progressBar);
  b("progressBarNumbers", progressBarNumbers);
  b("topTierContainer", topTierContainer);
  b("topTierView", topTierView);
  b("topTierScore", topTierScore);
  b("Clicked", &TierProgressView::Clicked);
}

void TierProgressView::SetMedal(TierNumberView& view, const TierModel& tier) {
  // A tier type without a config keeps the medal shown before.
  if (const ITierConfig* config = tierConfigProvider->TierConfigByType(tier.type)) view.SetIcon(config->Icon());
}

void TierProgressView::UpdateUI(const std::vector<TierModel>& tiers, int64_t playerScore) {
  const auto found = TierProgressViewModel::GetPlayerTiers(tiers, playerScore);
  if (!found) return;
  const TierModel& current = found->current;
  const TierModel& next = found->next;
  if (current.battleReward) ShowBattleReward(*battleRewardCell, current.battleReward);
  // Exactly one of the two containers is shown: the bar while there is a next tier, the plain
  // score at the top.
  tierProgressContainer->SetActive(found->HasNext());
  topTierContainer->SetActive(!found->HasNext());
  if (!found->HasNext()) {
    topTierScore->SetText(Shortened(playerScore));
    SetMedal(*topTierView, current);
    return;
  }
  // The range is set first, so that the score is placed within the new tier. With thresholds 1000
  // and 2000, a score of 1250 fills a quarter of the bar and reads "1250/2000".
  progressBar->SetRange(static_cast<float>(current.minScore), static_cast<float>(next.minScore));
  progressBar->SetValueWithoutNotify(static_cast<float>(playerScore));
  SetMedal(*currentTierView, current);
  SetMedal(*nextTierView, next);
  progressBarNumbers->SetText(Format("{0}/{1}", playerScore, next.minScore));
}

// ---- The score change ----

void VamScoreChangeView::Bind(Binder& b) {
  Component::Bind(b);
  b("scoreText", scoreText);
  b("scoreSlider", scoreSlider);
  b("scoreIncreaseText", scoreIncreaseText);
  b("scoreDecreaseText", scoreDecreaseText);
  b("tierNumberView", tierNumberView);
}

// Starts nothing by itself: the animation begins in OnEnabled, which hides the view if it finds no
// model.
void VamScoreChangeView::Init(VamScoreChangeViewModel model) { viewModel.emplace(std::move(model)); }

void VamScoreChangeView::OnEnabled() {
  Component::OnEnabled();
  // Without tiers there are no steps to count through: nothing is shown.
  if (!viewModel || viewModel->ScoreChanges().empty()) {
    Object().SetActive(false);
    return;
  }
  SetupView();
  StartRoutine(AnimateScoreChanges());
}

void VamScoreChangeView::SetupView() {
  // front() needs at least one step, which OnEnabled has checked before calling this.
  const auto& first = viewModel->ScoreChanges().front();
  UpdateScoreValue(first.startScore, first.minScore, first.maxScore, first.tier);
  // The whole change decides the sign: a first step of no length, on a threshold, says nothing of it.
  const int32_t sum = viewModel->ScoreDeltaSum();
  // A change of zero counts as an increase and reads "+0".
  scoreIncreaseText->Object().SetActive(sum >= 0);
  scoreDecreaseText->Object().SetActive(sum < 0);
  scoreIncreaseText->SetText(Format("+{0}", sum));
  // A negative number brings its own minus, so -30 reads "-30". Both texts are written, but only
  // the one matching the sign is visible.
  scoreDecreaseText->SetText(Format("{0}", sum));
}

void VamScoreChangeView::UpdateScoreValue(int32_t value, int32_t minValue, int32_t maxValue, TierType tierType) {
  if (maxValue == VamScoreChangeViewModel::NO_UPPER_BOUND) {
    // The top tier has no upper bound: its bar runs from its threshold to the largest score and stands full.
    scoreText->SetText(Format("{0}", value));
    scoreSlider->SetRange(static_cast<float>(minValue), static_cast<float>(maxValue));
    // This is 2^31, which no int32_t bound exceeds once converted to float, so the value reaches
    // the end of the range whatever the score is.
    scoreSlider->SetValueWithoutNotify(2147483648.0f);
  } else {
    scoreText->SetText(Format("{0}/{1}", value, maxValue));
    scoreSlider->SetRange(static_cast<float>(minValue), static_cast<float>(maxValue));
    scoreSlider->SetValueWithoutNotify(static_cast<float>(value));
  }
  if (const ITierConfig* config = tierConfigProvider->TierConfigByType(tierType))
    tierNumberView->SetIcon(config->Icon());
}

Task<> VamScoreChangeView::AnimateScoreChanges() {
  // Each step brings its own tier and bounds, so the bar, its range and the medal change over when
  // the next step starts. The loop refers into viewModel across its waits, so the model must not
  // be replaced until the routine ends.
  for (const VamScoreChangeViewModel::TierScoreChange& step : viewModel->ScoreChanges()) {
    co_await AnimateScore(step);
    co_await WaitSeconds(1);
  }
}

// The step is taken by value, so the coroutine and its callback hold their own copy while the
// count runs. Every counted value redraws the text, the bar and the medal.
Task<> VamScoreChangeView::AnimateScore(VamScoreChangeViewModel::TierScoreChange step) {
  co_await AnimationHelper::SmoothCount(step.startScore, step.endScore, [this, step](int32_t counter) {
    UpdateScoreValue(counter, step.minScore, step.maxScore, step.tier);
  });
}

}  // namespace velmora
