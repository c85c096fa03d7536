#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/di/inject.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/rewards/presentation/victory_follow_ups.h"

namespace velmora {

class IGameFlow;
class ILocalPlayerProvider;
class IPlayerSummonManager;
class ISaveGameService;
class PlayerChestManager;
class UnlockableChest;
struct EnergyConfiguration;
enum class ChestFaction : int32_t;
enum class EnergyType : int32_t;

// What an accept did, for the overlay to follow: nothing (still opening); show the first page; the next page; end
// without a signal of its own; a follow-up took over; preview a treasury chest; the presentation ended.
VELMORA_ENUM(VictoryAcceptStep, Ignored = 0, ShowRewards = 1, NextPage = 2, QuickEnd = 3, FollowUp = 4,
             TreasuryChest = 5, End = 6);

// The rules of the victory presentation, with no scene: which type, reason and texts a reward event gets, the pages
// of its rewards, what each accept does, the follow-up presentations, the advert's doubling and the granting.
//
// The overlay drives it: it lays itself out on `onPresented`, shows the pages that `ShowRewards` hands it, and acts on
// what `Accept` answers. Every reward is granted exactly once: on the last accept, when a presentation is replaced
// before it, or when a scene ends while one is open (`CollectUnaccepted`).
class VictoryPresentation : public IVictoryAnimationManager {
 public:
  static constexpr int32_t MAX_REWARDS_TO_SHOW = 10;
  static constexpr float WAIT_FOR_QUICK_ANIMATION = 1.5f;
  static constexpr std::array<const char*, 6> THANKYOUS = {"You are so awesome!!!", "Best Warlord Ever!",
                                                           "The land thanks you!",  "Thank you so much!",
                                                           "You are our hero!",     "The real hero is you!"};

  // The sounds, by address.
  struct Sounds {
    std::string battleWonRef = "rewards/victory";
    std::string questCompleteRef = "rewards/unlock";
    std::string chestOpenRef = "rewards/chest";
    std::string anvilOpenRef = "ui/forge";
    std::string innRewardSFXRef = "rewards/item";
    std::string tavernRewardSFXRef = "rewards/summon";
  };

  // What the picture above the rewards shows.
  struct Reason {
    VictoryReasonKind kind = VictoryReasonKind::Uncollected;
    ObjectRarity rarity{};
    ChestFaction faction{};
    int32_t level = 0;
    // A found structure's kind.
    OverworldObject structureType{};
    Ref<ChanceReward> chanceReward;
    Ref<QuestData> quest;
    std::string questGraphic;
    // The class of hero that stands beside the quest's picture; empty takes the quest's own.
    std::string questClass;
    // The heroes of a victory, and whose serial ids survived; empty survivors stand for all.
    Ref<Player> heroPlayer;
    Characters characters;
    std::optional<std::vector<int32_t>> livingSerialIds;
    GainedRewardsPerCharacter gains;
    // What a battle or a challenge won, from which each survivor's share of the experience is worked out.
    Rewards victoryRewards;
    // A timed trial's buttons, and the tomes that its top bar shows.
    std::function<void()> onPlayAgain;
    std::function<void()> onNextLevel;
    bool hasNextLevel = false;
    std::optional<TomeClass> tomeClass;
    // What an arena battle did to the player's score.
    int32_t scoreChange = 0;
  };

  // A presentation as the overlay lays it out.
  struct Layout {
    VictoryAnimationType type = VictoryAnimationType::Rewards;
    VictoryTypeLook look;
    std::string subtitle;
    float delay = 0;
    bool showStars = false;
    bool showDismissButton = false;
    std::optional<StarsFlags> starsFlags;
    SagaDifficulty difficulty{};
    std::string completedStageTitle;
    OverworldObject structureType{};
    std::string structureName;
    // A found inn or barracks raises the cap of its energy, from before to after.
    struct EnergyCap {
      std::string title;
      int32_t energyItemId = 0;
      int32_t before = 0;
      int32_t after = 0;
    };
    std::optional<EnergyCap> energyCap;
  };

  using AcceptStep = VictoryAcceptStep;

  VictoryPresentation();
  ~VictoryPresentation() override;

  // IVictoryAnimationManager

  VictoryAnimationType AnimationType() const override { return layout.type; }
  const std::optional<Rewards>& CurrentRewards() const override { return rewards; }
  bool IsPlaying() const override { return isPlaying; }
  void HandleBackPressed() override { PlayerAccepted(); }
  void PlayerAccepted() override { Accept(); }

