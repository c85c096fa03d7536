#pragma once

#include "core/di/container.h"
#include "core/ownership/event.h"
#include "core/ownership/tracked.h"

namespace velmora {

class ILocalPlayerProvider;

// The hero whose orbs the top bar shows; the rank-up altar chooses it.
class IEvoItemTextValueProvider {
 public:
  virtual ~IEvoItemTextValueProvider() = default;
  virtual int32_t Amount() const = 0;
  virtual void SetCharacterBaseId(int32_t baseId) = 0;
  virtual int32_t GetCharacterBaseId() const = 0;

  // Whether to animate.
  Event<bool> onValueChanged;
};

// The rank whose hero souls the top bar shows, 0 for all; the ascension altar chooses it.
class IHeroSoulsTextValueProvider {
 public:
  virtual ~IHeroSoulsTextValueProvider() = default;
  virtual int32_t Amount() const = 0;
  virtual void SetRank(int32_t rank) = 0;
  virtual int32_t GetRank() const = 0;

  // Whether to animate.
  Event<bool> onValueChanged;
};

class EvoItemTextValueProvider : public Tracked, public IEvoItemTextValueProvider, public IInitializable {
 public:
  void Initialize() override;
  int32_t Amount() const override;
  void SetCharacterBaseId(int32_t baseId) override;
  int32_t GetCharacterBaseId() const override { return characterBaseId; }

 private:
  Inject<ILocalPlayerProvider> localPlayerProvider;
  int32_t characterBaseId = 0;
};

class HeroSoulsTextValueProvider : public Tracked, public IHeroSoulsTextValueProvider, public IInitializable {
 public:
  static constexpr int32_t MAX_SOUL_RANK = 6;

  void Initialize() override;
  int32_t Amount() const override;
  void SetRank(int32_t value) override;
  int32_t GetRank() const override { return rank; }

 private:
  Inject<ILocalPlayerProvider> localPlayerProvider;
  int32_t rank = 0;
};

}  // namespace velmora
