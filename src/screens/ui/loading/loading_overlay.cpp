#include "screens/ui/loading/loading_overlay.h"

namespace velmora {

void InputHold::Acquire() {
  if (count++ == 0) eventSystemUtil->SetEnabled(false);
}

void InputHold::Release() {
  if (IsHeld() && --count == 0) eventSystemUtil->SetEnabled(true);
}

void LoadingOverlay::StartLoading() {
  hold.Acquire();
  SetActive(true);
}

void LoadingOverlay::StopLoading() {
  hold.Release();
  SetActive(hold.IsHeld());
}

void LocalLoadingOverlay::Bind(Binder& b) {
  b("canvas", canvas);
  b("referenceCounted", referenceCounted);
  b("sortingLayerName", sortingLayerName);
  b("sortingOrder", sortingOrder);
}

void LocalLoadingOverlay::StartLoading() {
  if (!referenceCounted || refCount++ == 0) SetActive(true);
}

void LocalLoadingOverlay::StopLoading() {
  if (!referenceCounted || refCount-- == 1) SetActive(false);
}

}  // namespace velmora
