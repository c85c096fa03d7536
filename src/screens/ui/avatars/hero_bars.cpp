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

void DualHeroBars::Bind(Binder& b) {
  HeroBarBase::Bind(b);
  b("hpSlider", hpSlider);
  b.Optional("hpText", hpText);
  b("hpPlayerFill", hpPlayerFill);
  b("hpPlayerLowFill", hpPlayerLowFill);
  b("hpEnemyFill", hpEnemyFill);
}

void DualHeroBars::LoadAvatar(Ref<Character> hero, bool showClassWithLevel) {
  if (character) character->onHealthChanged.Remove(this, &DualHeroBars::UpdateHP);
  character = std::move(hero);
  shouldShowClassWithLevel = showClassWithLevel;
  if (character) {
    character->onHealthChanged.Add(this, &DualHeroBars::UpdateHP);
    const bool isEnemy = character->Type() == CharacterTypes::CharacterTypeEnemy;
    const auto fill = hpSlider->Get<HeroBattleHPBar>();
    fill->HPBar = isEnemy ? hpEnemyFill : hpPlayerFill;
    fill->HPLowBar = isEnemy ? hpEnemyFill : hpPlayerLowFill;
  }
  UpdateHP();
  UpdateStars();
  UpdateXP();
  UpdateLevel();
}

void DualHeroBars::UpdateHP(bool) {
  hpSlider->SetActive(character != nullptr);
  if (!character) return;
  hpSlider->SetMaxValue(static_cast<float>(character->MaxHealth()));
  hpSlider->SetValue(static_cast<float>(character->CurrHealth()));
  hpSlider->Get<HeroBattleHPBar>()->Refresh();
  if (hpText) hpText->SetText(Format("{0} / {1}", character->CurrHealth(), character->MaxHealth()));
}

void DualHeroBars::UpdateShownBars(bool showHP, bool showXP) {
  if (xpSlider) xpSlider->SetActive(showXP && character);
  hpSlider->SetActive(showHP && character);
  UpdateStars();
  UpdateLevel();
}

}  // namespace velmora
