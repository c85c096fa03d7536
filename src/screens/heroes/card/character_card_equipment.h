#pragma once

#include <optional>

#include "engine/view.h"

namespace velmora {

class CharacterCard;
class CharacterCardArtifactButton;
class CharacterCardArtifactCell;
class CharacterCardArtifactSelection;
class CharacterCardArtifactsContainer;
class Character;
class ITutorialService;
class TutorialTag;
class UpgradeArtifactPopup;
struct ArtifactData;
enum class ArtifactPositions : int32_t;

// The artifacts of the hero on the card, beside the card on its object: its slots; the list that a slot opens, in
// place of the hero's info, to choose another artifact from, taking it from whoever wore it; the upgrade popup of one
// worn or chosen; the buttons that put on what fits best from the bag and take everything off; and the artifacts'
// lesson at the first slot that something in the bag fits. An artifact changes the hero itself, and its copy with it.
class CharacterCardEquipment : public Component {
 public:
  void Bind(Binder& b) override;

  // The card shows a hero: its slots, none chosen, and its info in place of the list.
  void ShowWorn();
  // The slots of the hero as it now stands, chosen only outside a card that is only looked at.
  void ShowSlots();
  // Putting on and taking off, for a hero of the player's whose kind wears artifacts.
  void ShowButtons(bool isPlayerHero);
  // The first time a hero shown here can wear an artifact that waits in the bag, the artifacts' lesson points at its
  // slot.
  void OfferArtifactLesson();
  // The artifact of the slot chosen, whose values the card's rows show beside the hero's; none while none is chosen.
  Ref<ArtifactData> SelectedArtifact() const;
  // The list to choose from is open: the card's rows hide their upgrades meanwhile.
  bool IsChoosing() const;
  void ClearArtifactToggles(bool notify);
  // While the card is on the stack.
  void SubscribeArtifactViews(bool subscribe);
  // Back closes the upgrade popup first; false when it is not open.
  bool BackPressed();
  Weak<UpgradeArtifactPopup> ArtifactUpgradePopup() const { return artifactUpgradePopup; }

  // The controls of the template, and the views' events.
  void ArtifactSelected(Weak<CharacterCardArtifactButton> button);
  void ArtifactSet(ArtifactPositions position, Ref<ArtifactData> artifact, Ref<Character> owner);
  void UpgradeArtifact(CharacterCardArtifactCell& cell);
  void UpgradeArtifactClosed();
  void OpenArtifactsShop();
  void UnequipAllArtifacts();
  void AutoEquipArtifacts();

 protected:
  void OnInjected() override;

 private:
  Inject<ITutorialService> tutorialService;

  Weak<CharacterCard> card;
  Weak<SceneObject> heroInfo;
  Weak<CharacterCardArtifactsContainer> artifactsContainer;
  Weak<CharacterCardArtifactSelection> artifactSelection;
  Weak<UpgradeArtifactPopup> artifactUpgradePopup;
  Weak<Button> autoEquipButton, removeAllButton;
  Weak<TutorialTag> artifactSlotTag;
  // The hero from whom the list last took an artifact, and the slot that it was taken from.
  Ref<Character> lastArtifactOwner;
  std::optional<ArtifactPositions> lastArtifactOwnerPosition;
  // The slots, the list and the upgrade popup, heard while the card is on the stack.
  Subscriptions heardWhileShown{*this, Subscriptions::Until::Destroyed};
};

}  // namespace velmora
