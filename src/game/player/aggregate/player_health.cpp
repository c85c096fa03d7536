/*
 * Heals, revives and relabels the player's heroes, and answers questions about the party's
 * condition. Several loops that change heroes run over a copy of the list, so the walk holds even
 * if a change alters the list itself. Health labels can be nested: a push saves the current label
 * on the hero's own stack and a pop brings it back, so the two calls must be paired.
 */
#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "game/campaigns/strategies/character_filtered_counter.h"
#include "game/data/consts/battle_consts.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/progress/quests/quest_data.h"
#include "game/progress/quests/quest_progress.h"
#include "game/save/player_data.h"

namespace velmora {
namespace {

constexpr float REST_RECOMMENDED_HEALTH_SHARE = 0.3f;
constexpr int32_t INN_QUEST_ID = 3;

}  // namespace

void Player::HealParty() {
  for (const Ref<Character>& hero : Characters(party)) hero->FullHeal();
  // Raised once after the whole party is healed, not per hero.
  onPartyChanged();
}

void Player::PartialHealParty(float percentAmount) {
  for (const Ref<Character>& hero : Characters(party)) {
    // The dead are passed over here; ReviveParty is the counterpart that touches only them.
    if (hero->IsAlive()) hero->Heal(percentAmount);
  }
  onPartyChanged();
}

void Player::ReviveParty(float toHpPercent) {
  for (const Ref<Character>& hero : Characters(party)) {
    if (!hero->IsAlive()) hero->Heal(toHpPercent);
  }
  onPartyChanged();
}

void Player::UpdatePartyHP(const std::vector<int32_t>& newHP) {
  // Values are matched to heroes by position. Three values for a party of four change nobody,
  // while surplus values are ignored.
  if (newHP.size() < party.size()) {
    VortisanLogger::LogError("Can't update party HP!");
    return;
  }
  const Characters heroes = party;
  for (size_t i = 0; i < heroes.size(); ++i) heroes[i]->SetCurrHealth(newHP[i]);
}

void Player::HealAllCharacters(const std::string& label) {
  for (const Ref<Character>& hero : Characters(allCharacters)) hero->FullHeal(label);
}

void Player::SetHealthLabelForAllCharacters(CharacterFilteredCounter& characterFilteredCounter,
                                            const std::string& label) {
  // Counted before the loop, while the heroes still carry their earlier labels.
  characterFilteredCounter.CountCurrent(allCharacters);
  for (const Ref<Character>& hero : Characters(allCharacters)) hero->SetCurrHealthLabel(label);
}

void Player::PushAndSetHealthLabelForAllCharacters(const std::string& label) {
  for (const Ref<Character>& hero : allCharacters) {
    // The old label has to be saved before the next line replaces it.
    hero->healthLabelStack.push_back(hero->CurrHealthLabel());
    hero->SetCurrHealthLabel(label, false, true);
  }
}

void Player::PopAndSetHealthLabelForAllCharacters() {
  for (const Ref<Character>& hero : Characters(allCharacters)) {
    // Used for a hero with nothing saved, such as one who joined after the push.
    std::string label = GameConsts::Healing::DEFAULT_HEALTH_LABEL;
    if (!hero->healthLabelStack.empty()) {
      // The label is moved out before the pop destroys its slot.
      label = std::move(hero->healthLabelStack.back());
      hero->healthLabelStack.pop_back();
    }
    hero->SetCurrHealthLabel(std::move(label));
  }
}

bool Player::HasAliveCharacters(const std::string& label) const {
  return std::ranges::any_of(allCharacters, [&](const Ref<Character>& hero) { return hero->IsAliveWithLabel(label); });
}

int32_t Player::CountAliveCharacters(const std::string& label) const {
  return static_cast<int32_t>(
      std::ranges::count_if(allCharacters, [&](const Ref<Character>& hero) { return hero->IsAliveWithLabel(label); }));
}

bool Player::HaveDeadPartyCharacters() const {
  // Zero health counts as dead, as does anything below it.
  return std::ranges::any_of(party, [](const Ref<Character>& hero) { return hero->CurrHealth() < 1; });
}

bool Player::RecommendRest() const {
  return std::ranges::any_of(party, [](const Ref<Character>& hero) {
    // One weak hero is enough and the limit is inclusive: with a maximum of 100, 30 health
    // recommends rest and 31 does not. The dead qualify too.
    return static_cast<float>(hero->CurrHealth()) <=
           REST_RECOMMENDED_HEALTH_SHARE * static_cast<float>(hero->MaxHealth());
  });
}

// The inn opens once the quest with this id is complete; a quest merely in progress does not
// count.
bool Player::IsInnAllowed() const {
  return std::ranges::any_of(data->playerQuestsProgress, [](const Ref<QuestProgress>& progress) {
    return progress->questID == INN_QUEST_ID && progress->DidComplete();
  });
}

// An empty party counts as fully healed, yet IsAlive answers false for it.
bool Player::IsFullyHealed() const { return std::ranges::all_of(party, &Character::IsFullyHealed); }

bool Player::IsAlive() const { return std::ranges::any_of(party, &Character::IsAlive); }

}  // namespace velmora
