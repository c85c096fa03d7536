/*
 * Opens the altars' scene on request and binds what that scene needs. A request, from the
 * project's bus or a direct call, is first written into the shared AltarMessage; then the scene is
 * shown, and the view's Init reads the message and picks the screen. The installers bind the
 * scene's view models, the project-wide message and component names, and the controller itself.
 */
#include "screens/heroes/altars/altars_ui_controller.h"

#include "core/di/container.h"
#include "core/signals/signal_bus.h"
#include "engine/templates/component_registry.h"
#include "screens/heroes/altars/altar_message.h"
#include "screens/heroes/altars/altar_views.h"
#include "screens/heroes/altars/ascension_altar_view_model.h"
#include "screens/heroes/altars/level_up_altar_view_model.h"
#include "screens/heroes/altars/rank_up_altar_view_model.h"
#include "screens/heroes/altars/sacrifice_animation.h"
#include "screens/heroes/altars/sacrifice_complete_popup_view.h"
#include "screens/heroes/list/all_heroes_altar_cells.h"
#include "screens/heroes/pillars/pillars_views.h"

namespace velmora {

void AltarsUIController::Initialize() {
  projectSignalBus->Subscribe<AltarOpenSignal>(this, &AltarsUIController::OpenAltarsHandler);
  AbstractUIController::Initialize();
}

// Takes back the subscription made in Initialize. The result is dropped, as it makes no difference
// here whether the subscription was still there.
void AltarsUIController::Dispose() {
  (void)projectSignalBus->TryUnsubscribe<AltarOpenSignal>(this, &AltarsUIController::OpenAltarsHandler);
  AbstractUIController::Dispose();
}

void AltarsUIController::OpenAltarsHandler(const AltarOpenSignal& signal) {
  // The handler returns void and so cannot await the showing. The altar and hero go in by value,
  // so the coroutine has its own copies once the signal is gone.
  [[maybe_unused]] auto showing = ShowWithTarget(signal.altarType, signal.targetCharacter);
}

Task<> AltarsUIController::ShowWithTarget(std::optional<AltarType> altarType, Ref<Character> target) {
  altarMessage->SetInput(AltarInputDto(altarType, std::move(target)));
  // The base's Show is named outright: this class's own Show could lead back here with no altar
  // and overwrite the message just set.
  co_await AbstractUIController::Show({}, {});
  // Runs after each showing, so a view that is already loaded takes up the new request too.
  if (view) view->Init();
}

Task<> AltarsUIController::Show(VoidPayload, ShowOptions options) {
  // Loading alone leaves the message untouched. A real opening without an altar writes an empty
  // request, so an older one does not come back.
  if (options.shouldOnlyLoad) return AbstractUIController::Show({}, std::move(options));
  return ShowWithTarget(std::nullopt, {});
}

void AltarsUIController::Hide() {
  if (view && view->IsActive()) screensStackManager->CloseScreen(*view);
}

void AscensionAltarInstaller::Bind(engine::Binder& b) {
  b("ascensionTutorialData", ascensionTutorialData);
  b("rankUpTutorialData", rankUpTutorialData);
}

void AscensionAltarInstaller::InstallBindings(Container& container) {
  container.Bind<LevelUpAltarViewModel>();
  container.Bind<RankUpAltarViewModel>();
  container.Bind<AscensionAltarViewModel>();
  // Bound by reference to this installer's own fields, so the installer must live as long as
  // whatever uses them.
  container.BindReference(ascensionTutorialData);
  container.BindReference(rankUpTutorialData);
  // The scene's two shared screens, which every altar plays and shows after an upgrade.
  if (const auto animation = Object().GetInChildren<SacrificeAnimation>()) container.BindReference(*animation);
  if (const auto popup = Object().GetInChildren<SacrificeCompletePopupView>()) container.BindReference(*popup);
}

void InstallAltarsProject(Container& container) {
  container.Bind<AltarMessage>();
  RegisterPillarsViews(container);
  // The registry must already be bound when this runs. Each string is a key of its own, so
  // renaming a class does not change the name it is registered under.
  auto& views = container.Resolve<engine::ComponentRegistry>();
  views.Add<AscensionAltarInstaller>("AscensionAltarInstaller");
  views.Add<AltarsView>("AltarsView");
  views.Add<AltarSelectionView>("AltarSelectionView");
  views.Add<AltarTextInfoPopup>("AltarTextInfoPopup");
  views.Add<AscensionAltarView>("AscensionAltarView");
  views.Add<LevelUpAltarView>("LevelUpAltarView");
  views.Add<RankUpAltarView>("RankUpAltarView");
  views.Add<AscendAltarActionView>("AscendAltarActionView");
  views.Add<RankUpAltarActionView>("RankUpAltarActionView");
  views.Add<LevelUpAltarActionView>("LevelUpAltarActionView");
  views.Add<AscensionAltarHeroHolder>("AscensionAltarHeroHolder");
  views.Add<DeadEndContainer>("DeadEndContainer");
  views.Add<AltarBeastLoader>("AltarBeastLoader");
  views.Add<SacrificeAnimation>("SacrificeAnimation");
  views.Add<SacrificeCompletePopupView>("SacrificeCompletePopupView");
  views.Add<CharacterLevelUpgrade>("CharacterLevelUpgrade");
  views.Add<CharacterStatUpgrade>("CharacterStatUpgrade");
  views.Add<AllHeroesAltarCell>("AllHeroesAltarCell");
  views.Add<AllHeroesSoulCell>("AllHeroesSoulCell");
  views.Add<AllHeroesXpCell>("AllHeroesXpCell");
}

void InstallAltars(Container& container) {
  // The controller injects AltarMessage, which InstallAltarsProject binds, so that binding must be
  // reachable from this container.
  container.Bind<AltarsUIController>().As<IAltarsUIController>();
  InstallPillarsOfPower(container);
}

}  // namespace velmora
