#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "game/campaigns/records/campaign_preview_data.h"
#include "game/party/character_assignment.h"

namespace velmora {

class Campaign;
class CampaignLogicStrategySelector;
class CampaignPreviewManager;
class Character;
class CharacterFilteredCounter;
class CurrentCampaignHolder;
class IAlertDialogs;
class IAnalyticsManager;
class ICampaignLogicStrategy;
class ICampaignRewardProvider;
class ICampaignsUIController;
class IGameProgressManager;
class IGameSceneManager;
class ILocalPlayerProvider;
class IMapService;
class IPartyMgmtUIController;
class IRewardDataContainer;
class ISaveGameService;
class ITimeProvider;
class ITutorialService;
class IVictoryAnimationManagerProvider;
class OverworldMap;
class Player;
class RandomArea;
struct CampaignDifficultyScales;
struct CampaignMapHexData;
struct PlayerReward;
struct StageData;
enum class CampaignHexState : int32_t;
enum class EpisodeType : int32_t;
enum class SagaDifficulty : int32_t;

// The rules behind every campaign screen of a scene: the area, campaign and tile on show, the stage of that tile, the
// campaign's party, whether the tile may be entered, the way into its stage, and the campaign's next map level.
class CampaignsViewModel : public Tracked {
 public:
  static constexpr char CAMPAIGN_PARTY_PREFIX[] = "CampaignSagaParty";
  static constexpr char GUILD_CAMPAIGN_PARTY_PREFIX[] = "GuildCampaignSagaParty";
  static constexpr char MILESTONE_TITLE[] = "{0} campaign barrels may contain the following rewards:";
  static constexpr char LEVEL_COMPLETE[] = "{0} LV. {1} Complete!";
  static constexpr char RULE_DESCRIPTION[] = "Requires {0} {1} {2}";
  static constexpr int32_t FULL_PARTY = 5;

  const Ref<CurrentCampaignHolder>& CurrentCampaignHolder() const { return holder; }
  Ref<RandomArea> Area() const;
  Ref<velmora::Campaign> Campaign() const;
  Ref<CampaignMapHexData> Tile() const;
  const std::vector<Ref<CampaignMapHexData>>* Hexes() const;
  Ref<ICampaignLogicStrategy> CurrentCampaignStrategy() const;
  Ref<Player> LocalPlayer() const;
  std::string CampaignsHealthLabel() const;
  std::string CampaignDescription() const { return campaignPreviewData.descriptionText; }
  const std::vector<CampaignDifficultyScales>& DifficultyScales() const;
  std::string SelectedDifficultyDisplayName() const;
  SagaDifficulty SelectedDifficultySagaDifficulty() const;
  std::string SelectedDifficultyMilestoneTitle() const;
  std::string PartyCacheKeyPrefix() const;
  std::string PlayerPartyCacheKey() const;
  const Ref<velmora::StageData>& StageData() const { return stageData; }
  std::string StageDisplayName() const;
  bool IsOwnedByLocalPlayer() const;
  bool IsCampaignInProgress() const;
  Ref<PlayerReward> RewardForTileCompletion() const;
  bool ShouldShowRevivePopup() const;
  bool IsExploreEnabled() { return IsPartyValid(); }
  bool IsPartyValid();
  bool IsPartyEmpty() { return GetUpdatedParty().empty(); }

  // A new holder, and with it no stage, whenever the area, campaign or tile change. Without a tile, the held one stays
  // while it lies on the maps of both the old and the new campaign.
  void SetCurrentCampaign(Ref<RandomArea> area, Ref<velmora::Campaign> campaign, Ref<CampaignMapHexData> tile);
  void ViewStarted();
  void ViewEnded();
  void GenerateStageDataIfPossible();

  const std::vector<Ref<Character>>& GetUpdatedParty();
  // The kinds of the heroes who stand for the local party on the campaign's map.
  std::vector<int32_t> PartyOnTheMap();
  static bool IsPartyValidForStage(const std::vector<Ref<Character>>& party, const velmora::StageData* stage,
                                   bool shouldExpectValid);
  bool ShouldShowPartyNotFull();
  Task<> EditParty();

  using TileTask = std::function<Task<>()>;
  void AttemptEnterTileAndDo(TileTask onAllowedEnteringTile, TileTask onDisallowedEnteringTile);
  Task<> Explore();
  void OnDisallowedEnteringTile();

  void GenerateNextCampaignData(RandomArea& area);
  void InitCampaignWithDifficultyData(RandomArea& area);
  void CampaignCompletionReward();
  void ReportCampaignMapLevelComplete();
  void ReportLegacyTutorialCompleteOnce();
  // The lesson on wounded heroes, tried when the details of a campaign of the player's own are shown.
  void ShowHpTutorialIfNeeded();
  // With no hero of the campaign standing, the way to revive them comes before anything else.
  void ShowReviveIfNeeded();
  void RefreshAllHexesStates();
  std::string GetBattleRuleDescriptionForDifficulty(int32_t difficulty) const;

  Event<> OnDataChanged;
  Event<> OnRefreshCampaignVisualsNeeded;

 private:
  void ExploreInternal();
  void ReportCampaignHexStarted();
  void OnPartySelectionConfirmed(std::vector<CharacterAssignment> assignments);
  void OnPartySelectionDismissed();
  void UnregisterFromPartySelectionEvents();
  void RaiseDataChanged() { OnDataChanged(); }

  Ref<velmora::CurrentCampaignHolder> holder;
  Ref<velmora::StageData> stageData;
  Ref<OverworldMap> stageMap;
  CampaignPreviewData campaignPreviewData;
  std::vector<Ref<Character>> sagaMapParty;
  std::vector<CharacterAssignment> assignmentsCache;

  Inject<IGameSceneManager> gameSceneManager;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IPartyMgmtUIController> partyMgmtUIController;
  Inject<IAlertDialogs> alertDialogs;
  Inject<CampaignLogicStrategySelector> strategySelector;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<IRewardDataContainer> rewardDataContainer;
  Inject<IVictoryAnimationManagerProvider> victoryAnimationManager;
  Inject<CharacterFilteredCounter> characterFilteredCounter;
  Inject<CampaignPreviewManager> campaignPreviewManager;
  Inject<IAnalyticsManager> analytics;
  Factory<velmora::CurrentCampaignHolder> holderFactory;
  Inject<ITimeProvider> timeProvider;
  Inject<ICampaignRewardProvider> rewardProvider;
  Inject<IMapService> mapService;
  Inject<ISaveGameService> saveGameService;
  Inject<ICampaignsUIController> campaignsUIController;
  Inject<ITutorialService> tutorialService;
  // The scene's own type: a stage started here comes back here.
  Inject<EpisodeType> episodeType;
};

}  // namespace velmora
