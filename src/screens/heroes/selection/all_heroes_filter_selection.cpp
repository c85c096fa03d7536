/*
 * Fills a list of filter buttons and reports which one was tapped. InitWithButtons reuses the
 * buttons already under the container, makes more when the options outnumber them, and hides the
 * surplus. A tap travels from a button's onClick to ButtonPressed, which closes the list and
 * passes the choice on with the kind given at the last fill.
 */
#include "screens/heroes/selection/all_heroes_filter_selection.h"

#include "engine/controls/scroll_view.h"
#include "engine/layout/layout_groups.h"

namespace velmora {

void AllHeroesFilterSelectionButton::Bind(Binder& b) {
  b("button", button);
  b("container", container);
  b("icon", icon);
  b("text", text);
  b.Optional("changeOrientation", changeOrientation);
}

void AllHeroesFilterSelectionButton::OnCreated() {
  button->onClick.Add(this, &AllHeroesFilterSelectionButton::ButtonClicked);
}

std::string AllHeroesFilterSelectionButton::ShownText() const { return text->GetText(); }

void AllHeroesFilterSelectionButton::ButtonClicked() { onClick(ShownText(), id); }

// Runs again whenever the button is reused, so each setting the previous option may have changed
// is set anew.
void AllHeroesFilterSelectionButton::Init(const std::string& value, const SpriteRef& sprite, int32_t buttonId) {
  id = buttonId;
  const bool hasText = !value.empty();
  const bool hasIcon = static_cast<bool>(sprite);
  text->SetActive(hasText);
  text->SetText(value);
  icon->SetActive(hasIcon);
  // Without a sprite the old one stays on the icon, unseen because the icon was just hidden.
  if (hasIcon) icon->SetSprite(sprite);
  // When this is unset or false, the button keeps its own layout and only text and icon change.
  if (!changeOrientation) return;

  const bool iconOnly = hasIcon && !hasText;
  container->SetJustify(hasIcon && hasText ? Alignment::Start : Alignment::Center);
  if (iconOnly)
    container->SetPadding({.left = 5, .top = 5, .right = 5, .bottom = 5});
  else if (hasIcon && hasText)
    container->SetPadding({.left = 5});
  else
    container->SetPadding({});
  // An icon alone fills its cell.
  container->SetAlign(iconOnly ? Alignment::Stretch : Alignment::Center);
  // Reads the rules, changes the growth and writes them back, so the icon's other layout rules
  // survive.
  LayoutRules rules = icon->Object().Rules();
  rules.grow = iconOnly ? 1 : 0;
  icon->Object().SetRules(rules);
}

void AllHeroesFilterSelection::Bind(Binder& b) {
  b("ScrollView", ScrollView);
  b("buttonTemplate", buttonTemplate);
  b("ButtonsScroll", ButtonsScroll);
  b("ButtonsContainer", ButtonsContainer);
  b.Optional("HeroesScroll", HeroesScroll);
}

void AllHeroesFilterSelection::CollectButtons() {
  // Runs its body once: a second pass would subscribe the same buttons again and report one tap
  // twice.
  if (std::exchange(hasButtons, true)) return;
  buttons = ButtonsContainer->GetAllInChildren<AllHeroesFilterSelectionButton>(Search::IncludeInactive);
  for (const auto& button : buttons) button->onClick.Add(this, &AllHeroesFilterSelection::ButtonPressed);
}

void AllHeroesFilterSelection::InitWithButtons(Types kind, const std::vector<FilterOption>& buttonsInfo) {
  type = kind;
  CollectButtons();
  for (size_t i = 0; i < buttonsInfo.size(); ++i) {
    if (i >= buttons.size()) {
      const auto made = Instantiate<AllHeroesFilterSelectionButton>(buttonTemplate, ButtonsContainer);
      // CollectButtons won't run again, so a button made here must be subscribed here.
      made->onClick.Add(this, &AllHeroesFilterSelection::ButtonPressed);
      buttons.push_back(made);
    }
    buttons[i]->Object().SetActive(true);
    buttons[i]->Init(buttonsInfo[i].text, buttonsInfo[i].icon, buttonsInfo[i].id);
  }
  // With 3 options and 5 buttons, buttons 3 and 4 are hidden but kept for a longer list.
  for (size_t i = buttonsInfo.size(); i < buttons.size(); ++i) buttons[i]->Object().SetActive(false);

  ButtonsScroll->SetActive(true);
  if (HeroesScroll) HeroesScroll->SetActive(false);
  ScrollView->SetContent(ButtonsContainer);
  ScrollView->SetVerticalPosition(1);
  Object().SetActive(true);
}

void AllHeroesFilterSelection::ButtonPressed(const std::string& selection, int32_t id) {
  // Hides before telling listeners, so one that fills the list again from its handler leaves it
  // open.
  Object().SetActive(false);
  onButtonPressed(type, selection, id);
}

}  // namespace velmora
