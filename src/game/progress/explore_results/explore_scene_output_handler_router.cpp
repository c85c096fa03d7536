/*
 * Routes the output of a run to a handler chosen by stage type. Initialize rebuilds the lookup
 * from the injected handlers before it reads the message, so the search below sees the full list.
 */
#include "game/progress/explore_results/explore_scene_output_handler_router.h"

#include "core/log/vortisan_logger.h"
#include "game/data/stages/stage_data.h"
#include "game/data/stages/typed_stage_data.h"
#include "game/maps/explore/explore_scene_message.h"

namespace velmora {

void ExploreSceneOutputHandlerRouter::FillHandlers() {
  handlersByStageType.clear();
  for (const Ref<IExploreSceneOutputHandler>& handler : handlers.Get()) {
    for (const StageType type : handler->HandledStageTypes()) handlersByStageType[type] = handler;
  }
}

void ExploreSceneOutputHandlerRouter::Initialize() {
  FillHandlers();
  const ExploreSceneMessage* message = intraSceneMessage.TryGet();
  // A scene can start without a run behind it, so these gaps end quietly, while a stage type
  // without a handler is logged.
  if (!message || !message->output || !message->output->stageData) return;
  const Ref<ITypedStageData> typed = message->output->stageData->CurrentTypedStageData();
  if (!typed) return;
  const auto handler = handlersByStageType.find(typed->GetStageType());
  if (handler == handlersByStageType.end()) {
    VortisanLogger::LogError("No explore scene output handler for stage type " + ToString(typed->GetStageType()));
    return;
  }
  // The router does not clear the message itself; that is left to the handler.
  handler->second->Handle();
}

}  // namespace velmora
