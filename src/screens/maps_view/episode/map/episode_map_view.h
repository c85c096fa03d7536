#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/view.h"
#include "game/data/enums/episode_type.h"
#include "game/progress/story/stars_flags.h"
#include "screens/maps_view/episode/episode_signals.h"
#include "screens/maps_view/episode/map/episode_map_node.h"
#include "screens/ui/map_screens/i_episode_map_party_place.h"

namespace velmora {

namespace engine {
class Engine;
}

class EpisodeMapParty;
class EpisodeMapViewModel;
struct EpisodeIndex;
class IEpisodeDataLookupService;
class IGameProgressManager;
class IRewardDataContainer;
class ISagaDifficultyHolder;
class ISagaEpisodeSelectionManager;
class IAudioManager;
class IUnlockConditionsManager;
class Mine;
struct OverworldLocation;
class IEpisodeMapLookupService;
class IProjectContextSignalBus;
class ISceneContextSignalBus;
struct StageCompletedSignal;
class IStageDataMutator;
class LightStageData;
class IHeroStagesManager;
class LoadCharacterAvatar;
class OrbDisplayImage;
class RewardCell;
struct PlayerReward;
struct RotatingRewards;
struct SagaDifficultiesConfigObject;
struct StageProgress;
class PinchableScrollRect;
class StageInfoPopupView;
class StageRewardsRotation;
class StarRating;
class TooltipHandler;
class TutorialService;
class Unlockable;
struct AllEpisodesData;

// One stage on the episode map: its number and stars, grey with a lock until it is open.
class StageNode : public EpisodeMapNode {
 public:
  void Bind(Binder& b) override;

  // `progress` at the difficulty on show; `normalDifficultyProgress` tells which recruits were won already.
  void Initialize(Ref<LightStageData> stage, const StageProgress& progress,
                  const StageProgress& normalDifficultyProgress);
  // The recruit, boss, orbs and rotating reward that the node shows.
  void RefreshNodeRewardsUI(const StageProgress& progress, const StageProgress& normalDifficultyProgress);
  const Ref<LightStageData>& Stage() const { return stage; }
  bool IsUnlocked() const { return unlocked; }
  bool IsSideStage() const { return isSideStage; }
  void SetSideStage(bool value) { isSideStage = value; }
  // Where the marker over the stage to play stands.
  ObjectRef HighlightTransform() const { return highlightTransform ? *highlightTransform : Object(); }
  StarsFlags Stars() const { return stars; }

 protected:
  void OnStarted() override;

 private:
  // What the node's recruit, boss, orbs and rotating reward are drawn from.
  struct RewardsShown {
    bool isUnlocked = false;
    bool isUnlockedInNormal = false;
    bool didComplete = false;
    std::vector<int32_t> rewardedHeroIds;
    Ref<RotatingRewards> rotatingRewards;
  };

  // Tells the scene, where the map and its tutorials hear it.
  void Clicked();
  void ShowRewards(const RewardsShown& shown);
  void ApplyType(bool isUnlocked, bool isUnlockedInNormal, bool didComplete,
                 const std::vector<int32_t>& rewardedHeroIds, const RotatingRewards* rotatingRewards);
  void ShowHeroOrbs(int32_t chosenHeroId);
  void ShowRegularPlusReward(const Ref<PlayerReward>& reward);
  void ShowBossAvatar(int32_t bossId, bool isUnlocked, bool didComplete);

  Ref<LightStageData> stage;
  // A node shows its rewards, and makes the figures of its recruit and boss (near a millisecond each), once it
  // starts: a map laid out under the loading screen makes them a few nodes at a frame, as the frames' shares start
  // the scene's components, and all before the map's first frame on screen.
  bool started = false;
  std::optional<RewardsShown> rewardsToShow;
  bool unlocked = false;
  bool isSideStage = false;
  StarsFlags stars = StarsFlags::None;
  Weak<SceneObject> highlightTransform;
  std::optional<Vector2> numberPosition;
  // The hero that the stage recruits, until it is won, and the stage's boss.
  Weak<LoadCharacterAvatar> recruitAvatar;
  Weak<LoadCharacterAvatar> bossAvatar;
  // The orbs that a hero stage gives, and the rotating reward of the day.
  Weak<OrbDisplayImage> heroOrbsDisplay;
  Weak<RewardCell> rewardItemCell;
  Inject<IHeroStagesManager> heroStagesManager;
  float characterScale = 0.5f;
  std::string lockedSprite = "episodes/stage";
  Inject<SagaDifficultiesConfigObject> sagaDifficultiesConfigObject;
  Inject<ISceneContextSignalBus> signalBus;
  Inject<ISagaDifficultyHolder> sagaDifficultyHolder;
  Weak<Text> stageNumberText;
  Weak<SceneObject> lockIcon;
  Weak<StarRating> starRating;
  Weak<Button> button;
  // Only while the stage is locked.
  Weak<TooltipHandler> tooltip;
};

// The board of one episode: its picture, its stages where the story put them, and the arrows to its neighbours.
class EpisodeMapView : public Component, public IEpisodeMapPartyPlace {
 public:
  void Bind(Binder& b) override;

