/*
 * Puts the services and view types that the screens share into the container and the component
 * registry. Services come first, from figures and sprite addresses to dialogs, notices and popups;
 * then the registry is filled, pairing view classes with the names by which templates ask for
 * them. Assets and ComponentRegistry are resolved while this runs and are not bound here, so both
 * must be in the container beforehand.
 */
#include "screens/ui/install_common_widgets.h"

#include "core/di/container.h"
#include "engine/assets/assets.h"
#include "engine/templates/component_registry.h"
#include "screens/figures/figure_looks.h"
#include "screens/figures/install_figures.h"
#include "screens/ui/animated_popups/install_animated_popups.h"
#include "screens/ui/announcements/install_announcements.h"
#include "screens/ui/avatars/character_stars.h"
#include "screens/ui/avatars/figure_loaders.h"
#include "screens/ui/avatars/heroes_canvas_container.h"
#include "screens/ui/buttons/action_buttons.h"
#include "screens/ui/buttons/holdable_button.h"
#include "screens/ui/buttons/kingdom_buttons.h"
#include "screens/ui/buttons/picker_buttons.h"
#include "screens/ui/dialogs/install_dialogs.h"
#include "screens/ui/dialogs/status_params.h"
#include "screens/ui/guilds/guild_banner.h"
#include "screens/ui/motion/canvas_safe_rect.h"
#include "screens/ui/motion/dropdown_scroll_to_selected.h"
#include "screens/ui/motion/event_system_util.h"
#include "screens/ui/motion/scene_functions.h"
#include "screens/ui/notifications/queued_notices.h"
#include "screens/ui/sliders/hero_orbs_slider.h"
#include "screens/ui/sprites/sprite_widgets.h"
#include "screens/ui/stats/artifact_params_list.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/theme/star_rating.h"
#include "screens/ui/timers/text_timer_visuals.h"
#include "screens/ui/timers/timer_visuals.h"
#include "screens/ui/weather/environment_effects_manager.h"

namespace velmora {

void InstallCommonWidgets(Container& container) {
  InstallFigures(container);
  // The locator is called statically and not through the container, so it is filled here, during
  // installing, from the sources that Assets holds at this moment.
  SpriteAddressLocator::AddHeroAddresses(container.Resolve<Assets>().Sources());
  container.Bind<EventSystemUtil>().As<IEventSystemUtil>();
  InstallDialogs(container);
  // One binding answers for three types: code that asks for IPlayerNotices or IMessagePopups is
  // served by the same class as code that names QueuedNotices itself.
  container.Bind<QueuedNotices>().As<QueuedNotices, IPlayerNotices, IMessagePopups>();
  InstallAnimatedPopups(container);

  // Taken by reference, so that the names below go into the engine's own registry and not into a
  // copy.
  auto& views = container.Resolve<ComponentRegistry>();
  RegisterAnnouncementViews(views);
  // The string is what a template spells, and the type is the class made for it. A class can be
  // renamed freely while its string stays; a changed string no longer matches the templates that
  // use the old one.
  views.Add<AddressableHeroLoader>("AddressableHeroLoader");
  views.Add<AddressableSpriteHolder>("AddressableSpriteHolder");
  views.Add<AddressableSpriteLoader>("AddressableSpriteLoader");
  views.Add<BackButton>("BackButton");
  views.Add<CanvasSafeRect>("CanvasSafeRect");
  views.Add<GuildBanner>("GuildBanner");
  views.Add<BigActionButton>("BigActionButton");
  views.Add<CharacterClassAndLevelIcon>("CharacterClassAndLevelIcon");
  views.Add<CustomSpriteColor>("CustomSpriteColor");
  // The string repeats the spelling of the class, and a template has to use exactly these letters.
  views.Add<DestoryOnDisappear>("DestoryOnDisappear");
  views.Add<DropdownScrollToSelected>("DropdownScrollToSelected");
  views.Add<DualHeroBars>("DualHeroBars");
  views.Add<EnvironmentEffectsManager>("EnvironmentEffectsManager");
  views.Add<ExperienceSlider>("ExperienceSlider");
  views.Add<HeroBar>("HeroBar");
  views.Add<HeroBattleHPBar>("HeroBattleHPBar");
  views.Add<HeroBattleStatusItem>("HeroBattleStatusItem");
  views.Add<HeroesCanvasContainer>("HeroesCanvasContainer");
  views.Add<HoldableButton>("HoldableButton");
  views.Add<HolidayAsset>("HolidayAsset");
  views.Add<HomeButton>("HomeButton");
  views.Add<LoadCharacterAvatar>("LoadCharacterAvatar");
  views.Add<OrbDisplayImage>("OrbDisplayImage");
  views.Add<PickerButton>("PickerButton");
  views.Add<PickerMenuItem>("PickerMenuItem");
  views.Add<PrefabeStoreManager>("PrefabeStoreManager");
  views.Add<QuestCharLoader>("QuestCharLoader");
  views.Add<RarityLabel>("RarityLabel");
  views.Add<SafeRectTransform>("SafeRectTransform");
  views.Add<SmallActionButton>("SmallActionButton");
  views.Add<SpriteStretch>("SpriteStretch");
  views.Add<StarRating>("StarRating");
  // The hero's widgets that the hero card and other screens show alike.
  views.Add<ArtifactParamsList>("ArtifactParamsList");
  views.Add<UpgradeArtifactParam>("UpgradeArtifactParam");
  views.Add<CharacterStars>("CharacterStars");
  views.Add<HeroOrbsSlider>("HeroOrbsSlider");
  views.Add<StatusParam>("StatusParam");
  views.Add<StatusParamsContainer>("StatusParamsContainer");
  views.Add<TextTimerVisuals>("TextTimerVisuals");
  views.Add<TimerVisuals>("TimerVisuals");
}

}  // namespace velmora
