/*
 * Loads a stage's full definition from the content store on first request and keeps it on the
 * node.
 */
#include "game/data/stages/light_stage_data.h"

#include "core/di/project_services_locator.h"
#include "game/data/content/content_store.h"
#include "game/data/stages/stage_data.h"

namespace velmora {

Ref<StageObject> LightStageData::GetStageObject() {
  // Later calls share this object until ReleaseStageObject drops it; the next call then loads the
  // definition again.
  if (!stageObject)
    stageObject = MakeRef<StageObject>(
        StageObject{ProjectServicesLocator::Locate<ContentStore>().Load<StageData>(DefinitionName())});
  return stageObject;
}

}  // namespace velmora
