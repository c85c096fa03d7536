/*
 * Registers a component that, once created, fills its list with ten thousand numbered buttons.
 */
#include "screens/gallery/gallery.h"

#include "engine/controls/recycling_list.h"
#include "engine/templates/component_registry.h"
#include "engine/view.h"

namespace velmora {
namespace {

constexpr int ROW_COUNT = 10'000;

class Gallery : public Component {
 public:
  void Bind(Binder& b) override { b("list", list); }

 protected:
  void OnCreated() override {
    // The index starts at 0 and the label at 1, so the last row reads "Row 10000".
    list->Show<Button>(ROW_COUNT, [](Button& row, int index) { row.SetText("Row " + std::to_string(index + 1)); });
  }

 private:
  // OnCreated uses this without a check, so the template has to supply it.
  Weak<RecyclingList> list;
};

}  // namespace

void RegisterGalleryViews(ComponentRegistry& views) { views.Add<Gallery>("Gallery"); }

}  // namespace velmora
