/*
 * Spreads a list of heroes over a fixed row of avatar slots. Init keeps the options, finds the
 * hero for each place, loads the slot and then refreshes the info on all slots. The kept options
 * also serve ShowDeadAnimation later, which compares each slot's hero with the living ids from the
 * last Init.
 */
#include "screens/ui/avatars/heroes_canvas_container.h"

#include "game/heroes/character.h"

namespace velmora {

void HeroesCanvasContainer::Bind(Binder& b) {
  b("loadAvatars", loadAvatars);
  b("avatarScale", avatarScale);
}

void HeroesCanvasContainer::Init(const std::vector<Ref<Character>>& allCharacters, Options newOptions) {
  options = std::move(newOptions);
  const size_t count = loadAvatars.size();
  for (size_t place = 0; place < count; ++place) {
    const auto hero = HeroAt(static_cast<int32_t>(place), allCharacters);
    // An empty place counts as shown, and without a status filter so does every hero.
    const bool isShown = !hero || !options.showByStatus || hero->Status() == *options.showByStatus;
    // In reverse, place 0 of 5 goes to slot 4.
    LoadAvatar(*loadAvatars[options.inReverse ? count - 1 - place : place], hero, allCharacters, isShown);
  }
  UpdateCharacterInfo();
}

Ref<Character> HeroesCanvasContainer::HeroAt(int32_t place, const std::vector<Ref<Character>>& heroes) const {
  if (options.loadType == LoadTypes::ByArrayOrder)
    return place < std::ssize(heroes) ? heroes[static_cast<size_t>(place)] : nullptr;
  // With 5 slots, position 7 falls on place 2; with a starting index of 5, place 0 takes reserve
  // position 5. If two heroes fit one place, the first in the list gets it.
  const auto found = std::ranges::find_if(heroes, [&](const auto& hero) {
    return options.loadType == LoadTypes::ByPosition ? hero->Position() % std::ssize(loadAvatars) == place
                                                     : hero->ReservesPosition() == place + options.startingIndex;
  });
  return found == heroes.end() ? nullptr : *found;
}

void HeroesCanvasContainer::LoadAvatar(LoadCharacterAvatar& slot, const Ref<Character>& character,
                                       const std::vector<Ref<Character>>& characters, bool showHero) {
  slot.getCharacterInfo = options.getInfo;
  slot.onCharacterActionPressed = options.actionPressedDelegate;
  slot.LoadAvatar(character, {.avatarScale = avatarScale,
                              .party = characters,
                              .forceRecreate = options.forceRecreate,
                              .showHero = showHero,
                              .isDead = IsCharacterDead(character),
                              .shouldShowHP = options.shouldShowHp,
                              .shouldShowClassWithLevel = options.shouldShowClassWithLevel});
}

bool HeroesCanvasContainer::IsCharacterDead(const Ref<Character>& character) const {
  const auto& living = options.livingCharactersSerialIds;
  // Without a list of living ids nobody is dead; with an empty list every hero is.
  return character && living && std::ranges::count(*living, character->SerialId()) == 0;
}

void HeroesCanvasContainer::ShowDeadAnimation() {
  for (const auto& slot : loadAvatars) slot->UpdateAvatarState(false, IsCharacterDead(slot->GetCharacter()));
}

void HeroesCanvasContainer::UpdateCharacterInfo() {
  for (const auto& slot : loadAvatars) slot->UpdateInfo();
}

}  // namespace velmora
