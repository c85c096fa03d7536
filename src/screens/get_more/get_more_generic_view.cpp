/*
 * Fills one shared popup from whichever get-more view model a Prepare method picks. Prepare hands
 * the model its inputs and passes it to Init, which has it build its entries and then draws title,
 * picture and source buttons from them. OnEnabled later reports the opening, so the model must be
 * bound before the popup is enabled. A tap on a source closes the popup and goes back to the model
 * that was bound when the button was filled.
 */
#include "screens/get_more/get_more_generic_view.h"

#include "core/collections/list_functions.h"
#include "core/di/container.h"
#include "engine/scene/scene.h"
#include "game/data/consts/get_more_consts.h"
#include "game/player/player.h"
#include "screens/get_more/get_more_sprites_provider.h"
#include "screens/get_more/get_more_view_models.h"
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
  // Without a sprite the image keeps what it already shows.
  if (sprite) image->SetSprite(sprite);
  text->SetText(title);
  // Buttons are reused between refreshes, so the former subscription ends before the new one is
  // added. Otherwise one tap would also run the callback of an earlier entry.
  heardOfButton.End();
  heardOfButton.Add(button->onClick, std::move(onTap));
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
  // The provider goes in before the entries are generated, so a model can already use it while it
  // builds them. Refresh comes last because it draws from the finished list.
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
  // The enum's value is the index into itemSprites, so the order of that list must follow
  // GetMoreSourceType. A kind beyond the end of the list gets an empty sprite.
  const auto index = static_cast<size_t>(type);
  return index < itemSprites.size() ? SpriteAt(itemSprites[index]) : SpriteRef{};
}

void GetMoreGenericView::RefreshButtonsList() {
  // Everything is hidden first and the loop below shows what it needs again. With five buttons
  // from before and three entries now, the last two stay hidden for later use.
  for (const auto& item : items) {
    if (item) item->Object().SetActive(false);
  }
  // Buttons destroyed in the meantime leave empty references. They must go before the loop, which
  // uses items[i] without a test.
  std::erase_if(items, [](const Weak<MoreOrbsButtonContainer>& item) { return !item; });
  const auto& entries = viewModel->AllGetMoreViewModels();
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i >= items.size()) items.push_back(Instantiate<MoreOrbsButtonContainer>(listItemPrefab, contentContainer));
    const GetMoreGenericListItemViewModel& entry = entries[i];
    items[i]->Object().SetActive(true);
    // Moving each button to the end in turn leaves the buttons in the order of the entries,
    // whatever order they had before.
    items[i]->Object().SetAsLastSibling();
    // The callback gets its own copies, as entry refers into the model's list, which may be
    // rebuilt while the button is on screen. The captured model also keeps the tap with the
    // entries it was drawn from if another model is bound later.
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
  // A sprite at hand wins over an address to load. With neither, the image stays as it was.
  if (const SpriteRef sprite = viewModel->MainSprite()) {
    mainImage->SetSprite(sprite);
    return;
  }
  if (const auto address = viewModel->GetMainSpriteAddress("mainImage")) {
    // The load may finish after the image is gone, so the callback holds a weak reference and
    // tests it, along with the sprite, before use.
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

// Where more comes from: each kind's view model readied as the door that opened the popup asks.

template <class T>
Ref<T> GetMoreGenericView::Kept(Ref<T>& kept) {
  // The argument is the member itself, by reference, so the model made here stays for later
  // openings. Inputs from the last opening stay in it too, which is why the Prepare methods set
  // theirs again before Init.
  if (!kept) kept = Object().GetScene().GetContainer().Create<T>();
  return kept;
}

void GetMoreGenericView::PrepareSummonTokens(SummonCurrency currency) {
  const auto model = Kept(summonTokens);
  model->SetCurrency(currency);
  model->AnalyticsSourceType = GetMoreAnalyticsSource::PlusButton;
  Init(model);
}

void GetMoreGenericView::PrepareHeroSouls(int32_t rank) {
  const auto model = Kept(heroSouls);
  model->Rank = rank;
  model->AnalyticsSourceType = GetMoreAnalyticsSource::PlusButton;
  Init(model);
}

void GetMoreGenericView::PrepareEvoItems(Ref<Character> hero, bool isSpecificCharacter) {
  const auto model = Kept(orbs);
  // The character must be set before Init, which generates the entries at once.
  model->SetCharacter(std::move(hero), isSpecificCharacter);
  model->AnalyticsSourceType = GetMoreAnalyticsSource::PlusButton;
  Init(model);
}

void GetMoreGenericView::PrepareTomes(TomeClass tomeClass, std::optional<TomeType> tomeType) {
  // A new one for each opening.
  const auto model = Object().GetScene().GetContainer().Create<GetMoreTomesViewModel>();
  model->Setup(tomeClass, tomeType);
  Init(model);
}

void GetMoreGenericView::PrepareXp(Ref<Character> hero, std::function<void(Ref<Character>)> onSuccess) {
  const auto model = Kept(xp);
  model->character = std::move(hero);
  // Replaces the callback of the opening before, since this model is kept.
  model->OnDiamondPurchaseSuccess = std::move(onSuccess);
  model->AnalyticsSourceType = GetMoreAnalyticsSource::PlusButton;
  Init(model);
}

void GetMoreGenericView::PrepareChests() {
  const auto model = Kept(chests);
  model->AnalyticsSourceType = GetMoreAnalyticsSource::UIButton;
  Init(model);
}

void GetMoreGenericView::PreparePillarsCurrency() {
  const auto model = Kept(pillarsCurrency);
  model->AnalyticsSourceType = GetMoreAnalyticsSource::PlusButton;
  Init(model);
}

}  // namespace velmora
