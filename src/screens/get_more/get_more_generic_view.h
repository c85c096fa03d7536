#pragma once

#include "screens/get_more/get_more_generic_view_model.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class AddressableSpriteHolder;
class GetMoreSpritesProvider;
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
};

// The one popup of every get-more dialog: a title, a line, a picture and the sources, each of which closes the popup
// and leads where it says. What it lists and where its sources lead is its view model's.
class GetMoreGenericView : public ModalPopup {
 public:
  void Bind(Binder& b) override;
  // Binds the view model and lists its sources; show the popup afterwards.
  void Init(Ref<GetMoreGenericViewModel> viewModel);
  void Refresh();
  const Ref<GetMoreGenericViewModel>& ViewModel() const { return viewModel; }
  std::string AnalyticsName() const override { return "GetMore"; }

 protected:
  void OnEnabled() override;

 private:
  void RefreshButtonsList();
  void SetupMainImage();
  SpriteRef DefaultSprite(GetMoreSourceType type) const;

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
};

}  // namespace velmora
