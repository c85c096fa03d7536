/*
 * Opens and runs the dialog that explains either one ability of a hero or one battle status. The
 * static openers get a dialog from the registered factory, fill it with Init, hand it to the
 * screen stack and then bring its list to the top. The status opener also compares the status with
 * what the local player knows, and the ability opener hides the mark for new things. An empty
 * result from the factory is passed up through each opener, so callers have to test what they get.
 * CharacterAbilityDialogs offers the same openers to the battle as plain scene objects.
 */
#include "screens/ui/dialogs/character_ability_dialog.h"

#include "core/di/container.h"
#include "core/runtime/runtime.h"
#include "engine/assets/assets.h"
#include "engine/controls/scroll_view.h"
#include "engine/render/sorting.h"
#include "engine/scene/scene.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/save/collection/known_status_data.h"
#include "game/save/player_data.h"
#include "game/session/i_local_player_provider.h"
#include "screens/ui/dialogs/character_ability_info.h"
#include "screens/ui/dialogs/status_params.h"
#include "screens/ui/stack/i_screens_stack_manager.h"
#include "screens/ui/stack/prefab_factory.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

namespace {

constexpr float ADVISOR_SCALE = 3;
// Above the panel behind it, below the advisor.
constexpr int32_t DIALOG_SORTING_OFFSET = 3;

Weak<CharacterAbilityDialog::Factory>& RegisteredFactory() {
  return Runtime::State<Weak<CharacterAbilityDialog::Factory>>();
}

}  // namespace

void CharacterAbilityDialog::Factory::Initialize() {
  // Only an empty slot is filled, so a second factory started while the first is registered
  // changes nothing.
  if (!RegisteredFactory()) RegisteredFactory() = this;
}

Weak<CharacterAbilityDialog> CharacterAbilityDialog::Factory::Create() {
  if (!container) return {};
  return prefabs->Create<CharacterAbilityDialog>(*container, container->Resolve<Assets>().LoadTemplate(TEMPLATE));
}

Weak<CharacterAbilityDialog::Factory> CharacterAbilityDialog::AlertFactory() { return RegisteredFactory(); }

Weak<CharacterAbilityDialog> CharacterAbilityDialog::CreateNewAlert() {
  const auto factory = AlertFactory();
  return factory ? factory->Create() : nullptr;
}

Weak<CharacterAbilityDialog> CharacterAbilityDialog::LoadDialog(Ref<Character> character, Ref<Ability> ability,
                                                                Ref<CharacterBattleStatus> status,
                                                                Weak<SceneObject> parent) {
  const auto dialog = CreateNewAlert();
  if (!dialog) return {};
  // The parent is set before the dialog is filled and presented, so it is already in its place
  // when the stack receives it.
  if (parent) dialog->Object().SetParent(parent);
  dialog->Init(std::move(character), std::move(ability), std::move(status));
  dialog->stackManager->PresentScreen(*dialog);
  // Its parameters are laid out once it shows, and only then is their list brought to its top.
  dialog->GetScene().UpdateLayout();
  dialog->scrollInfo->SetVerticalPosition(1);
  return dialog;
}

Weak<CharacterAbilityDialog> CharacterAbilityDialog::LoadDialogWithAbility(Ref<Character> character,
                                                                           Ref<Ability> ability) {
  const auto dialog = LoadDialog(std::move(character), std::move(ability), nullptr);
  if (dialog) dialog->newNotification->SetActive(false);
  return dialog;
}

Weak<CharacterAbilityDialog> CharacterAbilityDialog::LoadDialogWithStatus(Ref<Character> hero,
                                                                          Ref<CharacterBattleStatus> status,
                                                                          Weak<SceneObject> parent) {
  // The id is read before the call below moves the status away; afterwards this reference can no
  // longer be relied on. Zero stands for no status, which is neither recorded nor marked.
  const int32_t statusId = status ? status->Id() : 0;
  const auto dialog = LoadDialog(std::move(hero), nullptr, std::move(status), std::move(parent));
  if (!dialog) return {};
  const Ref<Player> player = FindLocalPlayer();
  const bool isNew = statusId != 0 && player && !player->DoesPlayerKnowStatus(statusId);
  // Saved with the player's next save.
  if (isNew) player->Data().knownStatuses.push_back(MakeRef<KnownStatusData>(statusId, false));
  dialog->newNotification->SetActive(isNew);
  return dialog;
}

