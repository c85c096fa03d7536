#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/game_setup.h"
#include "core/build_paths.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The first folders of the addresses that name a picture, directly or through an alias or a figure's recipe.
const std::set<std::string> PICTURE_FOLDERS = {
    "battle",    "episodes", "explore",  "figures",    "icons",     "kingdom", "splash", "ui",
    "sceneries", "vistas",   "thickets", "structures", "portraits", "heads",   "orbs",   "stills"};
const std::set<std::string> SOUND_FOLDERS = {"music", "ui", "rewards", "explore", "battle", "figures"};

std::string Read(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

// The quoted texts of a source, a JSON file or an XML file, split at spaces, as lists of addresses are written. Only
// the values of XML attributes run on over lines.
std::vector<std::string> Words(const std::string& text, bool isXml) {
  static const std::regex ON_A_LINE(R"re("([^"\\\n]*)")re");
  static const std::regex OVER_LINES(R"re("([^"]*)")re");
  std::vector<std::string> words;
  const std::regex& quoted = isXml ? OVER_LINES : ON_A_LINE;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), quoted); match != std::sregex_iterator(); ++match) {
    std::istringstream parts((*match)[1].str());
    for (std::string word; parts >> word;) words.push_back(word);
  }
  return words;
}

// Whether a word is written as a whole address: folders and a name, with a palette or more layers after it. A word that
// ends in a slash or a separator, or holds a placeholder, is the start of one that code completes.
bool IsWholeAddress(const std::string& word) {
  static const std::regex SHAPE(
      R"(@?[a-z_]+(/[A-Za-z0-9_]+)+(@[A-Za-z0-9_]+)?(\+[a-z_]+(/[A-Za-z0-9_]+)+(@[A-Za-z0-9_]+)?)*)");
  return !word.ends_with('_') && std::regex_match(word, SHAPE);
}

std::string FirstFolder(const std::string& address) { return address.substr(0, address.find('/')); }

// Every address that the content or the code names leads to a picture, a sound, a template, an animation or a scene
// made for it. A picture may be reached through an alias; a sound is always a score of its own.
class AddressesTest : public testing::Test {
 protected:
  bool IsSound(const std::string& address) const {
    return SOUND_FOLDERS.contains(FirstFolder(address)) && std::ranges::find(sounds, address) != sounds.end();
  }

  bool IsOther(const std::string& address) const {
    const std::string bare = address.starts_with('@') ? address.substr(1) : address;
    for (const char* kind : {"templates", "animators", "timelines", "scenes"}) {
      if (assets.ReadText(std::string(kind) + "/" + assets.ResolveAlias(bare) + ".xml")) return true;
    }
    return false;
  }

  bool IsPicture(const std::string& address) {
    return PICTURE_FOLDERS.contains(FirstFolder(address)) && assets.FindSprite(address) != nullptr;
  }

  // The addresses in the files under `folder` whose extension is one of `extensions` that lead nowhere.
  std::set<std::string> Unresolved(const fs::path& folder, const std::set<std::string>& extensions) {
    std::set<std::string> unresolved;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file() && extensions.contains(entry.path().extension().string())) files.push_back(entry);
    }
    for (const fs::path& file : files) {
      for (const std::string& word : Words(Read(file), file.extension() == ".xml")) {
        if (!IsWholeAddress(word)) continue;
        const std::string first = FirstFolder(word.starts_with('@') ? word.substr(1) : word);
        if (!PICTURE_FOLDERS.contains(first) && !SOUND_FOLDERS.contains(first) && !word.starts_with('@')) continue;
        ++followed;
        if (IsPicture(word) || IsSound(word) || IsOther(word)) continue;
        unresolved.insert(word + " in " + fs::relative(file, BuildPaths::SourceDir()).string());
      }
    }
    return unresolved;
  }

  size_t followed = 0;
  Driver driver{{.install = InstallApplication}};
  engine::Assets& assets = driver.GetEngine().GetAssets();
  const std::vector<std::string> sounds = assets.Addresses("audio");
};

TEST_F(AddressesTest, EveryAddressInTheContentLeadsToWhatWasMadeForIt) {
  for (const char* folder :
       {"data", "scenes", "templates", "maps", "animators", "timelines", "figures", "aliases", "server"}) {
    SCOPED_TRACE(folder);
    EXPECT_THAT(Unresolved(BuildPaths::ContentDir() / folder, {".json", ".xml", ".txt"}), testing::IsEmpty());
  }
  EXPECT_GT(followed, 1500u) << "the addresses are no longer found in the files";
}

TEST_F(AddressesTest, EveryAddressInTheCodeLeadsToWhatWasMadeForIt) {
  EXPECT_THAT(Unresolved(BuildPaths::SourceDir() / "src", {".cpp", ".h"}), testing::IsEmpty());
  EXPECT_GT(followed, 150u) << "the addresses are no longer found in the code";
}

}  // namespace
}  // namespace velmora
