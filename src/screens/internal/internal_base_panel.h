#pragma once

#include <string>
#include <vector>

#include "engine/view.h"

namespace velmora {

namespace engine {
class SceneManager;
}

// A developers' panel: shown only while one of its scenes is loaded, and telling how an action went with a quick
// alert over the action's button.
class InternalBasePanel : public Component {
 public:
  static constexpr Color SUCCESS_COLOR{0, 1, 0, 1};
  static constexpr Color FAILURE_COLOR{1, 0, 0, 1};

  void Bind(Binder& b) override;

  void ActivateIfNeeded();
  // Whether any loaded scene is one of its scenes.
  virtual bool ShouldActivate() const;
  void ShowSuccessfulAction(SceneObject& button);
  void ShowFailedAction(SceneObject& button);
  void ShowActionResult(SceneObject& button, const std::string& text, Color color);

 protected:
  void OnStarted() override;

 private:
  std::vector<std::string> sceneNames;
  Inject<engine::SceneManager> scenes;
};

}  // namespace velmora
