#pragma once

#include <functional>

#include "engine/controls/slider.h"
#include "engine/view.h"
#include "game/arena/arena_message.h"
#include "game/arena/arena_types.h"
#include "game/rewards/presentation/victory_presentation.h"

namespace velmora {

class ChanceReward;
class Character;
class HeroesCanvasContainer;
class QuestCharLoader;
class IDedOvoStatsService;
struct QuestData;
class TopPanel;

// A hero of a won battle under its experience bar, which fills with what the hero gained, level by level.
class VictoryReasonCharacterView : public Component {
 public:
  static constexpr int32_t PLAYER_MAX_LEVEL = 210;

  void Bind(Binder& b) override;
  // Keeps a copy of the hero, never the hero itself; none hides the bar.
  void Init(const Ref<Character>& hero);
  void ShowXp(bool show);
  void AnimateRewards(GainedRewards gains, float delay) { StartRoutine(AnimateRewardsRoutine(gains, delay)); }
  void RefreshXpState();
  // One frame's step of a fill: a hundredth of the level at speed 1, never nothing while experience is left.
  static int32_t FillStep(int32_t xpLeft, int32_t xpForNextLevel, float speed);
  const Ref<Character>& GetCharacter() const { return character; }

 private:
  Task<> AnimateRewardsRoutine(GainedRewards gains, float delay);
  Task<> FillExperience(int32_t experience);
  void PopExperience(int32_t amount, bool isBonus, Vector2 at);
  void ShowGoldBonusIfAny(int32_t goldGained);

  // Where the pop-ups start, over the hero's bar.
  Vector2 xpAnimationPosition{0, 40};
  Vector2 bonusXpAnimationPosition{-35, 80};
  Vector2 goldAnimationPosition{0, 100};
  Weak<SceneObject> xpPopupPosition;

  Weak<Slider> xpSlider;
  Weak<Image> xpSliderFillImage;
  Weak<Text> levelText;
  Weak<Text> gainText;
  SpriteRef xpSliderNormalSprite;
  SpriteRef xpSliderLimitSprite;
  float xpAnimationSpeed = 1;
  // The colour of the "Level Up!" that rises over the bar.
  Color levelupPopupColor = Color::FromRgba(0xf5c842ff);
  Ref<Character> character;
};

// The picture above a presentation's rewards, which says why they came.
class ReasonBase : public Component {
 public:
  virtual void Load(const VictoryPresentation::Reason& reason) = 0;
  // The rewards are on screen.
  virtual void RewardAccepted() = 0;
};

// A reason shown as a picture that opens once its rewards show: closed, with its animator running, until then.
class ReasonPicture : public ReasonBase {
 public:
  void Bind(Binder& b) override;
  void RewardAccepted() override { SwitchState(true); }
  void SwitchState(bool isOpen);

 protected:
  // Sprite addresses, or sprites.
  template <class Sprite>
  void SetSprites(const Sprite& closed, const Sprite& open);

 private:
  Weak<Image> closedImage;
  Weak<Image> openImage;
  Weak<Animator> animator;
};

// The chest opened, of its rarity and region.
class ReasonChest : public ReasonPicture {
 public:
  void Load(const VictoryPresentation::Reason& reason) override;
  void SetRewardLevel(ObjectRarity rarity, ChestFaction faction, int32_t level);
  ObjectRarity Rarity() const { return rarity; }
  ChestFaction Faction() const { return faction; }
  int32_t Level() const { return level; }

 private:
  ChestFaction faction{};
  ObjectRarity rarity{};
  int32_t level = 0;
};

// The orb sack opened, which looks rarer with each level.
class ReasonOrbSack : public ReasonPicture {
 public:
  void Load(const VictoryPresentation::Reason& reason) override;
  void SetRewardLevel(ChestFaction faction, int32_t level);
  ChestFaction Faction() const { return faction; }
  int32_t Level() const { return level; }

 private:
  ChestFaction faction{};
  int32_t level = 0;
};

// The chance reward's own box, closed and then open.
class ReasonChanceReward : public ReasonPicture {
 public:
  void Load(const VictoryPresentation::Reason& reason) override;
  void SetReward(const Ref<ChanceReward>& reward);
};

// The forge's anvil of the rarity made, busy until the rewards show.
class ReasonForge : public ReasonBase {
 public:
  void Load(const VictoryPresentation::Reason& reason) override { SetRewardLevel(reason.rarity); }
  void SetRewardLevel(ObjectRarity rarity);
  void RewardAccepted() override;
};

// The quest's picture, ticked off once its rewards show.
class ReasonQuest : public ReasonBase {
 public:
  void Bind(Binder& b) override;
  void Load(const VictoryPresentation::Reason& reason) override;
  // The quest's own picture, or a medal for a quest that has none, with a hero of the class given or else of the
  // quest's own class beside it.
  void SetQuestGraphic(const std::string& questGraphic, const std::string& className, const Ref<QuestData>& quest);
  void RewardAccepted() override { SwitchState(true); }
  void SwitchState(bool didAccept);

 private:
  Weak<SceneObject> Done;
  Weak<SceneObject> QuestGraphicContaner;
  Weak<Image> questImage;
  Weak<QuestCharLoader> questHero;
};

// A plain picture for rewards that came from nowhere in particular.
class ReasonUncollected : public ReasonBase {
 public:
  void Load(const VictoryPresentation::Reason& /*reason*/) override {}
  void RewardAccepted() override {}
};

// The structure found, in its glow; the icon of its kind where it has none.
class ReasonStructureFound : public ReasonBase {
 public:
  void Bind(Binder& b) override;
  void Load(const VictoryPresentation::Reason& reason) override;
  void RewardAccepted() override {}

