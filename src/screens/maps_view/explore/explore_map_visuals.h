#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/di/inject.h"
#include "engine/view.h"
#include "game/battle/effects/environment_effects_config.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {

class BattleEvent;
class CharacterAlertDialog;
class EnvironmentEffectsManager;
class ExploreScreens;
class ICharacterCardUIController;
class ExploreMapVisualUtils;
class ExploreStateManager;
class IAnalyticsManager;
class IAudioManager;
class IAutoExploreManager;
class ILoadingProgressOverlay;
class ISceneContextSignalBus;
class ITimeProvider;
class OverworldCamera;
class OverworldMap;
class OverworldMapSFX;
enum class BattleInfoResult : int32_t;
class OverworldTileEffectsManager;
class OverworldMapTilesManager;
class OverworldParty;
class OverworldTile;
class PartyMovement;
class Player;
class TargetDirectionArrow;
class TutorialService;
struct AutoExploreStateChangedSignal;
struct NPCRescuedSignal;
struct PlayerChangedVehicleSignal;
struct StageSideStateLoadedSignal;
struct TreasureCollectedSignal;
struct ExploreSpeedBoostStateChangedSignal;
struct ExploreBattleCompletedSignal;
class BattleInfo;
struct ExploreSceneMessage;
struct PlayerExploreProgress;
struct PartyReachedLocationSignal;
struct RevealMapRequestedSignal;
struct StageStateCompletedSignal;
struct StageStateLoadedSignal;
struct StageStateStartEventsFinishedSignal;
struct VictoryConditionMetSignal;

// The explore map on screen: it shows the stage's map with the party on it, walks the party to a tapped tile, points
// the way to the next goal, and drives auto explore.
class ExploreMapVisuals : public Component {
 public:
  // After a map loads, and after anything else that can change where auto explore should go.
  static constexpr float AUTO_EXPLORE_FIRST_DELAY = 0.8f;
  static constexpr float AUTO_EXPLORE_DELAY = 0.2f;
  // How long a step of auto explore waits for the pre-battle dialog to close before it gives up.
  static constexpr float AUTO_EXPLORE_DIALOG_WAIT = 3.0f;
  // A beaten party lies on its tile this long before it is gone.
  static constexpr float BEATEN_PARTY_SECONDS = 2.0f;

  void Bind(Binder& b) override;

  // A tap on a tile stops auto explore and walks the party there; on the party's own tile a hero says one of the
  // game's tips, and with nobody in the party the player is asked to choose some.
  void overworldTileClicked(const OverworldLocation& location, Vector2 position);
  // While a popup of the scene or a hero's card is up, or an encounter or the end of a state plays, taps wait; auto
  // explore waits for the last two.
  bool IsShowingEventToUser() const;
  // The way the party would walk there now: from its place, aboard what it is aboard, boarding and leaving ships on
  // the way, through what it has not yet seen.
  std::vector<OverworldLocation> GetPathToLocation(const OverworldLocation& location) const;
  // Makes the whole map seen, once the view has passed its first frame.
  void RevealMapOnlyWhenReady();
  // Where auto explore heads next: the nearest thing worth a visit, else the nearest goal, else nowhere (the party's
  // own place). A path that crosses onto or off a vehicle ends where it changes.
  OverworldLocation CalculateBestAutoExploreTarget(bool shouldAllowSkippingRewards) const;
  bool TileHasRewardWeShouldCollect(const OverworldTile& tile, bool shouldAllowSkippingRewards) const;
  // With `shouldCheckForStartingEvents`, nothing while the state's opening cutscene or dialogs play: their end asks
  // again.
  void PerformAutoExploreActionIfAllowed(float delaySeconds, bool shouldCheckForStartingEvents = false);
  void UpdateQuestDirection();
  // Encounters hold the map still while they run.
  void SetInteractionsBlocked(bool value);

 protected:
  void OnStarted() override;
  void OnEnabled() override;
  // The stage's music stops: also as the map is destroyed, since a component is disabled first.
  void OnDisabled() override;
  void Update() override;

