#pragma once

#include "core/di/container.h"
#include "core/ownership/event.h"
#include "core/ownership/tracked.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

// A number of the player's that depends on a choice of the screen on show, such as a hero or a rank.
class IChosenStatValueProvider {
 public:
  virtual ~IChosenStatValueProvider() = default;
  virtual int32_t Amount() const = 0;

  // Whether to animate.
  Event<bool> onValueChanged;
};

// The hero whose orbs the top bar shows; the rank-up altar chooses it.
class IEvoItemTextValueProvider : public IChosenStatValueProvider {
 public:
  virtual void SetCharacterBaseId(int32_t baseId) = 0;
  virtual int32_t GetCharacterBaseId() const = 0;
};

// The rank whose hero souls the top bar shows, 0 for all; the ascension altar chooses it.
class IHeroSoulsTextValueProvider : public IChosenStatValueProvider {
 public:
  virtual void SetRank(int32_t rank) = 0;
  virtual int32_t GetRank() const = 0;
};

template <class INTERFACE>
class ChosenStatValueProvider : public Tracked, public INTERFACE, public IInitializable {
 public:
  // A new player starts with nothing chosen.
  void Initialize() override {
    localPlayerProvider->RunWhenLocalPlayerReady([self = Weak(this)](Player&) {
      if (self) self->Choose(0);
    });
  }

 protected:
  void Choose(int32_t value) {
    chosen = value;
    this->onValueChanged(true);
  }

  Inject<ILocalPlayerProvider> localPlayerProvider;
  int32_t chosen = 0;
};

class EvoItemTextValueProvider : public ChosenStatValueProvider<IEvoItemTextValueProvider> {
 public:
  int32_t Amount() const override;
  void SetCharacterBaseId(int32_t baseId) override { Choose(baseId); }
  int32_t GetCharacterBaseId() const override { return chosen; }
};

class HeroSoulsTextValueProvider : public ChosenStatValueProvider<IHeroSoulsTextValueProvider> {
 public:
  static constexpr int32_t MAX_SOUL_RANK = 6;

  int32_t Amount() const override;
  void SetRank(int32_t value) override { Choose(value); }
  int32_t GetRank() const override { return chosen; }
};

}  // namespace velmora
