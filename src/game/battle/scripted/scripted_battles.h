#pragma once

#include <string_view>

#include "core/ownership/ref.h"

namespace velmora {

struct BattleData;

// A battle whose every move, roll and wound is fixed in advance. It is played as a tutorial battle.
class ScriptedBattleObject {
 public:
  virtual ~ScriptedBattleObject() = default;

  // By the name that a tile gives, which is that of the class. Empty for an unknown one.
  static Ref<ScriptedBattleObject> Find(std::string_view name);

  // A new record on every call.
  virtual Ref<BattleData> GetBattleData() const = 0;
};

// Five champions sweep two foes aside.
class IntroScriptedBattle : public ScriptedBattleObject {
 public:
  Ref<BattleData> GetBattleData() const override;
};

// The same five fall to a wall of fire.
class IntroFinalScriptedBattle : public ScriptedBattleObject {
 public:
  Ref<BattleData> GetBattleData() const override;
};

}  // namespace velmora
