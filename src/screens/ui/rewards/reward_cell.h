#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/layout/layout_groups.h"
#include "engine/view.h"

namespace velmora {

class ArtifactStars;
class HeroOrbsSlider;
class Player;
struct PlayerReward;
struct RewardWithRange;
class TooltipHandler;
class TreasuryFullViewModel;
enum class StageRewardType : int32_t;

// One reward: its icon and its amount, which can count up.
class RewardCell : public Component {
 public:
  void Bind(Binder& b) override;

  virtual void LoadReward(Ref<Player> player, Ref<PlayerReward> reward, bool animated);
  void RefreshValue(bool animated);
  virtual void RewardCellPressed();
  void SetCollected(bool didCollect);
  const Ref<PlayerReward>& MyReward() const { return myReward; }
  // The text that an amount shows, by reward type.
  static std::string AmountText(const PlayerReward& reward, int32_t amount);

  Event<RewardCell&> onRewardPressed;

 protected:
  virtual void SetAmount(int32_t amount);
  Task<> AnimateToValue(int32_t endValue);
  // The amount where the template put it, whatever the reward.
  void RestoreTemplateAlignment();

  Weak<Image> icon;
  Weak<Text> reward;
  Weak<SceneObject> collectedOverlay;
  bool isCompactCellUI = false;
  bool allowQuickAlert = false;
  int32_t startValue = 0;
  bool isAnimating = false;
  Ref<PlayerReward> myReward;

 private:
  // Where the template put the amount: a chest's sits at the lower right, and the next reward loaded into the same cell
  // finds it back where it was.
  std::optional<std::pair<TextAlign, VerticalAlign>> templateAlign;
};

// A reward that pops up over the screen for a moment; a bonus shows "+", a loss is red.
class QuickRewardCell : public RewardCell {
 public:
  static constexpr float DESTROY_TIME = 3.0f;
  static constexpr char PREFAB[] = "rewards/quick_reward_cell";

  void Bind(Binder& b) override;
  void LoadReward(Ref<Player> player, Ref<PlayerReward> reward, bool animated) override;

  // Pops a reward up at a world position under `parent`; it goes by itself after DESTROY_TIME when asked to.
  static Weak<QuickRewardCell> LoadQuickReward(Ref<PlayerReward> reward, SceneObject& parent, Vector2 worldPosition,
                                               bool destroyOnComplete, bool isAnimated);
  static Weak<QuickRewardCell> LoadQuickRewardForHeroes(Ref<PlayerReward> reward, SceneObject& parent,
                                                        Vector2 localPosition, bool destroyOnComplete);
  // Pops the rewards up one after the other, each with its sound, `delay` seconds apart; the caller runs it as its
  // routine. It only shows them: whoever pays them has granted them already, so that a scene change or a quit in the
  // middle loses none of them.
  static Task<> LoadQuickRewardsWithDelay(std::vector<Ref<PlayerReward>> rewards, std::vector<Vector2> positions,
                                          Weak<SceneObject> parent, float delay);
  // The label and picture of a cell that shows no reward.
  void ShowSpriteAndText(const std::string& sprite, Color color, const std::string& text, Color outlineColor);

 protected:
  void SetAmount(int32_t amount) override;

 private:
  bool isBonus = false;
};

// A cell that names what it gives and counts it as "+{0}".
class TitledRewardCell : public RewardCell {
 public:
  void Bind(Binder& b) override;

 protected:
  void SetAmount(int32_t amount) override;

  Weak<Text> itemTitle;
};

// An item: in a full cell also its name and effect; an artifact stands on the colour of its rarity.
class RewardItemCell : public TitledRewardCell {
 public:
  void Bind(Binder& b) override;
  void LoadReward(Ref<Player> player, Ref<PlayerReward> reward, bool animated) override;

