#pragma once

#include <string>

namespace velmora {

// What an animated popup is made from: the address of its template.
struct AnimatedPopupData {
  virtual ~AnimatedPopupData() = default;
  std::string PopupTemplate;
};

// A banner with a line of text and, if any, a picture that then flies into the HUD.
struct AnnouncementsPopupData : AnimatedPopupData {
  std::string Message;
  std::string Icon;  // a sprite's address; empty for none
};

}  // namespace velmora
