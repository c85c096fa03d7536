/*
 * Stands one hero beside a speech bubble and runs the bubble's life. A request loads the hero's
 * figure, then sets the text and starts a countdown that the per-frame update spends. When the
 * time runs out, or at a tap on the bubble, the bubble is hidden. The mark for further lines waits
 * for both the countdown and the bubble to be over.
 */
#include "screens/ui/dialogs/character_dialog.h"

#include <algorithm>

#include "core/random/game_random.h"
#include "engine/render/sorting.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/figure_builder.h"

namespace velmora {

namespace {

// A scale of 2.5 stands a hero about as tall as the bubble.
constexpr float UNITS_PER_SCALE = PIXELS_PER_UNIT * 0.5f;
constexpr char SHOULD_SHOW[] = "ShouldShow";

}  // namespace

void CharacterDialog::Bind(Binder& b) {
  b("dialogContainer", dialogContainer);
  b("avatarPlaceHolder", avatarPlaceHolder);
  b.Optional("blockingPanel", blockingPanel);
  b("dialogText", dialogText);
  b.Optional("bubbleAnimator", animator);
  b("thingsToSay", thingsToSay);
  b("StarterCharacterID", StarterCharacterID);
  b.Optional("hasThingsToSay", hasThingsToSay);
  b("keepBubbleStatic", keepBubbleStatic);
  b("CharacterTapped", &CharacterDialog::CharacterTapped);
  b("BubbleTapped", &CharacterDialog::BubbleTapped);
}

void CharacterDialog::OnCreated() {
  Component::OnCreated();
  if (StarterCharacterID != 0) LoadCharacter(StarterCharacterID, 2.5f);
}

void CharacterDialog::LoadCharacter(int32_t characterID, float scale) {
  if (characterID <= 0 || characterID == presentedCharID) return;
  const auto data = DataLoader::GetCharactersBaseDataByID(characterID);
  // An id without data returns before anything is destroyed, so the hero on show stays.
  if (!data) return;
  if (avatar) avatar->Destroy();
  avatar.Reset();
  presentedCharID = characterID;
  const auto figure = InstantiateFigure(data->charClass, avatarPlaceHolder);
  if (!figure) return;
  avatar = &figure->Object();
  // A scale of 2.5 becomes 1.25 times PIXELS_PER_UNIT.
  avatar->SetScale(UNITS_PER_SCALE * scale);
  UpdateAvatarSorting();
}

void CharacterDialog::UpdateAvatarSorting() {
  if (!avatar) return;
  // Behind the bubble, whatever the canvas around it.
  const auto canvas = Object().GetInParents<Canvas>();
  const SortingLayer layer = canvas ? canvas->GetSortingLayer() : SortingLayer::UI;
  // One below the canvas: order 10 gives 9, and without a canvas the figure gets -1 in the UI
  // layer.
  avatar->GetOrAdd<SortingGroup>()->SetSorting(layer, (canvas ? canvas->SortingOrder() : 0) - 1);
}

void CharacterDialog::LoadCharacterDialog(const std::string& characterText, int32_t characterID, bool /*animated*/,
                                          bool showBlockingPanel, float scale) {
  SetActive(true);
  if (blockingPanel) blockingPanel->SetActive(showBlockingPanel);
  LoadCharacter(characterID, scale);
  AnimateSaySomething(characterText);
}

void CharacterDialog::AnimateSaySomething(const std::string& whatToSay) {
  if (whatToSay.empty()) {
    dialogContainer->SetActive(false);
    return;
  }
  currTimeToShow = SECONDS_SHOWN;
  dialogText->SetText(whatToSay);
  dialogContainer->SetActive(true);
  if (animator) animator->SetBool(SHOULD_SHOW, true);
}

bool CharacterDialog::IsBubbleShown() const {
  if (!dialogContainer->IsActive()) return false;
  // With the flag cleared the bubble still counts as shown while the animator plays, which holds
  // the mark back until then.
  return !animator || animator->GetBool(SHOULD_SHOW) || animator->IsPlaying();
}

void CharacterDialog::Update() {
  // A static bubble keeps its time unspent, so time alone never hides it.
  if (currTimeToShow > 0 && !keepBubbleStatic) {
    currTimeToShow -= DeltaTime();
    if (currTimeToShow <= 0) HideBubble();
  }
  if (hasThingsToSay) hasThingsToSay->SetActive(!IsBubbleShown() && currTimeToShow <= 0 && !thingsToSay.empty());
}

void CharacterDialog::HideBubble() {
  if (animator) {
    animator->SetBool(SHOULD_SHOW, false);
  } else {
    dialogContainer->SetActive(false);
  }
}

void CharacterDialog::CharacterTapped() {
  if (thingsToSay.empty()) return;
  // Three lines ask for an index from 0 to 2; the check above keeps an empty list from asking for
  // 0 to -1.
  AnimateSaySomething(thingsToSay.at(GameRandom::NextIntInRange(0, static_cast<int32_t>(thingsToSay.size()) - 1)));
}

void CharacterDialog::BubbleTapped() {
  // With the time at zero, Update does not hide the bubble a second time, and the mark need not
  // wait out the rest of the countdown.
  currTimeToShow = 0;
  HideBubble();
}

}  // namespace velmora
