#include "screens/battle_view/cutscenes/cutscene_helpers.h"

#include "engine/render/camera.h"

namespace velmora {

void CameraDeviceAdjuster::Bind(Binder& b) {
  Component::Bind(b);
  b("longDevice", longDevice);
  b("regularDevice", regularDevice);
  b("bigDevice", bigDevice);
}

float CameraDeviceAdjuster::SizeFor(float aspect, float longDevice, float regularDevice, float bigDevice) {
  if (aspect < 0.5f) return longDevice;
  if (aspect > 0.7f) return bigDevice;
  return regularDevice;
}

void CameraDeviceAdjuster::OnCreated() {
  const auto camera = Object().Get<Camera>();
  if (!camera) return;
  const Rect view = camera->VisibleRect();
  if (view.Height() <= 0) return;
  camera->SetOrthographicSize(SizeFor(view.Width() / view.Height(), longDevice, regularDevice, bigDevice));
}

void CutsceneContentLoader::Bind(Binder& b) {
  Component::Bind(b);
  b("cutsceneContentPrefab", cutsceneContentPrefab);
}

void CutsceneContentLoader::OnCreated() { Instantiate(cutsceneContentPrefab, Object()); }

}  // namespace velmora
