#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class BattleInfo;
class Character;
class Player;
struct PlayerReward;

// What the course of a battle asks of the scenes.
class IBattleSceneLoader {
 public:
  virtual ~IBattleSceneLoader() = default;

  virtual void LoadBattleScene(bool isAdditive) = 0;
  // Loads it additively in place of the active scene, with the others deactivated.
  virtual void ReloadBattleScene() = 0;
  virtual bool IsBattleSceneLoaded() const = 0;
};

// What the end of a challenge shows.
class IChallengePresenter {
 public:
  virtual ~IChallengePresenter() = default;

  virtual void ShowSeasonalChallenges() = 0;
  virtual void ShowQuestsChallenges() = 0;
  virtual void ShowChallengeDefeatPopup(const std::vector<Ref<Character>>& losses) = 0;
  // True while a victory is playing, or is on the stack of screens.
  virtual bool IsVictoryShowing() const = 0;
  virtual void PresentChallengeCompleted(const std::string& challengeName, std::vector<Ref<PlayerReward>> rewards,
                                         Ref<Player> player, Ref<BattleInfo> battleInfo) = 0;
};

}  // namespace velmora
