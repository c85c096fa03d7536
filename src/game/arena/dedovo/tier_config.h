#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/math/color.h"
#include "game/arena/dedovo/tier_type.h"

namespace velmora {

// How a tier looks: its colour and medal in the tier views, and its stars.
class ITierConfig {
 public:
  virtual ~ITierConfig() = default;

  virtual TierType Type() const = 0;
  virtual Color GetColor() const = 0;
  // Sprite addresses.
  virtual const std::string& Icon() const = 0;
  virtual int32_t StarsCount() const = 0;
  virtual const std::string& StarSprite() const = 0;
};

class TierConfig final : public ITierConfig {
 public:
  TierConfig(TierType type, Color color, std::string icon, int32_t starsCount, std::string starSprite)
      : type(type), color(color), icon(std::move(icon)), starsCount(starsCount), starSprite(std::move(starSprite)) {}

  TierType Type() const override { return type; }
  Color GetColor() const override { return color; }
  const std::string& Icon() const override { return icon; }
  int32_t StarsCount() const override { return starsCount; }
  const std::string& StarSprite() const override { return starSprite; }

  // The looks of the ten tiers.
  static std::vector<TierConfig> Authored();

 private:
  TierType type;
  Color color;
  std::string icon;
  int32_t starsCount;
  std::string starSprite;
};

class IDedOvoTierConfigProvider {
 public:
  virtual ~IDedOvoTierConfigProvider() = default;

  // Null, after logging, for a tier that has no look.
  virtual const ITierConfig* TierConfigByType(TierType tierType) const = 0;
};

class DedOvoTierConfigProvider final : public IDedOvoTierConfigProvider {
 public:
  explicit DedOvoTierConfigProvider(std::vector<TierConfig> tierConfigs = TierConfig::Authored())
      : tierConfigs(std::move(tierConfigs)) {}

  const ITierConfig* TierConfigByType(TierType tierType) const override;

 private:
  std::vector<TierConfig> tierConfigs;
};

}  // namespace velmora
