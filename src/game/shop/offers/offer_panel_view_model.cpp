/*
 * Decides which reward stands in which cell of an offer's panel and answers the panel's questions
 * about price, stock and texts. The view model picks a layout class from the offer's layout type
 * when it is built, but the cells stay empty until Init runs with a configuration. Init sizes the
 * cells, selects the rewards, lets the chosen class place them through SpecificInit, and then
 * counts what was placed. The layout classes share the base's cells, item, text and hero, and
 * refuse an offer by returning the false of ReportError.
 */
#include "game/shop/offers/offer_panel_view_model.h"

#include <algorithm>
#include <array>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/data/consts/character_consts.h"
#include "game/data/consts/shop_consts.h"
#include "game/data/data_loader.h"
#include "game/data/offers/offer_layout_config.h"
#include "game/data/progression/character_progression_config.h"
#include "game/heroes/character.h"
#include "game/player/items/consumable_item_data.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/i_purchased_offers.h"
#include "game/save/shops/player_rewards_pack_data.h"
#include "game/shop/forge/forge_configuration.h"
#include "game/shop/offers/offer_layout_dto.h"

namespace velmora {

namespace {

using Rewards = AbstractOfferPanelLayout::Rewards;
using Order = std::vector<int32_t>;

bool IsCurrency(const PlayerReward& reward) {
  return reward.rewardType == RewardType::gold || reward.rewardType == RewardType::diamond;
}

// Five cells in a row, 0 to 4 from the left.
class DefaultOfferPanelLayout : public AbstractOfferPanelLayout {
 public:
  static constexpr int32_t MAX_CELLS = 5;

  explicit DefaultOfferPanelLayout(Ref<Offer> offer) : AbstractOfferPanelLayout(std::move(offer), "default") {}

 protected:
  const char* LayoutName() const override { return "DefaultOfferPanelLayout"; }
  int32_t RewardCellsCount() const override { return MAX_CELLS; }

  // A bought daily offer shows just the rewards of its next tier. Without a pack, or with no tier
  // left in it, the list falls back to all rewards, as before the purchase.
  Rewards SpecificFilterRewards() const override {
    if (offer->IsDailyOffer() && offer->DidPurchase()) {
      if (const Ref<PlayerRewardsPackData> pack = offer->RewardsPack()) {
        if (const auto next = pack->GetNextRewardTier(); next.tier) return next.tier->rewards;
      }
    }
    return offer->AllRewards();
  }

