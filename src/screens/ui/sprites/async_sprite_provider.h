/*
 * Sets the contract between a supplier of a sprite and those who draw it, and declares an
 * implementation that remembers its listeners. A listener is given the present sprite, if there is
 * one, on being added, and later ones as they are set.
 */
#pragma once

#include "engine/view.h"

namespace velmora {

class IAsyncSpriteListener {
 public:
  virtual ~IAsyncSpriteListener() = default;
  // Can run inside AddListener, so a listener must be ready before it registers. The sprite may be
  // null, since SetSprite passes on whatever it was given.
  virtual void OnSpriteRefreshed(const SpriteRef& sprite) = 0;
};

// A listener removes itself before it is destroyed.
class IAsyncSpriteProvider {
 public:
  virtual ~IAsyncSpriteProvider() = default;
  virtual void SetSprite(SpriteRef sprite) = 0;
  virtual void AddListener(IAsyncSpriteListener* listener) = 0;
  virtual void RemoveListener(IAsyncSpriteListener* listener) = 0;
  virtual void RemoveAllListeners() = 0;
};

// One sprite, which may arrive after those who show it.
class AsyncSpriteProvider : public IAsyncSpriteProvider {
 public:
  explicit AsyncSpriteProvider(SpriteRef sprite = nullptr) : mySprite(std::move(sprite)) {}

  void SetSprite(SpriteRef sprite) override;
  void AddListener(IAsyncSpriteListener* listener) override;
  void RemoveListener(IAsyncSpriteListener* listener) override;
  void RemoveAllListeners() override { listeners.clear(); }

 private:
  bool Has(IAsyncSpriteListener* listener) const { return std::ranges::count(listeners, listener) > 0; }

  SpriteRef mySprite;
  // Plain pointers that are not owned, told in the order they were added.
  std::vector<IAsyncSpriteListener*> listeners;
};

}  // namespace velmora
