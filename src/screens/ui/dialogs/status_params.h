#pragma once

#include <optional>
#include <vector>

#include "engine/view.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/battle/effects/stat_modifier.h"

namespace velmora {

class Character;

// One row of a status's details: how long it lasts or what it depends on, its chance, what it negates or clears, or
// one of its effects, as the row's `type` says.
class StatusParam : public Component {
 public:
  static constexpr char PROGRESSIVE_DAMAGE_DESCRIPTION[] = "{0} damage bonus after every hit";

  void Bind(Binder& b) override;
  void LoadStatus(Ref<Character> character, Ref<CharacterBattleStatus> status, std::optional<StatModifier> effect = {});
  CharacterBattleStatus::ParamTypes Type() const { return type; }

 private:
  void LoadDuration();
  void UpdateStatusesArray(const std::vector<int32_t>& statusIds);

  CharacterBattleStatus::ParamTypes type = CharacterBattleStatus::ParamTypes::Duration;
  Weak<Image> icon;
  Weak<Text> valueText;
  Weak<Text> valueDescriptionText;
  Weak<SceneObject> statusesContainer;
  Ref<Character> character;
  Ref<CharacterBattleStatus> status;
  std::optional<StatModifier> effect;
};

// The details of one status, row by row. Effect rows are added as a status needs them and kept.
class StatusParamsContainer : public Component {
 public:
  void LoadStatus(Ref<Character> character, Ref<CharacterBattleStatus> status);
  const std::vector<Weak<StatusParam>>& EffectRows() const { return abilityEffects; }

 private:
  std::vector<Weak<StatusParam>> abilityStatuses;
  std::vector<Weak<StatusParam>> abilityEffects;
};

}  // namespace velmora
