#pragma once

#include <optional>
#include <vector>

#include "engine/view.h"
#include "game/progress/kingdom/kingdom_structure_type.h"
#include "game/session/scenes/scene_messages.h"

namespace velmora {

class IAudioManager;
class IGameProgressManager;
class IGameSceneManager;
class ISceneContextSignalBus;
class PinchableScrollRect;

// Asks the Kingdom scene to open one of its screens, as if it had been loaded with that input.
struct KingdomSceneOpenScreenRequestedSignal {
  KingdomScreenToShow screenToShow = KingdomScreenToShow::None;
};

// Asks the kingdom to centre on one building on the next frame.
struct RequestFocusOnKingdomStructureSignal {
  KingdomStructureType structureType = KingdomStructureType::Castle;
};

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

// The kingdom's HUD: the way to the play modes, the screen that another scene asked for, and the focus on a building.
class KingdomScreenHUDView : public Component {
 public:
  void Bind(Binder& b) override;
  void DisplayPlayModes(bool isFromBackButton);
  void PlayModesTapped() { DisplayPlayModes(false); }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void Update() override;

 private:
  void HandleInput();
  void OnOpenScreenRequested(const KingdomSceneOpenScreenRequestedSignal& signal);
  void OnFocusRequested(const RequestFocusOnKingdomStructureSignal& signal);
  void DisplayCastleOverview();

  Weak<KingdomScreenFocusableObjects> focusableObjects;
  std::optional<KingdomStructureType> structureToFocus;
  Inject<KingdomSceneMessage> kingdomSceneMessage;
  Inject<IAudioManager> audioManager;
  Inject<ISceneContextSignalBus> signalBus;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<IGameSceneManager> gameSceneManager;
};

}  // namespace velmora
