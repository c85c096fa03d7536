/*
 * Fills the completion popup from a model that holds the hero before and after an altar's upgrade.
 * Init is the one entry point: it asks the model what to show, switches each section on or off,
 * and passes both heroes to the level and stat rows, which print the two values side by side. The
 * rules for what counts as a change stay in the model; the view adds only layout choices, such as
 * when dividers are needed.
 */
#include "screens/heroes/altars/sacrifice_complete_popup_view.h"

#include <algorithm>
#include <stdexcept>

#include "core/text/enum.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/data/consts/character_consts.h"
#include "game/data/enums/artifact_types.h"
#include "game/data/enums/battle_scenery.h"
#include "game/heroes/character.h"
#include "screens/ui/avatars/character_stars.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/backgrounds/panel_backgrounds.h"
#include "screens/ui/sliders/generic_animated_slider.h"
#include "screens/ui/stats/stat_icon_sprites.h"

namespace velmora {

namespace {

// The path is built from the enumerator's spelling, so a member spelled Ring would load
// "icons/artifact_slots/ring". Renaming a member therefore means renaming its sprite.
std::string ArtifactTypeIcon(ArtifactTypes type) { return "icons/artifact_slots/" + ToLower(EnumName(type)); }

}  // namespace

void CharacterLevelUpgrade::Bind(Binder& b) {
  b("baseValueText", baseValueText);
  b("upgradedValueText", upgradedValueText);
  b("statNameText", statNameText);
}

void CharacterLevelUpgrade::UpdateDisplay(LevelUpgradeType upgradeType, const Character& before,
                                          const Character& after) {
  // Both known kinds return from their case, so the throw below is reached only by a value outside
  // the enum's handled members, such as one added later without a case.
  switch (upgradeType) {
    case LevelUpgradeType::MaxLevel:
      statNameText->SetText("MAX LVL");
      baseValueText->SetText(std::to_string(before.DisplayMaxLevel()));
      upgradedValueText->SetText(std::to_string(after.DisplayMaxLevel()));
      return;
    case LevelUpgradeType::Level:
      statNameText->SetText("LVL");
      baseValueText->SetText(std::to_string(before.DisplayLevel()));
      upgradedValueText->SetText(std::to_string(after.DisplayLevel()));
      return;
  }
  throw std::invalid_argument("upgradeType");
}

void CharacterStatUpgrade::Bind(Binder& b) {
  b("statToDisplay", statToDisplay);
  b("baseValueText", baseValueText);
  b("upgradedValueText", upgradedValueText);
  b("icon", icon);
  b("statNameText", statNameText);
}

// Icon and name depend only on the stat, so they are set once here, and UpdateDisplay changes just
// the numbers. statToDisplay must have its bound value by now.
void CharacterStatUpgrade::OnCreated() {
  icon->SetSprite(StatIconSprite(statToDisplay));
  statNameText->SetText(GameConsts::Characters::CharacterCard::StatToShortString(statToDisplay));
}

void CharacterStatUpgrade::UpdateDisplay(const Character& before, const Character& after) {
  baseValueText->SetText(std::to_string(before.GetStatValueByType(statToDisplay)));
  upgradedValueText->SetText(std::to_string(after.GetStatValueByType(statToDisplay)));
}

void SacrificeCompletePopupView::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("characterScale", characterScale);
  b("auraAlpha", auraAlpha);
  b("titleText", titleText);
  b("characterAuraImage", characterAuraImage);
  b("heroHolder", heroHolder);
  b("sliderView", sliderView);
  b("characterOrbContainer", characterOrbContainer);
  b("characterOrbImage", characterOrbImage);
  b("additionTextContainer", additionTextContainer);
  b("additionText", additionText);
  b("normalCharacterStars", normalCharacterStars);
  b("bigCharacterStars", bigCharacterStars);
  b("statUpgrades", statUpgrades);
  b("statUpgradeDividers", statUpgradeDividers);
  b("levelUpgrade", levelUpgrade);
  b("levelUpgradeDivider", levelUpgradeDivider);
  b("stateUpgradesContainer", stateUpgradesContainer);
  b("pointsExtraPerksContainer", pointsExtraPerksContainer);
  b("artifactsExtraPerksContainer", artifactsExtraPerksContainer);
  // The one optional binding: a layout may leave it out, so the pointer has to be checked before
  // use.
  b.Optional("rankUpCompleteTutorial", rankUpCompleteTutorial);
  b("heroPointsExtraPerkContainer", heroPointsExtraPerkContainer);
  b("heroPointsExtraPerkText", heroPointsExtraPerkText);
  b("skillPointsExtraPerkContainer", skillPointsExtraPerkContainer);
  b("skillPointsExtraPerkText", skillPointsExtraPerkText);
  b("artifactExtraPerkImages", artifactExtraPerkImages);
  b("backgroundsManager", backgroundsManager);
}

