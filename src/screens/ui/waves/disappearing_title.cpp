/*
 * Shows one wave's outcome as the attacker sees it and then fades out. Load does the whole pass:
 * it wakes the object, sets the text, hands each side's army counts to its picker and restarts the
 * fade. OnFaded then puts the object to sleep until the next Load.
 */
#include "screens/ui/waves/disappearing_title.h"

#include "core/text/enum.h"
#include "engine/animation/animator.h"
#include "engine/text/text.h"
#include "game/battle/battle_info.h"
#include "screens/ui/waves/player_wave_army_picker.h"

namespace velmora {

void DisappearingTitle::Bind(Binder& b) {
  Component::Bind(b);
  b("animator", animator);
  b("title", title);
  b("localPicker", localPicker);
  b("enemyPicker", enemyPicker);
  b("OnFaded", &DisappearingTitle::OnFaded);
}

void DisappearingTitle::Load(const BattleInfo& battleInfo) {
  Object().SetActive(true);
  // As the attacker sees it.
  BattleInfoResult seen = battleInfo.result;
  // The result is the local player's, so it is turned round when that player defends: a local
  // Victory reads as Defeat here.
  if (!battleInfo.isLocalPlayerAttacking) {
    seen = battleInfo.result == BattleInfoResult::Victory ? BattleInfoResult::Defeat : BattleInfoResult::Victory;
  }
  title->SetText(ToString(seen));
  // localPicker holds the attacker's armies, so a defending local player's go to enemyPicker.
  PlayerWaveArmyPicker& local = battleInfo.isLocalPlayerAttacking ? *localPicker : *enemyPicker;
  PlayerWaveArmyPicker& enemy = battleInfo.isLocalPlayerAttacking ? *enemyPicker : *localPicker;
  const int localTotal = battleInfo.localPlayerStartingArmiesCount;
  const int enemyTotal = battleInfo.enemyPlayerStartingArmiesCount;
  // Beaten armies are those started with less those remaining: 5 and 3 give 2 crossed out, the
  // second of them animated if the local side lost.
  local.LoadWithoutSelection(localTotal, localTotal - static_cast<int>(battleInfo.RemainingLocalArmies().size()),
                             battleInfo.result == BattleInfoResult::Defeat);
  enemy.LoadWithoutSelection(enemyTotal, enemyTotal - static_cast<int>(battleInfo.RemainingEnemyArmies().size()),
                             battleInfo.result == BattleInfoResult::Victory);
  ResetAnimation();
}

void DisappearingTitle::ResetAnimation() { animator->Play("Fade"); }

void DisappearingTitle::OnDisabled() {
  if (!Object().IsDestroyed()) Object().SetActive(false);
}

}  // namespace velmora
