#pragma once

#include <string>
#include <vector>

#include "engine/view.h"

namespace velmora {

// One kind of object that a pool keeps: made from its template, that many at the start, and more on demand when it
// may expand.
struct ObjectPoolItem {
  int32_t amountToPool = 0;
  TemplateRef objectToPool;
  bool shouldExpand = false;

  void Bind(Binder& b);
};

// Keeps objects made from templates under itself, inactive until they are asked for by their tag, so that marks
// that come and go are not made anew each time.
class ObjectPooler : public Component {
 public:
  void Bind(Binder& b) override;

  // The first inactive object of the tag, else a new one of the first item of the tag that may expand, inactive;
  // none when neither is there.
  Weak<SceneObject> GetPooledObject(const std::string& tag);
  Weak<SceneObject> AddObjectToPool(const ObjectPoolItem& item);
  // Every pooled object inactive again.
  void ReturnAll();

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  static std::string TagOf(const ObjectPoolItem& item);

  std::vector<ObjectPoolItem> itemsToPool;
  std::vector<Weak<SceneObject>> pooledObjects;
};

}  // namespace velmora
