/*
 * Turns typed hero ids and a level into an army and shows its strength, or asks for proper input.
 */
#include "screens/developer/power_calc.h"

#include "core/text/number_text.h"
#include "core/text/string_functions.h"
#include "engine/controls/text_input.h"
#include "game/battle/armies/auto_battle_system.h"

namespace velmora {

void PowerCalc::Bind(Binder& b) {
  b("CharIdsField", CharIdsField);
  b("LevelField", LevelField);
  b("ResultText", ResultText);
  b("Calc", &PowerCalc::Calc);
}

void PowerCalc::Calc() {
  std::vector<int32_t> ids;
  // A part that is no number is skipped, so "1, x, 3" gives ids 1 and 3; only an empty result is
  // refused below.
  for (const std::string& part : Split(CharIdsField->GetText(), ',')) {
    if (const auto id = ParseInt(Trim(part))) ids.push_back(*id);
  }
  const auto level = ParseInt(Trim(LevelField->GetText()));
  if (ids.empty() || !level || *level < 1) {
    ResultText->SetText("Hero ids and a level, please");
    return;
  }
  const AutoBattleSystem::Army army = AutoBattleSystem::GenerateArmy(ids, *level, 1, 0);
  ResultText->SetText(ToGameString(AutoBattleSystem::CalcArmyStrength(army)));
}

}  // namespace velmora
