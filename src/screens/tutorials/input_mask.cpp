#include "screens/tutorials/input_mask.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/async/frame_loop.h"
#include "core/di/container.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "engine/controls/toggle.h"
#include "engine/engine.h"
#include "engine/render/foresight.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/tutorials/tutorial_service.h"

namespace velmora {

namespace {

// How far the hand bobs, and how fast.
constexpr float BOB_DISTANCE = 14;
constexpr float BOB_SPEED = 5;

std::string WithLineBreaks(std::string text) {
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
  return text;
}

}  // namespace

const TutorialHandObject::Placement TutorialHandObject::HAND_POSITIONS_MULT[4] = {
    {{1, 1}, 0}, {{-1, 1}, 0}, {{1, 1}, 90}, {{1, -1}, 90}};

void TutorialHandObject::Bind(Binder& b) {
  b("hand", hand);
  b.Optional("shadow", shadow);
}

void TutorialHandObject::SetScaleAndRotation(float scaleFactor, HandPositions handPosition) {
  const Placement& placement = HAND_POSITIONS_MULT[std::clamp(static_cast<int32_t>(handPosition), 0, 3)];
  Object().SetScale(placement.multiplier * scaleFactor);
  Object().SetRotation(placement.angle);
}

// The hand bobs for as long as it points, with the screen's other ambient loops.
void TutorialHandObject::Update() {
  FrameLoop& frames = FrameLoop::Current();
  frames.KeepAmbient();
  time += frames.AmbientStep(movedAt);
  // The hand's art points up and to the left, so it bobs along that line.
  const float away = BOB_DISTANCE * (0.5f + 0.5f * std::sin(time * BOB_SPEED));
  if (hand) hand->SetLocalPosition({away, -away});
}

void TutorialDialog::Bind(Binder& b) {
  b("saying", saying);
  b("speakerName", name);
  b("next", next);
  b("box", box);
  b("customContent", customContent);
  b("clickCatcher", clickCatcher);
  b("portrait", portrait);
  b("characterImage", characterImage);
  b("OnClickCatcher", &TutorialDialog::OnClickCatcher);
}

void TutorialDialog::Init(std::vector<TutorialStoryState> lines) {
  if (lines.empty()) return;
  const bool many = lines.size() >= 2;
  next->SetActive(many || lines.front().showNextButton);
  clickCatcher->SetActive(many);
  storyStates = std::move(lines);
  storyIndex = 0;
  ShowLine(0);
}

void TutorialDialog::Foresee(const std::vector<TutorialStoryState>& lines) {
  if (lines.empty()) return;
  next->SetActive(lines.size() >= 2 || lines.front().showNextButton);
  ShowWords(lines.front(), true);
}

void TutorialDialog::ShowLine(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= storyStates.size()) return;
  const TutorialStoryState& line = storyStates[static_cast<size_t>(index)];
  const bool newSpeaker = index == 0 || storyStates[static_cast<size_t>(index - 1)].characterId != line.characterId;
  ShowWords(line, newSpeaker);
  customContent->DestroyChildren();
  customContent->SetActive(!line.customContentAddress.empty());
  ++linesShown;
  if (!line.customContentAddress.empty()) customContentLoad = ShowCustomContent(linesShown, line.customContentAddress);
}

void TutorialDialog::ShowWords(const TutorialStoryState& line, bool newSpeaker) {
  saying->SetText(WithLineBreaks(line.characterSaying));
  name->SetText(line.characterName);
  name->Object().Parent()->SetActive(!line.characterName.empty());
  const float canvasHeight = Object().Size().y;
  if (bottomMargin == 0) bottomMargin = box->AnchoredPosition().y;
  box->SetAnchoredPosition({box->AnchoredPosition().x, bottomMargin + canvasHeight * line.dialogOffset});
  if (line.characterId > 0 && (newSpeaker || portraitId != line.characterId)) {
    portraitId = line.characterId;
    if (const auto hero = DataLoader::GetCharactersBaseDataByID(line.characterId)) {
      characterImage->SetSprite("portraits/" + hero->charClass);
    }
  }
  portrait->SetActive(line.characterId > 0);
}

