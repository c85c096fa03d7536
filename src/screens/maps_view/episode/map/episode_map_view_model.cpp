/*
 * Drives the map of one episode from its opening to its closing. Init takes the episode's data and
 * makes it the active one, InitMap walks the laid-out nodes to find the stage to play, the stage
 * before it and the star total, and PostInit publishes the results. The order matters, because
 * each step reads fields that the one before it filled. After that the code reacts to signals: a
 * finished victory animation sends the party walking, a popup request opens a stage here or asks
 * for another episode's map, and the arrows ask for a neighbour. Dispose saves the camera
 * position, which InitMap restores when the episode is opened again.
 */
#include "screens/maps_view/episode/map/episode_map_view_model.h"

#include <utility>

#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/data/consts/reward_consts.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/episode_data_lookup_service.h"
#include "game/data/stages/light_stage_data.h"
#include "game/data/stages/stage_data.h"
#include "game/progress/markers/marker_service.h"
#include "game/progress/progress_signals.h"
#include "game/progress/saga/i_episode_map_lookup_service.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/i_saga_difficulty_holder.h"
#include "game/progress/saga/i_saga_progress_manager.h"
#include "game/progress/story/stage_progress.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/home_signals.h"
#include "screens/maps_view/episode/map/episode_map_node.h"
#include "screens/maps_view/episode/map/episode_map_view.h"
#include "screens/maps_view/episode/party/map_party.h"
#include "screens/ui/animated_popups/animated_popup_data.h"
#include "screens/ui/animated_popups/animated_popup_service.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/motion/pinchable_scroll_rect.h"