 private:
  Task<> AutoExploreStep(float delaySeconds);
  void OnStageStateLoaded(const StageStateLoadedSignal& signal);
  // While a completed state's events play, until the next state loads, the map takes no taps and auto explore waits.
  void OnStageStateCompleted(const StageStateCompletedSignal& signal);
  void OnStartEventsFinished(const StageStateStartEventsFinishedSignal& signal);
  void OfferAutoExploreLesson();
  void HighlightVictoryTiles();
  void OnVictoryConditionMet(const VictoryConditionMetSignal& signal);
  void OnAutoExploreChanged(const AutoExploreStateChangedSignal& signal);
  void OnSpeedBoostChanged(const ExploreSpeedBoostStateChangedSignal& signal);
  void OnMovementEnded(const OverworldLocation& location);
  void OnRevealMapRequested(const RevealMapRequestedSignal& signal);
  // What the party took, freed or boarded, and a side quest's state, can change where auto explore goes next: a step
  // is asked for each, whether or not a walk of the party's own ended there.
  void OnSideStateLoaded(const StageSideStateLoadedSignal& signal);
  void OnTreasureCollected(const TreasureCollectedSignal& signal);
  void OnVehicleChanged(const PlayerChangedVehicleSignal& signal);
  void OnNPCRescued(const NPCRescuedSignal& signal);
  void OnBattleCompleted(const ExploreBattleCompletedSignal& signal);
  // What the battle left on its tile, once the map is on screen again.
  void AnimateBattleEnded();
  void PreCacheStageEffects();
  // The player's party changed while the stage is played: its reserves wait on the map and the party shown is the new
  // one.
  void OnPartyMembersChanged();
  void RefreshPartyAvatar();
  void UpdateShroudRadius();
  // The weather of the current state, when it is not the one already in force.
  void RefreshEnvironmentEffects();
  // The stage's music plays while the map is shown; a state with music of its own takes over from the next showing.
  void PushStageMusic();
  void PopStageMusic();

  Inject<ExploreSceneMessage> exploreSceneMessage;
  Inject<ISceneContextSignalBus> signalBus;
  Inject<ILoadingProgressOverlay> loadingOverlay;
  Inject<ExploreStateManager> exploreStateManager;
  Inject<IAutoExploreManager> autoExploreManager;
  Inject<PlayerExploreProgress> playerExploreProgress;
  Inject<IAnalyticsManager> analytics;
  Inject<IAudioManager> audioManager;
  Inject<ITimeProvider> timeProvider;
  Weak<OverworldMapTilesManager> tiles;
  Weak<OverworldParty> party;
  Weak<PartyMovement> movement;
  Weak<OverworldCamera> overworldCamera;
  Weak<TargetDirectionArrow> targetDirectionManager;
  Weak<OverworldTileEffectsManager> tileEffectsManager;
  Inject<ExploreMapVisualUtils> mapVisualUtils;
  Inject<ExploreScreens> exploreScreens;
  Inject<TutorialService> tutorialService;
  Inject<ICharacterCardUIController> characterCardUIController;
  Weak<CharacterAlertDialog> alertDialog;
  Weak<BattleEvent> battleDialog;
  Weak<OverworldMapSFX> overworldSFX;
  Weak<EnvironmentEffectsManager> environmentEffectsManager;
  // What a party beaten on the map stands in while it takes its last blow.
  TemplateRef npcPartyContainerTemplate;
  std::optional<EnvironmentEffectsConfig> currEnvironmentEffectConfig;
  bool isStarted = false;
  std::string stageBackgroundMusicRef;
  // What this map has on the music stack, so that it takes off exactly that.
  std::string pushedMusicRef;
  Ref<BattleInfo> battleToAnimate;
  BattleInfoResult battleResult{};
  bool blockInteractions = false;
  Task<> autoStep;
};

}  // namespace velmora
