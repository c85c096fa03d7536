#include "game/heroes/progression/altar_sacrifice.h"

#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/services/analytics/i_analytics_manager.h"

namespace velmora {

namespace AltarSacrifice {

void SacrificeCharacters(Player& player, const Character& target, const std::vector<Ref<Character>>& sacrifices,
                         IAnalyticsManager* analytics, const std::string& gameSource) {
  // A copy: the list may be the altar's own selection, which a listener of the roster may change meanwhile.
  const std::vector<Ref<Character>> offered = sacrifices;
  for (const Ref<Character>& hero : offered) {
    player.RemoveCharacterFromPlayer(hero, true);
    player.SideQuestManager().PlayerSacrificedCharacter();
    if (analytics) analytics->ReportCharacterSacrifice(target, *hero, gameSource);
  }
}

std::map<ObjectRarity, int32_t> CountPerRarity(const std::vector<Ref<Character>>& sacrifices) {
  std::map<ObjectRarity, int32_t> perRarity;
  for (const Ref<Character>& hero : sacrifices) ++perRarity[hero->Rarity()];
  return perRarity;
}

}  // namespace AltarSacrifice
}  // namespace velmora
