/*
 * Keeps the look of action buttons in step with their state: face colour, icon, labels and spinner
 * follow from whether the button can be pressed, is loading and has something to show. The PRESETS
 * table links presets and colours and is searched in both directions. BigActionButton's overrides
 * run the small button's step first and then treat the labels and the width. Since SetIsLoading
 * goes through the virtual SetIsInteractable, one call on a big button also dims its side texts.
 */
#include "screens/ui/buttons/action_buttons.h"

#include <array>
#include <utility>

#include "core/log/error_report_wrapper.h"
#include "engine/layout/layout_groups.h"
#include "engine/render/material.h"
#include "game/data/game_colors.h"
#include "screens/ui/dialogs/dialog_widgets.h"

namespace velmora {

namespace {

constexpr float DISABLED_ALPHA = 0.5f;

struct Preset {
  ActionButtonColors preset;
  Color color;
};

// Custom has no row, so a search for it finds nothing and SetButtonColorPreset then leaves the
// face's colour alone. The size is fixed, so a sixth row does not compile until the 5 is raised.
constexpr std::array<Preset, 5> PRESETS{{{ActionButtonColors::Green, GameColors::ButtonColors::GREEN_BUTTON},
                                         {ActionButtonColors::Blue, GameColors::ButtonColors::BLUE_BUTTON},
                                         {ActionButtonColors::DarkBlue, GameColors::ButtonColors::DARK_BLUE_BUTTON},
                                         {ActionButtonColors::Red, GameColors::ButtonColors::RED_BUTTON},
                                         {ActionButtonColors::Purple, GameColors::ButtonColors::PURPLE_BUTTON}}};

// The alpha is replaced, not multiplied, so disabling twice in a row still gives 0.5 and not 0.25.
Color WithAlpha(Color color, float alpha) {
  color.a = alpha;
  return color;
}

// Shows the label only while it has something to say.
void SetLabel(const Weak<Text>& label, const std::string& text) {
  // Labels are optional in the template, so a missing one is normal here.
  if (!label) return;
  label->SetText(text);
  label->Object().SetActive(!text.empty());
}

std::string LabelText(const Weak<Text>& label) { return label ? label->GetText() : std::string(); }

}  // namespace

void SmallActionButton::Bind(Binder& b) {
  b("backgroundImage", backgroundImage);
  b.Optional("loadingSpinner", loadingSpinner);
  b("DefaultBackgroundColor", defaultBackgroundColor);
  b.Optional("Icon", icon);
  b.Optional("Button", button);
  b("buttonColorPreset", buttonColorPreset);
}

void SmallActionButton::OnCreated() {
  Component::OnCreated();
  // A button named in the template wins; the component looks for one itself only when none was
  // given.
  if (!button) button = Get<engine::Button>();
  // Paints the face in the preset read from the template; with Custom the image keeps the colour
  // it already has.
  SetButtonColorPreset(buttonColorPreset);
  if (loadingSpinner) loadingSpinner->Object().SetActive(false);
  if (icon && !icon->GetSprite()) icon->Object().SetActive(false);
}

bool SmallActionButton::IsInteractable() const { return button && button->IsInteractable(); }

void SmallActionButton::SetIsInteractable(bool value) {
  if (!button) return ErrorReportWrapper::Breadcrumb("SmallActionButton.IsInteractable - Button is null");
  button->SetInteractable(value);
  SetButtonColor(value ? ColorIfInteractable() : GameColors::ButtonColors::DISABLED_STATE);
  // By now the button and its face are already updated, so a missing icon skips only the icon's
  // own steps.
  if (!icon) return ErrorReportWrapper::Breadcrumb("SmallActionButton.IsInteractable - Icon is null");
  icon->SetColor(WithAlpha(icon->GetColor(), value ? 1 : DISABLED_ALPHA));
  icon->Object().SetMaterial(value ? engine::Material::Default : engine::Material::Greyscale);
}

void SmallActionButton::SetIsLoading(bool value) {
  // The end of loading thus makes the button pressable whatever it was before; a caller that wants
  // it disabled has to say so afterwards.
  SetIsInteractable(!value);
  if (loadingSpinner) loadingSpinner->Object().SetActive(value);
  // An icon that has no sprite stays hidden after loading too.
  if (icon) icon->Object().SetActive(!value && icon->GetSprite());
}

Color SmallActionButton::ButtonColor() const { return backgroundImage->GetColor(); }

void SmallActionButton::SetButtonColor(Color color) {
  backgroundImage->SetColor(color);
  buttonColorPreset = ActionButtonColors::Custom;
  for (const Preset& preset : PRESETS) {
    if (preset.color == color) buttonColorPreset = preset.preset;
  }
}

void SmallActionButton::SetButtonColorPreset(ActionButtonColors preset) {
  buttonColorPreset = preset;
  for (const Preset& each : PRESETS) {
    if (each.preset == preset) backgroundImage->SetColor(each.color);
  }
}

Color SmallActionButton::ColorIfInteractable() const {
  for (const Preset& preset : PRESETS) {
    if (preset.preset == buttonColorPreset) return preset.color;
  }
  return defaultBackgroundColor;
}

void SmallActionButton::SetIcon(SpriteRef sprite) {
  if (!icon) return;
  // Read before the move below, after which the parameter may no longer hold the sprite.
  const bool shows = static_cast<bool>(sprite);
  icon->SetSprite(std::move(sprite));
  icon->Object().SetActive(shows);
}

void BigActionButton::Bind(Binder& b) {
  SmallActionButton::Bind(b);
  b.Optional("topText", topText);
  b.Optional("leftText", leftText);
  b.Optional("rightText", rightText);
  b("isButtonFixedWidth", isButtonFixedWidth);
}

void BigActionButton::OnCreated() {
  SmallActionButton::OnCreated();
  // Each label gets its own text back: the words stay the same, but a label that starts empty is
  // hidden.
  for (const Weak<Text>* label : {&topText, &leftText, &rightText}) SetLabel(*label, LabelText(*label));
  // A fixed button is as wide as its template makes it, with the margins written there; only one that grows with its
  // texts is given its sizing here.
  if (!isButtonFixedWidth) ApplyWidthSizing();
}

void BigActionButton::SetIsInteractable(bool value) {
  SmallActionButton::SetIsInteractable(value);
  // The line above is left out: only the texts at the sides of the icon are dimmed, and hidden
  // while loading.
  for (const Weak<Text>* label : {&leftText, &rightText}) {
    if (!*label) {
      ErrorReportWrapper::Breadcrumb("BigActionButton.IsInteractable.SetTextColorAlpha: Text param is null.");
      continue;
    }
    (*label)->SetColor(WithAlpha((*label)->GetColor(), value ? 1 : DISABLED_ALPHA));
  }
}

void BigActionButton::SetIsLoading(bool value) {
  SmallActionButton::SetIsLoading(value);
  for (const Weak<Text>* label : {&leftText, &rightText}) {
    // Once loading ends, only labels with text come back.
    if (*label) (*label)->Object().SetActive(!value && !(*label)->GetText().empty());
  }
}

void BigActionButton::SetTopText(const std::string& text) { SetLabel(topText, text); }
std::string BigActionButton::LeftText() const { return LabelText(leftText); }
void BigActionButton::SetLeftText(const std::string& text) { SetLabel(leftText, text); }
std::string BigActionButton::RightText() const { return LabelText(rightText); }
void BigActionButton::SetRightText(const std::string& text) { SetLabel(rightText, text); }

void BigActionButton::SetIsButtonFixedWidth(bool value) {
  isButtonFixedWidth = value;
  // This is BigActionButton's own constant, 220 wide, which hides the small button's 70.
  Object().SetWidth(START_BUTTON_SIZE.x);
  ApplyWidthSizing();
}

void BigActionButton::ApplyWidthSizing() {
  Object().SetSizing(Axis::X, isButtonFixedWidth ? Sizing::Fixed : Sizing::Fit);
  // Only the side margins change; the top and bottom ones are read from the row and written back.
  // A fixed button 220 wide with margins of 10 leaves 200 for its contents, while a growing one
  // has 30 on each side.
  if (auto* row = Get<Row>().Get()) {
    Insets padding = row->Padding();
    padding.left = padding.right =
        isButtonFixedWidth ? BUTTON_PADDING_IF_FIXED_WIDTH : BUTTON_PADDING_IF_NOT_FIXED_WIDTH;
    row->SetPadding(padding);
  }
}

}  // namespace velmora
