#pragma once

#include <functional>

#include "engine/view.h"
#include "game/battle/effects/battle_rule.h"
#include "game/battle/effects/battle_rules_system.h"

namespace velmora {

class Character;

// One place of the party on the army screen: the hero standing there, or an empty place to fill. A tap on a hero
// takes it out; the highlight marks the place that the next hero chosen goes to.
class PartyMgmtCell : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(int32_t slotPosition, Ref<Character> hero);
  void SetHighlighted(bool value);
  // A place not open yet.
  void SetLocked(bool value);
  bool IsLocked() const { return lockMark && lockMark->IsActiveSelf(); }
  int32_t Position() const { return position; }
  const Ref<Character>& GetCharacter() const { return character; }

  std::function<void(PartyMgmtCell&)> onPressed;

 private:
  void Pressed();

  Weak<Image> frame;
  Weak<Image> portrait;
  Weak<SceneObject> emptyMark;
  Weak<SceneObject> highlight;
  Weak<SceneObject> lockMark;
  Weak<Text> levelText;
  int32_t position = 0;
  Ref<Character> character;
};

// One of a stage's rules, met or not.
class BattleRuleVisuals : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(const BattleRule& rule, RequirementStatus status);

 private:
  Weak<Image> ruleIcon;
  Weak<Image> anyHeroIcon;
  Weak<Image> statusIcon;
  Weak<Text> ruleText;
  Weak<Text> additionalText;
};

}  // namespace velmora
