#pragma once

#include "screens/get_more/get_more_generic_view_model.h"
#include "screens/ui/map_screens/map_screen_views.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class AddressableSpriteHolder;
class GetMoreChestsViewModel;
class GetMoreHeroSoulsViewModel;
class GetMoreOrbsViewModel;
class GetMorePillarsCurrencyViewModel;
class GetMoreSpritesProvider;
class GetMoreSummonTokensViewModel;
class GetMoreXpViewModel;
class HeroOrbsSlider;

// One source of a get-more dialog: its picture, its text and its button.
class MoreOrbsButtonContainer : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(const SpriteRef& sprite, const std::string& title, std::function<void()> onTap);

 private:
  Weak<Image> image;
  Weak<Text> text;
  Weak<Button> button;
  Subscriptions heardOfButton{*this, Subscriptions::Until::Destroyed};
};

// The one popup of every get-more dialog: a title, a line, a picture and the sources, each of which closes the popup
// and leads where it says. What it lists and where its sources lead is its view model's.
class GetMoreGenericView : public ModalPopup, public IGetMoreView {
 public:
  void Bind(Binder& b) override;
  // Binds the view model and lists its sources; show the popup afterwards.
  void Init(Ref<GetMoreGenericViewModel> viewModel);

  void PrepareSummonTokens(SummonCurrency currency) override;
  void PrepareHeroSouls(int32_t rank) override;
  void PrepareEvoItems(Ref<Character> hero, bool isSpecificCharacter) override;
  void PrepareTomes(TomeClass tomeClass, std::optional<TomeType> tomeType) override;
  void PrepareXp(Ref<Character> hero, std::function<void(Ref<Character>)> onSuccess) override;
  void PrepareChests() override;
  void PreparePillarsCurrency() override;
  void Refresh();
  const Ref<GetMoreGenericViewModel>& ViewModel() const { return viewModel; }
  std::string AnalyticsName() const override { return "GetMore"; }

 protected:
  void OnEnabled() override;

 private:
  void RefreshButtonsList();
  void SetupMainImage();
  SpriteRef DefaultSprite(GetMoreSourceType type) const;
  // The kind's view model of this popup, made in its scene the first time.
  template <class T>
  Ref<T> Kept(Ref<T>& kept);

  Weak<Text> title, description, emptyText;
  Weak<Image> mainImage;
  Weak<HeroOrbsSlider> heroOrbsSlider;
  Weak<AddressableSpriteHolder> spriteHolder;
  Weak<GetMoreSpritesProvider> spritesProvider;
  Weak<SceneObject> contentContainer;
  TemplateRef listItemPrefab;
  // The kinds' own pictures, by kind.
  std::vector<std::string> itemSprites;
  std::vector<Weak<MoreOrbsButtonContainer>> items;
  Ref<GetMoreGenericViewModel> viewModel;
  Ref<GetMoreSummonTokensViewModel> summonTokens;
  Ref<GetMoreHeroSoulsViewModel> heroSouls;
  Ref<GetMoreOrbsViewModel> orbs;
  Ref<GetMorePillarsCurrencyViewModel> pillarsCurrency;
  Ref<GetMoreChestsViewModel> chests;
  Ref<GetMoreXpViewModel> xp;
};

}  // namespace velmora
