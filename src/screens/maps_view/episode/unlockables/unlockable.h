#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/math/color.h"
#include "core/ownership/event.h"
#include "core/ownership/tracked.h"
#include "engine/render/material.h"
#include "engine/view.h"
#include "game/data/enums/episode_type.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/maps/pictures/unlockable_art.h"
#include "game/save/quests/unlockable_progress_data.h"
#include "screens/ui/map_screens/i_unlockables_manager.h"

namespace velmora {

namespace engine {
class SceneManager;
}

class ICampaignsUIController;
class IEpisodeMapLookupService;
class IGameProgressManager;
class ILocalPlayerProvider;
class IPartyMgmtUIController;
class IProjectContextSignalBus;
class MarkerService;
struct MarksUpdatedSignal;
struct StageProgress;

VELMORA_ENUM(UnlockableState, Uninitialized = 0, Locked = 1, Unlocked = 2, Ready = 3);
VELMORA_ENUM(StageStateCondition, OnCompleteStage = 0, OnArriveToStage = 1);

// "reach" for a stage to arrive at, "complete" otherwise.
std::string SimpleUnlockConditionToString(StageStateCondition condition);

class UnlockablesManager : public IUnlockablesManager, public IInitializable, public Tracked {
 public:
  // Applies every saved unlock again: mines made, camps opened, battlegrounds' quests claimed.
  void Initialize() override;
  void InitNewUnlockable(UnlockableType unlockableType, const std::string& unlockableId) override;
  void HandleClick(UnlockableType unlockableType, const std::string& unlockableId) override;
  bool IsLocked(const std::string& unlockableId) override;

  // "row,col:map"; anything else is logged and gives none.
  static std::optional<OverworldLocation> ConvertIdToLocation(const std::string& unlockableId);

 private:
  void InitUnlockables(UnlockableType unlockableType, const std::string& unlockableId);

  Inject<IGameProgressManager> progressManager;
  Inject<ILocalPlayerProvider> playerProvider;
  Inject<ICampaignsUIController> campaignsUIController;
  Inject<IPartyMgmtUIController> partyMgmtUIController;
  Inject<IProjectContextSignalBus> projectContextSignalBus;
  Inject<engine::SceneManager> sceneManager;
};

// What a feature beside an unlockable puts in place of its picture, and what it adds to a tap.
class UnlockableExtender : public Component {
 public:
  virtual bool ShouldOverrideImage(UnlockableState /*state*/) { return false; }
  virtual std::string GetImageOverride(UnlockableState /*state*/) { return {}; }
  virtual std::optional<Material> GetMaterialOverride(UnlockableState /*state*/) { return std::nullopt; }
  virtual float GetImageOpacityOverride(UnlockableState /*state*/) { return 1; }
  virtual void OnClick() {}
  void InvokeRefreshRequired() { onRefreshRequired(); }

  Event<> onRefreshRequired;
};

// A feature drawn on an episode map that stays locked until its stage is reached or won: grey with a padlock and a
// tooltip until then, marked new once it opens, and from then on a tap opens it.
class Unlockable : public Component {
 public:
  void Bind(Binder& b) override;
  // For one placed from the map's content: its kind, place, name and picture. Call it before the object is active.
  void Setup(UnlockableType type, int32_t itemId, const OverworldLocation& location, const std::string& name,
             const std::string& sprite);

  UnlockableState CurrentState() const { return currentState; }
  UnlockableType Type() const { return unlockableType; }
  const OverworldLocation& Location() const { return overworldLocation; }
  std::string UnlockableID() const { return overworldLocation.ToString(); }
  // Names the stage in the tooltip of a locked unlockable.
  void SetStageNumber(const std::string& stageNumber);
  const std::string& TooltipText() const { return tooltipText; }

  // For an unlockable that stands by a stage: `progress` is that stage's on Normal.
  void SetProgress(const StageProgress& progress, StageStateCondition condition);
  // For one that stands by itself, opened by winning this stage on Normal.
  void SetProgress(const std::string& stageId);
  // Opens it now, as the party reaching its stage does; it is saved and marked new only the first time.
  void ForceUnlock();
  // Nothing when it is in that state already; the tooltip answers taps only while locked.
  void TransitionStateTo(UnlockableState state);
  void Refresh() { SetSpriteBasedOnCurrentState(); }
  void LoadUnlockableSprite(const std::string& sprite);
  void OnClicked();
  // A feature beside it that draws it or acts on a tap; before the object is active.
  void SetExtender(Weak<UnlockableExtender> extender) { unlockableExtender = std::move(extender); }
  // Says a line over it at once.
  void ShowTooltip(const std::string& text);
  std::string TooltipShown() const;

  Event<UnlockableState> onStateUpdated;

 protected:
  void OnInjected() override;
  void OnCreated() override;
  void OnEnabled() override;

 private:
  void ApplySettings();
  void MarkAndRegister();
  void SetSpriteBasedOnCurrentState();
  void OnMarkUpdated(const MarksUpdatedSignal& signal);
  bool IsMarked() const;

  std::string lockedMessageFormat = "To unlock the {0}, complete stage {1}!";
  UnlockableState currentState = UnlockableState::Uninitialized;
  UnlockableType unlockableType = UnlockableType::Uninitialized;
  int32_t unlockableItemId = 0;
  Weak<Image> unlockableImage;
  Weak<SceneObject> lockImage;
  Weak<SceneObject> readyIndication;
  bool isConfigured = false;
  Color lockTint{0.8f, 0.8f, 0.8f, 1};
  Color defaultTint = Color::WHITE;
  Weak<Button> button;
  std::string unlockableName;
  bool useGrayscaleMaterial = true;
  Weak<SceneObject> tooltipHandler;
  Weak<Text> tooltipText_;
  Weak<Text> unlockableLabel;
  Weak<UnlockableExtender> unlockableExtender;
  int32_t row = 0;
  int32_t col = 0;
  int32_t mapID = 0;
  OverworldLocation overworldLocation;
  std::string tooltipText;
  Inject<MarkerService> markerService;
  Inject<IProjectContextSignalBus> signalBus;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<IUnlockablesManager> unlockablesManager;
  Inject<IEpisodeMapLookupService> episodeMapLookupService;
};

}  // namespace velmora
