/*
 * Fills one hero's place in a single pass: Init stores the hero, then sets the stage, figure,
 * mask, bars, power and name from it and the options. A missing hero takes the same path, with the
 * optional parts, power and name switched off and the figure loaded unshown. The avatar has to
 * load before its bars are touched, because the state that loading leaves on them decides what
 * happens next.
 */
#include "screens/ui/avatars/hero_holder.h"

#include "core/text/number_text.h"
#include "engine/render/material.h"
#include "game/heroes/character.h"
#include "screens/ui/avatars/hero_stage.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"

namespace velmora {

namespace {

std::string Shortened(int64_t number) { return ToGameString(number, GameStringShortenFormatCondition::From100K); }

}  // namespace

void HeroHolder::Bind(Binder& b) {
  Component::Bind(b);
  b("lookLeft", lookLeft);
  b("avatar", avatar);
  b("mask", mask);
  b("heroStage", heroStage);
  b("powerContainer", powerContainer);
  b("powerText", powerText);
  b("nameText", nameText);
  b.Optional("hideWhenNoHero", hideWhenNoHero);
}

void HeroHolder::Init(Ref<Character> shown, float characterScale, Options options, CardStates cardState) {
  character = std::move(shown);
  Object().SetActive(true);
  for (const Weak<SceneObject>& part : hideWhenNoHero) {
    if (part) part->SetActive(static_cast<bool>(character));
  }
  heroStage->Object().SetActive(options.showStage);
  if (options.showStage) {
    // The rarity colour is stored first, because SetStageColor paints the default with whatever is
    // stored at that moment.
    heroStage->SetDefaultColorForCharacter(character.Get());
    heroStage->SetStageColor(HeroStage::PlatformSelectionType::Default);
  }
  avatar->allowPressing = options.isClickable && character;
  // The scale comes in as a percentage: 150 becomes 1.5. The hero is its own party of one, and
  // without a hero the party is empty.
  const Weak<SceneObject> figure =
      avatar->LoadAvatar(character, {.avatarScale = characterScale / 100,
                                     .party = character ? std::vector{character} : std::vector<Ref<Character>>{},
                                     .forceRecreate = true,
                                     .showHero = static_cast<bool>(character),
                                     .shouldLookRight = !lookLeft,
                                     .shouldShowClassWithLevel = options.shouldShowClassWithLevel,
                                     .cardState = cardState});
  if (figure) figure->SetMaterial(options.showGhost ? Material::Ghost : Material::Default);
  SetupMaskInteractions(options.useMask);
  if (avatar->heroStats) {
    // The bar shows what the place asks of it, each part on its own, and hides when it is asked nothing; a hero who
    // heals shows the bars with its health in its place.
    if (character && avatar->heroStats->IsActiveSelf()) {
      avatar->heroStats->LoadAvatar(character, options.shouldShowClassWithLevel, options.showStars, options.showXp);
    } else {
      // This also covers bars that loading has already switched off: their LoadAvatar would switch
      // them on again if one of its flags were set.
      avatar->heroStats->Object().SetActive(false);
    }
  }
  powerContainer->SetActive(character && options.showPower);
  if (character && options.showPower) powerText->SetText(Shortened(character->Power()));
  nameText->Object().SetActive(character && options.showName);
  if (character && options.showName) nameText->SetText(character->DisplayName());
}

void HeroHolder::SetupMaskInteractions(bool useMask) { mask->SetClipping(useMask); }

}  // namespace velmora
