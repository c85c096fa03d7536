#pragma once

#include <vector>

#include "engine/view.h"

namespace velmora {

struct ArtifactData;
struct StatModifier;

// One stat of an artifact, now and at the next star.
class UpgradeArtifactParam : public Component {
 public:
  void Bind(Binder& b) override;
  void LoadStat(const StatModifier& current, const StatModifier* next);

 private:
  Weak<Image> icon;
  Weak<Text> title;
  Weak<Text> valueBefore;
  Weak<Text> valueAfter;
  Weak<SceneObject> changeIndication;
  // The colour that the template gives the value.
  Color defaultColor = Color::WHITE;
  bool colorRead = false;
};

class ArtifactParamsList : public Component {
 public:
  void Bind(Binder& b) override;
  void LoadWithArtifact(const ArtifactData& shown, const ArtifactData* upgraded);

 private:
  std::vector<Weak<UpgradeArtifactParam>> artifactParams;
};

}  // namespace velmora
