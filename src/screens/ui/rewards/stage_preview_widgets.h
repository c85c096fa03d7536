#pragma once

#include <map>
#include <vector>

#include "engine/view.h"
#include "game/data/enums/saga_difficulty.h"
#include "game/progress/story/stars_flags.h"

namespace velmora {

class BackgroundsManager;
class Character;
class IInfoTooltipManager;
class TreasuryFullViewModel;
class IStageDataMutator;
class LoadCharacterAvatar;
class RewardCell;
class RewardPreviewCell;
struct StageData;
struct PlayerReward;
enum class StageRewardType : int32_t;

// What a stage can give, a cell for each reward, by kind: a reward that two kinds hold shows once, under the kind
// that comes first, and gold and experience always close the list. A tap on a cell explains its reward.
class RewardPreviewsList : public Component {
 public:
  using RewardsByType = std::map<StageRewardType, std::vector<Ref<PlayerReward>>>;
  static const std::vector<StageRewardType> REWARD_TYPES_ORDER;

  void Bind(Binder& b) override;

  void SetRewards(const RewardsByType& rewards, const std::vector<StageRewardType>& rewardTypesWithBadge);
  // One list, without badges.
  void SetRewards(const std::vector<Ref<PlayerReward>>& rewards, StageRewardType rewardType);
  std::vector<Weak<RewardPreviewCell>> ShownCells() const;

 private:
  void PopulatePreviewCells(const std::vector<Ref<PlayerReward>>& rewards, StageRewardType rewardType,
                            bool shouldShowBadge, size_t& position);
  void PresentGoldAndXpRewards(size_t& position, const Ref<PlayerReward>& gold, const Ref<PlayerReward>& xp);
  void HideFrom(size_t position);
  void ExplainReward(RewardCell& cell);

  Inject<IInfoTooltipManager> infoTooltips;
  // Only home-type scenes have the treasury.
  Inject<TreasuryFullViewModel> treasuryFullViewModel;
  TemplateRef rewardPreviewPrefab;
  std::vector<Weak<RewardPreviewCell>> rewardPreviews;
  std::vector<Ref<PlayerReward>> loadedRewards;
};

// The strongest enemies that a stage can send, at most five; a tap opens the enemy's card.
class StageEnemiesContainerView : public Component {
 public:
  static constexpr int32_t MAX_ENEMIES = 5;

  void Bind(Binder& b) override;
  void LoadEnemyPreviews(const StageData& stageData, SagaDifficulty sagaDifficulty);
  const std::vector<Ref<Character>>& StrongestEnemies() const { return strongestEnemies; }

 private:
  void FitFiguresUnderTheCeiling();

  float scale = 0.8f;
  // What the figures' heads stay under; the row's own top without it.
  Weak<SceneObject> ceiling;
  // The stage's battlefield behind the figures.
  Weak<BackgroundsManager> backgroundsManager;
  std::vector<Weak<LoadCharacterAvatar>> enemyPreviews;
  std::vector<Ref<Character>> strongestEnemies;
  Inject<IStageDataMutator> stageDataMutator;
};

// What each of a stage's three stars asks, lit for those that were won.
class StarsInfoPopupView : public Component {
 public:
  void Bind(Binder& b) override;
  void ShowDialog(StarsFlags stars);
  void Hide() { Object().SetActive(false); }

 private:
  std::vector<Weak<Image>> starImages;
  std::string starFull = "ui/star";
  std::string starEmpty = "ui/star_empty";
};

}  // namespace velmora
