#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/async/task.h"
#include "core/math/color.h"
#include "core/math/vector2.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"
#include "core/ownership/weak.h"
#include "core/results/result.h"
#include "game/rewards/presentation/victory_animation_type.h"

namespace velmora {

class BattleInfo;
class Character;
class ChanceReward;
class Player;
class SideQuest;
struct AbstractPlayerChest;
struct ArenaMessage;
struct BattleCardAndInfoModel;
struct PlayerChest;
struct PlayerOrbSack;
struct PlayerReward;
struct QuestData;
struct StageData;
enum class ObjectRarity : int32_t;
enum class OverworldObject : int32_t;
enum class SagaDifficulty : int32_t;
enum class StarsFlags : int32_t;
enum class TomeClass : int32_t;

// What one hero gained in a stage: experience, bonus experience and gold.
struct GainedRewards {
  int32_t xpGained = 0;
  int32_t bonusXpGained = 0;
  int32_t goldGained = 0;
};

using GainedRewardsPerCharacter = std::map<int32_t, GainedRewards>;

// The scene's victory presentation: it shows a reward event and grants its rewards once the player accepts them.
// Requests are not queued: one made while another plays replaces it, after the replaced rewards are granted.
class IVictoryAnimationManager : public Tracked {
 public:
  using Rewards = std::vector<Ref<PlayerReward>>;
  using Characters = std::vector<Ref<Character>>;

  virtual ~IVictoryAnimationManager() = default;

  virtual VictoryAnimationType AnimationType() const = 0;
  // Empty once collected.
  virtual const std::optional<Rewards>& CurrentRewards() const = 0;
  virtual bool IsPlaying() const = 0;

  virtual void HandleBackPressed() = 0;
  virtual void PlayerAccepted() = 0;

  virtual void PresentDailyCollected(Rewards rewards, int32_t day, const std::string& source) = 0;
  virtual void PresentForgeFinished(ObjectRarity rarity, Rewards rewards) = 0;
  virtual void PresentIAPPurchased(const Characters& characters, Rewards rewards) = 0;
  virtual void PresentRewards(std::optional<Rewards> rewards, const std::string& origin) = 0;
  virtual void PresentInboxCollectAllRewards(Rewards rewards, const std::string& origin) = 0;
  virtual void PresentReward(Ref<PlayerReward> reward, const std::string& source) = 0;
  // A stage won, as its rewards' presentation shows it. A stage completed at once has no party and no gains.
  struct StageCompletion {
    Ref<StageData> stageData;
    std::string stageDisplayName;
    std::optional<StarsFlags> starsFlags;
    Rewards allRewards;
    Characters partyAtStageCompletion;
    GainedRewardsPerCharacter rewardsGainedPerCharacter;
    VictoryAnimationStageCompletionType stageCompletionType{};
    SagaDifficulty difficulty{};
  };
  virtual void PresentStageCompletedRewards(StageCompletion completion) = 0;
  // A chest battle pays one mystery chest, of the stage's faction at the player's level with it.
  virtual void PresentChestBattleReward(Ref<StageData> stageData, Characters startingArmy,
                                        std::vector<int32_t> survivingPartySerialIds,
                                        GainedRewardsPerCharacter rewardPerCharacter) = 0;
  virtual void PresentLeagueFinished(const std::string& leagueName, Rewards rewards) = 0;
  // An asynchronous arena battle, won or lost; ends when the presentation does.
  virtual Task<> PresentDedOvoBattleComplete(Rewards rewards, BattleCardAndInfoModel modelAndInfo) = 0;
  // A level of a timed trial, with its buttons to play it again and to go on.
  virtual void PresentRavezezoLevelComplete(const std::string& subtitle, Rewards rewards, Ref<BattleInfo> battleInfo,
                                            std::function<void()> onPlayAgain, std::function<void()> onNextLevel,
                                            bool hasNextLevel, TomeClass tomeClass) = 0;
  virtual void PresentUncollectedReward(Rewards rewards) = 0;
  virtual void PresentQuestFinished(Ref<QuestData> quest, float delay) = 0;
  virtual void PresentSideQuestFinished(Ref<SideQuest> sideQuest, Rewards rewards,
                                        std::vector<Vector2> rewardsPositions) = 0;
  virtual void PresentCampaignLevelComplete(const std::string& levelDescription, Ref<ChanceReward> reward) = 0;
  virtual void PresentChallengeCompleted(const std::string& challengeName, Rewards rewards, Ref<Player> player,
                                         Ref<BattleInfo> battleInfo) = 0;
  virtual void PresentChestOpened(Rewards rewards, Ref<AbstractPlayerChest> chest, int32_t amount, bool isFreeChest,
                                  const std::string& origin) = 0;
  virtual void PresentOrbSackOpened(Rewards rewards, Ref<PlayerOrbSack> orbSack, int32_t amount, bool isFreeChest,
                                    const std::string& origin) = 0;
  virtual void PresentChanceRewardOpened(Rewards rewards, Ref<ChanceReward> chanceReward,
                                         const std::string& origin) = 0;
  virtual void PresentInnReward(OverworldObject structureType, const std::string& innName) = 0;
  virtual void PresentTavernReward(OverworldObject structureType, const std::string& tavernName) = 0;
  virtual void PresentBarracksReward(OverworldObject structureType, const std::string& barracksName) = 0;
  virtual void PresentBattleWon(Ref<BattleInfo> battleInfo, float delay) = 0;
  virtual void PresentArenaMessage(Ref<ArenaMessage> message, std::vector<Vector2> rewardsPositions) = 0;
  // Grants the reward at once and lets it pop up at the position.
  virtual void CollectQuickReward(Ref<PlayerReward> reward, const std::string& source, Vector2 position) = 0;
  // A picture (none for an empty address) and a text pop up at the position, granting nothing.
  virtual void QuickRewardAnimationOnly(const std::string& rewardSprite, Color color, const std::string& awardText,
                                        Vector2 position, std::optional<Color> outlineColor = std::nullopt) = 0;

