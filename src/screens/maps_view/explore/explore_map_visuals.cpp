/*
 * Ties the explore scene together: OnStarted sets up the map, party, movement and camera from one
 * scene message and subscribes to the scene's signals, which then drive the rest. Changes to the
 * goals re-mark tiles and re-aim the quest arrow, finished battles are kept until the map is
 * visible and then played out, and many handlers end by asking for an auto-explore step. A step
 * waits, picks a target and walks there, and the end of the walk asks for the next.
 * blockInteractions, set when the current state completes and cleared when one loads, holds taps,
 * the camera and auto explore still.
 */
#include "screens/maps_view/explore/explore_map_visuals.h"

#include "core/async/waits.h"
#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "core/time/time_provider.h"
#include "game/battle/battle_info.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/data/consts/stage_consts.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/stages/stage_data.h"
#include "game/data/stages/stage_state.h"
#include "game/heroes/character.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/explore/explore_signals.h"
#include "game/maps/explore/explore_state_manager.h"
#include "game/maps/explore/party_places.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_map_data.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/maps/overworld/overworld_tile_requirement.h"
#include "game/maps/overworld/overworld_tile_spawn_info.h"
#include "game/maps/overworld/overworld_vehicle_data.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/services/audio/i_audio_manager.h"
#include "game/session/start_loading_time.h"
#include "game/tutorials/tutorial_service.h"
#include "screens/maps_view/encounters/battle_event.h"
#include "screens/maps_view/encounters/explore_screens.h"
#include "screens/maps_view/explore/auto/auto_explore_manager.h"
#include "screens/maps_view/explore/camera/overworld_camera.h"
#include "screens/maps_view/explore/effects/overworld_map_sfx.h"
#include "screens/maps_view/explore/effects/overworld_tile_effects_manager.h"
#include "screens/maps_view/explore/hud/target_direction_arrow.h"
#include "screens/maps_view/explore/map/explore_shroud.h"
#include "screens/maps_view/explore/map/overworld_map_tiles_manager.h"
#include "screens/maps_view/explore/party/overworld_party.h"
#include "screens/maps_view/explore/party/party_movement.h"
#include "screens/maps_view/explore/utils/explore_map_visual_utils.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/loading/game_tips_visuals.h"
#include "screens/ui/loading/i_loading_overlay.h"
#include "screens/ui/weather/environment_effects_manager.h"