Task<> TutorialDialog::ShowCustomContent(uint32_t line, std::string address) {
  try {
    const Weak<SceneObject> made =
        co_await prefabs->CreateAsync(&Object().GetScene().GetContainer(), address, customContent);
    if (!made) co_return;
    if (line != linesShown) co_return made->Destroy();
    made->SetScale(CUSTOM_CONTENT_SCALE);
  } catch (const std::exception& failure) {
    VortisanLogger::LogError(
        Format("The tutorial dialog's content '{0}' could not be made: {1}", address, failure.what()));
  }
}

void TutorialDialog::OnClickCatcher() {
  ++storyIndex;
  ShowLine(storyIndex);
  if (static_cast<size_t>(storyIndex) + 1 < storyStates.size()) return;
  next->SetActive(false);
  clickCatcher->SetActive(false);
  OnLastStoryState();
}

void InputMask::Bind(Binder& b) {
  b("background", background);
  b("dimStrips", dimStrips);
  b("holeRim", holeRim);
  b("holeRing", holeRing);
  b("hand", tutorialHand);
  b("dialog", tutorialDialog);
  b("clickCatcher", clickCatcher);
  b("tapToSkip", tapToSkip);
  b("facade", facadeButton);
  b("maskTap", maskTap);
  b("dimColor", dimColor);
  b("holeAnimationTime", holeAnimationTime);
  b("holeAnimationCurve", holeAnimationCurve);
  b("holePadding", holePadding);
  b("SkipRequested", &InputMask::SkipRequested);
  b("MaskTapped", &InputMask::MaskTapped);
}

void InputMask::OnInjected() {
  UntilDestroyed().Add(tutorialDialog->OnLastStoryState, &InputMask::PointToElementAnimation);
  facade = facadeButton->Object().Get<TutorialFacade>();
  UntilDestroyed().Add(facadeButton->onClick, &InputMask::FacadeButtonClick);
}

void InputMask::OnStarted() {
  tapToSkip->SetActive(false);
  clickCatcher->SetActive(false);
  background->SetTapsPassHole(false);
  OpenFacade(false);
  skipLater = ShowSkipLater();
}

Task<> InputMask::ShowSkipLater() {
  co_await WaitSeconds(SKIP_DELAY_SECONDS);
  if (tutorialService->IsTutorialPlaying()) tapToSkip->SetActive(true);
}

void InputMask::SkipRequested() { tutorialService->AbortTutorial(); }

void InputMask::SetTutorialItems(TutorialsItemData newItems) {
  if (!background) return;
  items = std::move(newItems);
  background->Object().Parent()->SetActive(!items.disableMask);
  if (items.disableMask) return;
  for (const Weak<Image>& strip : dimStrips) strip->SetColor(items.transparentMask ? Color{1, 1, 1, 0} : dimColor);
  ShowDim(std::nullopt, HitShape::Circle);
  if (items.ClickArea || items.toggleArea) {
    ControllerMode();
  } else if (items.rectMask || items.onTerminate) {
    // A dialog step that frames nothing still says its words over the dimmed screen, and a tap anywhere ends it.
    highlight = HighlightRectangle();
  }
}

void InputMask::ControllerMode() {
  heardOfTarget.End();
  clickButton = items.ClickArea;
  clickToggle = items.toggleArea;
  target = clickButton ? Weak<SceneObject>(&clickButton->Object()) : Weak<SceneObject>(&clickToggle->Object());
  if (clickButton) {
    heardOfTarget.Add(clickButton->onClick, &InputMask::TargetTapped);
  } else {
    heardOfTarget.Add(clickToggle->onValueChanged, [this] { TargetTapped(); });
  }
  CloseHole();
  tutorialDialog->SetActive(!items.storyStates.empty());
  if (!items.storyStates.empty()) tutorialDialog->Init(items.storyStates);
  if (items.storyStates.size() <= 1) {
    PointToElementAnimation();
  } else {
    tutorialHand->SetActive(false);
  }
}

void InputMask::PointToElementAnimation() {
  if (!target) return;
  pointing = true;
  tutorialHand->SetActive(items.handPosition != HandPositions::None);
  if (items.handPosition != HandPositions::None) tutorialHand->SetScaleAndRotation(items.HandScale, items.handPosition);
  ForeseeHole();
  holeAnimation = AnimateHole(target, 1, true);
}

