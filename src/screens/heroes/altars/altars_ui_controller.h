#pragma once

#include <optional>

#include "core/di/inject.h"
#include "engine/scene/scene.h"
#include "screens/heroes/altars/altar_tutorial_data.h"
#include "screens/heroes/altars/altars_view.h"
#include "screens/ui/controllers/abstract_ui_controller.h"
#include "screens/ui/controllers/screen_controllers.h"

namespace velmora {

class AltarMessage;
class Container;
struct AltarOpenSignal;

namespace engine {
class ComponentRegistry;
}

// Loads "AltarsScene" when the altars are first asked for, on the project's bus or directly, and presents the altar
// asked for, with its hero.
class AltarsUIController : public AbstractUIController<AltarsView, IAltarsUIController> {
 public:
  static constexpr char SCENE_NAME[] = "AltarsScene";

  void Initialize() override;
  void Dispose() override;
  // Without an altar, the choice of altars.
  Task<> ShowWithTarget(std::optional<AltarType> altarType, Ref<Character> target);
  // Opened with nothing, the altars start from their choice.
  Task<> Show(VoidPayload payload = {}, ShowOptions options = {}) override;
  void Hide() override;

 protected:
  std::string SceneName() const override { return SCENE_NAME; }

 private:
  void OpenAltarsHandler(const AltarOpenSignal& signal);

  Inject<AltarMessage> altarMessage;
};

// Binds the three altars' rules in the altars' own scene.
class AscensionAltarInstaller : public engine::SceneInstaller {
 public:
  void Bind(engine::Binder& b) override;
  void InstallBindings(Container& container) override;

 private:
  AscensionTutorialData ascensionTutorialData;
  RankUpAltarTutorialData rankUpTutorialData;
};

// The altars' message, once for the game, and the views of the altars and of the pillars of power.
void InstallAltarsProject(Container& container);
// The controllers of the altars and of the pillars, in each home-type scene.
void InstallAltars(Container& container);

}  // namespace velmora