  // The inbox sets it for a message that was already claimed: the next presentation shows and grants nothing.
  bool skipNextCollection = false;
  // Raised when a presentation ends normally.
  Event<> onAnimationFinished;
};

VELMORA_ENUM(VictoryAnimationManagerProviderError, Pending = 0, NotAvailable = 1);

// Where project-wide code finds the current scene's presentation.
class IVictoryAnimationManagerProvider {
 public:
  virtual ~IVictoryAnimationManagerProvider() = default;

  // An error, logged, when no scene has one yet.
  virtual Result<IVictoryAnimationManager*, VictoryAnimationManagerProviderError> Get() const = 0;
};

class IMutableVictoryAnimationManagerProvider {
 public:
  virtual ~IMutableVictoryAnimationManagerProvider() = default;

  virtual void Set(IVictoryAnimationManager* vam) = 0;
  // Removes `vam`'s own registration only: an older scene's leaving keeps a newer one's, and when a scene loaded on
  // top (a battle) leaves, the scene beneath answers again.
  virtual void Clear(IVictoryAnimationManager* vam) = 0;
  // True once per run of the game: the first home-type scene presents what a restart left uncollected.
  virtual bool ClaimUncollectedPresentation() = 0;
};

class VictoryAnimationManageProvider : public IVictoryAnimationManagerProvider,
                                       public IMutableVictoryAnimationManagerProvider {
 public:
  Result<IVictoryAnimationManager*, VictoryAnimationManagerProviderError> Get() const override;
  void Set(IVictoryAnimationManager* vam) override;
  void Clear(IVictoryAnimationManager* vam) override;
  bool ClaimUncollectedPresentation() override { return !std::exchange(didClaimUncollected, true); }

 private:
  // The latest registration answers; those beneath it wait for the scenes above them to leave.
  std::vector<Weak<IVictoryAnimationManager>> registered;
  bool didClaimUncollected = false;
};

}  // namespace velmora
