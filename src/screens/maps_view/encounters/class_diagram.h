#pragma once

#include "engine/view.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

// How the classes of heroes fare against each other: for each class, the one it strikes hard and the one that strikes
// it hard, as the class records say.
class ClassDiagram : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "ClassDiagram"; }
  void Bind(Binder& b) override;
  void ReloadScreenData() override;

 private:
  TemplateRef rowPrefab;
  Weak<SceneObject> rows;
  bool isBuilt = false;
};

}  // namespace velmora
