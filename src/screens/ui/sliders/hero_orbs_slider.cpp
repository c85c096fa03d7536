/*
 * Shows one hero kind's orb balance as a bar and a text. Both Init overloads end in one routine
 * that stores the player and hero, subscribes to the player's orb changes and draws.
 * UpdateOrbsDisplay sets the bar's range and then hands the balance to UpdateSliderValues, which
 * reads the maximum back from the bar. Neither draws while the component is inactive, so OnEnabled
 * repeats the subscription and the drawing, and starts the count-up that Update carries on.
 */
#include "screens/ui/sliders/hero_orbs_slider.h"

#include <algorithm>
#include <cmath>

#include "core/text/format.h"
#include "engine/controls/slider.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "screens/ui/sprites/sprite_widgets.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

void HeroOrbsSlider::Bind(Binder& b) {
  b("orbsSlider", orbsSlider);
  b("sliderText", sliderText);
  b.Optional("heroOrb", heroOrb);
  b.Optional("sliderFill", sliderFill);
}

void HeroOrbsSlider::Init(Ref<Player> player, Ref<Character> hero) {
  // Read before the call below moves the hero away. Without a hero the id is 0.
  const int32_t baseId = hero ? hero->BaseId() : 0;
  Init(std::move(player), baseId, std::move(hero), 0);
}

void HeroOrbsSlider::Init(Ref<Player> player, int32_t baseId, Ref<Character> characterToLoad, int32_t toAnimate) {
  // Ended before localPlayer is replaced, as Subscribe itself removes nothing and the former
  // player would still be heard.
  heardOfOrbs.End();
  character = std::move(characterToLoad);
  characterBaseId = baseId;
  amountToAnimate = toAnimate;
  localPlayer = std::move(player);
  characterBaseData = DataLoader::GetCharactersBaseDataByID(baseId);
  if (characterBaseData) {
    if (heroOrb) heroOrb->SetCharacter(baseId);
    if (sliderFill) {
      sliderFill->SetSprite(
          PrefabeStoreManager::Instance().headSprites.OrbsSlidersMap.GetData(characterBaseData->charValue));
    }
  }
  Subscribe();
  UpdateOrbsDisplay();
  // A slider that is already shown gets its count-up started here; a hidden one starts it when it
  // is enabled.
  if (amountToAnimate > 0 && IsActive()) OnEnabled();
}

void HeroOrbsSlider::Subscribe() {
  if (localPlayer) heardOfOrbs.Add(localPlayer->onPlayerEvoItemsChanged, &HeroOrbsSlider::UpdateOrbsDisplay);
}

void HeroOrbsSlider::OnEnabled() {
  // What an Init made while hidden could not draw, and the orbs it follows again from now on: a slider made ready
  // in a closed dialog was an empty bar when the dialog opened.
  if (!localPlayer) return;
  heardOfOrbs.End();
  Subscribe();
  UpdateOrbsDisplay();
  if (amountToAnimate <= 0) return;
  // The balance already holds the gain, so the count starts below it: a balance of 30 with a gain
  // of 12 runs from 18 to 30.
  animationEnd = localPlayer->GetEvoItemBalance(characterBaseId);
  animationStart = animationEnd - amountToAnimate;
  animationSeconds = 0;
  animating = true;
  UpdateSliderValues(animationStart, true);
}

void HeroOrbsSlider::OnDisabled() { animating = false; }

void HeroOrbsSlider::Update() {
  if (!animating) return;
  animationSeconds += DeltaTime();
  const float t = std::clamp(animationSeconds, 0.0f, 1.0f);
  // Eases in and out. From 18 to 30, a quarter of a second gives s = 0.156 and 19.875, shown as
  // 20; half a second gives 24. The min below keeps rounding from showing more than the balance.
  const float s = 3 * t * t - 2 * t * t * t;
  const auto value = static_cast<int32_t>(
      std::ceil(s * static_cast<float>(animationEnd) + (1 - s) * static_cast<float>(animationStart)));
  UpdateSliderValues(std::min(value, animationEnd), true);
  if (value >= animationEnd) animating = false;
}

// Strictly above: a hero at rank 5 still gathers orbs for a rank-up, and this holds from rank 6
// on.
bool HeroOrbsSlider::IsCharacterMaxRank() const { return character && character->Rank() > MAX_RANK; }

bool HeroOrbsSlider::IsCharacterOwned() const {
  return localPlayer && std::ranges::any_of(localPlayer->AllCharacters(), [this](const Ref<Character>& hero) {
           return hero->BaseId() == characterBaseId;
         });
}

bool HeroOrbsSlider::IsFractionedAndUnowned() const {
  return characterBaseData && characterBaseData->fractionCost >= 1 && !IsCharacterOwned();
}

Ref<Character> HeroOrbsSlider::BestOwnedCopy() const {
  if (!localPlayer) return {};
  Ref<Character> best;
  Ref<Character> first;
  for (const Ref<Character>& hero : localPlayer->AllCharacters()) {
    if (hero->BaseId() != characterBaseId) continue;
    if (!first) first = hero;
    // The strict comparison keeps the earlier of equals: ranks 6, 3, 5, 5 give the third copy.
    // Ranks 6 and 7 leave best empty, and the first copy is returned.
    if (hero->Rank() <= MAX_RANK && (!best || hero->Rank() > best->Rank())) best = hero;
  }
  return best ? best : first;
}

void HeroOrbsSlider::UpdateOrbsDisplay() {
  if (!IsActive() || !orbsSlider) return;
  const int32_t balance = localPlayer ? localPlayer->GetEvoItemBalance(characterBaseId) : 0;
  // The copy found is kept for later redraws, until the next Init replaces it.
  if (!character) character = BestOwnedCopy();
  float maximum = 1;
  // Tested before the rank, so the recruit cost is the target even if Init was given a hero. When
  // neither case applies the maximum stays 1, which keeps the range from being empty.
  if (IsFractionedAndUnowned()) {
    maximum = static_cast<float>(characterBaseData->fractionCost);
  } else if (character && character->Rank() <= MAX_RANK) {
    maximum = static_cast<float>(std::max(1, character->EvoItemsToRankup()));
  }
  // Has to come before UpdateSliderValues, which takes the target it prints from the bar's
  // maximum.
  orbsSlider->SetRange(0, maximum);
  if (sliderFill) sliderFill->Object().SetActive(character || IsFractionedAndUnowned());
  UpdateSliderValues(balance, true);
}

void HeroOrbsSlider::UpdateSliderValues(int32_t currBalance, bool shouldAddSpaces) {
  if (!IsActive() || !sliderText) return;
  const bool counterOnly = (!character || IsCharacterMaxRank()) && !IsFractionedAndUnowned();
  if (counterOnly) {
    sliderText->SetText(Format("{0}", currBalance));
    // With no target to gather towards, the bar is drawn full beside the plain count.
    orbsSlider->SetValueWithoutNotify(orbsSlider->MaxValue());
    return;
  }
  sliderText->SetText(
      Format("{0}{1}{2}", currBalance, shouldAddSpaces ? " / " : "/", static_cast<int32_t>(orbsSlider->MaxValue())));
  orbsAmount = currBalance;
  orbsSlider->SetValueWithoutNotify(static_cast<float>(currBalance));
}

}  // namespace velmora