void CharacterAbilityDialog::Bind(Binder& b) {
  BaseDialog::Bind(b);
  // The two canvases may be missing, and UpdateCanvases tests for them. The other parts bound here
  // are used without a test.
  b.Optional("BlockingPanel", blockingPanel);
  b.Optional("canvas", canvas);
  b("description", description);
  b("Icon", icon);
  b("ScrollInfo", scrollInfo);
  b("AbilityInfo", abilityInfo);
  b("StatusParams", statusParams);
  b("InfoButton", infoButton);
  b("newNotification", newNotification);
  b("Dismiss", &CharacterAbilityDialog::Dismiss);
  b("ShowInfo", &CharacterAbilityDialog::ShowInfo);
}

// An ability takes precedence: when both are given, the title, icon and parameters come from the
// ability and the status is only stored. With neither, both parameter panels and the info button
// are hidden, while the title and icon stay as they were.
void CharacterAbilityDialog::Init(Ref<Character> hero, Ref<Ability> value, Ref<CharacterBattleStatus> battleStatus) {
  character = std::move(hero);
  ability = std::move(value);
  status = std::move(battleStatus);
  LoadCharacter(Character::SERGEANT_ID, ADVISOR_SCALE, false);
  abilityInfo->SetActive(static_cast<bool>(ability));
  statusParams->SetActive(!ability && status);
  const auto& sprites = PrefabeStoreManager::Instance().abilitySprites;
  if (ability) {
    dialogText->SetText(ability->Name());
    icon->SetSprite(sprites.SpriteForAbility(*ability, AllAbilitySprites::Strength::Normal));
    abilityInfo->LoadAbility(character, ability);
    description->SetActive(false);
  } else if (status) {
    dialogText->SetText(status->Name());
    icon->SetSprite(sprites.SpriteForStatus(status->Id()));
    description->SetText(status->Description());
    description->SetActive(!status->Description().empty());
    statusParams->LoadStatus(character, status);
  }
  infoButton->SetActive(static_cast<bool>(ability));
}

void CharacterAbilityDialog::ShowInfo() {
  if (ability) abilityInfo->ShowInfo();
}

// Takes two presses when an explanation is open: the first closes it and returns, the second
// dismisses the dialog. The rows are asked only when there is an ability, because Init switches
// them off for a status.
void CharacterAbilityDialog::BackPressed() {
  if (ability && abilityInfo->IsActive() && abilityInfo->IsParamInfoShown()) return abilityInfo->HideParamInfo();
  Dismiss();
}

bool CharacterAbilityDialog::IsNewStatusShown() const { return newNotification->IsActive(); }

void CharacterAbilityDialog::UpdateCanvases(int32_t baseSortingIndex) {
  BaseDialog::UpdateCanvases(baseSortingIndex);
  // With a base index of 10 the blocking panel sorts at 10 and the dialog at 13, which keeps the
  // panel behind the dialog.
  if (canvas) canvas->SetSorting(SortingLayer::UI, baseSortingIndex + DIALOG_SORTING_OFFSET);
  if (blockingPanel) blockingPanel->SetSorting(SortingLayer::UI, baseSortingIndex);
}

// Dismiss is not used here because it would destroy the dialog as well, and closing is left to the
// caller.
bool CharacterAbilityDialog::OnBackCloseAttempt() {
  // The stack closes it; the dismissal is reported all the same.
  NotifyDismiss();
  return true;
}

Weak<SceneObject> CharacterAbilityDialogs::LoadDialogWithAbility(const Ref<Character>& hero,
                                                                 const Ref<Ability>& ability) {
  const auto dialog = CharacterAbilityDialog::LoadDialogWithAbility(hero, ability);
  return dialog ? &dialog->Object() : nullptr;
}

Weak<SceneObject> CharacterAbilityDialogs::LoadDialogWithStatus(const Ref<Character>& hero,
                                                                const Ref<CharacterBattleStatus>& status) {
  const auto dialog = CharacterAbilityDialog::LoadDialogWithStatus(hero, status);
  return dialog ? &dialog->Object() : nullptr;
}

void CharacterAbilityDialogs::BackPressed(SceneObject& dialog) {
  // The battle holds only the scene object, so the dialog is looked up on it; an object without
  // one ignores the key.
  if (const auto opened = dialog.Get<CharacterAbilityDialog>()) opened->BackPressed();
}

}  // namespace velmora
