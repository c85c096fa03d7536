/*
 * Maps asset names to JSON files under one root and hands out their text with shorthand expanded.
 * The constructor defines the terms under data/terms first, because every later ReadText may need
 * them. Failures to read or expand a file become a ContentError that starts with the file's name.
 */
#include "game/data/content/content_store.h"

#include "core/collections/sort.h"
#include "game/data/content/shorthand.h"
#include "platform/files.h"

namespace velmora {
namespace {

constexpr char EXTENSION[] = ".json";

std::string FileName(std::string_view name) { return std::string(name) + EXTENSION; }

template <typename Action>
auto BlamingFile(std::string_view name, Action action) {
  // ContentError is a runtime_error, so one thrown by ReadFile inside the action passes this catch
  // and does not get the file name twice.
  try {
    return action();
  } catch (const std::invalid_argument& problem) {
    throw ContentError(FileName(name) + ": " + problem.what());
  }
}

}  // namespace

ContentStore::ContentStore(std::filesystem::path contentDir) : root(std::move(contentDir)) {
  const auto terms = std::make_shared<Shorthand>();
  // This must be ReadFile, not ReadText, as shorthand is still null here.
  for (const std::string& name : NamesIn("data/terms")) BlamingFile(name, [&] { terms->Define(ReadFile(name)); });
  shorthand = terms;
}

bool ContentStore::Has(std::string_view name) const {
  const auto path = Files::Within(root, FileName(name));
  return path && std::filesystem::is_regular_file(*path);
}

std::vector<std::string> ContentStore::NamesIn(std::string_view folder) const {
  const auto path = Files::Within(root, folder);
  if (!path || !std::filesystem::is_directory(*path)) return {};
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(*path)) {
    if (entry.path().extension() != EXTENSION) continue;
    names.push_back((folder / entry.path().lexically_relative(*path).replace_extension()).generic_string());
  }
  // Directory iteration has no fixed order, so without the sort the order of records could differ
  // between machines.
  StableSort(names);
  return names;
}

std::vector<std::string> ContentStore::FamilyMembers(std::string_view name) const {
  std::vector<std::string> members = NamesIn(name);
  if (Has(name)) members.emplace(members.begin(), name);
  return members;
}

std::string ContentStore::ReadText(std::string_view name) const {
  std::string text = ReadFile(name);
  // Without a "@ in the text it is returned as it stands, so formulas and variables alone do not
  // trigger expansion.
  return Shorthand::IsUsedIn(text) ? BlamingFile(name, [&] { return shorthand->Expand(text); }) : text;
}

std::string ContentStore::ReadFile(std::string_view name) const {
  const auto path = Files::Within(root, FileName(name));
  Check(name, path);
  auto text = Files::Read(*path);
  Check(name, text);
  return *std::move(text);
}

void ContentStore::Check(std::string_view name, const Expected<>& outcome) {
  if (!outcome) throw ContentError(FileName(name) + ": " + outcome.Error());
}

}  // namespace velmora