bool InputMask::Foresee(const TutorialsItemData& coming, bool words) {
  const auto detail = words ? engine::Foresight::Detail::Everything : engine::Foresight::Detail::Pictures;
  engine::Foresight& foresight = GetEngine().GetForesight();
  if (!foresight.IsDrawn() || !background || coming.disableMask) return false;
  bool foresees = false;
  // The advisor's first line, with its portrait and frame, and the hand at its size, hidden as they are until the step
  // shows them, are made before it does, and the line's words laid out: the frame that shows them draws them made.
  if (tutorialDialog && !coming.storyStates.empty() && !tutorialDialog->Object().IsActive()) {
    tutorialDialog->Foresee(coming.storyStates);
    foresight.Foresee(tutorialDialog->Object(), detail);
    foresees = true;
  }
  const Weak<SceneObject> pointed = coming.ClickArea    ? Weak<SceneObject>(&coming.ClickArea->Object())
                                    : coming.toggleArea ? Weak<SceneObject>(&coming.toggleArea->Object())
                                                        : nullptr;
  if (!pointed || pointing) return foresees;
  if (tutorialHand && coming.handPosition != HandPositions::None && !tutorialHand->Object().IsActive()) {
    tutorialHand->SetScaleAndRotation(coming.HandScale, coming.handPosition);
    foresight.Foresee(tutorialHand->Object(), detail);
    foresees = true;
  }
  return foresees;
}

void InputMask::ForeseeHole() {
  engine::Foresight& foresight = GetEngine().GetForesight();
  if (!foresight.IsDrawn() || !holeRim) return;
  // The hole's rim and ring are made at the size that the hole closes in to, while the lesson's words come: its first
  // frames show them a little larger, drawn from the same picture, which its last frames show as it is. Placed there
  // hidden, they are placed again as the hole opens.
  PlaceHole(target, 1);
  if (!holeRim->Object().IsActiveSelf()) return;
  holeRim->Object().SetActive(false);
  foresight.Foresee(holeRim->Object());
}

Task<> InputMask::AnimateHole(Weak<SceneObject> animated, float sizeFactor, bool withFacade) {
  holeOpen = false;
  OpenFacade(false);
  co_await CloseInOn(animated, sizeFactor);
  if (!animated || !withFacade) co_return;
  OpenFacade(true);
  holeOpen = true;
}

Task<> InputMask::CloseInOn(Weak<SceneObject> animated, float sizeFactor) {
  for (float elapsed = 0; elapsed < holeAnimationTime && animated; elapsed += DeltaTime()) {
    const float eased = holeAnimationCurve.Evaluate(elapsed / holeAnimationTime);
    holeFactor =
        sizeFactor * (HOLE_ANIMATION_INITIAL_SIZE_MULTIPLIER + (1 - HOLE_ANIMATION_INITIAL_SIZE_MULTIPLIER) * eased);
    co_await NextFrame();
  }
  holeFactor = sizeFactor;
}

void InputMask::MaskTapped() {
  if (!holeOpen || !target) return;
  holeAnimation = CloseInOn(target, 1);
}

void InputMask::OpenFacade(bool open) {
  if (!facadeButton) return;
  if (facade) facade->target = open ? target : nullptr;
  // The hole's rim stands for the same control: a tap on it lands on the tap area.
  if (const Weak<TutorialFacade> rim = holeRim ? holeRim->Object().Get<TutorialFacade>() : nullptr)
    rim->target = open ? target : nullptr;
  facadeButton->Object().SetActive(open);
  if (maskTap) maskTap->SetEnabled(open);
}

namespace {

// Where the control stands on the screen. A world object such as a hex of the board has no rectangle of its own: its
// pictures, which take the finger for it, stand for it.
Rect ScreenAreaOf(const SceneObject& placed) {
  const Rect own = placed.ScreenRect();
  if (!own.IsEmpty()) return own;
  std::optional<Rect> area;
  for (const Weak<SceneObject>& child : placed.Children()) {
    if (!child || !child->IsActive()) continue;
    const Rect part = ScreenAreaOf(*child);
    if (part.IsEmpty()) continue;
    area = area ? area->Including(part.min).Including(part.max) : part;
  }
  return area.value_or(own);
}

// Stretches the object over that part of the screen, in its parent's frame.
void PlaceOver(SceneObject& placed, const Rect& screen) {
  const SceneObject& frame = *placed.Parent();
  const Rect whole = frame.LocalRect();
  if (whole.Width() <= 0 || whole.Height() <= 0) return;
  const Vector2 a = frame.FromScreen(screen.min);
  const Vector2 b = frame.FromScreen(screen.max);
  const auto fraction = [&whole](Vector2 point) {
    return Vector2{(point.x - whole.min.x) / whole.Width(), (point.y - whole.min.y) / whole.Height()};
  };
  placed.SetAnchors(fraction({std::min(a.x, b.x), std::min(a.y, b.y)}),
                    fraction({std::max(a.x, b.x), std::max(a.y, b.y)}));
  placed.SetSizeDelta({0, 0});
  placed.SetAnchoredPosition({0, 0});
}

}  // namespace

