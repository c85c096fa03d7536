/*
 * Presents one altar screen at a time: the choice of altars, or one of the three altars with a
 * hero. The root reads the request left in AltarMessage, or an event from the screen now showing,
 * and switches by opening one sub-screen through the stack manager and closing the others. The
 * info popup stands apart from that switching and is opened by the info buttons. When the root is
 * saved, the altar that is active is its whole state, and none means the choice.
 */
#include "screens/heroes/altars/altars_view.h"

#include <any>
#include <stdexcept>

#include "engine/controls/toggle.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"
#include "game/progress/unlocks/unlock_item_type.h"
#include "screens/heroes/altars/altar_message.h"
#include "screens/heroes/altars/altar_views.h"

namespace velmora {

// The selection

void AltarSelectionView::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("ascensionAltarButton", ascensionAltarButton);
  b("ascensionAltarLockedTitle", ascensionAltarLockedTitle);
  b("ascensionAltarLockedOverlay", ascensionAltarLockedOverlay);
  b("AscensionSelected", &AltarSelectionView::AscensionSelected);
  b("RankUpSelected", &AltarSelectionView::RankUpSelected);
  b("LevelUpSelected", &AltarSelectionView::LevelUpSelected);
}

void AltarSelectionView::OnEnabled() {
  ModalPopup::OnEnabled();
  SetupLockedStates();
}

void AltarSelectionView::SetupLockedStates() {
  // Without the unlock manager the altar counts as locked: the overlay shows and the button is
  // dead, but the title keeps its text. The check runs at each enabling, so an unlock gained
  // meanwhile shows the next time.
  const bool unlocked = unlockConditionsManager && unlockConditionsManager->IsUnlocked(UnlockItemType::AscensionAltar);
  ascensionAltarLockedOverlay->SetActive(!unlocked);
  ascensionAltarButton->SetInteractable(unlocked);
  if (!unlocked && unlockConditionsManager) {
    // The altar may be opened by a stage rather than by the castle; then the stage is named.
    const int32_t kingdomLevel = unlockConditionsManager->UnlockKingdomLevel(UnlockItemType::AscensionAltar);
    // Level 1 or more gives the text for that kingdom level; 0 or less means no level opens the
    // altar, and the text is made from the stage id.
    ascensionAltarLockedTitle->SetText(
        kingdomLevel >= 1 ? unlockConditionsManager->LockedTooltipText(kingdomLevel)
                          : unlockConditionsManager->LockedTooltipText(
                                unlockConditionsManager->UnlockStageId(UnlockItemType::AscensionAltar)));
  }
}

// The info popups

void GenericTextInfoPopup::Bind(Binder& b) {
  ModalPopup::Bind(b);
  // The popup's ribbon takes the attribute "title".
  b("infoTitle", title);
  b("infoContent", content);
  b("titleText", titleText);
  b("contentText", contentText);
}

void GenericTextInfoPopup::OnEnabled() {
  ModalPopup::OnEnabled();
  UpdateTexts();
}

void GenericTextInfoPopup::SetValues(const std::string& newContent, const std::string& newTitle) {
  if (!newTitle.empty()) title = newTitle;
  // Unlike the title, an empty content is taken as given and clears the text.
  content = newContent;
  UpdateTexts();
}

void GenericTextInfoPopup::UpdateTexts() {
  titleText->SetText(title);
  contentText->SetText(content);
}

void AltarTextInfoPopup::Bind(Binder& b) {
  GenericTextInfoPopup::Bind(b);
  b("ascensionAltarToggle", ascensionAltarToggle);
  b("ascensionAltarContent", ascensionAltarContent);
  b("rankUpAltarToggle", rankUpAltarToggle);
  b("rankUpAltarContent", rankUpAltarContent);
  b("levelUpAltarToggle", levelUpAltarToggle);
  b("levelUpAltarContent", levelUpAltarContent);
}

void AltarTextInfoPopup::OnEnabled() {
  GenericTextInfoPopup::OnEnabled();
  for (const auto* toggle : {&ascensionAltarToggle, &rankUpAltarToggle, &levelUpAltarToggle}) {
    // The subscriptions end with each disabling and are made anew here, so reopening the popup
    // does not pile them up.
    UntilDisabled().Add((*toggle)->onValueChanged, &AltarTextInfoPopup::OnAltarTypeToggleValueChanged);
  }
}

void AltarTextInfoPopup::ShowWithSelectedTab(AltarInfoTab selectedTab) {
  Show();
  switch (selectedTab) {
    case AltarInfoTab::Ascension:
      ascensionAltarToggle->SetOn(true);
      break;
    case AltarInfoTab::RankUp:
      rankUpAltarToggle->SetOn(true);
      break;
    case AltarInfoTab::LevelUp:
      levelUpAltarToggle->SetOn(true);
      break;
    default:
      throw std::out_of_range("selectedTab");
  }
  // Called directly so that the text fits the tab even if the toggle was already on and had no
  // change to report. The argument is not read.
  OnAltarTypeToggleValueChanged(true);
}

