#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/math/color.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"
#include "core/text/enum.h"

namespace velmora {

class Character;
class FreeRankUpProvider;
class IAnalyticsManager;
class Player;
struct GameEconomyDataObject;
struct HeroPointsCostConfig;

VELMORA_ENUM(CtaStates, Hidden = 0, Shown = 1, Energized = 2);

// The altar's one button: it shows the gold price of the upgrade, and pressed, has the altar pay it, keep a copy of the
// hero as it was, perform its own upgrade, take the offered heroes from the player and report it all. Each altar has
// its member below.
class AltarActionViewModel : public Tracked {
 public:
  using Heroes = std::vector<Ref<Character>>;

  // What tells one altar from another where no rule of its own is involved.
  struct Kind {
    std::string analyticsGameSource;
    std::string spendGoldDescription;
    Color mainBackgroundColor;
    Color animatedBackgroundColor;
  };

  explicit AltarActionViewModel(Kind kind) : kind(std::move(kind)) {}
  virtual ~AltarActionViewModel() = default;

  void Init(Ref<Player> player, Ref<Character> character, const Heroes& sacrificedCharacters,
            IAnalyticsManager* analyticsManager, bool shouldCtaBeInteractable);
  void Destroy();

  const Ref<Character>& TargetCharacter() const { return targetCharacter; }
  // The target just before its last upgrade; none until the first upgrade after each Init.
  const Ref<Character>& OriginalCopy() const { return originalCopy; }
  const Heroes& SacrificedCharacters() const { return *sacrificedCharacters; }
  bool ShouldCtaBeInteractable() const { return shouldCtaBeInteractable; }

  bool DoesPlayerHaveEnoughGold() const;
  Color CtaTextColor() const;
  void HandleCtaClicked();

  virtual bool ShouldPlaySacrificeAnimation() const { return true; }
  const std::string& AnalyticsGameSource() const { return kind.analyticsGameSource; }
  const std::string& SpendGoldDescription() const { return kind.spendGoldDescription; }
  Color MainBackgroundColor() const { return kind.mainBackgroundColor; }
  Color AnimatedBackgroundColor() const { return kind.animatedBackgroundColor; }

  virtual int32_t GoldCost() const = 0;
  virtual CtaStates CtaState() const;
  // The altar's whole upgrade, which sets the copy of the hero as it was.
  virtual void PerformCharacterUpgrade() = 0;

  Event<> OnRefreshRequired;
  Event<> OnMoreGoldNeeded;
  Event<> OnCharacterUpgrade;
  Event<> OnSacrificeAnimationRequired;

 protected:
  void SetOriginalCopy(Ref<Character> copy) { originalCopy = std::move(copy); }

  Ref<Player> player;
  IAnalyticsManager* analyticsManager = nullptr;

 private:
  void OnGoldChanged() { OnRefreshRequired(); }

  Kind kind;
  Ref<Character> targetCharacter;
  Ref<Character> originalCopy;
  // The altar's own list, so that the button always sees the current choice.
  const Heroes* sacrificedCharacters = &NOBODY;
  bool shouldCtaBeInteractable = false;
  Ref<Player> subscribedPlayer;

  static inline const Heroes NOBODY{};
};

class AscendAltarActionViewModel : public AltarActionViewModel {
 public:
  AscendAltarActionViewModel();

  void Init(Ref<Player> player, Ref<Character> character, const Heroes& sacrificedCharacters,
            int32_t sacrificedHeroSoulsCount, int32_t sacrificedHeroSoulRank, IAnalyticsManager* analyticsManager,
            bool shouldCtaBeInteractable);

  int32_t GoldCost() const override;
  CtaStates CtaState() const override;
  void PerformCharacterUpgrade() override;

 private:
  int32_t sacrificedHeroSoulsCount = 0;
  int32_t sacrificedHeroSoulRank = 0;
};

class RankUpAltarActionViewModel : public AltarActionViewModel {
 public:
  RankUpAltarActionViewModel();

  void Init(Ref<Player> player, Ref<Character> character, const Heroes& sacrificedCharacters,
            IAnalyticsManager* analyticsManager, int32_t orbsAmount, FreeRankUpProvider* freeRankUpProvider);

  int32_t OrbsAmount() const { return orbsAmount; }
  bool IsReadyToRankUp() const;

  int32_t GoldCost() const override;
  CtaStates CtaState() const override;
  void PerformCharacterUpgrade() override;

 private:
  int32_t orbsAmount = 0;
  FreeRankUpProvider* freeRankUpProvider = nullptr;
};

class LevelUpAltarActionViewModel : public AltarActionViewModel {
 public:
  LevelUpAltarActionViewModel();

  void Init(Ref<Player> player, Ref<Character> character, const Heroes& sacrificedCharacters,
            IAnalyticsManager* analyticsManager, const HeroPointsCostConfig* heroPointsCostConfigProvider,
            const GameEconomyDataObject* economyData, int32_t xpFromSacrifice, int32_t xpFromItems);

  int32_t XpFromItems() const { return xpFromItems; }

  int32_t GoldCost() const override;
  CtaStates CtaState() const override;
  void PerformCharacterUpgrade() override;

 private:
  int32_t xpFromItems = 0;
  int32_t xpFromSacrifice = 0;
  const HeroPointsCostConfig* heroPointsCostConfigProvider = nullptr;
  const GameEconomyDataObject* economyData = nullptr;
};

}  // namespace velmora
