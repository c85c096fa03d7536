#include "screens/maps_view/episode/map/episode_map_view_model.h"

#include <fmt/format.h>

#include <utility>

#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/episode_data_lookup_service.h"
#include "game/progress/progress_signals.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/i_saga_difficulty_holder.h"
#include "game/services/analytics/i_analytics_manager.h"

namespace velmora {

void EpisodeMapViewModel::Init(Ref<EpisodeData> data, EpisodeType type,
                               std::function<bool(const std::string& stageId)> showPopup) {
  episodeData = std::move(data);
  episodeType = type;
  showStagePopup = std::move(showPopup);
  gameProgressManager->SetActiveEpisodeIndex(episodeType, episodeData->episodeNumber);
  signalBus->Subscribe<RequestOpenStagePopupInfoSignal>(this, &EpisodeMapViewModel::OnRequestOpenStagePopupInfoHandler);
}

void EpisodeMapViewModel::PostInit(const EpisodeTransitionDto& episodeTransitionDto) {
  signalBus->Fire(EpisodeLoadedSignal{.episodeNumber = episodeData->episodeNumber,
                                      .episodeName = episodeData->episodeName,
                                      .episodeType = episodeData->episodeType,
                                      .difficulty = Difficulty()});
  isInitialized = true;
  for (const auto& toRun : std::exchange(onInitialized, {})) toRun();
  if (episodeTransitionDto.postInitAction == EpisodePostInitAction::OpenStagePopupInfo) {
    signalBus->Fire(RequestOpenStagePopupInfoSignal{episodeType, episodeData->episodeNumber,
                                                    episodeTransitionDto.stageIdToOpen.value_or("")});
  }
}

void EpisodeMapViewModel::Dispose() {
  signalBus->TryUnsubscribe<RequestOpenStagePopupInfoSignal>(this,
                                                             &EpisodeMapViewModel::OnRequestOpenStagePopupInfoHandler);
  gameProgressManager->ClearFirstTimeCompletedStage();
}

void EpisodeMapViewModel::RunWhenInitialized(std::function<void()> toRun) {
  if (!toRun) return;
  if (isInitialized) {
    toRun();
  } else {
    onInitialized.push_back(std::move(toRun));
  }
}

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

void EpisodeMapViewModel::OnPrevEpisodeButtonHandler() {
  const int32_t from = gameProgressManager->GetActiveEpisodeIndex(episodeType);
  GoToEpisode(from, from - 1);
}

void EpisodeMapViewModel::GoToEpisode(int32_t from, int32_t to) {
  analyticsManager->ReportGoToEpisode(from, to, "Saga Map");
  // The map's own type goes along: a guild map's arrow must not load a story episode.
  signalBus->Fire(RequestLoadEpisodeSignal{.requestedEpisodeNumber = to,
                                           .episodeTransitionDto = EpisodeTransitionDto::ForType(episodeType)});
}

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
  if (!showStagePopup || !showStagePopup(signal.stageId)) {
    ErrorReportWrapper::Breadcrumb(fmt::format("Episode Number  {0}-{1} Stage ID {2}", ToString(signal.episodeType),
                                               signal.episodeNumber, signal.stageId));
    VortisanLogger::LogError("Requested stage id on episode and not found");
  }
}

int32_t EpisodeMapViewModel::EpisodeNumber() const { return episodeData ? episodeData->episodeNumber : 0; }

SagaDifficulty EpisodeMapViewModel::Difficulty() const { return sagaDifficultyHolder->Difficulty(); }

std::string EpisodeMapViewModel::PrevArrowText(int32_t episodeNumber) {
  return episodeNumber == 1 ? "To Prologue" : fmt::format("To Episode {0}", episodeNumber - 1);
}

std::string EpisodeMapViewModel::NextArrowText(int32_t episodeNumber) {
  return fmt::format("To Episode {0}", episodeNumber + 1);
}

}  // namespace velmora