  // Places gold and diamonds first, then looks up an order of cells for the rest by how many
  // rewards there are and which currency cells stayed free. The configuration's placements are not
  // used here, and the slots can reach cell 4.
  bool SpecificInit(const OfferLayoutConfig&, const Rewards& rewards, int32_t) override {
    const size_t n = rewards.size();
    // A lone reward takes the middle cell, whichever currency it is. Up to three rewards put gold
    // in 1 and diamonds in 3; four or more push them out to 0 and 4.
    const auto [goldSlot, diamondsSlot] = n == 1 ? std::pair{2, 2} : n <= 3 ? std::pair{1, 3} : std::pair{0, 4};
    PlaceGoldAndDiamonds(rewards, goldSlot, diamondsSlot);
    // Read after the placing, so a slot counts as free when the offer has no such currency. With
    // one reward both slots are cell 2, and a lone gold makes both count as filled.
    const bool goldFree = !rewardCells.at(goldSlot), diamondsFree = !rewardCells.at(diamondsSlot);

    const bool isOrbOffer = offer->Data().IsOrbOffer();
    const RewardType primary = isOrbOffer ? RewardType::evoItem : RewardType::hero;
    // Two passes put the heroes, or the orbs in an orb offer, ahead of the other rewards while
    // keeping the list's order within each group. The cell orders below rely on this: their first
    // entries go to the primary rewards.
    Rewards ordered;
    for (const auto& reward : rewards) {
      if (reward->rewardType == primary) ordered.push_back(reward);
    }
    // Taken between the passes, so p counts primary rewards only, while t below counts everything
    // except gold and diamonds.
    const auto p = static_cast<int32_t>(ordered.size());
    for (const auto& reward : rewards) {
      if (reward->rewardType != primary && !IsCurrency(*reward)) ordered.push_back(reward);
    }
    const auto t = static_cast<int32_t>(ordered.size());
    // Columns: both free, gold free only, diamonds free only, neither.
    const int32_t column = goldFree ? (diamondsFree ? 0 : 1) : (diamondsFree ? 2 : 3);
    Order order;
    if (isOrbOffer) {
      static const std::array<std::array<Order, 4>, 5> ORBS = {{
          {Order{2, 1, 3, 0, 4}, Order{1, 2, 3, 0}, Order{2, 3, 1, 4}, Order{1, 3}},
          {Order{1, 3, 0, 4, 2}, Order{1, 2, 3, 0}, Order{2, 3, 1, 4}, Order{1, 3}},
          {Order{1, 2, 3, 0, 4}, Order{0, 1, 3, 2}, Order{1, 3, 4, 2}, Order{1, 2, 3}},
          {Order{0, 1, 3, 4}, Order{0, 1, 2, 3}, Order{1, 2, 3, 4}, Order{}},
          {Order{0, 1, 2, 3, 4}, Order{0, 1, 2, 3, 4}, Order{0, 1, 2, 3, 4}, Order{0, 1, 2, 3, 4}},
      }};
      // An orb pack that came out with no orbs at all is not shown as one.
      if (p < 1 || p > 5 || (p == 4 && column == 3)) return ReportError(Format("evoItemsCount out of range: {0}", p));
      // The row is the number of orb rewards, not of all rewards: two orbs and one item with both
      // currency cells free use row 1, which sends the orbs to cells 1 and 3 and the item to 0.
      order = ORBS.at(p - 1).at(column);
    } else {
      // PACKS has rows for 0 to 5 rewards, so a larger t must be turned away before the lookup,
      // where at() would throw.
      if (t > 5) {
        return ReportError(
            Format("totalRewardsCount out of range: {0} (gold cell filled: {1}, diamonds cell filled: {2})", t,
                   !goldFree, !diamondsFree));
      }
      // Rows go by t. A hero, an item and gold make three rewards: gold goes to cell 1, t is 2 and
      // the column is 2, so the hero lands in cell 2 and the item in 3. Row 3 is empty because
      // three rewards are handled apart.
      static const std::array<std::array<Order, 4>, 6> PACKS = {{
          {Order{}, Order{}, Order{}, Order{}},
          {Order{2}, Order{2}, Order{2}, Order{2}},
          {Order{1, 3}, Order{1, 2}, Order{2, 3}, Order{1, 3}},
          {Order{}, Order{}, Order{}, Order{}},
          {Order{0, 1, 3, 4}, Order{0, 1, 2, 3}, Order{1, 2, 3, 4}, Order{1, 2, 3}},
          {Order{2, 1, 3, 0, 4}, Order{2, 1, 3, 0}, Order{2, 1, 3, 4}, Order{2, 1, 3}},
      }};
      // With three rewards any currency brings the total to four or more and so sits in 0 or 4,
      // which leaves 1 to 3 free whatever the column. One hero takes the middle; otherwise the
      // first two rewards stand at the sides and the third between them.
      order = t == 3 ? (p == 1 ? Order{2, 1, 3} : Order{1, 3, 2}) : PACKS.at(t).at(column);
    }
    // An order may be shorter than the list. Rewards past its end are not placed, and the count at
    // the end of Init refuses the offer unless it may exceed its cells.
    for (int32_t i = 0; i < std::min(t, MAX_CELLS) && i < static_cast<int32_t>(order.size()); ++i) {
      const int32_t cell = order.at(i);
      if (cell >= MAX_CELLS) continue;
      if (rewardCells.at(cell)) return ReportError(Format("cell {0} is taken (rewards: {1})", cell, t));
      rewardCells.at(cell) = ordered.at(i);
    }
    return true;
  }
};

// One cell a day.
class Daily7OfferPanelLayout : public AbstractOfferPanelLayout {
 public:
  explicit Daily7OfferPanelLayout(Ref<Offer> offer) : AbstractOfferPanelLayout(std::move(offer), "daily.7") {}

 protected:
  const char* LayoutName() const override { return "Daily7OfferPanelLayout"; }
  int32_t RewardCellsCount() const override { return 7; }
  Rewards SpecificFilterRewards() const override { return offer->AllRewards(); }
  // Turns off both count checks in Init, so a pack with more or fewer rewards than cells is
  // accepted: surplus rewards are not shown and spare cells stay null.
  bool IsExceedingCellsAmountAllowed() const override { return true; }
  bool SpecificInit(const OfferLayoutConfig&, const Rewards& rewards, int32_t) override {
    for (size_t i = 0; i < rewards.size() && i < rewardCells.size(); ++i) rewardCells[i] = rewards[i];
    return true;
  }
};

// Cells and placements from the layout's configuration, and perhaps a hero beside them.
class GenericOfferPanelLayout : public AbstractOfferPanelLayout {
 public:
  GenericOfferPanelLayout(Ref<Offer> offer, std::string type)
      : AbstractOfferPanelLayout(std::move(offer), std::move(type)) {}

