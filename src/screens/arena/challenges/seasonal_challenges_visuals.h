#pragma once

#include <string>

#include "core/di/inject.h"
#include "core/text/enum.h"
#include "engine/view.h"
#include "screens/arena/challenges/challenges_visuals.h"
#include "screens/ui/quests/i_seasonal_challenges_list.h"

namespace velmora {

class SeasonsChallengesViewModel;

VELMORA_ENUM(SeasonalChallengesEmptyState, ComingSoon = 0, CompletedAll = 1);

// The season's challenges, each at the lowest tier not won yet, over their progress rewards; when there are none, it
// says whether they are still to come or all won. The season's overview holds it in its challenges tab.
class SeasonalChallengesVisuals : public ChallengesVisuals, public ISeasonalChallengesList {
 public:
  std::string AnalyticsName() const override { return "SeasonalChallengesVisuals"; }
  void Bind(Binder& b) override;
  void RefreshChallengesCount() override { ReloadScreenData(); }
  Event<int32_t>& OnPlayableChallengesRefreshed() override { return onPlayableChallengesRefreshed; }

 protected:
  void ReloadScreenDataInternal() override;
  IChallengesViewModel& ViewModel() override;

 private:
  void SetupEmptyState(SeasonalChallengesEmptyState state);

  Event<int32_t> onPlayableChallengesRefreshed;
  Weak<SceneObject> progressBarTitleContainer, progressBar, emptyStateVisuals;
  Weak<Image> emptyStateImage;
  Weak<Text> emptyStateText;
  SpriteRef comingSoonSprite, completedAllSprite;
  Inject<SeasonsChallengesViewModel> seasonalViewModel;
};

}  // namespace velmora
