/*
 * Gives a speaking dialog its hero figure and its end. LoadCharacter builds the figure, and
 * UpdateCanvases keeps it sorted above the dialog's canvases. DestroyAndNotify reports the
 * dismissal and has the stack close the dialog; OnScreenStop destroys the object, or leaves that
 * to the last DestroyHold.
 */
#include "screens/ui/dialogs/base_dialog.h"

#include "engine/render/sorting.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/figure_builder.h"
#include "screens/figures/figure_looks.h"
#include "screens/figures/hero_animations.h"
#include "screens/ui/motion/scene_functions.h"

namespace velmora {

namespace {

// Above the dialog's own canvases.
constexpr int32_t AVATAR_SORTING_OFFSET = 6;
// A dialog's scale of 3 stands a hero about as tall as the dialog's text column.
constexpr float UNITS_PER_SCALE = PIXELS_PER_UNIT * 0.5f;

}  // namespace

void BaseDialog::Bind(Binder& b) {
  PresentableScreen::Bind(b);
  b("AvatarPlaceHolder", avatarPlaceHolder);
  b("DialogText", dialogText);
  b("cannotBeDismissed", cannotBeDismissed);
}

Weak<SceneObject> BaseDialog::LoadCharacter(int32_t characterID, float scale, bool isDead) {
  // The id alone is compared, so another scale or isDead for the same hero changes nothing.
  if (characterID == presentedCharID) return avatar;
  if (avatar) avatar->Destroy();
  avatar.Reset();
  // Stored before the lookup, so an id without data is not looked up again by the next call. An id
  // of 0 or less just removes the figure.
  presentedCharID = characterID;
  const auto data = characterID > 0 ? DataLoader::GetCharactersBaseDataByID(characterID) : nullptr;
  if (!avatarPlaceHolder || !data) return avatar;
  // A hero of nobody's, for display only.
  const auto hero = MakeRef<Character>(characterID, 1);
  const auto figure = InstantiateFigure(data->charClass, avatarPlaceHolder);
  if (!figure) return avatar;
  avatar = &figure->Object();
  avatar->SetScale(UNITS_PER_SCALE * scale);
  if (isDead) {
    avatar->Add<RenderChilderenColor>();
    const auto animations = AddSingletonComponent<HeroAnimations>(avatar);
    animations->Init(hero);
    animations->HeroDead(true);
  }
  // A figure that arrives after the canvases were sorted takes its order here; an earlier one gets
  // it from UpdateCanvases.
  if (const auto args = GetCanvasesArgs()) UpdateAvatarSorting(args->baseSortingIndex);
  return avatar;
}

void BaseDialog::UpdateCanvases(int32_t baseSortingIndex) {
  PresentableScreen::UpdateCanvases(baseSortingIndex);
  UpdateAvatarSorting(baseSortingIndex);
}

void BaseDialog::UpdateAvatarSorting(int32_t baseSortingIndex) {
  if (!avatar) return;
  avatar->GetOrAdd<SortingGroup>()->SetSorting(SortingLayer::UI, baseSortingIndex + AVATAR_SORTING_OFFSET);
}

void BaseDialog::OnScreenStop() {
  PresentableScreen::OnScreenStop();
  if (!DestroyOnDismiss()) return;
  if (holds > 0) {
    isDestroyPending = true;
  } else {
    Object().Destroy();
  }
}

BaseDialog::DestroyHold::~DestroyHold() {
  // Holds may nest: the last to go destroys the object, and only if the screen stopped meanwhile.
  if (--dialog->holds == 0 && std::exchange(dialog->isDestroyPending, false)) dialog->Object().Destroy();
}

void BaseDialog::NotifyDismiss() {
  if (!cannotBeDismissed) onDismiss();
}

void BaseDialog::DestroyAndNotify() {
  if (cannotBeDismissed) return;
  // Handlers run while the dialog is still open. The stack is asked afterwards, and only if the
  // dialog still stands in it.
  onDismiss();
  if (IsDisplayedInStack()) stackManager->CloseScreen(*this);
}

}  // namespace velmora