void InputMask::PlaceHole(const Weak<SceneObject>& placed, float factor) {
  Rect screen = ScreenAreaOf(*placed);
  // An authored tap area other than the control's own size scales the hole with it.
  const Vector2 own = placed->Size();
  if (!IsZero(items.customMaskSize) && own.x > 0 && own.y > 0) {
    const Vector2 scale{items.customMaskSize.x / own.x, items.customMaskSize.y / own.y};
    screen = Rect::Around(screen.Center(), {screen.Width() * scale.x, screen.Height() * scale.y});
  }
  if (facadeButton) PlaceOver(facadeButton->Object(), screen);
  const bool circle = items.MaskType == TutorialMaskType::Circle && !items.rectMask;
  const float padding = circle ? holePadding : 1.08f;
  const Rect hole = Rect::Around(screen.Center(), screen.Size() * (padding * factor));
  holeOnScreen = hole;
  background->SetHole(hole, circle ? HitShape::Circle : HitShape::Rectangle);
  ShowDim(hole, circle ? HitShape::Circle : HitShape::Rectangle);
  if (!tutorialHand->IsActive()) return;
  SceneObject& canvas = *tutorialHand->Object().Parent();
  const Vector2 centre = canvas.ToWorld(canvas.FromScreen(screen.Center()));
  const Vector2 corner = canvas.ToWorld(canvas.FromScreen(screen.max));
  const Vector2 half{std::abs(corner.x - centre.x), std::abs(corner.y - centre.y)};
  const auto& placement =
      TutorialHandObject::HAND_POSITIONS_MULT[std::clamp(static_cast<int32_t>(items.handPosition), 0, 3)];
  // The fingertip rests at the hole's rim, on the side that the hand comes from.
  Vector2 side{placement.multiplier.x, -placement.multiplier.y};
  if (placement.angle != 0) side = {placement.multiplier.y, placement.multiplier.x};
  tutorialHand->Object().SetWorldPosition({centre.x + side.x * half.x * 0.45f, centre.y + side.y * half.y * 0.45f});
}

void InputMask::LateUpdate() {
  if (pointing && target) PlaceHole(target, holeFactor);
  if (pointing && !target) CloseHole();
  PlaceSkip();
}

void InputMask::PlaceSkip() {
  if (!tapToSkip || !tapToSkip->Object().IsActive()) return;
  SceneObject& skip = tapToSkip->Object();
  // With the advisor's words on screen, it stands on the parchment below the portrait, across from the hint to tap
  // on, so that it covers nothing of the page beneath.
  const Weak<SceneObject> box = tutorialDialog && tutorialDialog->Object().IsActive() ? tutorialDialog->Box() : nullptr;
  if (box) {
    SceneObject& frame = *skip.Parent();
    skip.SetAnchors({0, 0}, {0, 0});
    skip.SetPivot({0, 0});
    skip.SetWorldPosition(frame.ToWorld(frame.FromScreen(box->ScreenRect().min + SKIP_INSIDE_DIALOG)));
    return;
  }
  // Without them, in the first corner of the screen that leaves the hole clear.
  static constexpr Vector2 CORNERS[] = {{1, 1}, {0, 1}, {1, 0}, {0, 0}};
  const auto placeAt = [&skip](Vector2 corner) {
    skip.SetAnchors(corner, corner);
    skip.SetPivot(corner);
    skip.SetAnchoredPosition({corner.x > 0 ? -SKIP_MARGIN : SKIP_MARGIN, corner.y > 0 ? -SKIP_MARGIN : SKIP_MARGIN});
  };
  for (const Vector2 corner : CORNERS) {
    placeAt(corner);
    if (!holeOnScreen || !holeOnScreen->Overlaps(skip.ScreenRect())) return;
  }
  placeAt(CORNERS[0]);
}

void InputMask::CloseHole() {
  pointing = false;
  holeOnScreen.reset();
  holeOpen = false;
  OpenFacade(false);
  holeAnimation.Stop();
  background->ClearHole();
  ShowDim(std::nullopt, HitShape::Circle);
}

