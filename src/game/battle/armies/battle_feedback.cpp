/*
 * Chooses the remark for a battle that has ended. GetBattleFeedback splits on the result, and the
 * victory and defeat remarks then go from special cases, such as a mine or a fallen hero, to
 * general ones. Advice is the last resort after a defeat and draws on the starting armies of both
 * sides. Some remarks are picked at random, so equal battles can end with different words.
 */
#include "game/battle/armies/auto_battle_system.h"

#include "core/random/random_picks.h"
#include "core/text/format.h"
#include "game/battle/battle_info.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/player/player.h"

namespace velmora {

namespace AutoBattleSystem {
namespace {

// Returns a string of its own, as the callers' lists are temporaries. A list must have at least
// one remark to pick from.
std::string OneOf(const std::vector<std::string>& remarks) { return RandomElement(remarks); }

std::string VictoryRemark(const BattleInfo& battle) {
  if (battle.battleType == BattleType::MineBattle) {
    const std::string& general = battle.enemyPlayer->Name();
    // A general is named only on the online map. A blank name or the word "Empty" counts as having
    // none, and the remark falls through to the common ones for a mine.
    if (battle.EnemyOverworldLocation().IsInOnlineMap() && !general.empty() && general != "Empty") {
      return Format("The enemy general <color=#f9beca>{0}</color> was defeated!", general);
    }
    return OneOf({"Let's do it!", "It's ours!", "Let's get to work"});
  }
  if (battle.battleType == BattleType::Challenge) {
    return OneOf(
        {"Challenge Complete!", "We made it!", "Challenge? Done!", "Free chest!", "Ready for the next challenge!"});
  }
  // Other victories are praised only when the party is at full health; otherwise nothing is said.
  if (!battle.localPlayer->IsFullyHealed()) return {};
  return OneOf({"Not even a scratch", "Perfect!", "Too easy!", "Flawless!", "Who's next?"});
}

std::string Advice(const BattleInfo& battle) {
  const Army& ours = battle.localPlayerStartingArmy;
  const Army& theirs = battle.enemyPlayerStartingArmy;
  // Numbers are blamed only when the side was also weaker. Three heroes of strength 900 against
  // five of 1200 are told to recruit, while five against the same five hear that the enemy was
  // more powerful. Equal strength goes on to the advice below.
  if (CalcArmyStrength(ours) < CalcArmyStrength(theirs)) {
    return ours.size() < theirs.size() ? "We must <color=#a1e8a1>recruit</color> more heroes"
                                       : "They were <color=#f9beca>more powerful</color> than us";
  }
  return battle.localPlayer->UpgradesRecommended() ? "Let's <color=#a1e8a1>train</color> in the barracks!"
                                                   : "We should fight <color=#f9beca>weaker enemies</color>";
}

std::string DefeatRemark(const BattleInfo& battle) {
  if (battle.battleType == BattleType::MineBattle) {
    if (!battle.EnemyOverworldLocation().IsInOnlineMap()) return "We couldn't capture it...";
    const std::string& warlord = battle.enemyPlayer->Name();
    // The space comes with the name, as the text has none before the placeholder. A nameless
    // warlord therefore leaves no double space.
    return Format("The enemy warlord<color=#f9beca>{0}</color> was victorious...",
                  warlord.empty() ? "" : " " + warlord);
  }
  // The id is checked before it is used for the lookup. A mine battle has returned by now, so it
  // never names the fallen hero.
  if (battle.loseInfo && battle.loseInfo->reason == BattleLoseReason::SpecificHeroDied && battle.loseInfo->heroId > 0) {
    return Format("We lost because <color=#f9beca>{0}</color> died...",
                  DataLoader::GetCharactersBaseDataByID(battle.loseInfo->heroId)->displayName);
  }
  return Advice(battle);
}

}  // namespace

std::string GetBattleFeedback(const BattleInfo& battleInfo) {
  if (battleInfo.result == BattleInfoResult::Victory) return VictoryRemark(battleInfo);
  // A result that is neither victory nor defeat gives an empty string.
  return battleInfo.result == BattleInfoResult::Defeat ? DefeatRemark(battleInfo) : std::string();
}

}  // namespace AutoBattleSystem

}  // namespace velmora
