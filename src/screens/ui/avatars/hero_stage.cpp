/*
 * Paints a platform from a stored default colour and a chosen state. Setting the default colour
 * stores it and draws nothing, so SetStageColor with Default has to follow for it to be seen.
 */
#include "screens/ui/avatars/hero_stage.h"

#include "game/heroes/character.h"

namespace velmora {

void HeroStage::Bind(Binder& b) {
  b("stageImage", stageImage);
  b("stageImageOverlay", stageImageOverlay);
  b("stageOverlaySpriteDefault", stageOverlaySpriteDefault);
  b("stageOverlaySpriteSelected", stageOverlaySpriteSelected);
  b("stageOverlaySpriteDisabled", stageOverlaySpriteDisabled);
  b.Optional("disabledColor", disabledColor);
}

void HeroStage::SetDefaultColorForCharacter(const Character* hero) {
  stageDefaultColor = hero ? GameColors::CommonColorPalette::ColorForRarity(hero->Rarity())
                           : GameColors::CommonColorPalette::EMPTY_CHARACTER_PLATFORM;
}

void HeroStage::SetStageColor(PlatformSelectionType type) {
  // Every state but None switches the image back on, so a platform hidden earlier returns with its
  // new look.
  stageImage->Object().SetActive(type != PlatformSelectionType::None);
  switch (type) {
    case PlatformSelectionType::Default:
      stageImage->SetColor(stageDefaultColor);
      stageImageOverlay->SetSprite(stageOverlaySpriteDefault);
      break;
    case PlatformSelectionType::Selected:
      // The colour stays as it was: a greyed platform stays grey.
      stageImageOverlay->SetSprite(stageOverlaySpriteSelected);
      break;
    case PlatformSelectionType::Disabled:
      stageImage->SetColor(disabledColor);
      stageImageOverlay->SetSprite(stageOverlaySpriteDisabled);
      break;
    // Hidden, it keeps its last colour and overlay, and a later Selected shows over that same
    // colour.
    case PlatformSelectionType::None:
      break;
  }
}

}  // namespace velmora