 private:
  Weak<Image> itemBackgroundImage;
  Weak<Text> itemEffectAmount;
  // An artifact's stars, for the cells that hold artifacts.
  Weak<ArtifactStars> artifactStars;
};

// A hero's orbs, under the hero's name.
class RewardEvoItemCell : public TitledRewardCell {
 public:
  void Bind(Binder& b) override;
  void LoadReward(Ref<Player> player, Ref<PlayerReward> reward, bool animated) override;

 private:
  Ref<Player> localPlayer;
  // How far the orbs won take the hero towards its next rank or its recruit.
  Weak<HeroOrbsSlider> orbsSlider;
};

// A possible reward with the least and the most of it, as a stage or a box previews it.
class RewardCellWithRange : public RewardCell {
 public:
  using RewardCell::LoadReward;
  void Bind(Binder& b) override;
  void LoadReward(const RewardWithRange& range, Ref<Player> player, bool animated);
  // A cell that nobody listens to names its reward, without an amount, which the range gives.
  void RewardCellPressed() override;
  // Nothing for one and one, the number when both are the same, else both ends.
  static std::string GetRangeText(int32_t min, int32_t max);

 private:
  Weak<TooltipHandler> tooltipHandler;
};

// A reward in a stage's preview, with a badge that says why it is there.
class RewardPreviewCell : public RewardCell {
 public:
  using RewardCell::LoadReward;
  void Bind(Binder& b) override;
  // With the treasury's view model, a chest that a full treasury could not take wears a warning.
  void Init(TreasuryFullViewModel* treasuryFull);
  void LoadReward(Ref<PlayerReward> reward, StageRewardType rewardType, bool shouldShowBadge);
  // An empty title shows no badge. The tooltip names the reward, without an amount, unless it is given a text.
  void LoadReward(Ref<PlayerReward> reward, const std::string& badgeTitle, bool canShowTreasuryFull = false,
                  const std::string& toolTipText = {});
  // A cell that nobody listens to shows its tooltip.
  void RewardCellPressed() override;
  // A kind of reward that comes in some amount not known yet: its icon alone, with no count that would read as the
  // amount.
  void HideAmount();
  static std::string TitleForRewardType(StageRewardType type);

 private:
  void OnTreasuryChanged();
  void OnClickTreasuryFull();

  Weak<SceneObject> badge;
  Weak<Text> badgeText;
  Weak<TooltipHandler> tooltipHandler;
  std::string tooltipText;
  Weak<SceneObject> treasuryFullButton;
  TreasuryFullViewModel* treasuryFullViewModel = nullptr;
  Subscriptions heardOfTreasury{*this, Subscriptions::Until::Destroyed};
};

// The cells of a list of rewards, in the game's order of kinds, at most three to a row.
class RewardsPanel : public Component {
 public:
  void Bind(Binder& b) override;

  void ShowRewards(Ref<Player> player, const std::vector<Ref<PlayerReward>>& rewards, bool animated);
  void ShowRangedRewards(const std::vector<Ref<RewardWithRange>>& rewards, Ref<Player> player);
  void RemoveRewards();
  void RefreshRewards(bool animated);
  const std::vector<Ref<PlayerReward>>& AvailableRewards() const { return availableRewards; }
  std::vector<Weak<RewardCell>> Cells() const;

  Event<const Ref<PlayerReward>&> onRewardPressed;

 private:
  void CellPressed(RewardCell& cell);

  // The template of a reward's cell.
  const TemplateRef& PrefabFor(const PlayerReward& reward) const;
  void DressForArena(SceneObject& cell) const;

  TemplateRef rewardPrefab;
  TemplateRef rewardWithBadgePrefab;
  TemplateRef rewardWithRangePrefab;
  TemplateRef itemRewardPrefab;
  TemplateRef itemRewardArtifactPrefab;
  TemplateRef evoItemRewardPrefab;
  // In the arena the panel and its cells stand on their own backgrounds.
  bool useArenaBG = false;
  SpriteRef arenaBG;
  SpriteRef arenaRewardBG;
  Weak<Grid> grid;
  std::vector<Ref<PlayerReward>> availableRewards;
  std::vector<Weak<SceneObject>> rewardCells;
};

}  // namespace velmora
