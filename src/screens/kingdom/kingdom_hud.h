#pragma once

#include <optional>
#include <vector>

#include "core/di/lifecycle.h"
#include "core/ownership/event.h"
#include "core/ownership/tracked.h"
#include "engine/view.h"
#include "game/progress/kingdom/kingdom_structure_type.h"
#include "game/progress/unlocks/play_mode_type.h"
#include "game/progress/unlocks/unlock_item_type.h"
#include "game/session/scenes/scene_messages.h"
#include "screens/kingdom/kingdom_signals.h"

namespace velmora {

class IAudioManager;
class IPlayModesManager;
class IUnlockConditionsManager;
class IGameProgressManager;
class IGameSceneManager;
class ISceneContextSignalBus;
class ISeasonManager;
class PinchableScrollRect;

// The buildings that the kingdom can centre on, by type.
class KingdomScreenFocusableObjects : public Component {
 public:
  void Bind(Binder& b) override;
  // Nothing for a type that the scene has no building for.
  void FocusOnStructureIfPossible(KingdomStructureType structureType);

 private:
  Weak<PinchableScrollRect> pinchableScrollRect;
  std::vector<Weak<SceneObject>> kingdomStructures;
};

// What the kingdom's HUD asks: whether an open play mode waits to be tried, and the way to the play modes.
class KingdomScreenHUDViewModel : public IInitializable, public IDisposable, public Tracked {
 public:
  void Initialize() override;
  void Dispose() override;
  // Before the play modes unlock, the button leads back to the story and an input that asks for them is dropped.
  void DisplayPlayModes(bool isFromBackButton, std::optional<PlayModeType> playModeToFocus = {});
  bool HasNewPlayModes() const;
  // Reports an error for a value outside the modes, and answers with the campaigns' feature.
  static UnlockItemType PlayModeItemTypeToUnlockable(PlayModeType itemType);

  Event<> onVisitPlaymode;

 private:
  void OnVisitPlaymodeHandler(PlayModeType) { onVisitPlaymode(); }

  Inject<IGameSceneManager> gameSceneManager;
  Inject<IUnlockConditionsManager> unlockConditionsManager;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<IPlayModesManager> playModesManager;
};

// The kingdom's HUD: the way to the play modes with its new mark, the screen that another scene asked for, and the
// focus on a building.
class KingdomScreenHUDView : public Component {
 public:
  void Bind(Binder& b) override;
  void PlayModesTapped();
  void RefreshPlayModesIndicator();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void Update() override;

 private:
  void HandleInput();
  void OnOpenScreenRequested(const KingdomSceneOpenScreenRequestedSignal& signal);
  void OnFocusRequested(const RequestFocusOnKingdomStructureSignal& signal);
  void DisplayCastleOverview();

  void OnFeaturesUnlocked();

  Weak<KingdomScreenFocusableObjects> focusableObjects;
  Weak<SceneObject> playmodesButtonNewIndciator;
  std::optional<KingdomStructureType> structureToFocus;
  Inject<KingdomSceneMessage> kingdomSceneMessage;
  Inject<IAudioManager> audioManager;
  Inject<ISceneContextSignalBus> signalBus;
  Inject<KingdomScreenHUDViewModel> viewModel;
  Inject<ISeasonManager> seasonManager;
};

}  // namespace velmora
