/*
 * Routes the end of a challenge to whichever screens exist at the moment of the call. The map
 * screens and the victory presentation are looked up afresh each time and nothing is cached here.
 * Without map screens a request does nothing, while without a victory presentation the rewards
 * still go to the player.
 */
#include "app/challenge_presenter.h"

#include "game/battle/battle_info.h"
#include "game/player/player.h"
#include "game/progress/explore_results/i_explore_result_screens.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/rewards/records/player_reward.h"
#include "screens/ui/map_screens/map_screens_manager.h"

namespace velmora {

void ChallengePresenter::ShowSeasonalChallenges() {
  if (const Weak<MapScreensManager> screens = MapScreensManager::NullableInstance()) screens->ShowSeasonalChallenges();
}

void ChallengePresenter::ShowQuestsChallenges() {
  if (const Weak<MapScreensManager> screens = MapScreensManager::NullableInstance()) screens->ShowQuestsChallenges();
}

void ChallengePresenter::ShowChallengeDefeatPopup(const std::vector<Ref<Character>>& losses) {
  if (const Weak<MapScreensManager> screens = MapScreensManager::NullableInstance()) {
    screens->ShowDefeatPopup(losses, DefeatPopupOrigin::Challenge, false);
  }
}

bool ChallengePresenter::IsVictoryShowing() const {
  const auto presentation = victoryAnimationManagerProvider->Get();
  // IsOk is tested first, so Value is read only from a successful answer; with no presentation the
  // result is false.
  return presentation.IsOk() && presentation.Value()->IsPlaying();
}

void ChallengePresenter::PresentChallengeCompleted(const std::string& challengeName,
                                                   std::vector<Ref<PlayerReward>> rewards, Ref<Player> player,
                                                   Ref<BattleInfo> battleInfo) {
  const auto presentation = victoryAnimationManagerProvider->Get();
  if (presentation.IsOk()) {
    presentation.Value()->PresentChallengeCompleted(challengeName, std::move(rewards), std::move(player),
                                                    std::move(battleInfo));
    // This return keeps the fallback below from running after the player and the rewards have been
    // moved away.
    return;
  }
  // Nothing can show them: they are granted all the same.
  if (player) player->CollectRewards(rewards, "ChallengeCompleted");
}

}  // namespace velmora
