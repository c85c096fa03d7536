#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"
#include "game/shop/offers/offer.h"

namespace velmora {

class Character;
class IPurchasedOffers;
class ISeasonManager;
struct OfferCharacterSettings;
struct OfferLayoutConfig;
struct OfferLayoutDto;
struct PlayerReward;

// Which reward stands in which cell of an offer's panel, and what else the panel shows.
class AbstractOfferPanelLayout {
 public:
  using Rewards = std::vector<Ref<PlayerReward>>;

  AbstractOfferPanelLayout(Ref<Offer> offer, std::string expectedType);
  virtual ~AbstractOfferPanelLayout() = default;

  // False, with a reported error, when the offer cannot be shown in this layout.
  bool Init(const OfferLayoutConfig* config);
  // One per cell; empty ones are null.
  const Rewards& RewardCells() const { return rewardCells; }
  const Ref<OfferLayoutDto>& Layout() const { return layout; }
  const Ref<PlayerReward>& Item() const { return item; }
  const std::string& Text() const { return text; }
  int32_t CharacterId() const { return characterId; }
  // The hero that the panel draws beside its cells, at the rank the offer would leave it; empty for none.
  const Ref<Character>& DisplayedCharacter() const { return character; }
  // Where the panel draws that hero; empty when the layout draws none.
  const OfferCharacterSettings* CharacterSettings() const;

 protected:
  // The layout's name in its reported errors.
  virtual const char* LayoutName() const = 0;
  virtual int32_t RewardCellsCount() const { return 0; }
  virtual Rewards SpecificFilterRewards() const;
  virtual bool SpecificInit(const OfferLayoutConfig& config, const Rewards& rewards, int32_t tier) = 0;
  virtual bool IsExceedingCellsAmountAllowed() const;
  // Every gold reward into the gold cell and every diamond reward into the diamonds cell; -1 takes none.
  void PlaceGoldAndDiamonds(const Rewards& rewards, int32_t goldSlot, int32_t diamondsSlot);
  bool ReportError(const std::string& message) const;
  // A hero of that base id at level 1 and rank 1, owned by nobody; false, with `message` reported, for no such hero.
  bool MakeDisplayHero(int32_t baseId, const std::string& message);
  static Rewards OtherRewards(const Rewards& rewards);

  Ref<Offer> offer;
  Ref<OfferLayoutDto> layout;
  std::string expectedType;
  Rewards rewardCells;
  Ref<PlayerReward> item;
  std::string text;
  int32_t characterId = 0;
  Ref<Character> character;
};

class IOfferPanelViewModel {
 public:
  static constexpr int32_t UNLIMITED = std::numeric_limits<int32_t>::max();

  virtual ~IOfferPanelViewModel() = default;

  virtual bool Init(const OfferLayoutConfig* config) = 0;
  virtual const Ref<Offer>& GetOffer() const = 0;
  virtual const AbstractOfferPanelLayout::Rewards& RewardCells() const = 0;
  virtual std::string PriceText() const = 0;
  virtual int32_t AmountInStock() const = 0;
  virtual bool HasMoreIndicator() const = 0;
  virtual bool IsHolidayTitleDecorationEnabled() const = 0;
  virtual std::string TitleText() const = 0;
  virtual std::string SubtitleText() const = 0;
  virtual std::string RibbonText() const = 0;
  virtual std::string LayoutType() const = 0;
  virtual std::string Background() const = 0;
  // The moving backdrop that the layout names; empty for none.
  virtual std::string AnimatedBackground() const = 0;
  // The hero that the panel shows, by base id; 0 for none.
  virtual int32_t CharacterId() const = 0;
  virtual Ref<Character> DisplayedCharacter() const = 0;
  virtual const OfferCharacterSettings* CharacterSettings() const = 0;
  virtual Ref<PlayerReward> Item() const = 0;
  virtual std::string Text() const = 0;
};

// What every offer panel reads: the offer, its layout of cells, its texts and its stock.
class OfferPanelViewModel : public IOfferPanelViewModel, public Tracked {
 public:
  OfferPanelViewModel(Ref<Offer> offer, IPurchasedOffers* purchasedOffers,
                      const ISeasonManager* seasonManager = nullptr);

  bool Init(const OfferLayoutConfig* config) override { return layout->Init(config); }
  const Ref<Offer>& GetOffer() const override { return offer; }
  const AbstractOfferPanelLayout::Rewards& RewardCells() const override { return layout->RewardCells(); }
  std::string PriceText() const override;
  // Never below 0, also for an offer bought more often than it allows.
  int32_t AmountInStock() const override;
  bool HasMoreIndicator() const override;
  // While the season dresses the game for its holiday.
  bool IsHolidayTitleDecorationEnabled() const override;
  std::string TitleText() const override { return offer->ToString(); }
  std::string SubtitleText() const override;
  std::string RibbonText() const override { return offer->Data().ribbon; }
  std::string LayoutType() const override;
  std::string Background() const override;
  std::string AnimatedBackground() const override;
  int32_t CharacterId() const override { return layout->CharacterId(); }
  Ref<Character> DisplayedCharacter() const override { return layout->DisplayedCharacter(); }
  const OfferCharacterSettings* CharacterSettings() const override { return layout->CharacterSettings(); }
  Ref<PlayerReward> Item() const override { return layout->Item(); }
  std::string Text() const override { return layout->Text(); }

 private:
  Ref<Offer> offer;
  std::unique_ptr<AbstractOfferPanelLayout> layout;
  IPurchasedOffers* purchasedOffers;
  const ISeasonManager* seasonManager;
};

}  // namespace velmora
