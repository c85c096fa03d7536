/*
 * Makes backdrops and prop sets from template lists on first request, keeps the instances in maps
 * by list index, and switches by toggling which one is active. ShowBackground picks and loads a
 * backdrop, then hands over to ShowProps, which does the same for the prop set and lets that set's
 * PropManager reveal pieces up to a level. The last index, prop and level are remembered so that a
 * repeated request skips the switching, and Unload resets them along with the maps.
 */
#include "screens/ui/backgrounds/backgrounds_manager.h"

namespace velmora {

void PropManager::Bind(Binder& b) { b("propLevels", propLevels); }

void PropManager::SetupForLevel(int32_t level) {
  // Level 2 of four pieces shows pieces 0 and 1; a level of 0 or less hides them all. The cast
  // keeps the comparison signed: unsigned, a level of -1 would turn into a huge number and show
  // everything.
  for (size_t i = 0; i < propLevels.size(); ++i) propLevels[i]->SetActive(static_cast<int32_t>(i) < level);
}

void BackgroundsManager::Bind(Binder& b) {
  b("backgrounds", backgrounds);
  b("props", props);
}

Weak<SceneObject> BackgroundsManager::LoadedBackground(int32_t index) const {
  const auto found = loadedBackgrounds.find(index);
  return found == loadedBackgrounds.end() ? nullptr : found->second;
}

Weak<SceneObject> BackgroundsManager::LoadedProp(int32_t index) const {
  const auto found = loadedProps.find(index);
  return found == loadedProps.end() ? nullptr : found->second;
}

void BackgroundsManager::ShowBackground(BattleScenery value, PropTypes selectedProp, bool showBottom,
                                        int32_t backgroundLevel, bool grayScale) {
  scenery = value;
  // The overworld has no backdrop of its own, nor has a scenery beyond the list: they take the first.
  const int32_t wanted = static_cast<int32_t>(value);
  // The scenery's value doubles as a list index: with 5 templates, 4 picks the fifth, while 5
  // falls back to 0.
  const int32_t index = wanted >= 0 && wanted < static_cast<int32_t>(backgrounds.size()) ? wanted : 0;
  // Comes before the switch below, which only reaches instances already in the map.
  LoadBackgroundIfNeeded(index);
  if (index != currBG) {
    currBG = index;
    for (const auto& [id, background] : loadedBackgrounds) {
      if (background) background->SetActive(id == currBG);
    }
  }
  const auto shown = LoadedBackground(currBG);
  // The scenery's ground strip, which a panel may leave out; the far view then reaches the foot.
  if (const auto bottom = shown && !showBottom ? shown->Find("bottom") : nullptr) bottom->SetActive(false);
  ShowProps(selectedProp, backgroundLevel);
  if (grayScale) {
    for (const auto& image : Object().GetAllInChildren<Image>()) image->SetMaterial(Material::Greyscale);
  }
}

void BackgroundsManager::LoadBackgroundIfNeeded(int32_t backgroundID) {
  // With an empty template list even the fallback index 0 is turned away here.
  if (LoadedBackground(backgroundID) || backgroundID < 0 || backgroundID >= static_cast<int32_t>(backgrounds.size()))
    return;
  loadedBackgrounds[backgroundID] = Instantiate(backgrounds[static_cast<size_t>(backgroundID)], Object());
}

bool BackgroundsManager::LoadPropIfNeeded(int32_t propID) {
  // PropTypes::Empty is -1 and ends here, so asking for no props makes nothing.
  if (propID < 0) return false;
  if (LoadedProp(propID)) return true;
  if (propID >= static_cast<int32_t>(props.size())) return false;
  loadedProps[propID] = Instantiate(props[static_cast<size_t>(propID)], Object());
  return static_cast<bool>(loadedProps[propID]);
}

void BackgroundsManager::ShowProps(PropTypes selectedProps, int32_t propLevel) {
  const int32_t prop = static_cast<int32_t>(selectedProps);
  // A new level for the same set passes this check and lays its pieces out again.
  if (prop == currProp && propLevel == currPropLevel) return;
  currProp = prop;
  currPropLevel = propLevel;
  const bool exists = LoadPropIfNeeded(prop);
  // Runs even when nothing could be made: -1 matches no key, so asking for Empty hides the sets
  // made so far.
  for (const auto& [id, shown] : loadedProps) {
    if (shown) shown->SetActive(id == prop);
  }
  if (!exists) return;
  if (const auto manager = LoadedProp(prop)->Get<PropManager>()) manager->SetupForLevel(propLevel);
}

void BackgroundsManager::Unload() {
  // Without this reset, ShowProps would take the same set and level for a repeat and return before
  // making it again.
  currBG = currProp = currPropLevel = UNSET_VALUE;
  for (auto* loaded : {&loadedBackgrounds, &loadedProps}) {
    for (const auto& [id, made] : *loaded) {
      if (made) made->Destroy();
    }
    loaded->clear();
  }
}

}  // namespace velmora
