/*
 * Finds content by address, builds assets from it and keeps them in caches. Text comes from
 * `provided` first and from the content folder otherwise, and goes through the XML parser to the
 * reader of its kind; most loads run inside Cached, which logs a ContentError and returns null.
 * Scenes and sprites can also be made ahead on other threads, and a later load takes them over.
 * Those jobs read the aliases, the provided texts and the sources, so EndPreparing has to run
 * before these change.
 */
#include "engine/assets/assets.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/async/waits.h"
#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "engine/animation/animator_controller.h"
#include "engine/templates/template_compiler.h"
#include "engine/templates/values.h"

namespace velmora::engine {
namespace {

namespace fs = std::filesystem;

// Catches ContentError alone; any other exception goes on to the caller.
template <class Action>
void ReportingErrors(const Action& action) {
  try {
    action();
  } catch (const ContentError& error) {
    VortisanLogger::LogError(error.what());
  }
}

// Judges the written path only: an absolute one is refused, and so is one with a ".." step, even
// where it would cancel out, as in "a/../b".
bool StaysInside(const fs::path& path) {
  return path.is_relative() && std::none_of(path.begin(), path.end(), [](const auto& step) { return step == ".."; });
}

}  // namespace

// A failure is not remembered, so that each use of a broken asset is reported.
template <class Cache, class Read>
typename Cache::mapped_type Assets::Cached(Cache& cache, const std::string& address, const Read& read) {
  if (const auto known = cache.find(address); known != cache.end()) return known->second;
  onDiagnostic(AssetOperationKind::Load);
  // Stays null when the read throws, and that null is what the caller gets.
  typename Cache::mapped_type asset;
  ReportingErrors([&] { asset = read(); });
  onDiagnostic(asset ? AssetOperationKind::Complete : AssetOperationKind::Fail);
  if (asset) cache.emplace(address, asset);
  return asset;
}

// `folder` is moved from, so `sources` is built from the member. Members are initialised in the
// order of their declaration, so `contentFolder` has to be declared before `sources`.
Assets::Assets(fs::path folder, const ComponentRegistry& components)
    : contentFolder(std::move(folder)), components(components), sources(contentFolder / "art") {
  ReportingErrors([this] { ReadTheme(); });
  ReadAliases();
}

void Assets::ReadTheme() {
  if (const auto root = ReadXml("theme.xml")) theme.Read(*root);
}

void Assets::ReadAliases() {
  for (const auto& name : Addresses("aliases")) {
    const std::string path = "aliases/" + name + ".json";
    Expected<decltype(aliases)> read = FromJson<decltype(aliases)>(ReadText(path).value_or("{}"), JsonMode::Strict);
    if (read) {
      // merge leaves keys that are already there alone, so where two files define the same alias
      // the one read first wins.
      aliases.merge(*read);
    } else {
      VortisanLogger::LogError(Format("{0}: {1}", path, read.Error()));
    }
  }
}

// Follows one step only, not an alias of an alias. The result may be a reference to `key` itself,
// so `key` must live as long as it is used.
const std::string& Assets::ResolveAlias(const std::string& key) const {
  const auto found = aliases.find(key);
  return found == aliases.end() ? key : found->second;
}

void Assets::Provide(const std::string& path, std::string text) {
  // The jobs read `provided` from other threads, so they have to be over before it changes.
  EndPreparing();
  provided[path] = std::move(text);
  // Templates and scenes may have been built from the old text, directly or through a template
  // they hold, so all of them are read again when next asked for.
  templateFiles.clear();
  templates.clear();
  scenes.clear();
  if (path.starts_with("aliases/")) ReadAliases();
}

std::optional<std::string> Assets::ReadText(const std::string& path) const {
  if (const auto given = provided.find(path); given != provided.end()) return given->second;
  std::error_code ignored;
  // With an error code a missing file or folder counts as no text instead of throwing. An empty
  // file still gives an empty text.
  if (!StaysInside(path) || !fs::is_regular_file(contentFolder / path, ignored)) return std::nullopt;
  std::ostringstream text;
  text << std::ifstream(contentFolder / path, std::ios::binary).rdbuf();
  return std::move(text).str();
}

std::vector<std::string> Assets::Addresses(const std::string& kind, const std::string& label) const {
  const fs::path folder = fs::path(kind) / label;
  // The set sorts the addresses and joins a file on disk with a provided one of the same path.
  std::set<std::string> addresses;
  const auto add = [&](const fs::path& file) {
    const bool isAsset = kind == "art" ? file.extension() == ".svg" : file.extension() != ".md";
    // The address is relative to the kind and has no extension: "art/units/knight.svg" becomes
    // "units/knight".
    if (isAsset) addresses.insert(file.lexically_relative(kind).replace_extension().generic_string());
  };
  if (!StaysInside(folder)) return {};
  std::error_code ignored;
  // If the folder can't be opened, the iterator is at its end at once and only provided files are
  // listed.
  for (const auto& entry : fs::recursive_directory_iterator(contentFolder / folder, ignored)) {
    if (entry.is_regular_file()) add(entry.path().lexically_relative(contentFolder));
  }
  for (const auto& [path, text] : provided) {
    // Appending "" ends the folder in a slash, so that "art/unit" does not take in
    // "art/units/knight.svg".
    if (path.starts_with((folder / "").generic_string())) add(path);
  }
  return {addresses.begin(), addresses.end()};
}

std::optional<XmlElement> Assets::ReadXml(const std::string& path) const {
  const auto text = ReadText(path);
  return text ? std::optional(ParseXml(*text, path)) : std::nullopt;
}

XmlElement Assets::RequireXml(const std::string& kind, const std::string& address) const {
  auto root = ReadXml(kind + "/" + ResolveAlias(address) + ".xml");
  if (!root) throw ContentError("There is no '" + address + "' in " + kind);
  return std::move(*root);
}

SpriteRef Assets::LoadSprite(const std::string& address) { return ReadSprite(address, true); }

// A missing sprite gives null without a log entry, though Cached still reports a failed load to
// the diagnostics.
SpriteRef Assets::FindSprite(const std::string& address) { return ReadSprite(address, false); }

SpriteRef Assets::ReadSprite(const std::string& key, bool reportsMissing) {
  if (key.empty()) return nullptr;
  // The cache goes by the resolved address, so an alias and its target share one sprite.
  const std::string& address = ResolveAlias(key);
  return Cached(sprites, address, [&]() -> SpriteRef {
    // Waits for the whole batch under way rather than make the same sprite twice.
    if (spritesPreparing.contains(address)) TakePreparedSprites();
    // Taking the entry out leaves the cache as its owner. An address that was not prepared gives
    // an empty node, and the sprite is read here.
    if (auto prepared = spritesPrepared.extract(address)) return prepared.mapped();
    const std::string file = "art/" + address + ".svg";
    std::string svg;
    try {
      svg = provided.contains(file) ? provided.at(file) : sources.Svg(address);
    } catch (const std::exception& error) {
      // As a ContentError the failure is logged by Cached; the original exception would pass
      // through it.
      if (reportsMissing) throw ContentError("Cannot load the sprite '" + key + "': " + error.what());
      return nullptr;
    }
    return MakeRef<Sprite>(address, std::move(svg), file);
  });
}

void Assets::ReleaseUnused() {
  // A count of 1 means that only the cache holds the asset. Those kept in the spared lists count 2
  // and survive.
  const auto isUnused = [](const auto& entry) { return entry.second.Shared().use_count() == 1; };
  size_t released = std::erase_if(sprites, isUnused);
  // The compiled templates of the screens seen, which a late player's hour of play would otherwise keep all of; a
  // template that holds another keeps it until it goes itself.
  released += std::erase_if(templates, isUnused);
  // So are the scenes left, and the files read: a late player's hour goes through every screen there is.
  released += std::erase_if(scenes, isUnused);
  templateFiles.clear();
  for (size_t i = 0; i < released; ++i) onDiagnostic(AssetOperationKind::Release);
}

void Assets::SpareUnused() {
  // Those spared before are held twice, here and there: only what fell unused since is spared now.
  const auto isUnused = [](const auto& entry) { return entry.second.Shared().use_count() == 1; };
  std::vector<SpriteRef> unusedSprites;
  for (const auto& entry : sprites) {
    if (isUnused(entry)) unusedSprites.push_back(entry.second);
  }
  std::vector<TemplateRef> unusedTemplates;
  for (const auto& entry : templates) {
    if (isUnused(entry)) unusedTemplates.push_back(entry.second);
  }
  for (const auto& entry : scenes) {
    if (isUnused(entry)) unusedTemplates.push_back(entry.second);
  }
  // Replacing the lists lets go of what was spared before. An unused sprite counts 2 after the
  // first call; the second does not collect it and drops it to 1, so the next ReleaseUnused
  // removes it.
  sparedSprites = std::move(unusedSprites);
  sparedTemplates = std::move(unusedTemplates);
  // A scene read ahead is taken by one of the next loads or by none: a late player's game, which opens on the kingdom,
  // never loads the stage's map that a new player's first stage reads ahead, whose compiled template stayed for the
  // whole game. It is read again, on another core, when a load asks for it.
  for (auto made = preparing.begin(); made != preparing.end();) {
    // `untaken` holds the names that were being prepared at the last call, so a scene read ahead
    // outlasts one call and is dropped by the second.
    if (!untaken.contains(made->first)) {
      ++made;
      continue;
    }
    made->second.wait();
    made = preparing.erase(made);
  }
  untaken.clear();
  for (const auto& [name, made] : preparing) untaken.insert(name);
}

// A missing file is remembered as well, as an empty optional. The pointer leads into the cache and
// holds until Provide or ReleaseUnused clears it.
const XmlElement* Assets::TemplateFile(const std::string& address) {
  auto known = templateFiles.find(address);
  if (known == templateFiles.end()) {
    known = templateFiles.emplace(address, ReadXml("templates/" + ResolveAlias(address) + ".xml")).first;
  }
  return known->second ? &*known->second : nullptr;
}

bool Assets::HasTemplate(const std::string& address) const {
  return ReadText("templates/" + ResolveAlias(address) + ".xml").has_value();
}

TemplateRef Assets::Compile(const std::string& address, const XmlElement& root) {
  return CompileTemplate(address, root, components, [this](const std::string& name) { return TemplateFile(name); });
}

// Kept under the address as it was asked for, so an alias and its target have an entry each.
TemplateRef Assets::LoadTemplate(const std::string& address) {
  return Cached(templates, address, [&] { return Compile(ResolveAlias(address), RequireXml("templates", address)); });
}

// Errors are not logged here but thrown to the caller, whether the scene is compiled now or was
// prepared.
TemplateRef Assets::RequireScene(const std::string& name) {
  if (const auto known = scenes.find(name); known != scenes.end()) return known->second;
  if (auto made = preparing.extract(name)) {
    untaken.erase(name);
    // get waits for the job and rethrows its exception. The right side is evaluated before
    // scenes[name], so a failure leaves no null entry, and since the job has been taken out the
    // next call compiles afresh.
    return scenes[name] = made.mapped().get();
  }
  return scenes[name] = CompileScene(name, [this](const std::string& address) { return TemplateFile(address); });
}

// Changes no member and takes its template files from `source`, which lets a preparing thread run
// it with files of its own.
TemplateRef Assets::CompileScene(const std::string& name, const TemplateSource& source) const {
  for (const auto& address : Addresses("scenes")) {
    // A scene in a subfolder also answers to its last part alone; the first match in sorted order
    // is taken.
    if (address != ResolveAlias(name) && !SameName(fs::path(address).filename().string(), name)) continue;
    return CompileTemplate("scenes/" + address, RequireXml("scenes", address), components, source);
  }
  throw ContentError("There is no scene '" + name + "'");
}

// Does nothing for a scene that is loaded or under way. A failure waits in the future until
// RequireScene takes it.
void Assets::PrepareScene(const std::string& name) {
  if (scenes.contains(name) || preparing.contains(name)) return;
  preparing.emplace(name, std::async(std::launch::async, [this, name] {
                      // The template files read for this scene alone, as TemplateFile reads them.
                      std::map<std::string, std::optional<XmlElement>> files;
                      // `templateFiles` can't serve here, as the calling thread may fill or clear
                      // it while the job runs.
                      return CompileScene(name, [&](const std::string& address) -> const XmlElement* {
                        auto known = files.find(address);
                        if (known == files.end()) {
                          known = files.emplace(address, ReadXml("templates/" + ResolveAlias(address) + ".xml")).first;
                        }
                        return known->second ? &*known->second : nullptr;
                      });
                    }));
}

void Assets::EndPreparing() {
  for (auto& [name, made] : preparing) made.wait();
  preparing.clear();
  untaken.clear();
  // Waits for the batch and clears the marks on its addresses, so they can be prepared again; the
  // sprites themselves are then thrown away.
  TakePreparedSprites();
  spritesPrepared.clear();
}

void Assets::PrepareSpritesOf(const TemplateRef& source) {
  // One batch at a time: until the last has been taken, a further request is passed over.
  if (spritesMaking.valid()) return;
  std::vector<std::string> addresses;
  const std::function<void(const NodeSpec&)> collect = [&](const NodeSpec& node) {
    for (const auto& attribute : node.attributes) {
      for (const std::string_view word : SplitWords(attribute.value)) {
        // Any word with a slash is tried as a sprite address: of "icons/sword 2" only
        // "icons/sword" is.
        if (word.find('/') == word.npos) continue;
        const std::string key(word);
        const std::string address = ResolveAlias(key);
        // The insert stands last, so an address is marked only once it is known to be needed, and
        // a repeat within the tree is skipped.
        if (sprites.contains(address) || spritesPrepared.contains(address) ||
            provided.contains("art/" + address + ".svg") || !spritesPreparing.insert(address).second) {
          continue;
        }
        addresses.push_back(address);
      }
    }
    for (const auto& child : node.children) collect(child);
    for (const auto& item : node.data) collect(item);
  };
  collect(source->root);
  if (addresses.empty()) return;
  // Each is made as ReadSprite makes it; a word that names no sprite is passed over, and read as ever if it is asked.
  spritesMaking = std::async(std::launch::async, [this, addresses = std::move(addresses)] {
    std::vector<std::pair<std::string, SpriteRef>> made;
    for (const auto& address : addresses) {
      try {
        made.emplace_back(address, MakeRef<Sprite>(address, sources.Svg(address), "art/" + address + ".svg"));
      } catch (const std::exception&) {
      }
    }
    return made;
  });
}

bool Assets::AreSpritesPrepared() const {
  // A wait of zero only asks, without blocking. With no batch under way the answer is true.
  return !spritesMaking.valid() || spritesMaking.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Assets::TakePreparedSprites() {
  if (!spritesMaking.valid()) return;
  // get blocks until the batch is done and leaves the future invalid, which is what allows the
  // next batch to start.
  for (auto& [address, sprite] : spritesMaking.get()) spritesPrepared.emplace(address, std::move(sprite));
  spritesPreparing.clear();
}

// Matches names as CompileScene does but compiles nothing, so a scene found here can still fail to
// load.
bool Assets::HasScene(const std::string& name) const {
  if (scenes.contains(name)) return true;
  for (const auto& address : Addresses("scenes")) {
    if (address == ResolveAlias(name) || SameName(fs::path(address).filename().string(), name)) return true;
  }
  return false;
}

Ref<AnimatorController> Assets::LoadController(const std::string& address) {
  // The reader gets these assets because the clips inside look up sprites and theme colours, which
  // fills the sprite cache during the read.
  return Cached(controllers, address, [&] { return ReadController(RequireXml("animators", address), *this); });
}

Ref<Clip> Assets::LoadTimeline(const std::string& address) {
  return Cached(timelines, address, [&] { return MakeRef<Clip>(ReadClip(RequireXml("timelines", address), *this)); });
}

// The address is taken by value because the caller's string may be gone when the coroutine
// resumes. The load itself then runs in one go, and the assets must still exist.
Task<TemplateRef> Assets::LoadTemplateAsync(std::string address) {
  co_await NextFrame();
  co_return LoadTemplate(address);
}

}  // namespace velmora::engine
