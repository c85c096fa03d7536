#pragma once

#include "core/di/inject.h"
#include "game/battle/flow/i_battle_screens.h"

namespace velmora {

class IVictoryAnimationManagerProvider;

// The end of a challenge on the kingdom's screens: its list again, and its victory or its defeat.
class ChallengePresenter : public IChallengePresenter {
 public:
  void ShowSeasonalChallenges() override;
  void ShowQuestsChallenges() override;
  void ShowChallengeDefeatPopup(const std::vector<Ref<Character>>& losses) override;
  bool IsVictoryShowing() const override;
  void PresentChallengeCompleted(const std::string& challengeName, std::vector<Ref<PlayerReward>> rewards,
                                 Ref<Player> player, Ref<BattleInfo> battleInfo) override;

 private:
  Inject<IVictoryAnimationManagerProvider> victoryAnimationManagerProvider;
};

}  // namespace velmora