 protected:
  const char* LayoutName() const override { return "GenericOfferPanelLayout"; }
  // The configuration holds one placement per reward count, and the entry at n - 1 lists the cells
  // for n rewards. Gold and diamonds go in first, then the others take the listed cells in order.
  bool SpecificInit(const OfferLayoutConfig& config, const Rewards& rewards, int32_t) override {
    if (config.ShouldUseCode()) return true;
    const auto n = static_cast<int32_t>(rewards.size());
    const auto count = static_cast<int32_t>(config.placements.size());
    if (n < 1 || n > count)
      return ReportError(Format("Unexpect out of bounds for layout: {0} rewards.Count = {1}", config.type, n));
    const std::vector<int32_t>& cells = config.placements.at(n - 1).cellIndices;
    int32_t goldSlot = config.goldIndex, diamondsSlot = config.diamondsIndex;
    // With fewer rewards than placements, the fixed currency cells may lie outside the listed
    // ones, so the outer ones move inward. With five placements and cells 1, 2, 3 for three
    // rewards, gold set to 0 moves to 1 and diamonds set to 4 move to 3.
    if (n < count && !cells.empty()) {
      if (goldSlot == 0) {
        goldSlot = cells.front();
      } else if (goldSlot == count - 2 && cells.size() >= 2) {
        goldSlot = cells.at(cells.size() - 2);
      }
      if (diamondsSlot == count - 1) diamondsSlot = cells.back();
    }
    PlaceGoldAndDiamonds(rewards, goldSlot, diamondsSlot);
    const Rewards others = OtherRewards(rewards);
    if (others.size() > cells.size()) return ReportError("The placement lists too few cells");
    for (size_t i = 0; i < others.size(); ++i) {
      // A taken cell pushes the reward to the next free one on the right, without wrapping round.
      // With cells 1, 2, 3 and gold in 1, the first other reward slides from 1 to 2 and the second
      // from 2 to 3. A negative index becomes a huge unsigned value and ends in the error below.
      auto cell = static_cast<size_t>(cells[i]);
      while (cell < rewardCells.size() && rewardCells[cell]) ++cell;
      if (cell >= rewardCells.size()) return ReportError("No cell is left for a reward");
      rewardCells[cell] = others[i];
    }
    return true;
  }
};

class CharacterOfferPanelLayout : public GenericOfferPanelLayout {
 public:
  using GenericOfferPanelLayout::GenericOfferPanelLayout;

 protected:
  const char* LayoutName() const override { return "CharacterOfferPanelLayout"; }
  bool SpecificInit(const OfferLayoutConfig& config, const Rewards& rewards, int32_t tier) override {
    if (!GenericOfferPanelLayout::SpecificInit(config, rewards, tier)) return false;
    // Both -1 and 0 stand for no hero, and this layout cannot do without one.
    characterId = layout->characterId;
    if (characterId == -1 || characterId == 0) return ReportError(Format("Invalid character id: {0}", characterId));
    return MakeDisplayHero(characterId, Format("Unexpected Character is null!, characterId: {0}", characterId));
  }
};

// Six cells in two rows; the last two take gold and diamonds.
class TwoRowsOfferPanelLayout : public AbstractOfferPanelLayout {
 public:
  static constexpr int32_t MAX_CELLS = 6;
  using AbstractOfferPanelLayout::AbstractOfferPanelLayout;

 protected:
  int32_t RewardCellsCount() const override { return MAX_CELLS; }
  virtual bool InitLayoutPeripherals(const Rewards& rewards, int32_t tier) = 0;

