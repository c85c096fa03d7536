#pragma once

#include "engine/view.h"
#include "game/session/scenes/scene_messages.h"
#include "screens/ui/stack/i_screens_stack_manager.h"

namespace velmora {

class IGameSceneManager;
namespace engine {
class SceneManager;
}

// Takes the player back to the kingdom, once: the button goes off at the first tap. While it is shown, back on its
// scene goes the same way, where nothing else on the scene spends it.
class KingdomReturnButton : public Component, public IEmptyStackBackHandler {
 public:
  void Bind(Binder& b) override;
  bool HandleBackOnEmptyStack() override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  // What the trail of the error reports says of the tap.
  virtual std::string BreadcrumbPrefix() const = 0;
  virtual std::optional<KingdomSceneInputDto> KingdomInput() const = 0;

 private:
  void Clicked();

  Weak<Button> button;
  Inject<IGameSceneManager> gameSceneManager;
  Inject<SceneManager> scenes;
  Inject<IScreensStackManager> stack;
};

// Opens the kingdom on the screen that the template names.
class BackButton : public KingdomReturnButton {
 public:
  void Bind(Binder& b) override;

 protected:
  std::string BreadcrumbPrefix() const override { return "Pressed back button: "; }
  std::optional<KingdomSceneInputDto> KingdomInput() const override {
    return KingdomSceneInputDto{.screenToShow = kingdomScreenToShow};
  }

 private:
  KingdomScreenToShow kingdomScreenToShow = KingdomScreenToShow::None;
};

// Opens the kingdom as it was.
class HomeButton : public KingdomReturnButton {
 protected:
  std::string BreadcrumbPrefix() const override { return "Pressed home button: "; }
  std::optional<KingdomSceneInputDto> KingdomInput() const override { return std::nullopt; }
};

}  // namespace velmora
