#pragma once

namespace velmora {

// The dark backgrounds of the open popups, which make way while an advert plays.
class IPopupBackdrops {
 public:
  virtual ~IPopupBackdrops() = default;

  virtual void Hide() = 0;
  // Brings back those that `Hide` hid.
  virtual void Restore() = 0;
};

}  // namespace velmora
