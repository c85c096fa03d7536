#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/ownership/tracked.h"
#include "engine/scene/scene.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class UpgradeableKingdomStructurePrefab;

class IKingdomStructureSpriteProvider;
class IScreenLoader;

struct CastleLevelUpAnimationPayload {
  int32_t levelUpgradedTo = 0;

  bool operator==(const CastleLevelUpAnimationPayload&) const = default;
};

// The castle shown at the level it has just reached, in a scene of its own over the kingdom.
class ICastleLevelUpAnimationUIController {
 public:
  virtual ~ICastleLevelUpAnimationUIController() = default;
  // Ends when the presentation has been closed and its scene is gone. One runs at a time; a second waits.
  virtual Task<> Show(int32_t nextUpgradeLevel) = 0;
  virtual bool IsAnimationFinished() const = 0;
};

class CastleLevelUpAnimationView : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "CastleLevelUpAnimationView"; }
  void Bind(Binder& b) override;
  void ApplyPayload(const CastleLevelUpAnimationPayload& payload);
  void Skip() { BackgroundTapped(); }

 protected:
  void OnCreated() override;

 private:
  Weak<Text> levelSubtitleText;
  Weak<SceneObject> castleObjectContainer;
  float castleObjectScale = 1;
  // The fanfare of the new level, as the castle appears.
  std::string sound;
  Weak<UpgradeableKingdomStructurePrefab> castleObject;
  Inject<IKingdomStructureSpriteProvider> kingdomStructureSpriteProvider;
};

class CastleLevelUpAnimationUIController : public ICastleLevelUpAnimationUIController, public Tracked {
 public:
  static constexpr char SCENE_NAME[] = "CastleLevelUpScene";

  Task<> Show(int32_t nextUpgradeLevel) override;
  bool IsAnimationFinished() const override { return !completionSource; }

 private:
  void OnClosed();
  Task<> UnloadAndFinish();

  Weak<CastleLevelUpAnimationView> view;
  std::optional<TaskCompletionSource<>> completionSource;
  Inject<IScreenLoader> screenLoader;
};

// The presentation's scene needs nothing beyond the kingdom's services.
class CastleLevelUpSceneInstaller : public engine::SceneInstaller {
 public:
  void InstallBindings(Container& /*container*/) override {}
};

}  // namespace velmora
