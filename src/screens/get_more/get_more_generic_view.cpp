#include "screens/get_more/get_more_generic_view.h"

#include "core/collections/list_functions.h"
#include "game/data/consts/get_more_consts.h"
#include "game/player/player.h"
#include "screens/get_more/get_more_sprites_provider.h"
#include "screens/ui/sliders/hero_orbs_slider.h"
#include "screens/ui/sprites/addressable_sprite_holder.h"
#include "screens/ui/tables/sprite_list.h"

namespace velmora {

void MoreOrbsButtonContainer::Bind(Binder& b) {
  b("image", image);
  b("text", text);
  b("button", button);
}

void MoreOrbsButtonContainer::Init(const SpriteRef& sprite, const std::string& title, std::function<void()> onTap) {
  if (sprite) image->SetSprite(sprite);
  text->SetText(title);
  button->onClick.RemoveAll(this);
  button->onClick.Add(this, std::move(onTap));
}

void GetMoreGenericView::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("titleText", title);
  b("description", description);
  b("emptyText", emptyText);
  b("mainImage", mainImage);
  b("heroOrbsSlider", heroOrbsSlider);
  b("spriteHolder", spriteHolder);
  b("spritesProvider", spritesProvider);
  b("contentContainer", contentContainer);
  b("listItemPrefab", listItemPrefab);
  b("itemSprites", itemSprites);
}

void GetMoreGenericView::Init(Ref<GetMoreGenericViewModel> model) {
  viewModel = std::move(model);
  viewModel->SetSpritesProvider(spritesProvider);
  viewModel->GenerateListItemViewModels();
  Refresh();
}

void GetMoreGenericView::Refresh() {
  if (!viewModel) return;
  RefreshButtonsList();
  title->SetText(viewModel->Title());
  description->SetText(viewModel->Description());
  SetupMainImage();
  const bool isOrbs = viewModel->Type() == GetMoreViewType::Orbs;
  heroOrbsSlider->Object().SetActive(isOrbs);
  if (isOrbs) heroOrbsSlider->Init(LocalPlayer(), viewModel->ItemId(), nullptr, 0);
  emptyText->Object().SetActive(viewModel->IsEmpty());
  if (viewModel->IsEmpty()) emptyText->SetText(GameConsts::GetMore::EMPTY_TEXT);
}

SpriteRef GetMoreGenericView::DefaultSprite(GetMoreSourceType type) const {
  const auto index = static_cast<size_t>(type);
  return index < itemSprites.size() ? SpriteAt(itemSprites[index]) : SpriteRef{};
}

void GetMoreGenericView::RefreshButtonsList() {
  for (const auto& item : items) {
    if (item) item->Object().SetActive(false);
  }
  std::erase_if(items, [](const Weak<MoreOrbsButtonContainer>& item) { return !item; });
  const auto& entries = viewModel->AllGetMoreViewModels();
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i >= items.size()) items.push_back(Instantiate<MoreOrbsButtonContainer>(listItemPrefab, contentContainer));
    const GetMoreGenericListItemViewModel& entry = entries[i];
    items[i]->Object().SetActive(true);
    items[i]->Object().SetAsLastSibling();
    const GetMoreSourceType type = entry.type;
    const GetMorePayload payload = entry.meta;
    const Ref<GetMoreGenericViewModel> model = viewModel;
    items[i]->Init(entry.sprite ? entry.sprite : DefaultSprite(type), entry.title, [this, model, type, payload] {
      // The dialog closes whether or not the tap is taken.
      Close();
      model->HandleGetMoreClick(type, payload);
    });
  }
}

void GetMoreGenericView::SetupMainImage() {
  if (const SpriteRef sprite = viewModel->MainSprite()) {
    mainImage->SetSprite(sprite);
    return;
  }
  if (const auto address = viewModel->GetMainSpriteAddress("mainImage")) {
    const Weak<Image> image = mainImage;
    spriteHolder->LoadSprite(*address, [image](SpriteRef sprite) {
      if (image && sprite) image->SetSprite(std::move(sprite));
    });
  }
}

void GetMoreGenericView::OnEnabled() {
  ModalPopup::OnEnabled();
  if (!viewModel) return;
  // The slider draws nothing while hidden, and the dialog is set up before it is shown.
  if (viewModel->Type() == GetMoreViewType::Orbs) heroOrbsSlider->UpdateOrbsDisplay();
  viewModel->ReportGetMoreScreenOpened();
}

}  // namespace velmora
