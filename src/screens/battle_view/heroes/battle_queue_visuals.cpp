#include "screens/battle_view/heroes/battle_queue_visuals.h"

#include <fmt/core.h>

#include "core/collections/sort.h"
#include "game/battle/battle.h"
#include "game/battle/battle_info.h"
#include "game/heroes/character.h"

namespace velmora {

void SingleHeroQueueVisuals::Bind(Binder& b) {
  Component::Bind(b);
  b("portrait", portrait);
  b("background", background);
  b("hpText", hpText);
  b("readyMark", readyMark);
  b("playerBG", playerBG);
  b("enemyBG", enemyBG);
  b("CellClicked", &SingleHeroQueueVisuals::CellClicked);
}

void SingleHeroQueueVisuals::Init(Ref<Character> hero, bool isPlayer, bool isReady, Callback onClicked) {
  SetActive(true);
  onCellClicked = nullptr;
  character = std::move(hero);
  if (!character) return;
  onCellClicked = std::move(onClicked);
  LoadDetails(*character, isPlayer, isReady);
}

void SingleHeroQueueVisuals::LoadDetails(const Character& hero, bool isPlayer, bool isReady) {
  Object().SetName(fmt::format("Queue_{0}", hero.SerialId()));
  portrait->SetSprite("portraits/" + hero.CharClass());
  portrait->SetFlipX(!isPlayer);
  background->SetSprite(isPlayer ? playerBG : enemyBG);
  hpText->SetText(fmt::format("{0}", hero.CurrHealth()));
  readyMark->SetActive(isReady);
}

void SingleHeroQueueVisuals::CellClicked() {
  if (character && onCellClicked) onCellClicked(character);
}

void BattleQueueVisuals::Bind(Binder& b) {
  Component::Bind(b);
  b("queueVisuals", queueVisuals);
}

void BattleQueueVisuals::Init(const std::vector<Ref<Character>>* liveHeroes,
                              SingleHeroQueueVisuals::Callback onClicked) {
  characters = liveHeroes;
  onCellClicked = std::move(onClicked);
  UpdateQueue();
}

void BattleQueueVisuals::UpdateQueue() {
  const Ref<Battle> battle = Battle::Instance();
  if (!characters || !battle->Info() || battle->Info()->status == BattleStatus::Completed) return;
  std::vector<Ref<Character>> sorted = *characters;
  StableSort(sorted, [](const Ref<Character>& a, const Ref<Character>& b) {
    return a->CooldownRemainingSeconds() < b->CooldownRemainingSeconds();
  });
  for (size_t i = 0; i < queueVisuals.size(); ++i) {
    if (i >= sorted.size()) {
      queueVisuals[i]->SetActive(false);
      continue;
    }
    queueVisuals[i]->Init(sorted[i], battle->IsPlayerHero(*sorted[i]), i == 0, onCellClicked);
  }
}

}  // namespace velmora