namespace velmora {

// Has to run first, with data that is not null: the episode number is read from it at once, and
// the later steps key their lookups on it.
void EpisodeMapViewModel::Init(Ref<EpisodeData> data, EpisodeType type,
                               std::function<bool(const std::string& stageId)> showPopup) {
  episodeData = std::move(data);
  episodeType = type;
  showStagePopup = std::move(showPopup);
  // The arrow handlers and NotifyEpisodeInitialized read the active index back from the progress
  // manager, so it must name this episode before they run.
  gameProgressManager->SetActiveEpisodeIndex(episodeType, episodeData->episodeNumber);
  signalBus->Subscribe<RequestOpenStagePopupInfoSignal>(this, &EpisodeMapViewModel::OnRequestOpenStagePopupInfoHandler);
  // Where the player stands in the story goes with their later events; the harder roads are played again, later.
  if (const SagaDifficulty difficulty = Difficulty(); difficulty == SagaDifficulty::Normal) {
    // The story type is fixed here, so a map of another type also refreshes the story's standing.
    analyticsManager->RefreshEpisodeProperties(
        gameProgressManager->GetCurrentEpisodeIndex(EpisodeType::Story, difficulty),
        gameProgressManager->GetCurrentPartyLocationStageNumber(EpisodeType::Story, difficulty));
  }
}

// The nodes must already hold their stage and stars and be linked to one another, since everything
// found here is read from them by walking on from the root.
void EpisodeMapViewModel::InitMap(Weak<EpisodeMapNode> root, IEpisodeMapParty* party, IPinchableScrollRect* scrollRect,
                                  Weak<SceneObject> highlight) {
  rootNode = std::move(root);
  episodeMapParty = party;
  pinchableScrollRect = scrollRect;
  signalBus->Subscribe<VictoryAnimationCompletedSignal>(this, &EpisodeMapViewModel::OnVictoryAnimationCompleted);

  const SagaDifficulty difficulty = Difficulty();
  const std::optional<StageDescriptor> current =
      sagaProgressManager->GetCurrentMainStageForEpisode(episodeType, EpisodeNumber(), difficulty);
  // With a current stage the party's last stop is the main stage before it; with none, the
  // episode's last stage takes that place, so a finished episode still has a stage to walk on
  // from.
  const std::optional<StageDescriptor> previous =
      current ? episodeMapLookupService->GetPrevMainStageInEpisode(*current)
              : episodeMapLookupService->GetLastStageInEpisode(episodeType, EpisodeNumber());
  // The walk below assigns on a match and adds to the star total, so values left from an earlier
  // run would survive or be counted twice.
  nextIncompleteMainStageInEpisode = nullptr;
  lastCompletedStageInEpisode = nullptr;
  totalStarsReceivedInEpisode = 0;
  NodeConnectionService::FindNode(rootNode, [&](EpisodeMapNode& node) {
    if (auto* stage = dynamic_cast<StageNode*>(&node)) {
      totalStarsReceivedInEpisode += ToStarCount(stage->Stars());
      if (current && stage->Stage()->StageId() == current->StageId()) nextIncompleteMainStageInEpisode = stage;
      if (previous && stage->Stage()->StageId() == previous->StageId()) lastCompletedStageInEpisode = stage;
    }
    // Reporting no match keeps the search going through the nodes it can reach; stopping at a hit
    // would leave later stars out of the total.
    return false;
  });

  if (highlight) {
    // With no stage to play on this map the marker is hidden and keeps its old parent.
    highlight->SetActive(nextIncompleteMainStageInEpisode != nullptr);
    if (nextIncompleteMainStageInEpisode) {
      highlight->SetParent(nextIncompleteMainStageInEpisode->HighlightTransform());
      highlight->SetLocalPosition({0, 0});
    }
  }

  if (const std::optional<CameraPosition> saved =
          episodeCameraPositionManager->GetPositionForEpisode(CurrentEpisodeIndex());
      saved && pinchableScrollRect) {
    pinchableScrollRect->SetPosition(*saved);
    hadSavedCameraPosition = true;
  }
  // A restored view wins: the party is still placed, but the camera is not pulled away from where
  // the player left it.
  LoadParty(!hadSavedCameraPosition);
}

// Picks the won stage while its first win is still to be celebrated, so that the walk can start
// there. If stage 3 was just won and 4 is next, the party is put on 3 and walks to 4 after the
// animation; on a later visit it is put on 4 directly. With a last stage but neither a fresh win
// nor a stage to play, the result is empty and LoadParty places nobody.
Weak<StageNode> EpisodeMapViewModel::GetStageToLoadPartyTo() const {
  if (!lastCompletedStageInEpisode) return nextIncompleteMainStageInEpisode;
  if (gameProgressManager->DidCompleteStageForTheFirstTime(lastCompletedStageInEpisode->Stage()->StageId())) {
    return lastCompletedStageInEpisode;
  }
  return nextIncompleteMainStageInEpisode;
}

void EpisodeMapViewModel::LoadParty(bool shouldSetCameraPosition) {
  sagaMapParty = gameProgressManager->GetStoryParty(episodeType, EpisodeNumber()).members;
  const Weak<StageNode> stage = GetStageToLoadPartyTo();
  // Without a stage or a party object the camera is left alone too, as its focus is taken from the
  // party's position.
  if (!stage || !episodeMapParty) return;
  const Vector2 at = stage->Object().WorldPosition();
  episodeMapParty->LoadParty(sagaMapParty, {at.x, at.y, 0});
  episodeMapParty->LookTowards(DeterminePartyLookAtDirection());
  if (!shouldSetCameraPosition || !pinchableScrollRect) return;
  // The way ahead shows too where the view holds it: the stage to play, when the party waits to walk there, or else
  // the next place on the main line.
  Weak<EpisodeMapNode> ahead = nextIncompleteMainStageInEpisode;
  // The party already stands on the stage to play, so that stage cannot be the way ahead. The
  // first linked node that is not a side stage is taken instead; a waypoint counts, because the
  // cast gives null for it.
  if (stage == nextIncompleteMainStageInEpisode) {
    ahead = nullptr;
    for (const Weak<EpisodeMapNode>& next : stage->NextNodes()) {
      const auto* nextStage = dynamic_cast<const StageNode*>(next.Get());
      // An empty link also makes the cast give null, so it has to be ruled out separately before
      // it could pass for a waypoint.
      if (next && !(nextStage && nextStage->IsSideStage())) {
        ahead = next;
        break;
      }
    }
  }
  if (ahead) {
    const Vector2 next = ahead->Object().WorldPosition();
    pinchableScrollRect->FocusOnChild(episodeMapParty->Position(), {next.x, next.y, 0});
  } else {
    pinchableScrollRect->FocusOnChild(episodeMapParty->Position());
  }
}

// Gives a point in the world to look at, not a direction. It is the first node after the stage to
// play, or, for a boss stage, a stage with no usable next node or an episode with nothing left to
// play, a point level with the target: from (200, 50) it gives (1200, 50, 0). With no target it is
// the zero point.
Vector3 EpisodeMapViewModel::DeterminePartyLookAtDirection() const {
  const Weak<StageNode>& target =
      nextIncompleteMainStageInEpisode ? nextIncompleteMainStageInEpisode : lastCompletedStageInEpisode;
  if (!target) return {};
  if (nextIncompleteMainStageInEpisode && !target->Stage()->GetStageObject()->stageData->HasBoss() &&
      !target->NextNodes().empty() && target->NextNodes().front()) {
    const Vector2 next = target->NextNodes().front()->Object().WorldPosition();
    return {next.x, next.y, 0};
  }
  const Vector2 at = target->Object().WorldPosition();
  return {at.x + 1000, at.y, 0};
}

// Acts on a first win alone; a replayed stage leaves the party where it is.
// MovePartyToNextLocation and the banner step rely on the check here that there is a last
// completed stage.
void EpisodeMapViewModel::OnVictoryAnimationCompleted() {
  if (!lastCompletedStageInEpisode) return;
  const std::string stageId = lastCompletedStageInEpisode->Stage()->StageId();
  if (!gameProgressManager->DidCompleteStageForTheFirstTime(stageId)) return;
  MovePartyToNextLocation();
  // The popup controller may be absent from the scene; the unlocks are still reported to analytics
  // below.
  if (const auto popups = featureUnlockPopupUIController.TryGet()) {
    popups->ShowFeatureUnlockedPopup(unlockConditionsManager->GetFeatureUnlockedPopupType(stageId, Difficulty()));
  }
  for (const UnlockedFeature& feature : unlockConditionsManager->UnlockedFeatureTypes(stageId, Difficulty())) {
    analyticsManager->ReportFeatureUnlocked(feature.type, feature.name);
  }
  // Comes last, when the walk has been started and the unlocks reported, because
  // GetStageToLoadPartyTo and the check above depend on this record.
  gameProgressManager->ClearFirstTimeCompletedStage();
}

void EpisodeMapViewModel::MovePartyToNextLocation() {
  // This also guards MovePartyOverNextEpisodeBanner, which uses the party unchecked; without a
  // party there is no announcement either.
  if (!episodeMapParty) return;
  if (nextIncompleteMainStageInEpisode) {
    episodeMapParty->MovePartyOverEpisodeMap(lastCompletedStageInEpisode, nextIncompleteMainStageInEpisode,
                                             pinchableScrollRect, DeterminePartyLookAtDirection());
    return;
  }
  MovePartyOverNextEpisodeBanner();
}

void EpisodeMapViewModel::MovePartyOverNextEpisodeBanner() {
  // For episode 3 the key is "episodeBanner3". It holds no difficulty, so finishing the episode
  // again on another one looks up the same marker. The marker holds back the announcement, not the
  // walk below.
  const std::string markedId = Format("episodeBanner{0}", EpisodeNumber());
  if (episodeType == EpisodeType::Story && !markerService->IsMarked(markedId)) {
    // A copy of the bound data, so that each banner has its own and keeps the announcement's template.
    const Ref<AnnouncementsPopupData> announcement = MakeRef<AnnouncementsPopupData>(*announcementData);
    announcement->Message = ToUpper(Format(
        GameConsts::Rewards::AnnouncementTexts(GameConsts::Rewards::AnnouncementsType::EPISODE), EpisodeNumber()));
    popupService->RaisePopup(announcement);
    markerService->Mark(markedId, BANNER_MARKER);
  }
  // Searches from the won stage on for a node that leads nowhere, which is where the party's walk
  // ends.
  const Weak<EpisodeMapNode> endNode = NodeConnectionService::FindNode(
      lastCompletedStageInEpisode, [](EpisodeMapNode& node) { return node.NextNodes().empty(); });
  if (endNode) {
    episodeMapParty->MovePartyOverEpisodeMap(lastCompletedStageInEpisode, endNode, pinchableScrollRect,
                                             DeterminePartyLookAtDirection());
  }
}

// InitMap loads the camera position under this key and Dispose saves it under the same one, so
// both must go through here.
KeyAndEpisodeIndex EpisodeMapViewModel::CurrentEpisodeIndex() const {
  // This map's episode, which the next map may already have made the active one by the time this one goes.
  return {.episodeType = episodeType, .episodeIndex = EpisodeNumber()};
}

// Needs InitMap to have run, since the star total saved here is counted there.
void EpisodeMapViewModel::PostInit(const EpisodeTransitionDto& episodeTransitionDto) {
  // The episode's record learns the stars won here, for the stars bar; the next save keeps them.
  gameProgressManager->PersistEpisodeStarsStats(episodeType, EpisodeNumber(), totalStarsReceivedInEpisode);
  signalBus->Fire(EpisodeLoadedSignal{.episodeNumber = episodeData->episodeNumber,
                                      .episodeName = episodeData->episodeName,
                                      .episodeType = episodeData->episodeType,
                                      .difficulty = Difficulty()});
  isInitialized = true;
  if (episodeTransitionDto.postInitAction == EpisodePostInitAction::OpenStagePopupInfo) {
    // Goes out with this map's own type and number, so OnRequestOpenStagePopupInfoHandler takes
    // the branch that opens the popup and does not ask for another load.
    signalBus->Fire(RequestOpenStagePopupInfoSignal{episodeType, episodeData->episodeNumber,
                                                    episodeTransitionDto.stageIdToOpen.value_or("")});
  }
}

void EpisodeMapViewModel::Dispose() {
  signalBus->TryUnsubscribe<VictoryAnimationCompletedSignal>(this, &EpisodeMapViewModel::OnVictoryAnimationCompleted);
  // There is no scroll view if InitMap did not run or was given none, and then no position is
  // saved.
  if (pinchableScrollRect) {
    episodeCameraPositionManager->SetPositionForEpisode(CurrentEpisodeIndex(), pinchableScrollRect->Position());
  }
  signalBus->TryUnsubscribe<RequestOpenStagePopupInfoSignal>(this,
                                                             &EpisodeMapViewModel::OnRequestOpenStagePopupInfoHandler);
  // The map may close before the victory animation ends; clearing here as well keeps that win from
  // being celebrated on a later map.
  gameProgressManager->ClearFirstTimeCompletedStage();
}

// Decides whether the arrow onward shows. With Normal progress at 5, a map of episode 4 shows it
// if episode 5 exists and is available, while a map of episode 5 does not. The camera flag is
// passed on just for episodes behind the index that the call without a difficulty gives.
void EpisodeMapViewModel::NotifyEpisodeInitialized(bool shouldSetCameraPosition) {
  const int32_t normalIndex = gameProgressManager->GetCurrentEpisodeIndex(episodeType, SagaDifficulty::Normal);
  const int32_t currentIndex = gameProgressManager->GetCurrentEpisodeIndex(episodeType);
  const int32_t active = gameProgressManager->GetActiveEpisodeIndex(episodeType);
  // The arrow follows progress on Normal, whatever the difficulty in force.
  const Ref<EpisodeData> next = episodeDataLookupService->GetEpisodeDataByIndex(episodeType, active + 1);
  const bool hasNextEpisode = active < normalIndex && next && next->IsAvailable();
  if (OnEpisodeInitialized) OnEpisodeInitialized(hasNextEpisode, shouldSetCameraPosition && active < currentIndex);
}

void EpisodeMapViewModel::OnNextEpisodeButtonHandler() {
  const int32_t from = gameProgressManager->GetActiveEpisodeIndex(episodeType);
  GoToEpisode(from, from + 1);
}

// From episode 1 this asks for 0, the one that PrevArrowText calls the prologue.
void EpisodeMapViewModel::OnPrevEpisodeButtonHandler() {
  const int32_t from = gameProgressManager->GetActiveEpisodeIndex(episodeType);
  GoToEpisode(from, from - 1);
}

// Changes nothing on this map: it reports the move and fires a request, and the active index moves
// on when the new map runs Init.
void EpisodeMapViewModel::GoToEpisode(int32_t from, int32_t to) {
  analyticsManager->ReportGoToEpisode(from, to, "Saga Map");
  // The map's own type goes along: a guild map's arrow must not load a story episode.
  signalBus->Fire(RequestLoadEpisodeSignal{.requestedEpisodeNumber = to,
                                           .episodeTransitionDto = EpisodeTransitionDto::ForType(episodeType)});
}

// A stage of another episode takes two rounds. If map 3 is asked for a stage of episode 5, it
// requests that map and sends the stage id along in the transition; the PostInit of map 5 then
// fires this request again, and there the numbers match.
void EpisodeMapViewModel::OnRequestOpenStagePopupInfoHandler(const RequestOpenStagePopupInfoSignal& signal) {
  // A request of the other type is the scene's to forward; this map would load it as one of its own.
  if (signal.episodeType != episodeType) return;
  if (signal.episodeNumber != EpisodeNumber()) {
    signalBus->Fire(
        RequestLoadEpisodeSignal{.requestedEpisodeNumber = signal.episodeNumber,
                                 .episodeTransitionDto = {.postInitAction = EpisodePostInitAction::OpenStagePopupInfo,
                                                          .episodeType = signal.episodeType,
                                                          .stageIdToOpen = signal.stageId}});
    return;
  }
  // A missing callback and a stage that the callback does not find are handled alike; the
  // breadcrumb with the details goes out before the error is logged.
  if (!showStagePopup || !showStagePopup(signal.stageId)) {
    ErrorReportWrapper::Breadcrumb(Format("Episode Number  {0}-{1} Stage ID {2}", ToString(signal.episodeType),
                                          signal.episodeNumber, signal.stageId));
    VortisanLogger::LogError("Requested stage id on episode and not found");
  }
}

// Gives 0 before Init, which is also the prologue's number, so 0 does not tell whether data has
// been set.
int32_t EpisodeMapViewModel::EpisodeNumber() const { return episodeData ? episodeData->episodeNumber : 0; }

SagaDifficulty EpisodeMapViewModel::Difficulty() const { return sagaDifficultyHolder->Difficulty(); }

// Takes the number of the episode on show, not of the target: 1 gives "To Prologue" and 2 gives
// "To Episode 1".
std::string EpisodeMapViewModel::PrevArrowText(int32_t episodeNumber) {
  return episodeNumber == 1 ? "To Prologue" : Format("To Episode {0}", episodeNumber - 1);
}

// Also takes the episode on show, so the prologue, 0, gives "To Episode 1".
std::string EpisodeMapViewModel::NextArrowText(int32_t episodeNumber) {
  return Format("To Episode {0}", episodeNumber + 1);
}

}  // namespace velmora
