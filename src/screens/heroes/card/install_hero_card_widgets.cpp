#include "screens/heroes/card/install_hero_card_widgets.h"

#include "engine/templates/component_registry.h"
#include "screens/heroes/card/character_card_class.h"
#include "screens/heroes/card/character_description_dialog.h"
#include "screens/heroes/card/character_stars.h"
#include "screens/heroes/card/status_params.h"
#include "screens/heroes/orbs/hero_orbs_slider.h"

namespace velmora {

void RegisterHeroCardWidgets(engine::ComponentRegistry& views) {
  views.Add<CharacterCardClass>("CharacterCardClass");
  views.Add<CharacterDescriptionDialog>("CharacterDescriptionDialog");
  views.Add<CharacterStars>("CharacterStars");
  views.Add<HeroOrbsSlider>("HeroOrbsSlider");
  views.Add<StatusParam>("StatusParam");
  views.Add<StatusParamsContainer>("StatusParamsContainer");
  views.Add<TrainButton>("TrainButton");
}

}  // namespace velmora
