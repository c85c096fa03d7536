/*
 * Fills the dependency container with the dialogs' factories, helpers and text providers, then
 * registers component types under string names. InstallDialogs does both: the bindings come first,
 * among them those of the tooltip, effect, slider and background installers, and the view names
 * follow. InstallStoryDialog is a separate step that binds the story dialog's view model, so that
 * a scene can offer that dialog through its own container.
 */
#include "screens/ui/dialogs/install_dialogs.h"

#include "core/di/container.h"
#include "engine/templates/component_registry.h"
#include "screens/ui/backgrounds/install_backgrounds.h"
#include "screens/ui/buttons/currencies_cost_button.h"
#include "screens/ui/dialogs/alert_dialogs.h"
#include "screens/ui/dialogs/ask_for_push_permissions_popup.h"
#include "screens/ui/dialogs/chance_stats_dialog.h"
#include "screens/ui/dialogs/character_ability_dialog.h"
#include "screens/ui/dialogs/character_ability_info.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/dialogs/character_dialog.h"
#include "screens/ui/dialogs/character_story_dialog.h"
#include "screens/ui/dialogs/dialog_widgets.h"
#include "screens/ui/dialogs/feature_unlocked_popup.h"
#include "screens/ui/dialogs/possible_loot.h"
#include "screens/ui/dialogs/quick_alert_dialog.h"
#include "screens/ui/dialogs/rate_dialog_helper.h"
#include "screens/ui/effects/install_effects.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/motion/fly_to_target_animation.h"
#include "screens/ui/sliders/install_sliders.h"
#include "screens/ui/stats/player_stat_text_provider.h"
#include "screens/ui/stats/stat_value_providers.h"
#include "screens/ui/tooltips/install_tooltips.h"
#include "screens/ui/top_bar/profile_notification_visuals.h"
#include "screens/ui/top_bar/top_panel.h"
#include "screens/ui/top_bar/treasure_emitter.h"

namespace velmora {

void InstallDialogs(Container& container) {
  container.Bind<CharacterAlertDialog::Factory>().NonLazy();
  container.Bind<CharacterAbilityDialog::Factory>().NonLazy();
  container.Bind<CharacterAbilityDialogs>().As<IBattleAbilityDialogs>();
  container.Bind<AlertDialogs>().As<IAlertDialogs>();
  container.Bind<RateDialogHelper>();
  InstallTooltips(container);
  InstallEffects(container);
  InstallSliders(container);
  InstallBackgrounds(container);
  container.Bind<PlayerStatTextProvider>().As<IPlayerStatTextProvider>();
  container.Bind<CurrenciesConvertableButtonViewModel::Factory>();
  // Bound under its own type as well as its interface, so that a consumer can ask for either; the
  // same goes for the souls provider below.
  container.Bind<EvoItemTextValueProvider>().As<EvoItemTextValueProvider, IEvoItemTextValueProvider>().NonLazy();
  container.Bind<HeroSoulsTextValueProvider>().As<HeroSoulsTextValueProvider, IHeroSoulsTextValueProvider>().NonLazy();

  // The registry is resolved here, not bound, so the container must be able to supply it by the
  // time this function runs.
  auto& views = container.Resolve<ComponentRegistry>();
  // Each string is a key in its own right, spelled like its type but not tied to it by the
  // language. Renaming a class leaves the key as it was, and changing a key breaks whatever still
  // looks the component up by the old one.
  views.Add<CharacterAlertDialog>("CharacterAlertDialog");
  // Only the view's name is registered here. The view model behind it comes from
  // InstallStoryDialog, so a container set up by this function alone gets no ICharacterStoryDialog
  // from it.
  views.Add<CharacterStoryDialogView>("CharacterStoryDialogView");
  views.Add<FeatureUnlockedPopup>("FeatureUnlockedPopup");
  views.Add<ChanceStatsDialog>("ChanceStatsDialog");
  views.Add<CharacterAbilityDialog>("CharacterAbilityDialog");
  views.Add<CharacterDialog>("CharacterDialog");
  views.Add<PossibleLoot>("PossibleLoot");
  views.Add<CharacterAbilityInfo>("CharacterAbilityInfo");
  views.Add<AbilityParam>("AbilityParam");
  views.Add<AbilityParamSubStat>("AbilityParamSubStat");
  views.Add<UpgradeButton>("UpgradeButton");
  views.Add<LevelBar>("LevelBar");
  views.Add<ChanceStatsCell>("ChanceStatsCell");
  views.Add<ChanceStatsRow>("ChanceStatsRow");
  views.Add<QuickAlertDialog>("QuickAlertDialog");
  views.Add<ButtonWithHeader>("ButtonWithHeader");
  views.Add<LoadingSpinner>("LoadingSpinner");
  views.Add<AskForPushPermissionsPopup>("AskForPushPermissionsPopup");
  views.Add<AlertChestInfo>("AlertChestInfo");
  views.Add<TreasureEmitter>("TreasureEmitter");
  views.Add<CurrenciesCostButton>("CurrenciesCostButton");
  views.Add<CurrencyButtonSlot>("CurrencyButtonSlot");
  views.Add<MapScreensManager>("MapScreensManager");
  views.Add<CurrencyBar>("CurrencyBar");
  views.Add<TopPanel>("TopPanel");
  views.Add<TopPanelController>("TopPanelController");
  views.Add<ProfileNotificationVisuals>("ProfileNotificationVisuals");
  views.Add<FlyToTargetAnimation>("FlyToTargetAnimation");
}

void InstallStoryDialog(Container& container) {
  // One binding serves both types: callers that just want lines shown can depend on
  // ICharacterStoryDialog, while code that needs the concrete view model can still ask for it.
  container.Bind<CharacterStoryDialogViewModel>().As<CharacterStoryDialogViewModel, ICharacterStoryDialog>();
}

}  // namespace velmora
