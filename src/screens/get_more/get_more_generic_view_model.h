#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/di/inject.h"
#include "core/ownership/tracked.h"
#include "core/ownership/weak.h"
#include "game/rewards/records/reward_type.h"
#include "screens/get_more/get_more_types.h"
#include "screens/ui/sprites/sprite_address_locator.h"

namespace velmora {

class IAnalyticsManager;
class ICampaignsUIController;
class IGameSceneManager;
class ILiveEventsManager;
class ILocalPlayerProvider;
class IOfferScreenUIController;
class IOffersViewModel;
class IScreensStackManager;
class MapScreensManager;
class GetMoreSpritesProvider;
class Offer;
class Player;
struct ArenaReward;

// A dialog's title and description, where they follow from what it was set up with alone.
struct GetMoreTexts {
  std::string title;
  std::string description;
};

// A get-more dialog's rules: its texts, its picture and its sources, and what a tap on a source does. Each kind of
// dialog derives its own; the taps that no kind takes follow the shared routing here.
class GetMoreGenericViewModel : public Tracked {
 public:
  using AnalyticsSource = GetMoreAnalyticsSource;

  explicit GetMoreGenericViewModel(GetMoreViewType type, GetMoreTexts texts = {})
      : getMoreViewType(type), texts(std::move(texts)) {}
  virtual ~GetMoreGenericViewModel() = default;

  // A kind whose words depend on what it is about tells them itself.
  virtual std::string Title() const { return texts.title; }
  virtual std::string Description() const { return texts.description; }
  // The hero, item or nothing (-1) that the dialog is about.
  virtual int32_t ItemId() const { return -1; }
  // None to load the picture by its address below, or to keep the one shown.
  virtual engine::SpriteRef MainSprite() const;
  virtual void GenerateListItemViewModels() = 0;
  // Whether the tap was taken.
  virtual bool HandleGetMoreClick(GetMoreSourceType type, const GetMorePayload& payload);
  virtual std::optional<SpriteAddressLocator::Address> GetMainSpriteAddress(const std::string& /*id*/) const {
    return std::nullopt;
  }
  // The name of its type, but where a kind tells more.
  virtual std::string AnalyticsTypeName() const { return std::string(ToString(getMoreViewType)); }
  virtual int32_t AnalyticsItemsCount() const = 0;

  GetMoreViewType Type() const { return getMoreViewType; }
  const std::vector<GetMoreGenericListItemViewModel>& AllGetMoreViewModels() const { return entries; }
  bool IsEmpty() const { return entries.empty(); }
  void Refresh() { GenerateListItemViewModels(); }
  void ReportGetMoreSuggestionClicked(GetMoreSourceType type) const;
  void ReportGetMoreScreenOpened() const;

  AnalyticsSource AnalyticsSourceType = AnalyticsSource::UIButton;
  // The view's pictures, set when the view binds the model.
  void SetSpritesProvider(Weak<GetMoreSpritesProvider> provider) { spritesProvider = std::move(provider); }

 protected:
  Ref<Player> LocalPlayer() const;
  void AddGetMoreItemViewModel(std::optional<GetMoreGenericListItemViewModel> entry);
  void AddGetMoreItemsViewModels(std::vector<GetMoreGenericListItemViewModel> more);
  void ClearList() { entries.clear(); }
  void SetTexts(GetMoreTexts words) { texts = std::move(words); }
  // One entry for each live event now running whose first unclaimed personal reward passes the test.
  std::vector<GetMoreGenericListItemViewModel> TryCreateLiveEventViewModels(
      const std::function<bool(const ArenaReward&)>& predicate) const;
  std::vector<GetMoreGenericListItemViewModel> TryCreateLiveEventViewModels(RewardType type, int32_t itemId) const;
  static std::string TitleForLiveEvent(const LiveEvent* event);
  // The scene's facade, if it has one.
  Weak<MapScreensManager> Screens() const;
  void CloseAllScreens() const;
  // The offer of the highest tier that holds what the dialog is about, the one ending last among equals; it is kept
  // as the suggestion that the dialog's offer entry presents.
  Ref<Offer> SelectBestShopOffer(const std::function<bool(const Offer&)>& holdsResource);
  // Presents the suggestion, unless another offer is on show.
  bool ShowSuggestedOffer();

  Inject<IGameSceneManager> gameSceneManager;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IAnalyticsManager> analyticsManager;
  Inject<ILiveEventsManager> liveEventsManager;
  Inject<IScreensStackManager> screensStackManager;
  Inject<ICampaignsUIController> campaignsUIController;
  Inject<IOffersViewModel> offersViewModel;
  Inject<IOfferScreenUIController> offerScreenUIController;
  Ref<Offer> suggestedOffer;
  Weak<GetMoreSpritesProvider> spritesProvider;

 private:
  GetMoreViewType getMoreViewType;
  GetMoreTexts texts;
  std::vector<GetMoreGenericListItemViewModel> entries;
};

}  // namespace velmora
