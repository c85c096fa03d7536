#pragma once

#include <stdexcept>

#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "screens/shop/shop/shop_panel.h"

namespace velmora {

// The shop's section of `type`, shown or not, among the scenes that the driver plays.
inline ShopPanel& ShopSection(engine::Driver& driver, ShopPanelTypes type) {
  for (const auto& panel : driver.GetEngine().Scenes().FindAll<ShopPanel>(Search::IncludeInactive)) {
    if (panel->Type() == type) return *panel;
  }
  throw std::runtime_error("no such section");
}

}  // namespace velmora
