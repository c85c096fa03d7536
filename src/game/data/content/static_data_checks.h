#pragma once

namespace velmora {

class ContentProblems;
class GameStaticDataContainer;
class LightStageData;
struct StageData;

// Finds repeated ids, ids that name nothing, and tables that are too short.
void CheckStaticData(const GameStaticDataContainer& data, ContentProblems& problems);

void CheckStage(const StageData& stage, const LightStageData& node, const GameStaticDataContainer& data,
                ContentProblems& problems);

}  // namespace velmora
