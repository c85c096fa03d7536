#pragma once

#include "engine/view.h"

namespace velmora {

// What a tab of the shop shows, on its content: it says whether the tab has nothing to show, for the shop to say so.
class TabViewBase : public Component {
 public:
  virtual bool IsEmpty() const = 0;
};

}  // namespace velmora
