/*
 * Answers the player's taps on the hero card. Rank-up, level-up and recruiting hand over the
 * original hero and then close the card, while renaming, the info dialog and the figure's
 * animations leave it open. The card works with two heroes, the original and a copy, and a new
 * name has to reach both.
 */
#include <algorithm>

#include "core/di/container.h"
#include "core/log/error_report_wrapper.h"
#include "core/random/game_random.h"
#include "core/signals/signal_bus.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/session/signals/general_signals.h"
#include "screens/figures/hero_animations.h"
#include "screens/heroes/card/character_card.h"
#include "screens/heroes/card/character_description_dialog.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/notifications/small_notice_widgets.h"
#include "screens/ui/stack/stack_collaborators.h"

// What the card does when the player acts on it.

namespace velmora {

void CharacterCard::OnRankupClicked() {
  // The signal carries the hero, so it is read and sent before the card closes.
  projectSignalBus->Fire(AltarOpenSignal(AltarType::RankUp, CurrCharacterOriginal()));
  Close();
}

void CharacterCard::OnLevelUpClicked() {
  projectSignalBus->Fire(AltarOpenSignal(AltarType::LevelUp, CurrCharacterOriginal()));
  Close();
}

// The ascend button itself asks for the altar.
void CharacterCard::OnAscensionClicked() { Close(); }

void CharacterCard::GetMoreOrbs() {
  const Ref<Character> original = CurrCharacterOriginal();
  const Weak<MapScreensManager> screens = MapScreensManager::NullableInstance();
  if (!screens) {
    ErrorReportWrapper::Breadcrumb("CharacterCardViewModel.onBuyOrbs - Cannot get main scene name");
    return;
  }
  // A tap that comes after the card's work was cancelled, or while no hero is set, opens nothing.
  if (original && cancellationSource && !cancellationSource->isCancelled) screens->ShowGetMoreEvoItemsForHero(original);
}

void CharacterCard::RenamePressed() { renameBox->Show(); }

// Each of the two heroes present gets the name before the card is drawn again; renaming only one
// would leave them disagreeing.
void CharacterCard::HeroNameChange(std::string name) {
  if (const Ref<Character> original = CurrCharacterOriginal()) original->SetName(name);
  if (const Ref<Character> copy = CurrCharacterCopy()) copy->SetName(name);
  ShowCharacter(true);
}

void CharacterCard::UniqueRibbonPressed() { ShowDefaultDialog(IAlertDialogs::ADVISOR, UNIQUE_TEXT); }

void CharacterCard::OnInfoButtonClicked() {
  if (const Ref<Character> copy = CurrCharacterCopy()) descriptionDialog->InitWithCharacter(*copy);
}

void CharacterCard::HeroPressed(LoadCharacterAvatar& avatar) {
  const auto animations = avatar.Animations();
  if (!animations) return;
  // The draws 1, 2 and 3 each have an animation of their own; any other draw, 0 included, falls to
  // the greeting.
  switch (GameRandom::NextIntInRange(0, 4)) {
    case 1:
      animations->HeroCelebrateAnimation();
      break;
    case 2:
      animations->HeroHitAnimation();
      break;
    case 3:
      animations->HeroLevelUpAnimation();
      break;
    default:
      animations->HeroSayHi();
      break;
  }
}

void CharacterCard::RecruitButtonPressed() {
  recruitButtonPressed(CurrCharacterOriginal());
  Close();
}

}  // namespace velmora