namespace velmora {

namespace {

// The tag of a stage whose goals stand on no tile of its map.
constexpr char INVALID_STATE_TILE[] = "invalid-state-tile";

}  // namespace

// The battle dialog, the sounds and the weather may be absent from a scene, so each is checked for
// null before it is used.
void ExploreMapVisuals::Bind(Binder& b) {
  Component::Bind(b);
  b.Optional("battleDialog", battleDialog);
  b("tiles", tiles);
  b("party", party);
  b("movement", movement);
  b("overworldCamera", overworldCamera);
  b("targetDirectionManager", targetDirectionManager);
  b("tileEffectsManager", tileEffectsManager);
  b.Optional("overworldSFX", overworldSFX);
  b.Optional("environmentEffectsManager", environmentEffectsManager);
  b("npcPartyContainerTemplate", npcPartyContainerTemplate);
}

void ExploreMapVisuals::OnStarted() {
  const auto& input = exploreSceneMessage->input;
  if (!input || !input->map) return;
  OverworldMap& map = *input->map;
  // Every ship waits where it spawns, and a stage that starts at a ship's mooring starts aboard it.
  map.ResetMapVehicles(nullptr);
  // Boarding is settled before the party is drawn, because the IsOnVehicle check further down
  // decides whether its figures are shown aboard.
  if (input->stageData) PartyPlaces::BoardAtStart(*input->player, map, input->stageData->startLocation);
  if (input->stageData) stageBackgroundMusicRef = input->stageData->backgroundMusicClipReference;
  // Pushed by hand here, since OnEnabled leaves the music alone until the first Update has set
  // isStarted.
  PushStageMusic();
  if (input->shouldRevealMap || map.IsFullyVisibleToPlayer()) {
    map.SetMapVisible();
  } else {
    map.UpdateDiscoverableTiles(input->player->GetOverworldLocation(), PartyMovement::DEFAULT_REVEAL_RANGE);
  }
  // Subscribed before LoadMap, so that bounds announced during the load already reach the camera.
  UntilDestroyed().Add(tiles->onMapBoundsChanged, [this](const Rect& bounds) { overworldCamera->SetBounds(bounds); });
  tiles->LoadMap(input->map, [this](const OverworldLocation& location, Vector2 position) {
    overworldTileClicked(location, position);
  });
  party->LoadParty(input->player->Party(), OverworldPartyFormation::Standard, input->player, true);
  if (input->player->IsOnVehicle()) {
    party->SetAboard(true);
    tiles->SetPartyLocation(input->player->GetOverworldLocation());
  }
  if (const auto start = tiles->GetPositionByLocation(input->player->GetOverworldLocation())) party->PlaceAt(*start);
  movement->Init(input->map, input->player);
  UntilDestroyed().Add(movement->onMovementEnded, &ExploreMapVisuals::OnMovementEnded);
  // A change of the heroes' state only refreshes the figures on show; a change of who is in the
  // party goes through OnPartyMembersChanged, which may build them anew.
  UntilDestroyed().Add(input->player->onPlayerStateChanged, [this] { party->RefreshParty(); });
  UntilDestroyed().Add(input->player->onPartyChanged, &ExploreMapVisuals::OnPartyMembersChanged);
  UntilDestroyed().Add(input->player->onPartyMembersChanged, &ExploreMapVisuals::OnPartyMembersChanged);
  UpdateShroudRadius();
  overworldCamera->SetParty(party);
  if (input->stageData && input->stageData->cameraOffset != Vector2{0, 0})
    overworldCamera->SetCameraOffset(input->stageData->cameraOffset);
  // SnapToTarget reads the party's position and the camera's offset and clamps the result to the
  // limits that SetBounds works out, so the party must be placed and both of these set before it.
  overworldCamera->SetBounds(tiles->MapBounds());
  overworldCamera->SnapToTarget();

  UntilDestroyed().Subscribe<StageStateLoadedSignal>(*signalBus, &ExploreMapVisuals::OnStageStateLoaded);
  UntilDestroyed().Subscribe<StageStateCompletedSignal>(*signalBus, &ExploreMapVisuals::OnStageStateCompleted);
  UntilDestroyed().Subscribe<StageStateStartEventsFinishedSignal>(*signalBus,
                                                                  &ExploreMapVisuals::OnStartEventsFinished);
  UntilDestroyed().Subscribe<VictoryConditionMetSignal>(*signalBus, &ExploreMapVisuals::OnVictoryConditionMet);
  UntilDestroyed().Subscribe<AutoExploreStateChangedSignal>(*signalBus, &ExploreMapVisuals::OnAutoExploreChanged);
  UntilDestroyed().Subscribe<ExploreSpeedBoostStateChangedSignal>(*signalBus, &ExploreMapVisuals::OnSpeedBoostChanged);
  UntilDestroyed().Subscribe<RevealMapRequestedSignal>(*signalBus, &ExploreMapVisuals::OnRevealMapRequested);
  UntilDestroyed().Subscribe<StageSideStateLoadedSignal>(*signalBus, &ExploreMapVisuals::OnSideStateLoaded);
  UntilDestroyed().Subscribe<TreasureCollectedSignal>(*signalBus, &ExploreMapVisuals::OnTreasureCollected);
  UntilDestroyed().Subscribe<PlayerChangedVehicleSignal>(*signalBus, &ExploreMapVisuals::OnVehicleChanged);
  UntilDestroyed().Subscribe<NPCRescuedSignal>(*signalBus, &ExploreMapVisuals::OnNPCRescued);
  UntilDestroyed().Subscribe<ExploreBattleCompletedSignal>(*signalBus, &ExploreMapVisuals::OnBattleCompleted);
  PreCacheStageEffects();
  // A state that loaded before the map was shown has its goals marked now, and its weather.
  HighlightVictoryTiles();
  UpdateQuestDirection();
  RefreshEnvironmentEffects();
  // The scene was loaded behind the overlay, which waits for the map to be shown.
  loadingOverlay->StopLoading();
  analytics->ReportGenericEvent("MapLoaded", {{"overworldLocation", input->player->GetOverworldLocation()}});
  // The time from the game's start to the first stage's map that it shows, once: a start that waited for the player's
  // choice, or that begins the story, is not timed, and the maps after the first are no part of the start.
  analytics->ReportTimedEvent("LoadingComplete", StartLoadingTime::Get(), timeProvider->Now());
  StartLoadingTime::Clear();
  // Asked for last, when the map, party and movement that a step relies on are all in place.
  PerformAutoExploreActionIfAllowed(AUTO_EXPLORE_FIRST_DELAY, true);
}

// A stage played by night is dark but around the party; heroes who do not fear the dark see further.
void ExploreMapVisuals::UpdateShroudRadius() {
  const auto& input = exploreSceneMessage->input;
  tiles->SetShroudEnabled(input->stageData && input->stageData->isShroudEnabled);
  const Weak<ExploreShroud>& shroud = tiles->GetExploreShroud();
  if (!tiles->IsShroudEnabled() || !shroud) return;
  shroud->SetParty(party);
  // Counted from the heroes loaded at this moment, so LoadParty must have run before: a party with
  // two immune heroes passes 2.
  shroud->AddDarknessBonus(party->CountCharactersImmuneToStatus(CharacterBattleStatus::DARKNESS_STATUS_ID));
}

void ExploreMapVisuals::OnPartyMembersChanged() {
  const auto& input = exploreSceneMessage->input;
  input->map->LoadPlayerReservesToMap(input->player->Data());
  // The reserves are put on the map on every call, but the figures are rebuilt only when the party
  // on show differs from the player's, so repeated events cost no reload.
  if (party->LoadedParty() != input->player->Party()) RefreshPartyAvatar();
}

void ExploreMapVisuals::RefreshPartyAvatar() {
  const Ref<Player>& player = exploreSceneMessage->input->player;
  party->LoadParty(player->Party(), OverworldPartyFormation::Standard, player, true);
  // The rebuilt figures are put aboard again when movement says that the party sails, and movement
  // then sets their position, so a party at sea is rebuilt as one at sea.
  party->SetAboard(movement->Aboard().isOn);
  movement->UpdatePlayerPosition(false);
}

void ExploreMapVisuals::OnEnabled() {
  // OnBattleCompleted only stores a battle that ends while the map is hidden; it is played out
  // here when the map comes back.
  if (battleToAnimate) AnimateBattleEnded();
  if (isStarted) PushStageMusic();
}

void ExploreMapVisuals::OnDisabled() { PopStageMusic(); }

void ExploreMapVisuals::PushStageMusic() {
  // At most one push stands at a time, though both OnStarted and OnEnabled ask for it: a filled
  // pushedMusicRef turns the second request away.
  if (stageBackgroundMusicRef.empty() || !pushedMusicRef.empty()) return;
  pushedMusicRef = stageBackgroundMusicRef;
  audioManager->PushMusic(pushedMusicRef, "ExploreMapVisuals");
}

void ExploreMapVisuals::PopStageMusic() {
  if (pushedMusicRef.empty()) return;
  // Pops the clip that was pushed, which may no longer be the stage's current one. Emptying the
  // record in the same step makes a second call harmless and lets the next OnEnabled push again.
  audioManager->PopMusic(std::exchange(pushedMusicRef, {}), "ExploreMapVisuals");
}

void ExploreMapVisuals::RefreshEnvironmentEffects() {
  const Ref<StageState>& state = exploreStateManager->CurrentState();
  if (!state || !environmentEffectsManager) return;
  // States that share a config keep their weather running without a restart; a different config
  // clears all the old effects before its own are loaded.
  if (currEnvironmentEffectConfig == state->environmentEffectsConfig) return;
  currEnvironmentEffectConfig = state->environmentEffectsConfig;
  environmentEffectsManager->UnloadAll();
  environmentEffectsManager->LoadEffectConfig(*currEnvironmentEffectConfig);
}

void ExploreMapVisuals::RevealMapOnlyWhenReady() {
  // A reveal may be asked for before the map has started, so the routine looks again each frame.
  // It takes its weak pointer as a parameter, not a capture: parameters live in the coroutine's
  // own frame, while captures would be gone with the temporary lambda after the first wait.
  StartRoutine([](Weak<ExploreMapVisuals> self) -> Task<> {
    while (self && !self->isStarted) co_await WaitForEndOfFrame();
    // The wait also ends when the map is destroyed, and then there is nothing left to reveal.
    if (!self) co_return;
    self->exploreSceneMessage->input->map->SetMapVisible();
    // The quest arrow measures its ways without the hidden tiles, so newly revealed ground can
    // make another goal the nearest.
    self->UpdateQuestDirection();
  }(this));
}

std::vector<OverworldLocation> ExploreMapVisuals::GetPathToLocation(const OverworldLocation& location) const {
  const auto& input = exploreSceneMessage->input;
  // The path starts from how the party travels now, may change between ship and foot on the way,
  // and may cross tiles not yet seen. UpdateQuestDirection sets neither of the last two options,
  // so its lengths for the same goal can differ from these.
  PathOptions options{.playerVehicleData = &movement->Aboard(), .allowVehicleChange = true, .includeHiddenTiles = true};
  return input->map->GetPath(input->player->GetOverworldLocation(), location, options);
}

void ExploreMapVisuals::PreCacheStageEffects() {
  const auto& stage = exploreSceneMessage->input->stageData;
  if (!stage) return;
  // Main and side states are both walked, so an effect that is first needed late in the stage has
  // its template looked up by then. The same id may come up many times; the manager's cache
  // answers the repeats.
  for (const auto* states : {&stage->stageStates, &stage->sideQuestStageStates}) {
    for (const Ref<StageState>& state : *states)
      for (const Ref<OverworldTileSpawnInfo>& info : state->spawnInfos)
        if (info->dynamicTileData)
          for (const OverworldDynamicTileEffectData& effect : info->dynamicTileData->effectsData)
            tileEffectsManager->PreCacheEffect(effect.effectId);
  }
}

void ExploreMapVisuals::OnBattleCompleted(const ExploreBattleCompletedSignal& signal) {
  // A retreat settles nothing, so it leaves no battle to show and asks for no auto-explore step.
  if (!signal.battleInfo || signal.result == BattleInfoResult::Retreat) return;
  battleToAnimate = signal.battleInfo;
  battleResult = signal.result;
  // The battle scene hides the map while it is up.
  if (Object().IsActive()) AnimateBattleEnded();
}

// The enemy stands once more where it was met: a beaten party takes its last blow and falls, one that won or that was
// never fought stays; a battle lost at a stroke sounds its fare.
void ExploreMapVisuals::AnimateBattleEnded() {
  // Taken out of the field before anything else, so that a later OnEnabled finds nothing to play
  // even when this method returns early.
  const Ref<BattleInfo> battle = std::exchange(battleToAnimate, nullptr);
  // The battle may have cost the party a hero, and it is shown once.
  OnPartyMembersChanged();
  battle->status = BattleStatus::Claimed;
  const OverworldMap& map = *exploreSceneMessage->input->map;
  const OverworldLocation location = battle->EnemyOverworldLocation();
  const Ref<OverworldTile> tile = map.TryGetTile(location);
  if (!tile)
    VortisanLogger::LogWarning(
        Format("Tile data is null for mapId: {0}, location: {1}", map.MapID(), location.ToString()));
  // After a defeat no copy of the enemy is put up and no auto-explore step is asked for; a quick
  // battle alone adds its sound.
  if (battleResult == BattleInfoResult::Defeat) {
    if (battle->playerBattleChoice == PlayerBattleChoice::QuickBattle && overworldSFX)
      overworldSFX->PlayClip(overworldSFX->defeatFare());
    return;
  }
  const auto position = tiles->GetPositionByLocation(location);
  if (!position) return;
  // Water makes the enemy a ship: it is drawn aboard and sunk by the fireball, id 0. On land, or
  // where the tile is missing, it stands on foot and takes the punch, id 2.
  const bool isAfloat = tile && tile->StaticData()->IsWater();
  const int32_t effectId =
      isAfloat ? OverworldTileEffectsManager::FIREBALL_EFFECT_ID : OverworldTileEffectsManager::PUNCH_EFFECT_ID;
  const Weak<SceneObject> container = Instantiate<SceneObject>(npcPartyContainerTemplate, tiles->ObjectsRoot());
  container->SetName("Beaten " + location.ToString());
  container->SetWorldPosition(*position);
  const Weak<OverworldParty> enemies = container->Get<OverworldParty>();
  if (!enemies) {
    VortisanLogger::LogWarning(
        Format("newOverworldParty is null for mapId: {0} location {1}", map.MapID(), location.ToString()));
    // Without its party the container would stay on the map as an empty object.
    container->Destroy();
    return;
  }
  enemies->Configure(tiles->FigureScale(), tiles->BubbleTemplate());
  enemies->SetAboard(isAfloat);
  // A missing tile counts as guarded, the same as one with a structure.
  const bool guards = !tile || tile->HasStructure();
  enemies->LoadParty(battle->enemyPlayerStartingArmy,
                     guards ? OverworldPartyFormation::Guard : OverworldPartyFormation::Standard);
  enemies->PlaceAt(*position);
  // Only a victory goes further. Any other result that got this far leaves the enemies standing in
  // their container.
  if (battleResult != BattleInfoResult::Victory) return;
  // Rebuilds the party even if its heroes are the same, which OnPartyMembersChanged above would
  // have skipped.
  RefreshPartyAvatar();
  // Only a standard battle shows the blow and the fall; after the other kinds the copy is removed
  // at once.
  if (battle->battleType != BattleType::Standard) {
    container->Destroy();
  } else {
    signalBus->Fire(OverworldTileEffectSignal{{.effectId = effectId}, location});
    enemies->PartyDied();
    // The container outlives the blow by BEATEN_PARTY_SECONDS, which gives the fall started by
    // PartyDied time to be seen.
    container->DestroyAfter(BEATEN_PARTY_SECONDS);
  }
  if (tile && battle->battleType == BattleType::MineBattle) tile->ClearCharacters();
  // Auto explore goes on to what is left of the state once the enemy is beaten.
  PerformAutoExploreActionIfAllowed(AUTO_EXPLORE_DELAY);
}

void ExploreMapVisuals::SetInteractionsBlocked(bool value) {
  blockInteractions = value;
  if (overworldCamera) overworldCamera->SetPaused(value);
}

// Any one reason is enough to hold taps back. The three services are fetched with TryGet, and one
// that the scene lacks counts as showing nothing.
bool ExploreMapVisuals::IsShowingEventToUser() const {
  if (ExploreScreens* screens = exploreScreens.TryGet(); screens && screens->GetShowedPopup()) return true;
  // Such as a hero met on the way who waits on its card for the player's word.
  if (ICharacterCardUIController* card = characterCardUIController.TryGet(); card && card->IsShowing()) return true;
  // The lesson of the auto button holds the map still until the button is tapped.
  if (TutorialService* tutorials = tutorialService.TryGet();
      tutorials && tutorials->CurrentlyPlayingTutorial() == TutorialType::AutoExplore) {
    return true;
  }
  return blockInteractions;
}

void ExploreMapVisuals::Update() {
  // Set by the first Update, not by OnStarted: RevealMapOnlyWhenReady and the music in OnEnabled
  // both wait for it.
  isStarted = true;
  if (!IsShowingEventToUser()) tiles->HandleTaps();
}

void ExploreMapVisuals::overworldTileClicked(const OverworldLocation& location, Vector2) {
  // A tap takes control back before anything else is checked, so auto explore goes off even when
  // the tap then leads to no walk, as with an empty party or an event on show.
  autoExploreManager->SetAutoExploreToggleState(false, false);
  party->SetAutoExploreSpeed(false, false);
  if (mapVisualUtils) mapVisualUtils->HideSpeechBubble();
  if (IsShowingEventToUser()) return;
  const Ref<Player>& player = exploreSceneMessage->input->player;
  if (player->Party().empty()) {
    // A dialog that is already up is kept, so more taps do not stack further ones on it.
    if (!alertDialog) alertDialog = CharacterAlertDialog::LoadEmptyPartyDialog(player);
    return;
  }
  // A tap on the party's own tile brings up a tip, and is still passed on to MoveParty like any
  // other.
  if (location == player->GetOverworldLocation() && mapVisualUtils)
    mapVisualUtils->ShowSpeechBubble(GameTipsVisuals::RandomTipText());
  movement->MoveParty(location);
}

void ExploreMapVisuals::OnMovementEnded(const OverworldLocation&) {
  // Walks made by hand end here too. The nearest goal depends on where the party stands, so the
  // arrow is aimed afresh after each walk.
  UpdateQuestDirection();
  PerformAutoExploreActionIfAllowed(AUTO_EXPLORE_DELAY);
}

void ExploreMapVisuals::OnStageStateCompleted(const StageStateCompletedSignal& signal) {
  // The completion of any state but the current one is passed over. In this class the block is
  // lifted by OnStageStateLoaded, so it covers the gap between one state and the next.
  if (signal.stageState == exploreStateManager->CurrentState()) SetInteractionsBlocked(true);
}

void ExploreMapVisuals::OnStageStateLoaded(const StageStateLoadedSignal&) {
  // The order matters: the auto-explore request at the end returns at once while the block stands,
  // and UpdateQuestDirection sees only goals that HighlightVictoryTiles has already marked.
  SetInteractionsBlocked(false);
  HighlightVictoryTiles();
  UpdateQuestDirection();
  RefreshEnvironmentEffects();
  if (const Ref<StageState>& state = exploreStateManager->CurrentState();
      state && !state->backgroundMusicClipReference.empty()) {
    // Only remembered here, as nothing is pushed: the new clip is taken up the next time the map
    // is enabled. The one now playing is still popped by its own reference.
    stageBackgroundMusicRef = state->backgroundMusicClipReference;
  }
  PerformAutoExploreActionIfAllowed(AUTO_EXPLORE_DELAY, true);
}

void ExploreMapVisuals::OnStartEventsFinished(const StageStateStartEventsFinishedSignal&) {
  OfferAutoExploreLesson();
  PerformAutoExploreActionIfAllowed(AUTO_EXPLORE_DELAY);
}

// Once a state's story is told, the first stage that the party may explore by itself is the advisor's moment to show
// the auto button, where the scene has that lesson. The lesson switches auto explore off first, so the party waits.
void ExploreMapVisuals::OfferAutoExploreLesson() {
  TutorialService* tutorials = tutorialService.TryGet();
  if (!tutorials || tutorials->IsTutorialPlaying() || !tutorials->HasScenario(TutorialType::AutoExplore)) return;
  tutorials->TryPlayTutorial(TutorialType::AutoExplore);
}

// The state's goals are marked on their tiles until they are met.
void ExploreMapVisuals::HighlightVictoryTiles() {
  if (!exploreStateManager->CurrentState()) return;
  const OverworldMap& map = *exploreSceneMessage->input->map;
  for (const auto& [location, condition] : exploreStateManager->VictoryConditions()) {
    if (const Ref<OverworldTile> tile = map.TryGetTile(location)) {
      tile->SetShouldHighlight(true);
    } else {
      VortisanLogger::LogReportedError(Format("Failed to set victory condition on tile ({0}) in state {1}",
                                              location.ToString(), exploreStateManager->CurrentState()->label),
                                       INVALID_STATE_TILE);
    }
  }
}

void ExploreMapVisuals::OnRevealMapRequested(const RevealMapRequestedSignal&) { RevealMapOnlyWhenReady(); }

void ExploreMapVisuals::OnSideStateLoaded(const StageSideStateLoadedSignal&) {
  PerformAutoExploreActionIfAllowed(AUTO_EXPLORE_DELAY);
}

void ExploreMapVisuals::OnTreasureCollected(const TreasureCollectedSignal&) {
  PerformAutoExploreActionIfAllowed(AUTO_EXPLORE_DELAY);
}

void ExploreMapVisuals::OnVehicleChanged(const PlayerChangedVehicleSignal&) {
  PerformAutoExploreActionIfAllowed(AUTO_EXPLORE_DELAY);
}

void ExploreMapVisuals::OnNPCRescued(const NPCRescuedSignal&) { PerformAutoExploreActionIfAllowed(AUTO_EXPLORE_DELAY); }

void ExploreMapVisuals::OnVictoryConditionMet(const VictoryConditionMetSignal& signal) {
  if (const Ref<OverworldTile> tile = exploreSceneMessage->input->map->TryGetTile(signal.location)) {
    // The mark must go before UpdateQuestDirection runs, which passes over unmarked tiles; the
    // arrow then turns to another goal, or is switched off if none is left.
    tile->SetShouldHighlight(false);
  } else {
    VortisanLogger::LogReportedError(Format("Failed to satisfy victory condition tile ({0}) in state {1}",
                                            signal.location.ToString(), exploreStateManager->CurrentState()->label),
                                     INVALID_STATE_TILE);
  }
  UpdateQuestDirection();
  PerformAutoExploreActionIfAllowed(AUTO_EXPLORE_DELAY);
}

// Switched off, auto explore halts the party on its next tile.
void ExploreMapVisuals::OnAutoExploreChanged(const AutoExploreStateChangedSignal& signal) {
  // The boost is passed on only together with auto explore, so switching auto explore off takes
  // both paces away.
  party->SetAutoExploreSpeed(signal.isOn, signal.isOn && autoExploreManager->IsSpeedBoostOn());
  if (signal.isOn) {
    PerformAutoExploreActionIfAllowed(AUTO_EXPLORE_DELAY);
  } else {
    movement->StopParty();
  }
}

// A walk under way takes up the new pace.
void ExploreMapVisuals::OnSpeedBoostChanged(const ExploreSpeedBoostStateChangedSignal& signal) {
  // While the player walks the party by hand the change has no effect on its pace; the next
  // auto-explore step reads the boost for itself.
  if (autoExploreManager->IsAutoExploreOn()) party->SetAutoExploreSpeed(true, signal.isOn);
}

// The marked goal with the shortest way there through what the party has seen; a goal with no such way yet is pointed
// at when it comes after a longer one, and gives way to any goal with a way.
void ExploreMapVisuals::UpdateQuestDirection() {
  const auto& input = exploreSceneMessage->input;
  if (!input) return;
  std::optional<OverworldLocation> target;
  std::optional<size_t> best;
  for (const auto& [location, condition] : exploreStateManager->VictoryConditions()) {
    const Ref<OverworldTile> tile = input->map->TryGetTile(location);
    if (!tile || !tile->ShouldHighlight()) continue;
    // Characters standing in the way are ignored, so the arrow does not change its mind because
    // someone blocks a road.
    PathOptions options{.ignoreCharacters = true, .playerVehicleData = &movement->Aboard()};
    const size_t length = input->map->GetPath(input->player->GetOverworldLocation(), location, options).size();
    // An empty path has length 0 and means no way yet. With lengths 0, 7 and 4 in turn, the first
    // goal is taken for want of another, 7 replaces it because it has a way, and 4 wins as the
    // shorter.
    if (!best || length < *best || (*best == 0 && length != 0)) {
      best = length;
      target = location;
    }
  }
  if (!target) {
    targetDirectionManager->DisableQuestDirection();
    // Cleared along with the arrow, or the camera would go on making room for the box of a goal
    // that is done.
    overworldCamera->KeepInSight(std::nullopt);
    return;
  }
  const Rect bounds = *tiles->GetBoundsByLocation(*target);
  targetDirectionManager->EnableQuestDirection(*tiles->GetPositionByLocation(*target), bounds);
  // With the goals done, the view shows the way out beside the party where the screen has room for both.
  const Ref<StageState>& state = exploreStateManager->CurrentState();
  const bool isWayOut = state && state->label == GameConsts::StageString::EXIT_STAGE_LABEL;
  overworldCamera->KeepInSight(isWayOut ? std::optional<Rect>(bounds) : std::nullopt);
}

// With skipping allowed, the only tile passed by is one whose single reward is a heal or a revive
// that no hero needs just now. AutoExploreStep asks for this first and searches again without
// skipping when nothing else is left, so such items are still gathered in the end.
bool ExploreMapVisuals::TileHasRewardWeShouldCollect(const OverworldTile& tile, bool shouldAllowSkippingRewards) const {
  const bool hasRewards = tile.HasRewards(true);
  if (!hasRewards || !shouldAllowSkippingRewards) return hasRewards;
  if (!tile.HasSingleReward(false)) return true;
  const PlayerReward& reward = *tile.DynamicData()->reward;
  const auto& heroes = exploreSceneMessage->input->player->Party();
  if (!reward.IsItem()) return true;
  if (reward.ItemType() == PurchaseableItemTypes::Heal) {
    for (const auto& hero : heroes)
      if (hero->IsAlive() && hero->HealthPercentage() <= 0.9f) return true;
    return false;
  }
  if (reward.ItemType() == PurchaseableItemTypes::Revive &&
      reward.itemId != ConsumableItemSystem::ITEM_ID_FULL_REVIVE) {
    for (const auto& hero : heroes)
      if (!hero->IsAlive()) return true;
    return false;
  }
  return true;
}

// Returns the party's own location when there is nowhere to go, and callers must compare against
// it.
OverworldLocation ExploreMapVisuals::CalculateBestAutoExploreTarget(bool shouldAllowSkippingRewards) const {
  const auto& input = exploreSceneMessage->input;
  const OverworldMap& map = *input->map;
  const OverworldLocation start = input->player->GetOverworldLocation();
  std::optional<std::vector<OverworldLocation>> best;
  const auto consider = [&](std::vector<OverworldLocation> path, bool mayReplaceShorter) {
    // The first path is taken whatever it is, and an empty one gives way to whatever comes next.
    // After that only a shorter path with steps in it wins: lengths 6, 0 and 4 in turn leave 4,
    // and a tie keeps the earlier.
    if (!best || best->empty() || (!path.empty() && path.size() < best->size() && mayReplaceShorter))
      best = std::move(path);
  };
  const auto& loot = playerExploreProgress->playerInventory.Rewards();
  for (const Ref<OverworldTile>& tile : map.AllTiles()) {
    // A tile with a requirement becomes a target only once the party and the loot gathered so far
    // meet it, so the party is not sent to a demand that it cannot fulfil yet.
    const bool isInteresting = TileHasRewardWeShouldCollect(*tile, shouldAllowSkippingRewards) || tile->HasEnemies() ||
                               (tile->HasDynamicData() && tile->DynamicData()->requirement &&
                                tile->DynamicData()->requirement->IsMet(input->player->Party(), loot)) ||
                               tile->HasCharacterToRescue();
    if (isInteresting) consider(GetPathToLocation(tile->Location()), true);
  }
  const Ref<StageState>& state = exploreStateManager->CurrentState();
  const bool isExit = state && state->label == GameConsts::StageString::EXIT_STAGE_LABEL;
  for (const auto& [location, condition] : exploreStateManager->VictoryConditions())
    consider(GetPathToLocation(location), !isExit);
  if (!best || best->empty()) return start;
  // The paths are those that the party walks, so a party aboard a ship plans from the ship.
  const OverworldVehicleType vehicle =
      movement->Aboard().isOn ? OverworldVehicleType::Ship : OverworldVehicleType::None;
  for (const OverworldLocation& step : *best) {
    const Ref<OverworldTile> tile = map.TryGetTile(step);
    // Stops at the first step that the party cannot cross as it travels now. On a path of 8 steps
    // whose 4th is water, a party on foot is sent to the 4th; the rest is planned anew by a later
    // step, such as the one that OnVehicleChanged asks for.
    if (tile && !tile->IsTerrainPassable(vehicle)) return step;
  }
  return best->back();
}

void ExploreMapVisuals::PerformAutoExploreActionIfAllowed(float delaySeconds, bool shouldCheckForStartingEvents) {
  if (blockInteractions || !autoExploreManager->IsAutoExploreOn()) return;
  // With every goal met no further step starts, so loot still lying about does not keep the party
  // walking.
  if (exploreStateManager->VictoryConditionsLeft() == 0) return;
  const Ref<StageState>& state = exploreStateManager->CurrentState();
  // Requests made as a state opens pass true and are dropped if it begins with story.
  // OnStartEventsFinished asks again with the default once the story is over.
  if (shouldCheckForStartingEvents && state &&
      AutoExploreManager::DoesStateHaveAutoExploreBlockingStartingEvents(*state))
    return;
  if (mapVisualUtils) mapVisualUtils->HideSpeechBubble();
  autoStep = StartRoutine(AutoExploreStep(delaySeconds));
}

Task<> ExploreMapVisuals::AutoExploreStep(float delaySeconds) {
  if (delaySeconds > 0) co_await WaitSeconds(delaySeconds);
  // Auto explore may have been switched off while the step waited.
  if (blockInteractions || movement->IsMoving() || !autoExploreManager->IsAutoExploreOn()) co_return;
  // A step that comes while the pre-battle dialog is still closing waits for it, a while.
  const auto dialogShown = [this] { return battleDialog && battleDialog->IsActive(); };
  for (float waited = 0; dialogShown() && waited < AUTO_EXPLORE_DIALOG_WAIT; waited += DeltaTime())
    co_await NextFrame();
  // The loop ends either because the dialog has gone or because the time ran out; in the second
  // case the step is dropped and the party does not walk behind the dialog.
  if (dialogShown()) co_return;
  party->SetAutoExploreSpeed(autoExploreManager->IsAutoExploreOn(), autoExploreManager->IsSpeedBoostOn());
  OverworldLocation target = CalculateBestAutoExploreTarget(true);
  const OverworldLocation here = exploreSceneMessage->input->player->GetOverworldLocation();
  // The search answers with the party's own tile when it finds nothing, so the second search,
  // which no longer skips unneeded heals and revives, runs only then.
  if (target == here) target = CalculateBestAutoExploreTarget(false);
  if (target == here) {
    // A place to visit where the party already stands, such as an exit that it walked onto before its state came:
    // no walk would ever reach it, so it is reached where the party is.
    const auto& conditions = exploreStateManager->VictoryConditions();
    const auto goal = conditions.find(here);
    // Other kinds of goal are not met by standing on the tile, so for them the step ends without a
    // signal.
    if (goal != conditions.end() && goal->second.type == StageConditionType::VisitTile)
      signalBus->Fire(PartyReachedLocationSignal{here});
    co_return;
  }
  movement->MoveParty(target, true);
}

}  // namespace velmora