  bool SpecificInit(const OfferLayoutConfig&, const Rewards& rewards, int32_t tier) override {
    const size_t n = rewards.size();
    // One reward reserves the last cell for either currency, and two to four reserve 4 for gold
    // and 5 for diamonds. For other counts -1 reserves nothing, and the currencies take their turn
    // in the list's order.
    const auto [goldSlot, diamondsSlot] = n == 1               ? std::pair{5, 5}
                                          : (n >= 2 && n <= 4) ? std::pair{4, 5}
                                                               : std::pair{-1, -1};
    PlaceGoldAndDiamonds(rewards, goldSlot, diamondsSlot);
    size_t next = 0;
    for (size_t cell = 0; cell < rewardCells.size() && next < rewards.size(); ++cell) {
      if (rewardCells[cell]) continue;
      // Each free cell uses up one reward, even one that already has its own cell. Gold, a hero
      // and diamonds put gold in 4 and diamonds in 5, leave cell 0 empty, put the hero in 1 and
      // leave 2 empty.
      const Ref<PlayerReward>& reward = rewards[next++];
      const bool goldTaken = reward->rewardType == RewardType::gold && goldSlot >= 0 && rewardCells.at(goldSlot);
      const bool diamondsTaken =
          reward->rewardType == RewardType::diamond && diamondsSlot >= 0 && rewardCells.at(diamondsSlot);
      // Already shown in its own cell: this cell stays empty.
      if (!goldTaken && !diamondsTaken) rewardCells[cell] = reward;
    }
    return InitLayoutPeripherals(rewards, tier);
  }
};

// An anvil offered by its blacksmith.
class ArtifactsOfferPanelLayout : public TwoRowsOfferPanelLayout {
 public:
  explicit ArtifactsOfferPanelLayout(Ref<Offer> offer) : TwoRowsOfferPanelLayout(std::move(offer), "artifacts") {}

 protected:
  const char* LayoutName() const override { return "ArtifactsOfferPanelLayout"; }
  bool InitLayoutPeripherals(const Rewards&, int32_t tier) override {
    // The tier picks anvil and blacksmith together: up to 1 gives the rare anvil and hero 1005, 2
    // and 3 the epic anvil and 1006, anything higher the legendary anvil and 1007.
    const int32_t rank = tier <= 1 ? 0 : tier <= 3 ? 1 : 2;
    constexpr std::array ANVILS = {ForgeConfiguration::RARE_ANVIL_ID, ForgeConfiguration::EPIC_ANVIL_ID,
                                   ForgeConfiguration::LEGENDARY_ANVIL_ID};
    constexpr std::array BLACKSMITHS = {1005, 1006, 1007};
    // The layout's own item is used only when it lists exactly one; none or several fall back to
    // the anvil.
    item =
        layout->item.size() == 1 ? layout->item.front() : MakeRef<PlayerReward>(RewardType::item, 1, ANVILS.at(rank));
    if (!item->ItemData()) return ReportError(Format("Invalid item data for item id: {0}", item->itemId));
    characterId = layout->characterId == -1 || layout->characterId == 0 ? BLACKSMITHS.at(rank) : layout->characterId;
    return MakeDisplayHero(characterId, Format("Invalid character id: {0}", characterId));
  }
};

// The hero as the offer would leave it.
class UpgradeHeroOfferPanelLayout : public TwoRowsOfferPanelLayout {
 public:
  explicit UpgradeHeroOfferPanelLayout(Ref<Offer> offer) : TwoRowsOfferPanelLayout(std::move(offer), "upgrade.hero") {}

