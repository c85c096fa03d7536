/*
 * Shows random hero orbs in a row of floating slots for as long as the component is active.
 * InitPossibleCharacterOrbs supplies the pool, OnEnabled hides the slots and starts the
 * CycleRewards coroutine, and each step of that draws a hero and loads its sprite into the next
 * slot. OnDisabled stops the coroutine.
 */
#include "screens/ui/dialogs/possible_loot.h"

#include "core/random/game_random.h"
#include "core/text/format.h"
#include "game/data/heroes/character_base_data.h"
#include "screens/ui/notifications/small_notice_widgets.h"
#include "screens/ui/sprites/addressable_sprite_holder.h"
#include "screens/ui/sprites/sprite_address_locator.h"

namespace velmora {

void PossibleLoot::Bind(Binder& b) {
  b("floatingRewards", floatingRewards);
  b("startDelay", startDelay);
  b("initialTimeBetweenRewards", initialTimeBetweenRewards);
  b("cycleTime", cycleTime);
  b("timeBetweenRewards", timeBetweenRewards);
  b("spriteHolder", spriteHolder);
}

void PossibleLoot::InitPossibleCharacterOrbs(std::vector<Ref<CharacterBaseData>> characters) {
  allCharacters = std::move(characters);
  remainingCharacters = allCharacters;
}

// Draws without putting back: from three heroes, three calls return three different entries, and
// the fourth refills the list first. A hero drawn last in one round can therefore come first in
// the next. An empty pool gives 0.
int32_t PossibleLoot::GetRandomCharIdForSprite() {
  if (remainingCharacters.empty()) remainingCharacters = allCharacters;
  if (remainingCharacters.empty()) return 0;
  const auto at = GameRandom::NextIntInRange(0, static_cast<int32_t>(remainingCharacters.size()) - 1);
  const Ref<CharacterBaseData> drawn = remainingCharacters.at(static_cast<size_t>(at));
  remainingCharacters.erase(remainingCharacters.begin() + at);
  return drawn->id;
}

void PossibleLoot::OnEnabled() {
  Component::OnEnabled();
  for (const auto& slot : floatingRewards) slot->Object().SetActive(false);
  cycleCoroutine = StartRoutine(CycleRewards());
}

void PossibleLoot::OnDisabled() {
  cycleCoroutine.Stop();
  Component::OnDisabled();
}

Task<> PossibleLoot::CycleRewards() {
  for (bool isFirstCycle = true; IsActive(); isFirstCycle = false) {
    // With the default times and three slots, the orbs appear at 0.2, 0.35 and 0.5 seconds. The
    // wait after the last slot counts too, so the pause of 3 seconds starts at 0.65; later rounds
    // step by 0.75.
    co_await WaitSeconds(isFirstCycle ? startDelay : cycleTime);
    for (size_t i = 0; i < floatingRewards.size(); ++i) {
      const Weak<FloatingReward> slot = floatingRewards[i];
      if (!slot) continue;
      slot->Object().SetActive(true);
      const auto address =
          SpriteAddressLocator::EvoItemByCharId(GetRandomCharIdForSprite(), Format("{0}[{1}]", "floatingRewards", i));
      // The sprite may arrive after the slot is gone, hence the weak capture and the check. The
      // cycle flag is captured by value, so a late first sprite still goes through Initialize.
      spriteHolder->LoadSprite(address, [slot, isFirstCycle](const SpriteRef& sprite) {
        if (!slot) return;
        if (isFirstCycle) {
          slot->Initialize(sprite);
        } else {
          slot->ChangeSprite(sprite);
        }
      });
      co_await WaitSeconds(isFirstCycle ? initialTimeBetweenRewards : timeBetweenRewards);
    }
  }
}

}  // namespace velmora
