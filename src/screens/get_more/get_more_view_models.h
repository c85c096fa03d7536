#pragma once

#include <functional>
#include <optional>

#include "core/di/inject.h"
#include "game/data/enums/chest_faction.h"
#include "game/data/summons/summon_config_data.h"
#include "screens/get_more/get_more_generic_view_model.h"

namespace velmora {

class Character;
class IEpisodeMapLookupService;
class IExchangeTomesUIController;
class IGameProgressManager;
class ILocalArenaPlayerProvider;
class IAltarsUIController;
class IPartyMgmtUIController;
struct HeroPointsCostConfig;
class IHeroStagesManager;
class IOffersUnlockConditions;
class IGetMoreChestsItemViewModelsProvider;
class IGetMoreCompleteStageProvider;
class IPlayerSummonManager;
class IProjectContextSignalBus;
class IRavezezoUIController;
class ISeasonManager;
class ISeasonalBrewPacksManager;
class ISummonCurrencyHelper;
class ITomesSpriteProvider;
class IUnlockConditionsManager;
class Player;
class PlayerChestManager;
class RandomArea;
class RavezezoDefinitionModel;
class RavezezoDefinitionModelProvider;
struct ConsumableItemData;
struct SummonDefinitions;
struct SummonInstanceData;
enum class TomeClass : int32_t;
enum class TomeType : int32_t;

// Where chests are hunted, from an empty cell of the treasury.
class GetMoreChestsViewModel : public GetMoreGenericViewModel {
 public:
  GetMoreChestsViewModel();
  void GenerateListItemViewModels() override;
  bool HandleGetMoreClick(GetMoreSourceType type, const GetMorePayload& payload) override;
  int32_t AnalyticsItemsCount() const override;

 private:
  Inject<PlayerChestManager> playerChestManager;
  Inject<IGetMoreChestsItemViewModelsProvider> chestsProvider;
};

// Every place where one hero's orbs can be had, in a fixed order.
class GetMoreOrbsViewModel : public GetMoreGenericViewModel {
 public:
  GetMoreOrbsViewModel();
  // `isSpecificCharacter`: the very hero to upgrade, opened from its card.
  void SetCharacter(Ref<Character> hero, bool isSpecificCharacter);
  const Ref<Character>& GetCharacter() const { return character; }
  std::string Description() const override;
  int32_t ItemId() const override;
  engine::SpriteRef MainSprite() const override { return {}; }
  std::optional<SpriteAddressLocator::Address> GetMainSpriteAddress(const std::string& id) const override;
  void GenerateListItemViewModels() override;
  bool HandleGetMoreClick(GetMoreSourceType type, const GetMorePayload& payload) override;
  int32_t AnalyticsItemsCount() const override;

  const Ref<SummonInstanceData>& SummonFound() const { return summonInstanceFound; }
  // The offer that the special-offer source suggests for the hero's orbs, or empty.
  static Ref<Offer> SelectOrbsOffer(const std::vector<Ref<Offer>>& offers, int32_t heroId, int32_t minimumTier);

 private:
  void AddOrbsOfferSource(const Player& player);
  void AddSummonSource();
  void AddCampaignSource();
  void HideHeroPopups() const;

  Ref<Character> character;
  bool isSpecificCharacter = false;
  Ref<SummonInstanceData> summonInstanceFound;
  Ref<RandomArea> campaignArea;
  std::optional<ChestFaction> chestFaction;

  Inject<PlayerChestManager> playerChestManager;
  Inject<IPlayerSummonManager> playerSummonManager;
  Inject<IProjectContextSignalBus> projectContextSignalBus;
  Inject<IUnlockConditionsManager> unlockConditionsManager;
  Inject<IGetMoreChestsItemViewModelsProvider> chestsProvider;
  Inject<IGetMoreCompleteStageProvider> completeStageProvider;
  Inject<IHeroStagesManager> heroStagesManager;
  Inject<IPartyMgmtUIController> partyMgmtUIController;
  Inject<IAltarsUIController> altarsUIController;
  Inject<IOffersUnlockConditions> offersUnlockConditions;
};

// Where a summon's brew is found.
class GetMoreSummonTokensViewModel : public GetMoreGenericViewModel {
 public:
  GetMoreSummonTokensViewModel();
  void SetCurrency(SummonCurrency currency);
  SummonCurrency Currency() const { return summonCurrency; }
  std::string Description() const override;
  engine::SpriteRef MainSprite() const override;
  void GenerateListItemViewModels() override;
  bool HandleGetMoreClick(GetMoreSourceType type, const GetMorePayload& payload) override;
  std::string AnalyticsTypeName() const override;
  int32_t AnalyticsItemsCount() const override;

