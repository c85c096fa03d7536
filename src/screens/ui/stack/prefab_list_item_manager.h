#pragma once

#include <string>
#include <vector>

#include "core/collections/vortisan_generic_pool.h"
#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "engine/templates/instantiation.h"
#include "engine/view.h"

namespace velmora {

class Container;

// A list of items made from one template under one container, which keeps up to `poolSize` given back for reuse. An
// item is made with the scene's services; one that the pool drops is destroyed.
template <class T>
class PrefabListItemManager {
 public:
  PrefabListItemManager(TemplateRef prefab, Weak<SceneObject> container, int32_t poolSize, Container* sceneContainer)
      : prefab(std::move(prefab)),
        container(std::move(container)),
        sceneContainer(sceneContainer),
        pool(
            poolSize, [this] { return Make(); }, [](const Weak<T>& item) { item->Object().SetActive(false); },
            [](const Weak<T>& item) { return static_cast<bool>(item); }, true,
            [](const Weak<T>& item) {
              if (item) item->Object().Destroy();
            }) {}

  const std::vector<Weak<T>>& Items() const { return items; }

  // The item comes active, last among its siblings.
  Weak<T> CreateItem() {
    Weak<T> item = pool.Spawn();
    items.push_back(item);
    item->Object().SetActive(true);
    item->Object().SetAsLastSibling();
    return item;
  }

  void DeleteAll() {
    pool.DespawnAll();
    items.clear();
  }

 private:
  Weak<T> Make() {
    Container* services = sceneContainer;
    if (!services) {
      VortisanLogger::LogReportedError("Unexpected null sceneContextContainer for prefab: " + prefab->address);
      services = &ProjectServicesLocator::RequireContainer();
    }
    return Instantiation::Make(prefab, *container, *services).template GetInChildren<T>(Search::IncludeInactive);
  }

  TemplateRef prefab;
  Weak<SceneObject> container;
  Container* sceneContainer;
  std::vector<Weak<T>> items;
  VortisanGenericPool<Weak<T>> pool;
};

}  // namespace velmora