// Sets every section's visibility in both directions, so a popup that is filled again doesn't keep
// parts of its previous content.
void SacrificeCompletePopupView::Init(const BaseSacrificeCompletePopupViewModel& model) {
  const Ref<Character>& before = model.CharacterBefore();
  const Ref<Character>& after = model.CharacterAfter();
  // The rows and the avatar need both heroes. If one is missing, the popup is left exactly as it
  // was.
  if (!before || !after) return;

  titleText->SetText(model.Title());
  additionTextContainer->SetActive(model.ShouldShowAdditionText());
  if (model.ShouldShowAdditionText()) additionText->SetText(model.AdditionText().value_or(""));

  Color aura = model.AuraColor();
  // The model chooses the hue, but the view's own alpha replaces whatever alpha that colour
  // carried.
  aura.a = auraAlpha;
  characterAuraImage->SetColor(aura);
  heroHolder->allowPressing = false;
  // characterScale is a percentage: the default 80 gives an avatar scale of 0.8.
  heroHolder->LoadAvatar(after, {.avatarScale = characterScale / 100, .cardState = CardStates::ReadOnly});

  sliderView->Object().SetActive(model.ShouldShowSlider());
  if (model.ShouldShowSlider()) {
    if (const auto state = model.CreateSliderViewModel()) {
      // The state goes in before Init, so the slider view starts from the finished values.
      sliderViewModel.SetState(*state);
      sliderView->Init(sliderViewModel);
    }
  }

  characterOrbContainer->SetActive(model.ShouldShowHeroOrb());
  if (model.ShouldShowHeroOrb()) characterOrbImage->SetSprite("orbs/" + after->CharClass());

  // Two star rows of different size share the place; one is shown and filled, the other hidden.
  const bool big = model.StarSize() == StarType::Big;
  normalCharacterStars->Object().SetActive(!big);
  bigCharacterStars->Object().SetActive(big);
  (big ? bigCharacterStars : normalCharacterStars)->Init(after);

  // When level, rank and ascension are all unchanged, the whole block of rows is hidden and its
  // rows are not updated.
  stateUpgradesContainer->SetActive(model.DidCharacterChange());
  if (model.DidCharacterChange()) {
    const std::optional<LevelUpgradeType> levelType = model.GetLevelUpgradeType();
    levelUpgrade->Object().SetActive(levelType.has_value());
    levelUpgradeDivider->SetActive(levelType.has_value());
    if (levelType) levelUpgrade->UpdateDisplay(*levelType, *before, *after);
    int32_t shown = 0;
    for (const CharacterStats stat :
         {CharacterStats::Strength, CharacterStats::Defense, CharacterStats::Vitality, CharacterStats::Agility}) {
      // The stat's enum value is its place in both lists, so the layout must list rows and
      // dividers in the order of CharacterStats. A stat without a row or a divider is skipped.
      const auto index = static_cast<size_t>(stat);
      if (index >= statUpgrades.size() || index >= statUpgradeDividers.size()) continue;
      const bool display = model.ShouldStatBeDisplayed(stat);
      statUpgrades[index]->Object().SetActive(display);
      statUpgradeDividers[index]->SetActive(display);
      if (display) {
        statUpgrades[index]->UpdateDisplay(*before, *after);
        ++shown;
      }
    }
    // A single stat row has nothing to be divided from. If only Strength changed, the loop
    // switched its divider on and this switches it off again; the level row's divider is not
    // touched.
    if (shown == 1) {
      for (const Weak<SceneObject>& divider : statUpgradeDividers) divider->SetActive(false);
    }
  }

  backgroundsManager->ShowBackground(model.Background(), false, false);

  const auto [upgradePoints, heroPoints] = model.GetGainedPoints();
  // The outer container shows if either kind of point was gained, and the inner two are then
  // switched separately. With 2 upgrade points and 0 hero points, the container and the skill part
  // show, reading "+2", and the hero part stays hidden.
  pointsExtraPerksContainer->SetActive(upgradePoints > 0 || heroPoints > 0);
  skillPointsExtraPerkContainer->SetActive(upgradePoints > 0);
  heroPointsExtraPerkContainer->SetActive(heroPoints > 0);
  skillPointsExtraPerkText->SetText(Format("+{0}", upgradePoints));
  heroPointsExtraPerkText->SetText(Format("+{0}", heroPoints));

  const std::vector<ArtifactPositions> positions = model.GetGainedArtifactPositions();
  artifactsExtraPerksContainer->SetActive(!positions.empty());
  // Walks the images, not the positions: with 3 images and 2 positions the first two are filled
  // and the third is hidden. Positions beyond the number of images are not drawn.
  for (size_t i = 0; i < artifactExtraPerkImages.size(); ++i) {
    const bool active = i < positions.size();
    artifactExtraPerkImages[i]->Object().SetActive(active);
    // The icon depends on the upgraded hero as well as the position, so the type is looked up on
    // that hero.
    if (active)
      artifactExtraPerkImages[i]->SetSprite(ArtifactTypeIcon(after->GetArtifactTypeForPosition(positions[i])));
  }

  if (rankUpCompleteTutorial) rankUpCompleteTutorial->SetActive(model.ShouldAllowRankUpCompleteTutorial());
}

}  // namespace velmora
