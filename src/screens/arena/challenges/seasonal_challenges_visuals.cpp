/*
 * Extends the challenges popup for the season: after each base reload it shows the list, a "coming
 * soon" notice or a "completed all" notice, then announces how many challenges are playable. The
 * base does the tabs, rows and clicks with the seasonal model.
 */
#include "screens/arena/challenges/seasonal_challenges_visuals.h"

#include "game/data/consts/quest_consts.h"
#include "screens/arena/challenges/challenges_view_models.h"

namespace velmora {

void SeasonalChallengesVisuals::Bind(Binder& b) {
  ChallengesVisuals::Bind(b);
  b("progressBarTitleContainer", progressBarTitleContainer);
  b("progressBar", progressBar);
  b("emptyStateVisuals", emptyStateVisuals);
  b("emptyStateImage", emptyStateImage);
  b("emptyStateText", emptyStateText);
  b("comingSoonSprite", comingSoonSprite);
  b("completedAllSprite", completedAllSprite);
}

IChallengesViewModel& SeasonalChallengesVisuals::ViewModel() { return *seasonalViewModel; }

void SeasonalChallengesVisuals::ReloadScreenDataInternal() {
  // Must come first: the checks below read the data that it fills.
  ChallengesVisuals::ReloadScreenDataInternal();
  bool empty = true;
  // Asked before the rows, because an empty list alone can't tell "coming soon" from "completed
  // all".
  if (!ViewModel().HasChallenges()) {
    SetupEmptyState(SeasonalChallengesEmptyState::ComingSoon);
  } else if (!data.currentChallengeVMs.empty()) {
    empty = false;
    emptyStateVisuals->SetActive(false);
    // An earlier "coming soon" state may have turned the progress parts off.
    progressBar->SetActive(true);
    progressBarTitleContainer->SetActive(true);
  } else {
    SetupEmptyState(SeasonalChallengesEmptyState::CompletedAll);
  }
  // Raised on every reload, also with 0, so listeners can clear an old count.
  onPlayableChallengesRefreshed(empty ? 0 : data.playableChallenges);
}

void SeasonalChallengesVisuals::SetupEmptyState(SeasonalChallengesEmptyState state) {
  const bool completed = state == SeasonalChallengesEmptyState::CompletedAll;
  // Progress stays visible once everything is won and is hidden only for "coming soon".
  progressBar->SetActive(completed);
  progressBarTitleContainer->SetActive(completed);
  emptyStateVisuals->SetActive(true);
  using namespace GameConsts::Quests::Challenges::Seasonal;
  emptyStateText->SetText(completed ? SEASONAL_CHALLENGES_COMPLETED_ALL : SEASONAL_CHALLENGES_COMING_SOON);
  emptyStateImage->SetSprite(completed ? completedAllSprite : comingSoonSprite);
}

}  // namespace velmora
