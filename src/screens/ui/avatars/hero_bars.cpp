/*
 * Fills the bars under an avatar from one shared hero reference and three display flags. Loading
 * stores the hero and the flags first, then runs the update methods, which read that state and
 * accept a missing hero. HeroBar shows experience, stars and level, while DualHeroBars adds health
 * and listens to the hero for changes in it. Enabling runs the same updates again, so values that
 * moved while the bars were hidden are caught up.
 */
#include "screens/ui/avatars/hero_bars.h"

#include "core/text/format.h"
#include "game/data/enums/character_types.h"
#include "game/heroes/character.h"

namespace velmora {

void HeroBarBase::Bind(Binder& b) {
  b.Optional("xpSlider", xpSlider);
  b.Optional("stars", stars);
  b("characterClassAndLevelIcon", characterClassAndLevelIcon);
  b("levelText", levelText);
}

void HeroBarBase::UpdateXP() {
  if (!xpSlider) return;
  xpSlider->SetActive(shouldShowXp && character);
  xpSlider->Init(character.Get());
}

void HeroBarBase::UpdateStars() {
  if (stars) stars->Init(shouldShowStars ? character : nullptr);
}

void HeroBarBase::UpdateLevel() {
  // Exactly one of the two shows: the icon with its own level, or the plain text. Without a hero
  // the text keeps its last number.
  characterClassAndLevelIcon->SetActive(shouldShowClassWithLevel);
  characterClassAndLevelIcon->UpdateIcon(character);
  levelText->SetActive(!shouldShowClassWithLevel);
  if (character) levelText->SetText(std::to_string(character->DisplayLevel()));
}

void HeroBar::LoadAvatar(Ref<Character> hero, bool showClassWithLevel, bool showStars, bool showXp) {
  character = std::move(hero);
  shouldShowClassWithLevel = showClassWithLevel;
  shouldShowStars = showStars;
  shouldShowXp = showXp;
  // All the state is stored before this, so an OnEnabled that it sets off reads the new hero and
  // flags.
  SetActive(showClassWithLevel || showStars || showXp);
  UpdateStars();
  UpdateXP();
  UpdateLevel();
}

void HeroBar::UpdateShownBars(bool shouldShowHP, bool showXP) {
  SetActive(showXP && character && !shouldShowHP);
  UpdateStars();
  UpdateLevel();
}

void HeroBar::OnEnabled() {
  UpdateXP();
  UpdateStars();
  UpdateLevel();
}

void HeroBar::OnDisabled() {
  if (shouldShowStars && stars) stars->SetActive(false);
}

void DualHeroBars::Bind(Binder& b) {
  HeroBarBase::Bind(b);
  b("hpSlider", hpSlider);
  b.Optional("hpText", hpText);
  b.Optional("hpPlayerBack", hpPlayerBack);
  b.Optional("hpEnemyBack", hpEnemyBack);
  b.Optional("hpPlayerFill", hpPlayerFill);
  b.Optional("hpPlayerLowFill", hpPlayerLowFill);
  b.Optional("hpEnemyFill", hpEnemyFill);
}

void DualHeroBars::Listen(bool on) {
  // Ending first lets calls repeat: loading and then enabling leaves one subscription, not two,
  // and a null hero leaves none.
  heardOfHero.End();
  if (on && character) heardOfHero.Add(character->onHealthChanged, &DualHeroBars::UpdateHP);
}

void DualHeroBars::LoadAvatar(Ref<Character> hero, bool showClassWithLevel) {
  Listen(false);
  character = std::move(hero);
  shouldShowClassWithLevel = showClassWithLevel;
  if (character) {
    Listen(true);
    const bool isEnemy = character->Type() == CharacterTypes::CharacterTypeEnemy;
    if (hpPlayerBack && hpEnemyBack) hpSlider->Get<Image>()->SetSprite(isEnemy ? hpEnemyBack : hpPlayerBack);
    // An enemy's bar keeps one colour at any health; the low-health look is for the player's heroes.
    if (hpPlayerBack && hpEnemyBack && hpPlayerFill && hpPlayerLowFill && hpEnemyFill && battHpBar) {
      battHpBar->HPBar = isEnemy ? hpEnemyFill : hpPlayerFill;
      battHpBar->HPLowBar = isEnemy ? hpEnemyFill : hpPlayerLowFill;
    }
  }
  UpdateHP();
  UpdateStars();
  UpdateXP();
  UpdateLevel();
}

// LoadAvatar hands over the fill sprites through this pointer, and skips them while it is null.
void DualHeroBars::OnCreated() { battHpBar = hpSlider->Get<HeroBattleHPBar>(); }

void DualHeroBars::OnEnabled() {
  Listen(true);
  UpdateHP();
  UpdateXP();
  UpdateStars();
  UpdateLevel();
}

void DualHeroBars::OnDisabled() {
  Listen(false);
  if (stars) stars->SetActive(false);
}

void DualHeroBars::UpdateHP(bool) {
  if (!hpSlider) return;
  hpSlider->SetActive(character != nullptr);
  if (!character) return;
  hpSlider->SetMaxValue(static_cast<float>(character->MaxHealth()));
  hpSlider->SetValue(static_cast<float>(character->CurrHealth()));
  if (hpText && hpText->IsActive())
    hpText->SetText(Format("{0} / {1}", character->CurrHealth(), character->MaxHealth()));
  // LoadAvatar may have changed the fill sprites while the health stayed equal, and then no value
  // change would repaint the fill.
  if (battHpBar) battHpBar->Refresh();
}

void DualHeroBars::UpdateShownBars(bool showHP, bool showXP) {
  if (xpSlider) xpSlider->SetActive(showXP && character);
  hpSlider->SetActive(showHP && character);
  UpdateStars();
  UpdateLevel();
}

}  // namespace velmora