  void PresentDailyCollected(Rewards rewards, int32_t day, const std::string& source) override;
  void PresentForgeFinished(ObjectRarity rarity, Rewards rewards) override;
  void PresentIAPPurchased(const Characters& characters, Rewards rewards) override;
  void PresentRewards(std::optional<Rewards> rewards, const std::string& origin) override;
  void PresentInboxCollectAllRewards(Rewards rewards, const std::string& origin) override;
  void PresentReward(Ref<PlayerReward> reward, const std::string& source) override;
  void PresentStageCompletedRewards(StageCompletion completion) override;
  void PresentChestBattleReward(Ref<StageData> stageData, Characters startingArmy,
                                std::vector<int32_t> survivingPartySerialIds,
                                GainedRewardsPerCharacter rewardPerCharacter) override;
  void PresentLeagueFinished(const std::string& leagueName, Rewards rewards) override;
  Task<> PresentDedOvoBattleComplete(Rewards rewards, BattleCardAndInfoModel modelAndInfo) override;
  void PresentRavezezoLevelComplete(const std::string& subtitle, Rewards rewards, Ref<BattleInfo> battleInfo,
                                    std::function<void()> onPlayAgain, std::function<void()> onNextLevel,
                                    bool hasNextLevel, TomeClass tomeClass) override;
  void PresentUncollectedReward(Rewards rewards) override;
  void PresentQuestFinished(Ref<QuestData> quest, float delay) override;
  void PresentSideQuestFinished(Ref<SideQuest> sideQuest, Rewards rewards,
                                std::vector<Vector2> rewardsPositions) override;
  void PresentCampaignLevelComplete(const std::string& levelDescription, Ref<ChanceReward> reward) override;
  void PresentChallengeCompleted(const std::string& challengeName, Rewards rewards, Ref<Player> player,
                                 Ref<BattleInfo> battleInfo) override;
  void PresentChestOpened(Rewards rewards, Ref<AbstractPlayerChest> chest, int32_t amount, bool isFreeChest,
                          const std::string& origin) override;
  void PresentOrbSackOpened(Rewards rewards, Ref<PlayerOrbSack> orbSack, int32_t amount, bool isFreeChest,
                            const std::string& origin) override;
  void PresentChanceRewardOpened(Rewards rewards, Ref<ChanceReward> chanceReward, const std::string& origin) override;
  void PresentInnReward(OverworldObject structureType, const std::string& innName) override;
  void PresentTavernReward(OverworldObject structureType, const std::string& tavernName) override;
  void PresentBarracksReward(OverworldObject structureType, const std::string& barracksName) override;
  void PresentBattleWon(Ref<BattleInfo> battleInfo, float delay) override;
  void PresentArenaMessage(Ref<ArenaMessage> message, std::vector<Vector2> rewardsPositions) override;
  void CollectQuickReward(Ref<PlayerReward> reward, const std::string& source, Vector2 position) override;
  void QuickRewardAnimationOnly(const std::string& rewardSprite, Color color, const std::string& awardText,
                                Vector2 position, std::optional<Color> outlineColor = std::nullopt) override;

  // The sequence

  // How a presentation shows its rewards and what it does with them first.
  struct Sequence {
    VictoryAnimationType animationType{};
    std::string subtitle;
    float delay = 0;
    // The rewards are kept among the player's earned rewards until they are collected.
    bool shouldBackupInUncollected = true;
    // The chests and chance rewards among them are opened into what they hold.
    bool shouldMergeChestRewards = true;
    // What the collected rewards are recorded as coming from: `source`, else `origin`, else the animation's name.
    std::string origin;
    bool showStars = false;
    std::string source;
    bool shouldShowDismissButton = false;
  };
  // Starts a presentation and returns its rewards as presented (chests opened, when asked), or none for none.
  std::optional<Rewards> PresentRewardSequence(std::optional<Rewards> rewards, const Sequence& sequence);
  // The overlay calls it when it puts the current page on screen; it answers that page.
  const Rewards& ShowRewards();
  AcceptStep Accept();
  // The advert of this presentation paid out: every amount doubles, once.
  bool PlayerEarnedReward();
  // Grants what is on screen and not yet accepted, once; for a scene or game that ends under the presentation.
  void CollectUnaccepted();
  // Grants rewards that fly in with no overlay, at once, so that nothing cut off can lose them.
  void GrantFlyInRewards(const Rewards& flyIns, const std::string& source);
  // The rewards that a restart left uncollected, presented once per run of the game.
  bool PresentSavedUncollectedRewards();
  bool HasSavedUncollectedRewards() const;
  // The chest won for the treasury, waiting for its preview; the overlay accepts again if it was not claimed.
  Ref<UnlockableChest> TakeTreasuryChest();
  // Empties every follow-up queue but the instant-open chests.
  void Cleanup();
  void MarkDestroyed() { isDestroyed = true; }
  // While the opening delay runs, accepting is refused.
  void SetOpening(bool opening) { isOpening = opening; }