 private:
  SummonCurrency summonCurrency = SummonCurrency::COMMON;
  Ref<ConsumableItemData> consumableItemData;
  Inject<IPlayerSummonManager> playerSummonManager;
  Inject<ISummonCurrencyHelper> summonCurrencyHelper;
  Inject<ISeasonManager> seasonManager;
  Inject<ISeasonalBrewPacksManager> seasonalBrewPacksManager;
  Inject<SummonDefinitions> summonDefinitions;
};

// Where more heroes join: an offer of heroes, the taverns, the campaigns that still hold one, and the stages.
class GetMoreHeroesViewModel : public GetMoreGenericViewModel {
 public:
  GetMoreHeroesViewModel();
  void GenerateListItemViewModels() override;
  bool HandleGetMoreClick(GetMoreSourceType type, const GetMorePayload& payload) override;
  int32_t AnalyticsItemsCount() const override;
};

// Where hero souls of a rank, or of any rank, are found.
class GetMoreHeroSoulsViewModel : public GetMoreGenericViewModel {
 public:
  GetMoreHeroSoulsViewModel();
  std::string Description() const override;
  int32_t ItemId() const override;
  // The souls of the rank asked for, or the soul of no rank.
  engine::SpriteRef MainSprite() const override;
  void GenerateListItemViewModels() override;
  bool HandleGetMoreClick(GetMoreSourceType type, const GetMorePayload& payload) override;
  int32_t AnalyticsItemsCount() const override;

  // 0 for souls of any rank, else 1 to 6.
  int32_t Rank = 0;
};

// Where the medals of the Pillars of Power are won.
class GetMorePillarsCurrencyViewModel : public GetMoreGenericViewModel {
 public:
  GetMorePillarsCurrencyViewModel();
  // The gold medal of the inventory's medals.
  engine::SpriteRef MainSprite() const override;
  void GenerateListItemViewModels() override;
  // Nothing is counted for the medals.
  int32_t AnalyticsItemsCount() const override { return 0; }

 private:
  Inject<IUnlockConditionsManager> unlockConditionsManager;
};

// Where tomes of one class, and of one type when it is asked, are found.
class GetMoreTomesViewModel : public GetMoreGenericViewModel {
 public:
  GetMoreTomesViewModel();
  void Setup(TomeClass tomeClass, std::optional<TomeType> tomeType);
  int32_t ItemId() const override;
  engine::SpriteRef MainSprite() const override;
  void GenerateListItemViewModels() override;
  bool HandleGetMoreClick(GetMoreSourceType type, const GetMorePayload& payload) override;
  int32_t AnalyticsItemsCount() const override;
  // Expert where no type is asked for.
  TomeType EffectiveType() const;

 private:
  TomeClass tomeClass{};
  std::optional<TomeType> tomeType;
  Ref<RavezezoDefinitionModel> currentRavezezoDefinitionModel;
  Inject<ITomesSpriteProvider> tomesSpriteProvider;
  Inject<RavezezoDefinitionModelProvider> ravezezoDefinitionModelProvider;
  Inject<IRavezezoUIController> ravezezoUIController;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<IExchangeTomesUIController> exchangeTomesUIController;
};

// Where XP items for a hero's next level are found, or bought on the spot with diamonds.
class GetMoreXpViewModel : public GetMoreGenericViewModel {
 public:
  using OnSuccess = std::function<void(Ref<Character>)>;

  GetMoreXpViewModel();
  void GenerateListItemViewModels() override;
  bool HandleGetMoreClick(GetMoreSourceType type, const GetMorePayload& payload) override;
  // What the XP dialog should count is open; it counts nothing.
  int32_t AnalyticsItemsCount() const override { return 0; }
  // The diamonds that the missing XP items cost.
  int32_t DiamondPrice() const;

  Ref<Character> character;
  // Runs once after an accepted purchase, and is then cleared.
  OnSuccess OnDiamondPurchaseSuccess;

 private:
  void HandlePurchaseWithDiamonds();

  int32_t autoExploreEpisodeIndex = -1;
  Inject<IUnlockConditionsManager> unlockConditionsManager;
  Inject<ILocalArenaPlayerProvider> arenaPlayerProvider;
  Inject<IRavezezoUIController> ravezezoUIController;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<IEpisodeMapLookupService> episodeMapLookupService;
  Inject<IPartyMgmtUIController> partyMgmtUIController;
  Inject<HeroPointsCostConfig> heroPointsCostConfig;
};

}  // namespace velmora
