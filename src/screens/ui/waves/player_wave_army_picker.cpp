/*
 * Shows a side's armies as a row of toggles that is kept and refilled from one load to the next.
 * Load sets every item's look and whether it can be picked, and LoadWithoutSelection builds on it
 * to cross out the latest loss after a short delay. A toggle turned on by the player comes back
 * through ArmyPressed, which raises onArmyPressed with the item's index.
 */
#include "screens/ui/waves/player_wave_army_picker.h"

#include "engine/animation/animator.h"
#include "engine/controls/toggle.h"

namespace velmora {

void PlayerWaveArmyPickerItem::Bind(Binder& b) {
  Component::Bind(b);
  b("toggle", toggle);
  b("toggleImage", toggleImage);
  b("defeatedImage", defeatedImage);
  b("defeatAnimation", defeatAnimation);
}

// The image is the only record of the state, so an item without one counts as standing.
bool PlayerWaveArmyPickerItem::Defeated() const { return defeatedImage && defeatedImage->IsActiveSelf(); }

void PlayerWaveArmyPickerItem::SetDefeated(bool value) {
  defeatedImage->SetActive(value);
  toggleImage->SetActive(!value);
  defeatAnimation->SetEnabled(false);
}

void PlayerWaveArmyPickerItem::SetDefeatedAnimated() {
  // SetDefeated switches the animator off, so it has to come before the animator is enabled and
  // played.
  SetDefeated(true);
  defeatAnimation->SetEnabled(true);
  defeatAnimation->Play("XAppear");
}

void PlayerWaveArmyPicker::Bind(Binder& b) {
  Component::Bind(b);
  b("pickerItem", pickerItem);
  b("toggleGroup", toggleGroup);
}

void PlayerWaveArmyPicker::Load(int totalArmies, int selected, int defeatedArmies) {
  // Items are only ever added, so each gets its handler once; those beyond totalArmies are hidden
  // below.
  while (static_cast<int>(loadedArmyItems.size()) < totalArmies) {
    const auto item = Instantiate<PlayerWaveArmyPickerItem>(pickerItem, toggleGroup->Object());
    item->GetToggle()->onValueChanged.Add(this, [this](bool isOn) { ArmyPressed(isOn); });
    item->GetToggle()->SetGroup(toggleGroup);
    loadedArmyItems.push_back(item);
  }
  // With nothing selected every toggle is off, which the group must allow.
  toggleGroup->SetAllowSwitchOff(selected < 0);
  for (int i = 0; i < static_cast<int>(loadedArmyItems.size()); ++i) {
    const auto& item = loadedArmyItems[i];
    if (!item) continue;
    item->Object().SetActive(i < totalArmies);
    item->SetDefeated(i < defeatedArmies);
    // Loading must not look like a press, hence no notification. With 4 armies, 1 defeated and 2
    // selected, item 0 is crossed out, 1 to 3 can be picked and 2 is on.
    item->GetToggle()->SetOnWithoutNotify(i == selected);
    // Beaten and hidden armies cannot be picked.
    item->GetToggle()->SetInteractable(defeatedArmies <= i && i < totalArmies);
  }
}

void PlayerWaveArmyPicker::LoadWithoutSelection(int totalArmies, int defeatedArmies, bool animateLatest) {
  Load(totalArmies, -1, defeatedArmies);
  if (defeatedArmies <= 0 || !animateLatest || defeatedArmies > static_cast<int>(loadedArmyItems.size())) return;
  // The item is held weakly, as it may be gone when the delay ends.
  const Weak<PlayerWaveArmyPickerItem> latest = loadedArmyItems[defeatedArmies - 1];
  latest->SetDefeated(false);
  After(DEFEAT_ANIMATION_DELAY, [latest] {
    if (latest) latest->SetDefeatedAnimated();
  });
}

void PlayerWaveArmyPicker::ArmyPressed(bool isOn) {
  if (!isOn) return;
  for (int i = 0; i < static_cast<int>(loadedArmyItems.size()); ++i) {
    if (loadedArmyItems[i] && loadedArmyItems[i]->GetToggle()->IsOn()) {
      onArmyPressed(*this, i);
      return;
    }
  }
}

}  // namespace velmora
