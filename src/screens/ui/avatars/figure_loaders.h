#pragma once

#include "engine/view.h"

namespace velmora {

class AvatarAnimationParams;

// Shows the figure of one kind of hero, over its shadow, from its first frame on.
class AddressableHeroLoader : public Component {
 public:
  static constexpr float SHADOW_X_SCALE_MULTIPLIER = 0.7f;
  static constexpr float SHADOW_Y_SCALE_MULTIPLIER = 0.3f;

  void Bind(Binder& b) override;
  // Replaces the figure with that of `characterId`; an unknown id changes nothing.
  void LoadAndInstantiatePrefabSync();
  Task<> LoadAndInstantiatePrefab();
  void UpdateHeroDisplay();

  int32_t characterId = 0;
  float scale = 100;
  bool invertLookDirection = false;
  bool hasShadow = true;

 protected:
  void OnStarted() override;

 private:
  bool loadSynchronously = false;
  Weak<SceneObject> heroShadow;
  Weak<AvatarAnimationParams> heroInstance;
};

// Shows a figure by its key, standing still.
class QuestCharLoader : public Component {
 public:
  void Bind(Binder& b) override { b("CharacterClass", firstClass); }
  // The class that is shown already changes nothing; "" shows none.
  void Init(const std::string& charClass, float scale);
  void Init(const std::string& charClass, Vector2 position, float scale);
  // The figure of the class that its template names, as it shows once created: a scene made hidden to be foreseen,
  // whose code does not run, is given its figures so.
  void ShowNamedFigure();
  Weak<SceneObject> Hero() const { return hero; }

 protected:
  void OnCreated() override;

 private:
  std::string firstClass;
  std::string characterClass;
  Weak<SceneObject> hero;
};

}  // namespace velmora
