#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "core/async/task.h"
#include "core/log/asset_operation_kind.h"
#include "core/ownership/event.h"
#include "engine/assets/sprite.h"
#include "engine/assets/sprite_sources.h"
#include "engine/assets/theme.h"
#include "engine/templates/template.h"
#include "engine/templates/template_compiler.h"

namespace velmora::engine {

class ComponentRegistry;
struct AnimatorController;
struct Clip;

// Loads what is under the content folder by address: a file's path under its kind's folder, without the extension.
// A label is a folder. The JSON files of content/aliases map other keys to addresses.
// Loads finish inside the call, and what they give are counted handles. A Load that fails logs why and gives nothing.
class Assets : public Tracked {
 public:
  Assets(std::filesystem::path contentFolder, const ComponentRegistry& components);

  const std::filesystem::path& ContentFolder() const { return contentFolder; }
  const Theme& GetTheme() const { return theme; }
  SpriteSources& Sources() { return sources; }

  // From art/. "" gives nothing, and is no error.
  SpriteRef LoadSprite(const std::string& address);
  // Gives nothing, without an error, when there is no such sprite.
  SpriteRef FindSprite(const std::string& address);
  // From templates/, animators/ and timelines/.
  TemplateRef LoadTemplate(const std::string& address);
  Ref<AnimatorController> LoadController(const std::string& address);
  Ref<Clip> LoadTimeline(const std::string& address);
  Task<TemplateRef> LoadTemplateAsync(std::string address);
  // Throws ContentError.
  TemplateRef RequireScene(const std::string& name);
  // Whether the content has a scene of that name.
  bool HasScene(const std::string& name) const;
  // Reads and compiles a scene on another core, for RequireScene to take once it is made, or to wait for; a scene
  // known or being made already is left as it is, and one that is not there fails at RequireScene as ever.
  void PrepareScene(const std::string& name);
  // Whether a scene is being read and compiled so, or is made and not yet taken.
  bool IsPreparing(const std::string& name) const { return preparing.contains(name); }
  // Reads and makes on another core the sprites that a template's attributes name, for LoadSprite to take once they
  // are made, or to wait for; those known already are left alone, and a word that names no sprite is passed over.
  void PrepareSpritesOf(const TemplateRef& source);
  // Whether the sprites asked for last are made.
  bool AreSpritesPrepared() const;

  // `path` is under the content folder, and cannot lead out of it.
  std::optional<std::string> ReadText(const std::string& path) const;
  bool HasTemplate(const std::string& address) const;
  // The sorted addresses of one kind ("art", "templates", "scenes"...) that lie under the label; "" for all.
  std::vector<std::string> Addresses(const std::string& kind, const std::string& label = "") const;
  const std::string& ResolveAlias(const std::string& key) const;

  // Serves `text` as the file at `path`, for tests and tools.
  void Provide(const std::string& path, std::string text);
  // Forgets the sprites and templates that nobody holds, but for those spared.
  void ReleaseUnused();
  // Spares the sprites, templates and scenes that nobody holds now, but for those spared before, until the next call:
  // a screen that all the scenes' replacement leaves often comes back at the next, and its sprites need not be read,
  // nor its templates compiled, again. Those spared before, still unused, go at the next ReleaseUnused. So does a
  // scene prepared on another core that neither this replacement nor the one before took.
  void SpareUnused();

  // Each read from the content (Load, then Complete or Fail) and each asset forgotten (Release).
  Event<AssetOperationKind> onDiagnostic;

 private:
  void ReadTheme();
  // Those made on another core join the prepared ones, waited for if they are still being made.
  void TakePreparedSprites();
  void ReadAliases();
  SpriteRef ReadSprite(const std::string& key, bool reportsMissing);
  std::optional<XmlElement> ReadXml(const std::string& path) const;
  XmlElement RequireXml(const std::string& kind, const std::string& address) const;
  const XmlElement* TemplateFile(const std::string& address);
  TemplateRef Compile(const std::string& address, const XmlElement& root);
  // The scene compiled with the templates that `source` gives; reads nothing that the game's core writes while the
  // content stays as it is, so that it can run on another core.
  TemplateRef CompileScene(const std::string& name, const TemplateSource& source) const;
  // Waits for the scenes being made on other cores, and forgets them.
  void EndPreparing();
  // The cached asset at the address, or one read now.
  template <class Cache, class Read>
  typename Cache::mapped_type Cached(Cache& cache, const std::string& address, const Read& read);

  std::filesystem::path contentFolder;
  const ComponentRegistry& components;
  SpriteSources sources;
  Theme theme;
  std::map<std::string, std::string> provided;
  std::unordered_map<std::string, std::string> aliases;
  std::unordered_map<std::string, SpriteRef> sprites;
  std::map<std::string, std::optional<XmlElement>> templateFiles;
  std::unordered_map<std::string, TemplateRef> templates;
  std::map<std::string, TemplateRef> scenes;
  std::unordered_map<std::string, Ref<AnimatorController>> controllers;
  std::vector<SpriteRef> sparedSprites;
  std::vector<TemplateRef> sparedTemplates;
  std::map<std::string, Ref<Clip>> timelines;
  // Last, so that the scenes still being made are waited for before what they read goes.
  std::map<std::string, std::future<TemplateRef>> preparing;
  // Those of them that were there, untaken, at the last SpareUnused.
  std::set<std::string> untaken;
  // Sprites being made on another core, by address, and those made and not yet taken.
  std::set<std::string> spritesPreparing;
  std::future<std::vector<std::pair<std::string, SpriteRef>>> spritesMaking;
  std::unordered_map<std::string, SpriteRef> spritesPrepared;
};

}  // namespace velmora::engine
