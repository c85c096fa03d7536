#pragma once

#include <map>

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/ref.h"
#include "game/progress/explore_results/i_explore_scene_output_handler.h"

namespace velmora {

struct ExploreSceneMessage;

// When a scene starts, hands the result of the run that led to it to the handler of the stage's type.
class ExploreSceneOutputHandlerRouter : public IInitializable {
 public:
  void Initialize() override;

 private:
  void FillHandlers();

  Inject<ExploreSceneMessage> intraSceneMessage;
  InjectAll<IExploreSceneOutputHandler> handlers;
  // A later handler in the bound list takes a type from an earlier one.
  std::map<StageType, Ref<IExploreSceneOutputHandler>> handlersByStageType;
};

}  // namespace velmora
