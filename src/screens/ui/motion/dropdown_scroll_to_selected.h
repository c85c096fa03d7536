#pragma once

#include "engine/view.h"

namespace velmora {

namespace engine {
class Dropdown;
class ScrollView;
}  // namespace engine

// Opens a dropdown's list where its chosen option stands, so that a long list shows what is chosen.
class DropdownScrollToSelected : public Component {
 public:
  // 1 is the top of the list and 0 its bottom.
  static float PositionOf(int32_t selectedIndex, int32_t optionCount);

 protected:
  void OnCreated() override;

 private:
  void Opened();

  Weak<engine::Dropdown> dropdown;
  Weak<engine::ScrollView> optionsScrollRect;
};

}  // namespace velmora
