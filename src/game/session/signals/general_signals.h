#pragma once

#include <cstdint>
#include <optional>

#include "core/math/color.h"
#include "core/ownership/ref.h"
#include "game/player/economy/top_panel_currency.h"

// Signals of the project bus that no single feature owns.

namespace velmora {

class Character;

VELMORA_ENUM(AltarType, Ascend = 0, RankUp = 1, LevelUp = 2);

struct RankUpAnimationCompletedSignal {};
struct PillarsOfPowerOpenSignal {};

struct AltarOpenSignal {
  AltarOpenSignal() = default;
  AltarOpenSignal(AltarType altarType, Ref<Character> targetCharacter)
      : targetCharacter(std::move(targetCharacter)), altarType(altarType) {}

  // Either may be empty: the altar then opens on its own choice.
  Ref<Character> targetCharacter;
  std::optional<AltarType> altarType;
};

struct ShopChestPurchasedSignal {};
struct RefreshRavezezoUISignal {};

struct UpdateTopPanelCurrencyColor {
  Color color;
  TopPanelCurrency currencyType = TopPanelCurrency::Gold;
};

struct KingdomLevelUpgradeAnimationsShownSignal {
  int32_t upgradedLevel = 0;
};

struct OfferClosedSignal {};
struct ShowPopupRequestSignal {};

// On a home-type scene's bus.
struct FeaturesFinishedUnlockingSignal {};
struct SeasonalHeroesViewVisibilityChangedSignal {
  bool isVisible = false;
};

}  // namespace velmora
