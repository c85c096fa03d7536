/*
 * Turns saved item levels and the pillar configuration into texts, icons and payments for the
 * screen. A pillar model makes item models, which keep their level as a fixed number and look the
 * rest up in the static data when asked. The popup model pairs an item with the same item one
 * level higher, keeps the payments it has asked for until Reset, and fires OnCloseRequested once
 * an upgrade succeeds.
 */
#include "screens/heroes/pillars/pillars_view_models.h"

#include <algorithm>

#include "core/text/format.h"
#include "game/data/consts/altar_consts.h"
#include "game/data/consts/character_consts.h"
#include "game/data/data_loader.h"
#include "game/data/enums/character_class.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_class_data.h"
#include "game/heroes/pillars/i_pillars_of_power_manager.h"
#include "screens/ui/heroes_grid/all_heroes_cell.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/stats/stat_icon_sprites.h"

namespace velmora {

namespace {

const PillarsOfPowerConfigObject& Pillars() { return *DataLoader::GamesStaticData().pillarsOfPowerConfigObject; }

}  // namespace

const PillarsItemConfig& PowerPillarItemViewModel::ItemConfig() const {
  // An index past the end throws here, and so does a negative one, since the cast turns it into a
  // huge number.
  return Pillars().GetClassConfig(characterClassId).items.at(static_cast<size_t>(itemIndex));
}

std::string PowerPillarItemViewModel::LevelText() const { return Format("{0}/{1}", level, ItemConfig().MaxLevel()); }

// Reads the first modifier of the level: a power of 15 gives "+15%", a level without modifiers
// "+0%".
std::string PowerPillarItemViewModel::BonusText() const {
  const auto& modifiers = LevelConfig().statModifiers;
  return Format("+{0}%", modifiers.empty() ? 0 : modifiers.front().power);
}

std::string PowerPillarItemViewModel::IconSprite() const {
  const auto& modifiers = LevelConfig().statModifiers;
  return modifiers.empty() ? std::string() : StatIconSprite(modifiers.front().characterStat);
}

std::string PowerPillarViewModel::ClassIcon() const { return ClassIconOf(characterClassId); }

int32_t PowerPillarViewModel::ItemCount() const {
  return static_cast<int32_t>(Pillars().GetClassConfig(characterClassId).items.size());
}

// The level is read once, at this call. After an upgrade a new model has to be made, as the old
// one still shows the old level.
Ref<PowerPillarItemViewModel> PowerPillarViewModel::CreateItemViewModel(int32_t itemIndex) const {
  return MakeRef<PowerPillarItemViewModel>(characterClassId, itemIndex,
                                           pillarsOfPowerManager->GetItemLevel(characterClassId, itemIndex));
}

// The item must still be upgradeable: from level 4 the second model stands at 5, and its texts
// look up the configuration of level 5. The members after currentItem read it, so it has to stay
// declared first.
PillarsStatsUpgradePopupViewModel::PillarsStatsUpgradePopupViewModel(Ref<PowerPillarItemViewModel> current)
    : currentItem(std::move(current)),
      upgradedItem(MakeRef<PowerPillarItemViewModel>(currentItem->CharacterClassId(), currentItem->ItemIndex(),
                                                     currentItem->Level() + 1)),
      upgrade(currentItem->CharacterClassId(), currentItem->ItemIndex()) {}

std::string PillarsStatsUpgradePopupViewModel::ClassIcon() const {
  return ClassIconOf(currentItem->CharacterClassId());
}

std::string PillarsStatsUpgradePopupViewModel::ClassName() const {
  const auto data =
      DataLoader::GamesStaticData().charactersClassData->GetClassDataForId(currentItem->CharacterClassId());
  return data ? data->name : std::string();
}

std::string PillarsStatsUpgradePopupViewModel::StatName() const {
  const auto& modifiers = currentItem->LevelConfig().statModifiers;
  return modifiers.empty() ? std::string()
                           : GameConsts::Characters::CharacterCard::StatToShortString(modifiers.front().characterStat);
}

std::string PillarsStatsUpgradePopupViewModel::DescriptionText() const {
  return GameConsts::PillarsOfPower::GetDescriptionText(StatName(), ClassName(), upgradedItem->BonusText());
}

std::string PillarsStatsUpgradePopupViewModel::TopTitleText() const {
  return GameConsts::PillarsOfPower::GetTopTitleText(upgradedItem->Level());
}

const PillarUpgrade::Payment& PillarsStatsUpgradePopupViewModel::BasePayment() {
  if (!basePayment) basePayment = upgrade.BasePayment();
  return *basePayment;
}

// The outer optional tells whether the payment was asked for, the inner one whether there is any.
// "No conversion" is thus remembered too and not worked out again until Reset.
const std::optional<PillarUpgrade::Payment>& PillarsStatsUpgradePopupViewModel::ConversionPayment() {
  if (!conversionPayment) conversionPayment = upgrade.ConversionPayment();
  return *conversionPayment;
}

void PillarsStatsUpgradePopupViewModel::Reset() {
  basePayment.reset();
  conversionPayment.reset();
}

void PillarsStatsUpgradePopupViewModel::OnConversionUpgradeButtonClicked() {
  if (const auto& payment = ConversionPayment()) OnUpgrade(*payment);
}

// Takes the payment by value, so the copy outlives a Reset of the stored one. A failed upgrade
// leaves the popup open.
void PillarsStatsUpgradePopupViewModel::OnUpgrade(PillarUpgrade::Payment payment) {
  if (upgrade.Upgrade(payment)) OnCloseRequested();
}

void PillarsStatsUpgradePopupViewModel::OpenGetMorePopup() {
  if (const auto screens = MapScreensManager::NullableInstance()) screens->ShowGetMorePillarsCurrency();
}

const std::vector<PillarsLevelConfig>& PillarsInfoLevelsTabViewModel::GetLevelConfigs() const {
  return Pillars().faith.items.at(0).levels;
}

}  // namespace velmora
