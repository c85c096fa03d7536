#pragma once

#include "screens/ui/avatars/character_stars.h"
#include "screens/ui/avatars/hero_widgets.h"

namespace velmora {

// What the bars under an avatar share: experience, stars, and the level with or without the class.
class HeroBarBase : public Component {
 public:
  void Bind(Binder& b) override;
  void UpdateXP();
  void UpdateStars();
  void UpdateLevel();

  Weak<ExperienceSlider> xpSlider;
  Weak<CharacterStars> stars;

 protected:
  Ref<Character> character;
  bool shouldShowClassWithLevel = false;
  bool shouldShowStars = true;
  bool shouldShowXp = true;

 private:
  Weak<CharacterClassAndLevelIcon> characterClassAndLevelIcon;
  Weak<Text> levelText;
};

class HeroBar : public HeroBarBase {
 public:
  void LoadAvatar(Ref<Character> hero, bool showClassWithLevel, bool showStars = true, bool showXp = true);
  // It gives way to the dual bars when health is shown.
  void UpdateShownBars(bool shouldShowHP, bool showXP);

 protected:
  // Shown again, it catches up with what the hero gained while it was hidden.
  void OnEnabled() override;
  void OnDisabled() override;
};

class DualHeroBars : public HeroBarBase {
 public:
  void Bind(Binder& b) override;
  void LoadAvatar(Ref<Character> hero, bool showClassWithLevel);
  void UpdateShownBars(bool showHP, bool showXP);
  void UpdateHP(bool shouldAnimate = false);

  Weak<Slider> hpSlider;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Listen(bool on);

  Weak<Text> hpText;
  Weak<HeroBattleHPBar> battHpBar;
  SpriteRef hpPlayerBack;
  SpriteRef hpEnemyBack;
  SpriteRef hpPlayerFill;
  SpriteRef hpPlayerLowFill;
  SpriteRef hpEnemyFill;
  // The hero shown, heard while the bars are enabled, and from its loading when they are not.
  Subscriptions heardOfHero{*this, Subscriptions::Until::Destroyed};
};

}  // namespace velmora
