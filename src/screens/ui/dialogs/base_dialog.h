#pragma once

#include "screens/ui/stack/presentable_screen.h"

namespace velmora {

// A stacked screen in which a hero speaks. It lives until the stack lets it go, and then destroys itself.
class BaseDialog : public PresentableScreen {
 public:
  void Bind(Binder& b) override;

  // Shows the hero beside the text, and gives its figure. The same id keeps the figure that stands there.
  Weak<SceneObject> LoadCharacter(int32_t characterID, float scale, bool isDead);
  void UpdateCanvases(int32_t baseSortingIndex) override;
  void OnScreenStop() override;

  bool DestroyOnDismiss() const { return true; }
  int32_t PresentedCharID() const { return presentedCharID; }
  Weak<Text> DialogText() const { return dialogText; }

  // A blocking dialog runs its callbacks but neither closes itself nor reports a dismissal; its owner closes it.
  bool cannotBeDismissed = false;
  Event<> onDismiss;

 protected:
  // Reports the dismissal and closes the dialog, unless it cannot be dismissed.
  void DestroyAndNotify();
  void NotifyDismiss();

  // Keeps the dialog's object while a handler still has something to raise after the dialog closed.
  class DestroyHold {
   public:
    explicit DestroyHold(BaseDialog& dialog) : dialog(&dialog) { ++dialog.holds; }
    DestroyHold(const DestroyHold&) = delete;
    DestroyHold& operator=(const DestroyHold&) = delete;
    ~DestroyHold();

   private:
    BaseDialog* dialog;
  };

  Weak<SceneObject> avatarPlaceHolder;
  Weak<Text> dialogText;
  Weak<SceneObject> avatar;
  int32_t presentedCharID = 0;

 private:
  int holds = 0;
  bool isDestroyPending = false;

  void UpdateAvatarSorting(int32_t baseSortingIndex);
};

}  // namespace velmora