void AltarTextInfoPopup::OnAltarTypeToggleValueChanged(bool) {
  // The toggles' own states decide, not the event's value, since turning one tab off and another
  // on can be reported separately. Ascension is asked first, then rank-up, then level-up; with
  // none on, the text stays as it was.
  const std::string* chosen = ascensionAltarToggle->IsOn() ? &ascensionAltarContent
                              : rankUpAltarToggle->IsOn()  ? &rankUpAltarContent
                              : levelUpAltarToggle->IsOn() ? &levelUpAltarContent
                                                           : nullptr;
  if (!chosen) return;
  content = *chosen;
  UpdateTexts();
}

// The root

void AltarsView::Bind(Binder& b) {
  PresentableScreen::Bind(b);
  b("altarsSelectionView", altarsSelectionView);
  b("ascensionAltarView", ascensionAltarView);
  b("rankUpAltarView", rankUpAltarView);
  b("levelUpAltarView", levelUpAltarView);
  b("altarTextInfoPopup", altarTextInfoPopup);
  b("infoButton", infoButton);
}

void AltarsView::OnCreated() {
  PresentableScreen::OnCreated();
  UntilDestroyed().Add(altarsSelectionView->OnAltarSelected, &AltarsView::OnSelected);
  for (const auto* altar : {&ascensionAltarView, &rankUpAltarView, &levelUpAltarView}) {
    // The hero sent with the event goes along to the next altar, so a switch between altars can
    // keep the player's choice. The selection screen sends only a type, and its altar opens
    // without a hero.
    UntilDestroyed().Add((*altar)->OnAltarSelected,
                         [this](AltarType type, Ref<Character> hero) { ShowAltar(type, hero); });
  }
  UntilDestroyed().Add(ascensionAltarView->OnInfoButtonTapped, &AltarsView::ShowAscensionAltarInfo);
  UntilDestroyed().Add(rankUpAltarView->OnInfoButtonTapped, &AltarsView::ShowRankUpAltarInfo);
  UntilDestroyed().Add(levelUpAltarView->OnInfoButtonTapped, &AltarsView::ShowLevelUpAltarInfo);
  UntilDestroyed().Add(infoButton->onClick, &AltarsView::ShowRankUpAltarInfo);
}

void AltarsView::Init() {
  // With no request left in the message, the screens stay as they are.
  if (!altarMessage || !altarMessage->Input()) return;
  const AltarInputDto& input = *altarMessage->Input();
  if (!input.altarType) {
    ShowAltarSelectionView();
  } else {
    ShowAltar(*input.altarType, input.targetCharacter);
  }
}

void AltarsView::ShowAltarSelectionView() {
  ChangeScreenVisibility(*altarsSelectionView, true, {});
  ChangeScreenVisibility(*ascensionAltarView, false, {});
  ChangeScreenVisibility(*rankUpAltarView, false, {});
  ChangeScreenVisibility(*levelUpAltarView, false, {});
}

// The callers use the result without a null check, so the layout must bind all three altars.
BaseAltarView* AltarsView::AltarOf(AltarType type) const {
  switch (type) {
    case AltarType::Ascend:
      return ascensionAltarView.Get();
    case AltarType::RankUp:
      return rankUpAltarView.Get();
    case AltarType::LevelUp:
      return levelUpAltarView.Get();
  }
  return nullptr;
}

// Closes the choice and the two other altars and opens the one asked for. For Ascend, the loop
// closes level-up, opens ascension, then closes rank-up.
void AltarsView::ShowAltar(AltarType type, Ref<Character> hero) {
  ChangeScreenVisibility(*altarsSelectionView, false, {});
  for (const AltarType each : {AltarType::LevelUp, AltarType::Ascend, AltarType::RankUp}) {
    BaseAltarView* altar = AltarOf(each);
    if (each != type) {
      ChangeScreenVisibility(*altar, false, {});
      continue;
    }
    // The target is set before the screen is presented, so the altar already has its hero when it
    // is enabled. The same hero also travels as the sub-screen's state.
    altar->OpenWithTarget(hero);
    ChangeScreenVisibility(*altar, true, hero);
  }
}

void AltarsView::ChangeScreenVisibility(PresentableScreen& screen, bool visible, Ref<Character> hero) {
  if (visible) {
    stackManager->PresentSubScreenOnce(*this, screen, ScreenState(std::move(hero)));
  } else {
    stackManager->CloseSubScreen(*this, screen);
  }
}

// Saves only which altar is active, not its hero. With none active the state is empty, which
// LoadState turns back into the choice of altars.
ScreenState AltarsView::SaveState() {
  for (const AltarType type : {AltarType::Ascend, AltarType::RankUp, AltarType::LevelUp}) {
    if (AltarOf(type)->Object().IsActive()) return type;
  }
  return {};
}

void AltarsView::LoadState(const ScreenState& state) {
  // The pointer form of any_cast gives null for an empty state or another type instead of
  // throwing, so both fall through to the choice.
  if (const auto* type = std::any_cast<AltarType>(&state)) {
    ShowAltar(*type);
  } else {
    ShowAltarSelectionView();
  }
}

}  // namespace velmora
