/*
 * Creates the figures of heroes and remembers which figure belongs to which hero. LoadPlayerHero
 * fills the register, the lookups read it, and ShowUpdates passes each presentation on to the
 * figures. Entries hold weak handles and own neither side, so a lookup has to expect that a figure
 * is gone; figures that are dying are passed over as well.
 */
#include "screens/battle_view/map/heroes_manager.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "game/battle/battle.h"
#include "game/battle/battle_info.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "screens/battle_view/heroes/hero_visuals.h"
#include "screens/figures/hero_animations.h"

namespace velmora {

void HeroesManager::Bind(Binder& b) {
  Component::Bind(b);
  b("heroPrefab", heroPrefab);
}

Weak<HeroVisuals> HeroesManager::LoadPlayerHero(Ref<Character> hero, bool isBattle) {
  const auto view = Instantiate<HeroVisuals>(heroPrefab, Object());
  const Ref<Battle> battle = Battle::Instance();
  // A scripted battle tells no cooldowns over its heroes.
  view->LoadHero(hero, battle->IsPlayerHero(*hero), !battle->Info()->IsScripted());
  view->ShowBars(isBattle);
  // A hero loaded again is known by its newest figure: the earlier one, should it still stand, answers no more.
  const auto known =
      std::ranges::find_if(allHeroes, [&](const Entry& entry) { return entry.hero.Get() == hero.Get(); });
  if (known != allHeroes.end()) {
    known->view = view;
  } else {
    allHeroes.push_back({hero.Get(), view});
  }
  return view;
}

Weak<HeroVisuals> HeroesManager::CreateCopy(Ref<Character> hero, bool isLocal, ObjectRef parent) {
  const auto view = Instantiate<HeroVisuals>(heroPrefab, parent);
  // A copy also tells no cooldown and shows no bars, and as it is not registered, ShowUpdates does
  // not reach it.
  view->LoadHero(std::move(hero), isLocal, false);
  view->ShowBars(false);
  return view;
}

Weak<HeroVisuals> HeroesManager::Find(const Character& hero) const {
  for (const Entry& entry : allHeroes) {
    // A dying figure counts as not found, even while it still stands on the board.
    if (entry.hero.Get() == &hero && entry.view && !entry.view->IsDying()) return entry.view;
  }
  return nullptr;
}

Weak<HeroVisuals> HeroesManager::TryGetHeroVisuals(const Ref<Character>& hero) {
  if (const auto view = Find(*hero)) return view;
  for (const Entry& entry : allHeroes) {
    // Compares the heroes' data and not their identity, so with two heroes of equal data the one
    // registered first is returned.
    if (!entry.hero || !entry.view || entry.view->IsDying() || !entry.hero->Data()->Equals(*hero->Data())) continue;
    VortisanLogger::LogReportedError("[TryGetHeroVisuals] Got hero using CharacterData comparison.");
    return entry.view;
  }
  VortisanLogger::LogReportedError("[TryGetHeroVisuals] Got hero by instantiating a new one.");
  // The new figure is registered, so the next search for this hero finds it directly.
  return LoadPlayerHero(hero, true);
}

std::vector<Weak<HeroVisuals>> HeroesManager::AllViews() const {
  std::vector<Weak<HeroVisuals>> views;
  for (const Entry& entry : allHeroes) {
    if (entry.view && !entry.view->IsDying()) views.push_back(entry.view);
  }
  return views;
}

void HeroesManager::ShowUpdates(bool animated) {
  // Entries that lost their hero or figure go first, which lets the loop use each view without a
  // check.
  std::erase_if(allHeroes, [](const Entry& entry) { return !entry.view || !entry.hero; });
  for (const Entry& entry : allHeroes) {
    if (!entry.view->IsDying()) entry.view->PresentStatsUpdatesIfAvailable(animated);
  }
}

void HeroesManager::StopAllAnimations() {
  // Dying figures are included here, so a fall in progress is stopped too.
  for (const Entry& entry : allHeroes) {
    if (entry.view) entry.view->Animations()->StopAllRoutines();
  }
}

}  // namespace velmora
