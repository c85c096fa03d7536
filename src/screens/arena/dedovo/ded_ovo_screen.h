#pragma once

#include <optional>
#include <string>

#include "core/time/date_time.h"
#include "engine/scene/scene.h"
#include "screens/ui/controllers/abstract_ui_controller.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/stack/tabbed_modal_popup.h"

namespace velmora {

class AttackTabView;
class Container;
class IAudioManager;
class IDedOvoScreenViewModel;
class IErrorDialogs;
class ITimeProvider;
class TextTimerVisuals;
class TopPanelController;
enum class TopPanelCurrency : int32_t;
namespace engine {
class ComponentRegistry;
}

// The arena's info: its rules and its tiers.
class ArenaInfoPopupView : public TabbedModalPopup {
 public:
  std::string AnalyticsName() const override { return "ArenaInfoPopupView"; }
};
// The arena's rules, as written in its template.
class RulesTabView : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "RulesTabView"; }
};

// The attack-and-defence arena: the attack, defence and battle-log tabs, the countdown of the cycle and the medal of
// the player's tier.
class DedOvoScreen : public TabbedModalPopup {
 public:
  std::string AnalyticsName() const override { return "DedOvoScreen"; }
  static constexpr char ENDS_IN[] = "Ends in: ";
  static constexpr char STARTS_IN[] = "Starts in: ";
  static constexpr int32_t BLOCKED_USER = 103;

  void Bind(Binder& b) override;
  void SetCycleState(bool isActive, bool switchToDefenseTab, bool showTimer);
  void UpdateTimerVisualsUI(const std::string& prefix, DateTime futureDate);
  void UpdateMedalIfNeeded();
  int32_t TabToggleChanged() override;
  void InfoButtonClicked();

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void RefreshFromBackend();
  void OnCycleInProgress(bool isNewSinceLastSession, DateTime endDate);
  void OnCycleWillStart(DateTime startDate);
  void OnDownTimeInProgress(DateTime endDate);
  void OnCycleEnded();
  void OnRegainedConnection() { RefreshFromBackend(); }
  void OnLostConnection();
  void OnInternalServerError(int32_t errorCode);

  Weak<SceneObject> infoButton;
  Weak<ArenaInfoPopupView> arenaInfoPopupView;
  Weak<engine::Toggle> attackTab;
  Weak<engine::Toggle> defenseTab;
  // The attack tab was shown when the connection was lost, which shows the defence until it is back.
  bool attackingWhenLost = false;
  Weak<engine::Toggle> battleLogTab;
  Weak<TextTimerVisuals> textTimer;
  Weak<AttackTabView> attackTabView;
  Weak<SceneObject> connectingIndicator;
  Weak<TopPanelController> topPanelController;
  Inject<IDedOvoScreenViewModel> viewModel;
  Inject<IErrorDialogs> errorDialogs;
  Inject<ITimeProvider> timeProvider;
  Inject<IAudioManager> audioManager;
  std::optional<TopPanelCurrency> displayedMedal;
};

// Opens the arena's scene, from the play modes, the kingdom's arena building and the arena selection.
class DedOvoUIController : public AbstractUIController<DedOvoScreen, IDedOvoUIController> {
 public:
  static constexpr char SCENE_NAME[] = "DedOvoScene";

  bool IsShowing() const override { return UIControllerBase::IsShowing(); }

 protected:
  std::string SceneName() const override { return SCENE_NAME; }
  bool ShouldClearScreenStackOnOpen() const override { return true; }
};

// Binds the arena's view models in its own scene.
class DedOvoInstaller : public engine::SceneInstaller {
 public:
  void InstallBindings(Container& container) override;
};

// The arena's controller, in each home-type scene.
void InstallDedOvo(Container& container);
void RegisterDedOvoViews(engine::ComponentRegistry& views);

}  // namespace velmora
