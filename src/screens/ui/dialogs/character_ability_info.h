#pragma once

#include "engine/view.h"
#include "game/heroes/abilities/ability_param_types.h"

namespace velmora {

class Ability;
class Character;

// One parameter of an ability: its value with its unit beside an icon. It shows itself only for an ability that has
// that parameter.
class AbilityParam : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(Ref<Character> shown, Ref<Ability> value);
  void Refresh();
  // The explanation of the parameter in place of its value, or the value again.
  void ShowInfo(bool shouldShow);
  AbilityParamTypes Type() const { return type; }

 private:
  bool IsShownFor(const Ability& value) const;

  AbilityParamTypes type = AbilityParamTypes::Damage;
  int32_t varId = 0;
  Weak<Image> icon;
  Weak<Text> valueText;
  Weak<Text> valueDescriptionText;
  Ref<Character> character;
  Ref<Ability> ability;
};

// The parameters of one ability of a hero, as a column of rows laid out in its template. Here it only shows them;
// the hero card is where they are trained.
class CharacterAbilityInfo : public Component {
 public:
  void Bind(Binder& b) override;
  void LoadAbility(Ref<Character> shown, Ref<Ability> value);
  // Switches every row shown between its value and its explanation.
  void ShowInfo();
  const std::vector<Weak<AbilityParam>>& Params() const { return abilityParams; }

 private:
  Weak<Text> abilityName;
  Ref<Ability> ability;
  bool isShowingInfo = false;
  std::vector<Weak<AbilityParam>> abilityParams;
};

}  // namespace velmora