void InputMask::ShowDim(std::optional<Rect> screenHole, HitShape shape) {
  if (dimStrips.empty()) return;
  SceneObject& shade = *dimStrips[0]->Object().Parent();
  const Rect whole = shade.LocalRect();
  const auto fraction = [&whole](Vector2 point) {
    return Vector2{std::clamp((point.x - whole.min.x) / whole.Width(), 0.0f, 1.0f),
                   std::clamp((point.y - whole.min.y) / whole.Height(), 0.0f, 1.0f)};
  };
  const auto place = [](const Weak<Image>& image, Vector2 min, Vector2 max) {
    image->Object().SetAnchors(min, max);
    image->Object().SetSizeDelta({0, 0});
    image->Object().SetAnchoredPosition({0, 0});
    image->Object().SetActive(max.x > min.x && max.y > min.y);
  };
  if (dimStrips.size() < 4) return;
  if (!screenHole) {
    place(dimStrips[0], {0, 0}, {1, 1});
    for (size_t i = 1; i < dimStrips.size(); ++i) dimStrips[i]->Object().SetActive(false);
    if (holeRim) holeRim->Object().SetActive(false);
    return;
  }
  const Vector2 a = shade.FromScreen(screenHole->min);
  const Vector2 b = shade.FromScreen(screenHole->max);
  const Vector2 low = fraction({std::min(a.x, b.x), std::min(a.y, b.y)});
  const Vector2 high = fraction({std::max(a.x, b.x), std::max(a.y, b.y)});
  // Above, below, and the two sides between them.
  place(dimStrips[0], {0, high.y}, {1, 1});
  place(dimStrips[1], {0, 0}, {1, low.y});
  place(dimStrips[2], {0, low.y}, {low.x, high.y});
  place(dimStrips[3], {high.x, low.y}, {1, high.y});
  if (!holeRim) return;
  holeRim->SetSprite(shape == HitShape::Circle ? "tutorials/hole_round" : "tutorials/hole_square");
  holeRim->SetColor(items.transparentMask ? Color{1, 1, 1, 0} : dimColor);
  place(holeRim, low, high);
  if (holeRing) holeRing->SetSprite(shape == HitShape::Circle ? "tutorials/ring_round" : "tutorials/ring_square");
}

void InputMask::FacadeButtonClick() {
  const Weak<Button> button = clickButton;
  const Weak<engine::Toggle> toggle = clickToggle;
  // The tap is passed on as a tap on the control itself: one that is off says so, as it would, and the hole stays
  // open for the tap that counts.
  const Vector2 centre = button ? button->Object().ScreenRect().Center() : Vector2{};
  const engine::PointerEvent tap{.position = centre, .pressPosition = centre};
  if (button && !button->IsInteractable()) return button->OnTap(tap);
  // Shut before the control acts: what it does may well close this mask.
  OpenFacade(false);
  if (button) {
    button->OnTap(tap);
  } else if (toggle) {
    toggle->SetOn(true);
  }
  TargetTapped();
}

void InputMask::TargetTapped() {
  tutorialHand->SetActive(false);
  CloseHole();
  tutorialDialog->SetActive(false);
}

Task<> InputMask::HighlightRectangle() {
  tutorialHand->SetActive(false);
  heardOfCatcher.End();
  heardOfCatcher.Add(clickCatcher->onClick, &InputMask::TerminateState);
  tutorialDialog->SetActive(!items.storyStates.empty());
  if (items.storyStates.size() > 1) VortisanLogger::LogError("Do not support multi dialog in highlight mask mode");
  if (!items.storyStates.empty()) tutorialDialog->Init(items.storyStates);
  target = items.rectMask;
  if (target) {
    pointing = true;
    co_await AnimateHole(target, items.MaskSize > 0 ? items.MaskSize : 1, false);
  }
  // The highlighted part is only shown: the tap anywhere ends it.
  background->SetTapsPassHole(false);
  if (clickCatcher) clickCatcher->SetActive(true);
}

void InputMask::TerminateState() {
  CloseHole();
  tutorialDialog->SetActive(false);
  clickCatcher->SetActive(false);
  heardOfCatcher.End();
  if (items.onTerminate) items.onTerminate();
}

void MaskSceneInstaller::InstallBindings(Container& /*container*/) {}

}  // namespace velmora
