#pragma once

#include <cstdint>
#include <map>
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
enum class ObjectRarity : int32_t;

VELMORA_ENUM(CtaStates, Hidden = 0, Shown = 1, Energized = 2);

// The altar's one button: it shows the gold price of the upgrade, and pressed, pays it, keeps a copy of the hero as it
// was, performs the altar's own upgrade, takes the offered heroes from the player and reports it all. Each altar has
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

  // What an upgrade came to, for the altar to report: the gold that it took, the sacrificed heroes of each rarity, and
  // whether the hero was upgraded.
  struct UpgradeOutcome {
    int32_t goldCost = 0;
    std::map<ObjectRarity, int32_t> heroesUsedPerRarity;
    bool wasCharacterUpgraded = false;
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
  // Whether the hero was upgraded.
  virtual bool PerformMainActionWithCharacter(Character& character) = 0;
  virtual void PerformCharacterUpgrade();
  virtual void ReportUpgradeComplete(const UpgradeOutcome& outcome) = 0;

  Event<> OnRefreshRequired;
  Event<> OnMoreGoldNeeded;
  Event<> OnCharacterUpgrade;
  Event<> OnSacrificeAnimationRequired;

 protected:
  std::map<ObjectRarity, int32_t> CreateSacrificedHeroCountForAnalytics() const;
  // For a member that performs its whole upgrade through a game transaction of its own.
  void SetOriginalCopy(Ref<Character> copy) { originalCopy = std::move(copy); }

  Ref<Player> player;
  IAnalyticsManager* analyticsManager = nullptr;

 private:
  void SacrificeCharacters();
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
  bool PerformMainActionWithCharacter(Character& character) override;
  void PerformCharacterUpgrade() override;
  void ReportUpgradeComplete(const UpgradeOutcome& outcome) override;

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
  bool PerformMainActionWithCharacter(Character& character) override;
  void ReportUpgradeComplete(const UpgradeOutcome& outcome) override;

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
  bool PerformMainActionWithCharacter(Character& character) override;
  void ReportUpgradeComplete(const UpgradeOutcome& outcome) override;

 private:
  int32_t xpFromItems = 0;
  int32_t xpFromSacrifice = 0;
  const HeroPointsCostConfig* heroPointsCostConfigProvider = nullptr;
  const GameEconomyDataObject* economyData = nullptr;
};

}  // namespace velmora