  void Init(EpisodeType type, int32_t episodeNumber, EpisodeTransitionDto transition);
  EpisodeMapViewModel& ViewModel() { return *viewModel; }
  // The node that the party stands still on; none while it walks, or while the walk that a stage won for the first
  // time sends it on is still to come.
  Weak<EpisodeMapNode> PartyStandsOn() const;
  bool PartyStandsOnStage() const override;
  bool PartyStandsOnBreadcrumb() const override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  void OnStageNodeClickedHandler(const StageNodeClickedSignal& signal);
  // The unlockables that open as the party reaches their stage do so now.
  void OnPartyArrivedAtStageNode(const PartyArrivedAtStageNodeSignal& signal);
  void RefreshCompletedStageUI(const StageCompletedSignal& signal);
  // Runs the daily rotation of the stage rewards and redraws the nodes that it changed: when the map is built, at
  // every tick of the rewards clock and when the game comes back into view.
  void RotateStageRewards();
  void OnFocusChanged(bool hasFocus);
  // Draws a node again from its saved progress.
  void RefreshNode(StageNode& node);
  // Lays the stages out as the path that the party walks: the main line in order, each side branch under the stage
  // that it leaves from, and a last waypoint past the final stage. Gives the first node.
  Weak<StageNode> LayOutPath(const EpisodeIndex& episode);
  // The mines, camps, gates and chests that the map's content puts on this episode.
  void PlaceUnlockables();
  bool ShowStagePopup(const std::string& stageId);
  // A node that the HUD's top would cover, or an arrow to another episode that it or the action buttons' strip would
  // cover, is not drawn and takes no tap there, so that no stage or arrow shows half-hidden
  // behind the episode's title, its buttons and its bars, however the map is scrolled or zoomed.
  void KeepNodesClearOfTheHud();
  void OnEpisodeInitialized(bool hasNextEpisode, bool shouldSetCameraPosition);
  bool IsNextEpisodeLessonDue();
  void Next();
  void Previous();

  TemplateRef nodePrefab;
  TemplateRef breadcrumbPrefab;
  Weak<Image> picture;
  Weak<SceneObject> nodes;
  Weak<SceneObject> unlockables;
  // The unlockables that the party opens by reaching a stage, with that stage's id.
  std::vector<std::pair<std::string, Weak<Unlockable>>> unlockedOnArrival;
  Weak<SceneObject> party;
  Weak<SceneObject> highlight;
  std::unique_ptr<EpisodeMapParty> mapParty;
  Weak<PinchableScrollRect> scroll;
  Weak<Button> nextEpisode;
  Weak<Button> prevEpisode;
  EpisodeType episodeType = EpisodeType::Story;
  int32_t episodeNumber = 0;
  std::vector<Weak<StageNode>> allNodesInThisEpisode;
  Ref<EpisodeMapViewModel> viewModel;
  Inject<IEpisodeDataLookupService> episodeDataLookupService;
  Inject<AllEpisodesData> allEpisodesData;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<IRewardDataContainer> rewardDataContainer;
  Inject<IStageDataMutator> stageDataMutator;
  Inject<ISagaDifficultyHolder> sagaDifficultyHolder;
  Inject<StageInfoPopupView> stageInfoPopupView;
  Inject<StageRewardsRotation> stageRewardsRotation;
  Inject<ISceneContextSignalBus> signalBus;
  Inject<NodeConnectionService> nodeConnectionService;
  Inject<IProjectContextSignalBus> projectBus;
  Inject<TutorialService> tutorialService;
  Inject<IAudioManager> audioManager;
  Inject<IUnlockConditionsManager> unlockConditionsManager;
  Inject<IEpisodeMapLookupService> episodeMapLookupService;
  Inject<engine::Engine> engine;
  std::string musicTrack;
};

struct EpisodeData;

// The episode that a map of that type opens on: the one that another screen or the last map made the active one;
// before any, for the story the one to display, else the one to play next. An index that no episode has gives the
// first, as a scene never opens without a map.
int32_t EpisodeToOpen(EpisodeType type, IGameProgressManager& progress, ISagaEpisodeSelectionManager& selection,
                      IEpisodeDataLookupService& episodes);
// The picture of an episode's map: its own, or the one of its type and number.
std::string EpisodePicture(const EpisodeData& data, EpisodeType type, int32_t number);

// Keeps one episode's map on show in its scene and replaces it when another episode or difficulty is asked for.
class EpisodeMapLoader : public Component {
 public:
  void Bind(Binder& b) override;
  // Whether a new map was built. The map on show stays for an episode that does not exist, and for its own episode
  // unless `forceReload` asks for it anew.
  bool LoadMap(int32_t episodeNumber, EpisodeTransitionDto transition = {}, bool forceReload = false);

 protected:
  void OnStarted() override;

 private:
  void OnRequestLoadEpisode(const RequestLoadEpisodeSignal& signal);
  void OnDifficultyChanged();
  int32_t EpisodeToOpen() const;

  TemplateRef mapPrefab;
  Weak<EpisodeMapView> map;
  Inject<EpisodeType> episodeType;
  Inject<ISagaEpisodeSelectionManager> episodeSelection;
  Inject<IEpisodeDataLookupService> episodeDataLookupService;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<AllEpisodesData> allEpisodesData;
  Inject<ISceneContextSignalBus> signalBus;
};

}  // namespace velmora
