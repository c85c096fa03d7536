#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/di/container.h"
#include "core/json/archive.h"
#include "core/ownership/ref.h"

namespace velmora {

class Shorthand;

// Content that the game refuses. The message names the file and the place in it.
struct ContentError : std::runtime_error {
  using runtime_error::runtime_error;
};

// Reads the game's JSON content, strictly. An asset's name is its path in the content folder without ".json", as in
// "data/economy" or "maps/map_3". Whatever cannot be read throws ContentError.
class ContentStore {
 public:
  explicit ContentStore(std::filesystem::path contentDir);

  // For content that is not JSON.
  const std::filesystem::path& Root() const { return root; }

  bool Has(std::string_view name) const;
  // The assets in a folder and its sub-folders, in alphabetical order. None when there is no such folder.
  std::vector<std::string> NamesIn(std::string_view folder) const;

  // Every call reads the file anew, so the caller may change what it gets.
  template <typename T>
  Ref<T> Load(std::string_view name) const {
    auto asset = MakeRef<T>();
    Check(name, ReadJson(ReadText(name), *asset, JsonMode::Strict));
    return asset;
  }

  // A default record when there is no such asset.
  template <typename T>
  Ref<T> LoadOrDefault(std::string_view name) const {
    return Has(name) ? Load<T>(name) : MakeRef<T>();
  }

  // A family is the list in the asset `name`, followed by the lists in the folder `name`. Either may be missing.
  // `places` receives where each record stands.
  template <typename T>
  std::vector<T> LoadFamily(std::string_view name, std::vector<std::string>* places = nullptr) const {
    std::vector<T> family;
    for (const std::string& member : FamilyMembers(name)) {
      const Ref<std::vector<T>> records = Load<std::vector<T>>(member);
      for (size_t index = 0; index < records->size(); ++index) {
        if (places) places->push_back(member + ".json: [" + std::to_string(index) + "]");
        family.push_back(std::move((*records)[index]));
      }
    }
    return family;
  }

 private:
  std::vector<std::string> FamilyMembers(std::string_view name) const;
  std::string ReadFile(std::string_view name) const;
  // With its shorthand expanded.
  std::string ReadText(std::string_view name) const;
  static void Check(std::string_view name, const Expected<>& outcome);

  std::filesystem::path root;
  std::shared_ptr<const Shorthand> shorthand;
};

// Serves `T` from the asset of that name, which is read on first use. A missing asset gives a default record.
template <typename T>
BindingBuilder<T> BindAsset(Container& container, std::string name) {
  return container.BindMethod<T>(
      [name](Container& owner) { return owner.Resolve<ContentStore>().template LoadOrDefault<T>(name); });
}

}  // namespace velmora