 private:
  Weak<Image> structureImage;
};

// The heroes of a battle won, who cheer when the rewards show, each filling its bar with what it gained.
class ReasonBattleWon : public ReasonBase {
 public:
  void Bind(Binder& b) override;
  void Load(const VictoryPresentation::Reason& reason) override;
  void LoadReward(VictoryPresentation::Characters heroes, GainedRewardsPerCharacter gains,
                  std::optional<std::vector<int32_t>> survivors);
  bool HasCharacters() const { return !characters.empty(); }
  // The room that a full row leaves at its right for the last hero's gain.
  static constexpr float FULL_ROW_ROOM = 70;

  // Each bar under the hero of its slot.
  void InitCharacterViews();
  void RewardAccepted() override;

 protected:
  // The heroes in their slots, their bars hidden until InitCharacterViews.
  void ShowHeroes();
  // The heroes who were there and are alive, and survived where survivors are named.
  template <class Visit>
  void ForEachLivingSlot(const Visit& visit) const;

  Weak<HeroesCanvasContainer> heroesCanvasContainer;
  std::vector<Weak<VictoryReasonCharacterView>> characterViews;
  float characterViewAnimationDelay = 1;
  VictoryPresentation::Characters characters;
  std::optional<std::vector<int32_t>> livingCharactersSerialIds;
  GainedRewardsPerCharacter rewardGainedPerCharacter;
  bool isLoaded = false;
};

// The heroes of a completed stage or a chest battle.
class ReasonStageVictory : public ReasonBattleWon {};

// The heroes of a won battle, a challenge or a reward of heroes: each survivor's share of the experience rises from
// it as the rewards show, and a hero whose gift raised the gold says by how much.
class ReasonVictory : public ReasonBattleWon {
 public:
  // Over the hero's head, clear of its face and of the hero beside it; a bonus beside it.
  static constexpr Vector2 XP_POSITION{0, 150};
  static constexpr Vector2 BONUS_XP_POSITION{-35, 190};
  static constexpr Vector2 GOLD_ALERT_OFFSET{0, 100};

  void Load(const VictoryPresentation::Reason& reason) override;
  // Whose heroes, what was won, who survived (none: all) and which heroes were there (none: the player's party). The
  // experience itself is granted with the rewards; this only works out each survivor's share.
  void LoadVictory(const Ref<Player>& player, const VictoryPresentation::Rewards& rewards,
                   std::optional<std::vector<int32_t>> survivors, VictoryPresentation::Characters heroes);
  // No bars: the shares rise from the heroes themselves.
  void LoadDefaultVictory();
  void RewardAccepted() override;
  int32_t XpPerChar() const { return xpPerChar; }

 private:
  int32_t xpPerChar = 0;
  int32_t bonusGold = 0;
  int32_t bonusXP = 0;
};

// The heroes of a timed trial's level, with its buttons to play it again and to go on to the next.
class ReasonRavezezo : public ReasonBattleWon {
 public:
  void Bind(Binder& b) override;
  void Load(const VictoryPresentation::Reason& reason) override;
  void SetPlayAgainButton(std::function<void()> action);
  void SetNextLevelButton(bool hasNextLevel, std::function<void()> action);
  // The scene's top bar shows the tomes of the trial's class while the rewards are up.
  void SetTopPanel(TomeClass tomeClass);

 protected:
  void OnDisabled() override;

 private:
  void PlayAgainPressed();
  void NextLevelPressed();
  void CloseAndThen(std::function<void()> action);

  Weak<Button> leftButton;
  Weak<Button> rightButton;
  std::function<void()> onPlayAgain;
  std::function<void()> onNextLevel;
  Weak<TopPanel> topPanel;
  std::optional<int64_t> topPanelState;
};

// The heroes of an arena battle, and what it did to the player's score.
class VamScoreChangeView;

class ReasonDedOvo : public ReasonBattleWon {
 public:
  void Bind(Binder& b) override;
  void Load(const VictoryPresentation::Reason& reason) override;
  void SetDisplay(int32_t scoreChange);

 private:
  Inject<IDedOvoStatsService> dedOvoStatsService;
  Weak<SceneObject> scoreChangeContainer;
  Weak<VamScoreChangeView> scoreChangeView;
  Weak<Text> scoreText;
  Weak<Text> changeText;
};

// A league's result: the badge of the tier the player stood in, then, once the rewards show, of the one reached.
class ReasonLeagueRanking : public ReasonBase {
 public:
  void Bind(Binder& b) override;
  void Load(const VictoryPresentation::Reason& reason) override;
  void Load(const std::string& league, const ArenaMessageGroupInfo& info);
  void SetInfo(const GroupInfo& rank, bool showClouds);
  void RewardAccepted() override;
  ArenaTypes GetArenaType() const { return arenaType; }

 private:
  Task<> ShowNewRank();

  Weak<SceneObject> cloudsEffect;
  Weak<Image> arenaImage;
  ArenaTypes arenaType{};
  ArenaMessageGroupInfo groupInfo;
};

}  // namespace velmora
