#pragma once

#include "engine/view.h"

namespace velmora {

// Sets the cutscene camera's size for the shape of the screen: long phones, regular ones and tablets.
class CameraDeviceAdjuster : public Component {
 public:
  void Bind(Binder& b) override;
  // Width over height.
  static float SizeFor(float aspect, float longDevice, float regularDevice, float bigDevice);

 protected:
  void OnCreated() override;

 private:
  float longDevice = 0;
  float regularDevice = 0;
  float bigDevice = 0;
};

// Makes the cutscene's heavy content from its template once the scene is there, so that it is injected as the
// scene's own.
class CutsceneContentLoader : public Component {
 public:
  void Bind(Binder& b) override;

 protected:
  void OnCreated() override;

 private:
  TemplateRef cutsceneContentPrefab;
};

// Marks where a cutscene's heroes stand.
class CutsceneHeroBinds : public Component {};

}  // namespace velmora