  void HandleUniqueRewards(const Rewards& uniqueRewards, ChestFaction mysteryChestFaction,
                           bool shouldInstantOpenChests);
  void EnqueueAnvilRewards(const Rewards& playerRewards);
  static std::vector<Rewards> GroupRewards(const Rewards& rewards);

  const Layout& GetLayout() const { return layout; }
  const Reason& GetReason() const { return reason; }
  const std::string& Sound() const { return clipRef; }
  const std::vector<Rewards>& Pages() const { return groupedRewards; }
  int32_t PageIndex() const { return batchRewardsIndex; }
  bool DidShowRewards() const { return didShowRewards; }
  bool DidCompleteAd() const { return didCompleteAd; }
  bool SkipsCollection() const { return skipsCollection; }
  const std::string& RewardSource() const { return rewardSource; }
  std::string GetRewardSource() const;
  // The accept hint as the overlay shows it now.
  std::string AcceptHint() const;
  std::optional<std::vector<int32_t>> BattleSurvivors() const;
  // A copy of the rewarded player for previews; made at most once per presentation.
  Ref<Player> GetOrCreatePlayerCopy();
  // Whether a page of this presentation is a chest's and its experience has been counted.
  bool ShouldAddChestXp() const;
  void AddChestXp();
  size_t QueuedFollowUps() const;

  // Raised when a presentation starts, and again when a follow-up takes its place.
  Event<> onPresented;
  // Raised for a presentation of nothing: the overlay only fires the completion signal.
  Event<> onCompletionOnly;
  // Raised when the rewards of a page change in place (the advert doubled them).
  Event<> onRewardsChanged;
  // Fly-in rewards for the overlay to show, with their positions and the source.
  Event<const Rewards&, const std::vector<Vector2>&, bool> onFlyIn;
  // A quick reward to pop up; it is granted already.
  Event<const Ref<PlayerReward>&, Vector2> onQuickReward;
  // A picture and a text to pop up, with their colours; nothing is granted.
  Event<const std::string&, Color, const std::string&, Vector2, Color> onQuickAnimation;

 private:
  struct Request;

  Ref<Player> LocalPlayer() const;
  Ref<Player> BattlePlayer() const;
  void SetReason(VictoryReasonKind kind);
  void RaiseEnergyCap(EnergyType type, const std::string& title, int32_t energyItemId);
  void SetStandAloneHeroReason(const Rewards& heroRewards);
  void SetHeroReason(const Characters& heroes);
  void SetLegendaryChestReason();
  void CollectReplaced();
  void Collect(Rewards toCollect, bool skip);
  Rewards OpenChests(Rewards opened);
  Rewards OpenChanceReward(Rewards opened);
  AcceptStep StartFollowUp();
  void PresentArenaRewardSequence(ArenaMessage& message, const std::string& source);
  void NormalEnd();
  void SpreadExperience(const GainedRewardsPerCharacter& gains);

  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<ISaveGameService> saveGameService;
  Inject<IGameFlow> gameFlow;
  Inject<IPlayerSummonManager> summonManager;
  Inject<PlayerChestManager> playerChestManager;
  Inject<EnergyConfiguration> energyConfiguration;

  Sounds sounds;
  std::string clipRef;
  Layout layout;
  // What an entry point adds to the layout of the presentation that it is about to start.
  Layout nextLayout;
  Reason reason;
  std::string rewardSource;
  VictoryAnimationStageCompletionType stageCompletionType = VictoryAnimationStageCompletionType::StageExplore;
  std::optional<Rewards> rewards;
  std::vector<Rewards> groupedRewards;
  Ref<Player> playerCopy;
  Ref<BattleInfo> battleInfo;
  Ref<ArenaMessage> arenaMessage;
  int32_t batchRewardsIndex = 0;
  bool didShowRewards = false;
  bool isPlaying = false;
  bool didCompleteAd = false;
  bool didAddChestXp = false;
  bool isDestroyed = false;
  // Whether the overlay blocks accepting during its opening delay.
  bool isOpening = false;
  // skipNextCollection as it stood when the current presentation began.
  bool skipsCollection = false;
  Ref<UnlockableChest> treasuryChest;

  VictoryFollowUps followUps;
};

}  // namespace velmora