 protected:
  const char* LayoutName() const override { return "UpgradeHeroOfferPanelLayout"; }
  bool InitLayoutPeripherals(const Rewards&, int32_t) override {
    characterId = layout->characterId;
    // Without a hero in the layout, the first orbs among the rewards name the one to show.
    if (characterId == -1 || characterId == 0) characterId = Offer::GetFirstEvoItemCharacterId(offer->RewardList());
    if (characterId == -1) return ReportError("No evo items found with a valid character id found!");
    if (!MakeDisplayHero(characterId, Format("CharacterId given is invalid: {0}", characterId))) return false;
    // The hero as the offer leaves it: every rank its orbs pay for, and the experience of its books.
    const Rewards& given = offer->RewardList();
    const auto orbs = std::ranges::find(given, RewardType::evoItem, &PlayerReward::rewardType);
    int32_t orbsLeft = orbs != given.end() ? (*orbs)->amount : 0;
    // The cost is read anew at each rank. If the next two ranks cost 10 and 20, then 25 orbs pay
    // for one, and the 15 left over stop the loop. A cost of 0 or less also stops it, or the hero
    // would climb for free. The changes fall on the hero just made for display.
    while (character->Rank() < GameConsts::Characters::MAX_RANK) {
      const int32_t cost = CharacterProgressionConfig::GetRankConfig(character->Rank()).OrbsToRankUp();
      if (cost <= 0 || orbsLeft < cost) break;
      orbsLeft -= cost;
      character->RankUpCharacter();
    }
    const auto books = std::ranges::find_if(given, [](const Ref<PlayerReward>& r) { return r->IsXpItem(); });
    if (books != given.end()) {
      // Experience is the number of books times the value of one: 5 books worth 100 each give 500.
      // A book without item data adds nothing.
      if (const Ref<ConsumableItemData> book = (*books)->ItemData())
        character->GainExperience((*books)->amount * book->value, ExperienceSource::OfferReward);
    }
    text = layout->text;
    if (text.empty()) return ReportError("Text is null or empty!");
    return true;
  }
};

// The named types win over a hero in the layout, so an artifacts offer with its own hero keeps its
// two rows. Any other type becomes a placement layout, with a hero beside it if the record names
// one.
std::unique_ptr<AbstractOfferPanelLayout> ChooseLayout(const Ref<Offer>& offer) {
  const Ref<OfferLayoutDto> layout = offer->Data().Layout();
  const std::string type = layout ? layout->type : GameConsts::Shop::Offers::DEFAULT_LAYOUT_TYPE;
  if (type == "default") return std::make_unique<DefaultOfferPanelLayout>(offer);
  if (type == "artifacts") return std::make_unique<ArtifactsOfferPanelLayout>(offer);
  if (type == "upgrade.hero") return std::make_unique<UpgradeHeroOfferPanelLayout>(offer);
  if (type == "daily.7") return std::make_unique<Daily7OfferPanelLayout>(offer);
  const bool hasHero = layout && layout->characterId != -1 && layout->characterId != 0;
  if (hasHero) return std::make_unique<CharacterOfferPanelLayout>(offer, type);
  return std::make_unique<GenericOfferPanelLayout>(offer, type);
}

}  // namespace

AbstractOfferPanelLayout::AbstractOfferPanelLayout(Ref<Offer> offer, std::string expectedType)
    : offer(std::move(offer)), expectedType(std::move(expectedType)) {
  // `this->` is needed, since the parameter of the same name has been moved from. An offer without
  // a layout gets an empty one, so the rest of the class can read `layout` without a null check.
  layout = this->offer->Data().Layout();
  if (!layout) layout = MakeRef<OfferLayoutDto>();
}

Rewards AbstractOfferPanelLayout::SpecificFilterRewards() const { return offer->RewardList(); }

bool AbstractOfferPanelLayout::IsExceedingCellsAmountAllowed() const { return offer->IsDailyOffer(); }

// Must run before the cells are read. A false return does not clear what was already placed, so
// callers have to go by the result and not by the cells.
bool AbstractOfferPanelLayout::Init(const OfferLayoutConfig* config) {
  if (!config)
    return ReportError("Unexpected offerLayoutConfig missing for type: " + layout->type + " expected: " + expectedType);
  const size_t cells = config->ShouldUseCode() ? static_cast<size_t>(RewardCellsCount()) : config->placements.size();
  rewardCells.assign(cells, nullptr);
  // An empty type passes for the default layout, because an offer without a layout record carries
  // the empty one made in the constructor.
  if (layout->type != expectedType && !(layout->type.empty() && expectedType == "default"))
    return ReportError("Unexpected layout type, got: " + layout->type + " expected: " + expectedType);
  const Rewards rewards = SpecificFilterRewards();
  if (!IsExceedingCellsAmountAllowed() && (rewards.empty() || rewards.size() > rewardCells.size())) {
    return ReportError("Offer validation failed: unexpected " +
                       Format("rewardsCount = {0}, expected max. {1}", rewards.size(), rewardCells.size()));
  }
  if (!SpecificInit(*config, rewards, offer->Tier())) return false;
  const auto filled = std::ranges::count_if(rewardCells, [](const auto& cell) { return cell != nullptr; });
  // Catches rewards that were dropped or overwritten. Two golds and a hero in the default layout
  // share cell 1 and take cell 2, so 2 filled cells against 3 rewards refuse the offer.
  if (!IsExceedingCellsAmountAllowed() && static_cast<size_t>(filled) < rewards.size())
    return ReportError(Format("Unexpected, offers count ({0}) > ", rewards.size()) +
                       Format(" placedOffersCount ({0})", filled));
  return true;
}

// A later reward of the same currency replaces the earlier one in its cell. Slots outside the
// cells are skipped, so a configuration with fewer cells does no harm here.
void AbstractOfferPanelLayout::PlaceGoldAndDiamonds(const Rewards& rewards, int32_t goldSlot, int32_t diamondsSlot) {
  for (const Ref<PlayerReward>& reward : rewards) {
    if (reward->rewardType == RewardType::gold && goldSlot >= 0 && goldSlot < static_cast<int32_t>(rewardCells.size()))
      rewardCells[goldSlot] = reward;
    if (reward->rewardType == RewardType::diamond && diamondsSlot >= 0 &&
        diamondsSlot < static_cast<int32_t>(rewardCells.size()))
      rewardCells[diamondsSlot] = reward;
  }
}

Rewards AbstractOfferPanelLayout::OtherRewards(const Rewards& rewards) {
  Rewards others;
  for (const auto& reward : rewards) {
    if (!IsCurrency(*reward)) others.push_back(reward);
  }
  return others;
}

bool AbstractOfferPanelLayout::MakeDisplayHero(int32_t baseId, const std::string& message) {
  // Checked first, so that no hero is built from an unknown id. A failed call leaves `character`
  // as it was.
  if (!DataLoader::GetCharactersBaseDataByID(baseId)) return ReportError(message);
  character = MakeRef<Character>(baseId, 1);
  return true;
}

const OfferCharacterSettings* AbstractOfferPanelLayout::CharacterSettings() const {
  // The settings exist in each layout, but count only once a hero was made. The pointer leads into
  // `layout` and is good only as long as that record lives.
  return character ? &layout->characterSettings : nullptr;
}

// Returns false in every case, so a caller can report and refuse in one statement. It calls the
// pure virtual LayoutName and therefore must not be used from the base constructor.
bool AbstractOfferPanelLayout::ReportError(const std::string& message) const {
  VortisanLogger::LogReportedError(
      Format("{0} Error: {1} offer: {2}", LayoutName(), message, offer->UniqueIdWithFallback()));
  return false;
}

OfferPanelViewModel::OfferPanelViewModel(Ref<Offer> offer, IPurchasedOffers* purchasedOffers,
                                         const ISeasonManager* seasonManager)
    : offer(std::move(offer)),
      layout(ChooseLayout(this->offer)),
      purchasedOffers(purchasedOffers),
      seasonManager(seasonManager) {}

bool OfferPanelViewModel::IsHolidayTitleDecorationEnabled() const {
  const Ref<Season> season = seasonManager ? seasonManager->CurrentSeason() : nullptr;
  return season && season->HasSpecialUI();
}

std::string OfferPanelViewModel::PriceText() const {
  return offer->Currency() == PurchaseCurrency::Fiat ? offer->LocalizedPrice()
                                                     : Format("{0:n0}", offer->InappCurrencyPrice());
}

int32_t OfferPanelViewModel::AmountInStock() const {
  const int32_t most = offer->Data().MaxPurchaseAmount();
  // A maximum below 1 means no limit is set, and past purchases are then not looked at. With a
  // limit of 3 and 5 bought, the result below is 0; without a purchase record nothing counts as
  // bought.
  if (most < 1) return offer->isOneTimeOffer || offer->IsDailyOffer() ? 1 : UNLIMITED;
  const int32_t bought = purchasedOffers ? purchasedOffers->GetCountPurchased(offer->UniqueIdWithFallback()) : 0;
  return std::max(0, most - bought);
}

bool OfferPanelViewModel::HasMoreIndicator() const {
  // Compares the number of cells, empty ones included, with all rewards of the pack: 30 rewards
  // over 7 cells give true. Before Init there are no cells, so the answer means something only
  // afterwards.
  return offer->IsDailyOffer() && !offer->DidPurchase() && RewardCells().size() < offer->AllRewards().size();
}

std::string OfferPanelViewModel::SubtitleText() const {
  const std::string& subtitle = offer->Data().subtitle;
  if (!subtitle.empty()) return subtitle;
  return offer->IsDailyOffer() ? GameConsts::Shop::Offers::DAILY_OFFER_DEFAULT_SUBTITLE : "";
}

std::string OfferPanelViewModel::LayoutType() const {
  const Ref<OfferLayoutDto> dto = offer->Data().Layout();
  return dto && !dto->type.empty() ? dto->type : GameConsts::Shop::Offers::DEFAULT_LAYOUT_TYPE;
}

std::string OfferPanelViewModel::Background() const {
  // Read from the offer's own record, so it can be asked before Init; an offer without a layout
  // gives an empty string.
  const Ref<OfferLayoutDto> dto = offer->Data().Layout();
  return dto ? dto->background : "";
}

std::string OfferPanelViewModel::AnimatedBackground() const {
  const Ref<OfferLayoutDto> dto = offer->Data().Layout();
  return dto ? dto->animatedBackground : "";
}

}  // namespace velmora
