#pragma once

#include <string>
#include <vector>

#include "core/math/vector2.h"
#include "core/ownership/ref.h"
#include "core/ownership/weak.h"

namespace velmora {

struct StageObject;

// One node of an episode's stage graph. The stage's full definition is loaded only while somebody needs it.
class LightStageData : public Tracked {
 public:
  std::vector<Ref<LightStageData>> next;
  std::vector<Weak<LightStageData>> previous;
  bool isSideStage = false;
  std::string stageNumber;  // as the player sees it
  std::string stageId;
  std::string assetAddress;  // the definition's file under data/stages
  // Where its node stands on the episode's picture: x to the right, y downward, from the picture's centre.
  Vector2 mapPosition;

  const std::string& StageId() const { return stageId; }
  const std::string& StageNumber() const { return stageNumber; }
  const std::string& StageName() const { return assetAddress; }
  bool IsSideStage() const { return isSideStage; }

  // The definition's name in the content store.
  std::string DefinitionName() const { return "data/stages/" + assetAddress; }
  Ref<StageObject> GetStageObject();
  void ReleaseStageObject() { stageObject.Reset(); }

 private:
  Ref<StageObject> stageObject;
};

}  // namespace velmora
