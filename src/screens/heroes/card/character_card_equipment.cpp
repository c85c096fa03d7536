/*
 * Lets the player change the artifacts of the hero on the card. A tap on a slot reaches
 * ArtifactSelected, which opens the list of artifacts or, where the card can't be edited, shows
 * the worn one in the popup; a choice in the list reaches ArtifactSet, which moves the artifact
 * between heroes. Changes go to both the card's original hero and its copy, and the card then
 * refreshes its stats or shows the hero again. The views' events are heard only between
 * SubscribeArtifactViews(true) and SubscribeArtifactViews(false).
 */
#include "screens/heroes/card/character_card_equipment.h"

#include "engine/controls/toggle.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/artifacts/player_artifacts_manager.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/tutorials/i_tutorial_service.h"
#include "game/tutorials/tutorial_type.h"
#include "screens/heroes/artifacts/character_card_artifacts.h"
#include "screens/heroes/card/character_card.h"
#include "screens/ui/artifacts/upgrade_artifact_popup.h"
#include "screens/ui/dialogs/quick_alert_dialog.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/tags/tutorial_tags.h"

namespace velmora {

void CharacterCardEquipment::Bind(Binder& b) {
  b("heroInfo", heroInfo);
  b("artifactsContainer", artifactsContainer);
  b("artifactSelection", artifactSelection);
  b("artifactUpgradePopup", artifactUpgradePopup);
  b("autoEquipButton", autoEquipButton);
  b("removeAllButton", removeAllButton);
  b.Optional("artifactSlotTag", artifactSlotTag);
  b("UnequipAllArtifacts", &CharacterCardEquipment::UnequipAllArtifacts);
  b("AutoEquipArtifacts", &CharacterCardEquipment::AutoEquipArtifacts);
}

// The card sits on the same object. The other methods use it without a check, so none of them may
// run before this.
void CharacterCardEquipment::OnInjected() { card = Get<CharacterCard>(); }

void CharacterCardEquipment::SubscribeArtifactViews(bool subscribe) {
  // One call ends all five subscriptions together, so a view added below needs no line of its own
  // here.
  if (!subscribe) return heardWhileShown.End();
  heardWhileShown.Add(artifactsContainer->onSelectionChanged, &CharacterCardEquipment::ArtifactSelected);
  heardWhileShown.Add(artifactSelection->onSelectionChanged, &CharacterCardEquipment::ArtifactSet);
  heardWhileShown.Add(artifactSelection->onUpgradeRequested, &CharacterCardEquipment::UpgradeArtifact);
  heardWhileShown.Add(artifactSelection->onShopRequested, &CharacterCardEquipment::OpenArtifactsShop);
  heardWhileShown.Add(artifactUpgradePopup->onUpgradeClosed, &CharacterCardEquipment::UpgradeArtifactClosed);
}

void CharacterCardEquipment::ShowWorn() {
  // The info and the list are also set directly below, so the outcome is the same when the slots'
  // event is not being heard.
  ClearArtifactToggles(true);
  heroInfo->SetActive(true);
  artifactSelection->SetActive(false);
}

void CharacterCardEquipment::ShowSlots() {
  artifactsContainer->Init(card->CurrCharacterOriginal(), card->State() != CardStates::ReadOnly);
}

void CharacterCardEquipment::ShowButtons(bool isPlayerHero) {
  const Ref<Character> copy = card->CurrCharacterCopy();
  const bool artifactsAllowed = copy && copy->BaseData().ShouldAllowArtifacts();
  // This can be true only when there is a copy, which is why the two branches below use the copy
  // without checking it again.
  const bool shown = isPlayerHero && artifactsAllowed;
  autoEquipButton->SetActive(shown);
  if (shown) autoEquipButton->SetInteractable(card->GetLocalPlayer()->ArtifactsManager().HasArtifactsToEquip(*copy));
  removeAllButton->SetActive(shown);
  if (shown) removeAllButton->SetInteractable(copy->HasEquippedArtifacts());
}

Ref<ArtifactData> CharacterCardEquipment::SelectedArtifact() const {
  return artifactsContainer ? artifactsContainer->SelectedArtifact() : nullptr;
}

bool CharacterCardEquipment::IsChoosing() const { return artifactSelection->IsActiveSelf(); }

void CharacterCardEquipment::ClearArtifactToggles(bool notify) {
  if (artifactsContainer) artifactsContainer->ClearSelection(notify);
}

bool CharacterCardEquipment::BackPressed() {
  if (!artifactUpgradePopup->IsActive()) return false;
  // Closes the popup the way a tap on its background does; the true that follows tells the caller
  // that the press is used up.
  artifactUpgradePopup->BackgroundTapped();
  return true;
}

void CharacterCardEquipment::OfferArtifactLesson() {
  // The lesson needs a tag in the template, no other tutorial running, a hero of the player's on
  // an editable, visible card, and not to have been played before.
  if (!artifactSlotTag || tutorialService->IsTutorialPlaying()) return;
  if (card->State() == CardStates::ReadOnly || !card->IsPlayerHero() || !Object().IsActive()) return;
  if (tutorialService->TutorialWasPlayed(TutorialType::Artifact)) return;
  // The slot whose badge says that something in the bag fits it.
  Weak<SceneObject> slot;
  for (const Weak<CharacterCardArtifactButton>& button : artifactsContainer->Buttons()) {
    if (!button || !button->IsActive() || !button->CanEquipFromBag()) continue;
    if (const Weak<Toggle> toggle = button->GetToggle(); toggle && toggle->IsInteractable()) {
      slot = &toggle->Object();
      break;
    }
  }
  if (!slot) return;
  // The tag is switched off while its target changes and on again afterwards, so that it comes up
  // already pointing at the new slot.
  artifactSlotTag->Object().SetActive(false);
  artifactSlotTag->SetTaggedObject(slot);
  artifactSlotTag->Object().SetActive(true);
  tutorialService->TryPlayTutorial(TutorialType::Artifact);
}

// Handles three cases. No button means the slot was let go: the info returns and the list closes.
// A button on an editable card opens the list for that slot. A button on any other card only shows
// what is worn there, or a short notice when the slot is empty.
void CharacterCardEquipment::ArtifactSelected(Weak<CharacterCardArtifactButton> button) {
  const CardStates state = card->State();
  const bool editing =
      button && (state == CardStates::ViewAndManage || state == CardStates::Purchase || state == CardStates::Upgrade);
  heroInfo->SetActive(!editing);
  // Giving an artifact back to its earlier owner works only within one opening of a slot, so each
  // change of selection forgets that owner.
  lastArtifactOwner = {};
  lastArtifactOwnerPosition.reset();
  if (!button) {
    artifactSelection->SetActive(false);
  } else if (editing) {
    artifactSelection->SetActive(true);
    artifactSelection->Init(card->GetLocalPlayer(), card->CurrCharacterOriginal(), button->Position());
    card->PlayClip(card->buttonTapClip);
  } else {
    const Ref<Character> copy = card->CurrCharacterCopy();
    if (const Ref<ArtifactData> worn = copy ? copy->GetArtifactForPosition(button->Position()) : nullptr) {
      artifactUpgradePopup->LoadWithArtifact(card->GetLocalPlayer(), worn, {}, ArtifactPositions::Head, true);
    } else {
      QuickAlertDialog::LoadQuickAlert("Empty", Color::WHITE, &button->Object());
    }
    // Nothing stays chosen on a card that can't be edited. The slot is let go without notice, so
    // this handler isn't entered again from here.
    ClearArtifactToggles(false);
    button->ResetScale();
  }
  card->RefreshAllPresentedStats();
}

// Puts the chosen artifact on the card's hero and returns the one borrowed just before. Say the
// player picks Y, worn by hero B: Y leaves B, and B and its slot are remembered. If the player
// then picks Z from hero C, Y goes back to B's slot and C is remembered instead. Picking next from
// the bag, with no owner, returns Z to C and leaves nobody remembered.
void CharacterCardEquipment::ArtifactSet(ArtifactPositions position, Ref<ArtifactData> artifact, Ref<Character> owner) {
  const Ref<Character> original = card->CurrCharacterOriginal();
  const Ref<Character> copy = card->CurrCharacterCopy();
  const Ref<Player> player = card->GetLocalPlayer();
  if (!original || !copy || !player) return;
  // The hero already wears this artifact, so nothing moves and the slot is simply let go.
  if (owner == original) {
    ClearArtifactToggles(true);
  } else {
    card->PlayClip(card->statChangeClip);
    PlayerArtifactsManager& artifacts = player->ArtifactsManager();
    // Read before the assignments below overwrite the slot; afterwards it would give the new
    // artifact instead of the one to return.
    const Ref<ArtifactData> remembered = original->GetArtifactForPosition(position);
    // The position that the earlier artifact was taken from, before this choice takes another.
    const std::optional<ArtifactPositions> earlierPosition = lastArtifactOwnerPosition;
    if (owner && artifact) lastArtifactOwnerPosition = artifacts.UnequipArtifactFromHero(*artifact, *owner, true);
    artifacts.AssignArtifactToHero(artifact, *copy, position, false);
    artifacts.AssignArtifactToHero(artifact, *original, position, true);
    if (lastArtifactOwner && earlierPosition && remembered) {
      artifacts.AssignArtifactToHero(remembered, *lastArtifactOwner, *earlierPosition, true);
    }
    if (!owner) lastArtifactOwnerPosition.reset();
    lastArtifactOwner = owner;
    artifactSelection->Refresh();
  }
  card->RefreshAllPresentedStats();
}

void CharacterCardEquipment::UpgradeArtifact(CharacterCardArtifactCell& cell) {
  // The last argument is true when the cell has no item or the item's amount is zero, the same
  // value that ArtifactSelected passes for a worn artifact.
  artifactUpgradePopup->LoadWithArtifact(card->GetLocalPlayer(), cell.Artifact(), cell.Owner(), cell.Position(),
                                         !cell.Item() || cell.Item()->itemAmount == 0);
}

// The copy takes over what the original now wears in each slot, so that the stats drawn from the
// two agree after the popup closes. The list is refreshed only if it is open, since the popup can
// also be opened straight from a slot.
void CharacterCardEquipment::UpgradeArtifactClosed() {
  const Ref<Character> original = card->CurrCharacterOriginal();
  const Ref<Character> copy = card->CurrCharacterCopy();
  if (!original || !copy) return;
  for (const ArtifactPositions position : PlayerArtifactsManager::ALL_ARTIFACT_SLOTS)
    copy->SetArtifactToPosition(original->GetArtifactForPosition(position), position);
  if (artifactSelection->IsActiveSelf()) artifactSelection->Refresh();
  artifactsContainer->Refresh();
  card->RefreshAllPresentedStats();
}

void CharacterCardEquipment::OpenArtifactsShop() {
  // Without a screens manager the request is dropped.
  if (const Weak<MapScreensManager> screens = MapScreensManager::NullableInstance()) screens->ShowArtifactsShop();
}

void CharacterCardEquipment::UnequipAllArtifacts() {
  const Ref<Player> player = card->GetLocalPlayer();
  const Ref<Character> original = card->CurrCharacterOriginal();
  const Ref<Character> copy = card->CurrCharacterCopy();
  if (!player || !original || !copy) return;
  // Both heroes are stripped before the card is shown again; a copy left dressed would differ from
  // the hero it stands for.
  player->ArtifactsManager().UnequipAllArtifactsFromHero(*copy, false);
  player->ArtifactsManager().UnequipAllArtifactsFromHero(*original, true);
  card->ShowCharacter(true);
}

void CharacterCardEquipment::AutoEquipArtifacts() {
  const Ref<Player> player = card->GetLocalPlayer();
  const Ref<Character> original = card->CurrCharacterOriginal();
  const Ref<Character> copy = card->CurrCharacterCopy();
  if (!player || !original || !copy) return;
  // One call receives both heroes, unlike the paired calls used elsewhere here.
  player->ArtifactsManager().AutoEquip(*original, copy.Get());
  card->ShowCharacter(true);
}

}  // namespace velmora
