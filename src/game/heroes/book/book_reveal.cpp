/*
 * Marks a book entry revealed, pays its gold and then makes the result last. Both reveals run in
 * that order and end in Keep, which has to come last because the save it requests must hold the
 * mark and the gold. wasRevealed is written here but not read, so choosing an entry that is still
 * unrevealed is up to the caller.
 */
#include "game/heroes/book/book_reveal.h"

#include "core/log/vortisan_logger.h"
#include "game/heroes/book/book_of_heroes.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/collection/known_artifact_data.h"
#include "game/save/collection/known_hero_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_save_game_service.h"

namespace velmora::BookReveal {
namespace {

void PayGold(Player& player, int32_t gold, Vector2 position, const Services& services) {
  const auto reward = MakeRef<PlayerReward>(RewardType::gold, gold);
  // Just one branch may pay: the presenter collects the reward itself, so collecting it here as
  // well would pay twice.
  if (services.presenter) {
    services.presenter->CollectQuickReward(reward, BookOfHeroes::REVEAL_SOURCE, position);
  } else {
    player.CollectReward(*reward, BookOfHeroes::REVEAL_SOURCE);
  }
}

// The book stats are counted again before the quests are checked, so a quest that looks at them
// finds this reveal included.
void Keep(Player& player, const Services& services) {
  player.RefreshBookStats();
  if (services.gameFlow) services.gameFlow->CheckAllQuestUpdates();
  // A reveal is kept at once: the gold and the mark go together into the save.
  if (services.save) services.save->RequestSaveGame(false);
}

}  // namespace

bool RevealHero(Player& player, const Character& hero, KnownHeroData* known, KnownArtifactData* skin,
                const BookOfHeroesEconomyData& economy, Vector2 position, const Services& services) {
  const int32_t gold = BookOfHeroes::HeroRevealGold(economy, hero.Type(), hero.Rarity());
  // The hero's own entry goes first: when both records are given, the skin's stays unmarked. The
  // gold follows the hero's type and rarity in either case.
  if (known) {
    known->wasRevealed = true;
  } else if (skin) {
    skin->wasRevealed = true;
  } else {
    VortisanLogger::LogError("An item without artifact or char data data was reveled");
    return false;
  }
  PayGold(player, gold, position, services);
  if (services.analytics) services.analytics->ReportCharacterEvent(BookOfHeroes::REVEAL_SOURCE, hero);
  Keep(player, services);
  return true;
}

void RevealArtifact(Player& player, KnownArtifactData& known, ObjectRarity rarity,
                    const BookOfHeroesEconomyData& economy, Vector2 position, const Services& services) {
  known.wasRevealed = true;
  PayGold(player, BookOfHeroes::ArtifactRevealGold(economy, rarity), position, services);
  Keep(player, services);
}

}  // namespace velmora::BookReveal
