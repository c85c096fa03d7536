#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "core/build_paths.h"
#include "game/data/abilities/ability_base_data.h"
#include "game/data/data_loader.h"
#include "screens/figures/figure_catalog.h"
#include "support/shipped_game.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Words(const pugi::xml_node& node, const char* attribute) {
  std::istringstream words(node.attribute(attribute).value());
  return {std::istream_iterator<std::string>(words), {}};
}

bool IsSound(const std::string& address) { return fs::exists(BuildPaths::ContentDir() / "audio" / (address + ".xml")); }

// The template at an "@folder/file" address.
bool IsTemplate(const std::string& address) {
  return address.starts_with('@') && fs::exists(BuildPaths::ContentDir() / "templates" / (address.substr(1) + ".xml"));
}

// The effects and sounds of a battle hero are named by number in the abilities and by text in the templates, where
// nothing else would notice a slip.
class BattleEffectsContentTest : public ShippedGame {};

TEST_F(BattleEffectsContentTest, EveryEffectShotAndSoundThatABattleNamesIsMadeForIt) {
  pugi::xml_document hero;
  ASSERT_TRUE(hero.load_file((BuildPaths::ContentDir() / "templates/battle_view/battle_hero.xml").c_str()));
  const pugi::xml_node root = hero.document_element();
  const auto effects = Words(root, "effects");
  const auto otherSounds = Words(root, "otherAbilities");
  for (const auto& effect : effects) EXPECT_TRUE(IsTemplate(effect)) << effect;
  for (const char* clips : {"melee", "miss", "walk", "otherAbilities"}) {
    EXPECT_FALSE(Words(root, clips).empty()) << clips;
    for (const auto& clip : Words(root, clips)) EXPECT_TRUE(IsSound(clip)) << clips << " " << clip;
  }
  for (const auto& ability : DataLoader::LoadAbilityData().abilitiesBase) {
    SCOPED_TRACE(ability->id);
    for (const int32_t effect : {ability->targetEffectId, ability->selfEffectId}) {
      EXPECT_GE(effect, 0);
      EXPECT_LE(effect, std::ssize(effects));
    }
    // 1 is a blow of the melee sounds; each higher id is a place of its own.
    EXPECT_LT(ability->soundEffectId, std::ssize(otherSounds));
  }

  const FigureCatalog figures(BuildPaths::ContentDir() / "figures");
  std::set<std::string> shots = {"thrown"};
  for (const auto& [name, recipe] : figures.All()) {
    if (!recipe.projectile.empty()) shots.insert(recipe.projectile);
  }
  for (const auto& shot : shots) {
    SCOPED_TRACE(shot);
    pugi::xml_document projectile;
    ASSERT_TRUE(
        projectile.load_file((BuildPaths::ContentDir() / "templates/figures/projectiles" / (shot + ".xml")).c_str()));
    const pugi::xml_node include = projectile.document_element();
    EXPECT_TRUE(IsTemplate(include.attribute("impact").value())) << "every shot shows where it lands";
    if (const auto sound = include.attribute("fireSFX")) EXPECT_TRUE(IsSound(sound.value()));
  }
}

}  // namespace
}  // namespace velmora
