#pragma once

#include <array>
#include <string>

#include "engine/view.h"

namespace velmora {

enum class TomeClass : int32_t;

// The pictures of the get-more dialogs that their view models cannot name by address alone.
class IGetMoreSpritesProvider {
 public:
  virtual ~IGetMoreSpritesProvider() = default;
  // The tome pack of a class; throws for a value that is no class.
  virtual SpriteRef GetTomesSprite(TomeClass tomeClass) = 0;
  virtual void Destroy() = 0;
};

// Loads each class's tome pack once, on first asking, and keeps it until destroyed.
class GetMoreSpritesProvider : public Component, public IGetMoreSpritesProvider {
 public:
  void Bind(Binder& b) override;
  SpriteRef GetTomesSprite(TomeClass tomeClass) override;
  void Destroy() override;

 protected:
  void OnDestroyed() override;

 private:
  // By the class's value: wisdom, force, faith, valor.
  std::array<std::string, 4> tomesPackSprites;
  std::array<SpriteRef, 4> loaded;
};

}  // namespace velmora
