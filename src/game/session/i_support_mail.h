#pragma once

#include <functional>
#include <string>

namespace velmora {

struct SupportMail {
  // Where the player asked for help.
  std::string source;
  std::string subject;
  // Stands above the standard facts about the player and the device.
  std::string topData = {};
  std::string bottomData = {};
  bool shouldUploadSaveFile = false;
  std::function<void()> onReadyToSend = {};
  // Where no mail application takes the letter: told the address to write to instead.
  std::function<void(const std::string& address)> onCannotOpen = {};
};

// Opens the device's mail application on a letter to support.
class ISupportMail {
 public:
  virtual ~ISupportMail() = default;

  virtual void SendSupportEmail(SupportMail mail) = 0;
};

}  // namespace velmora
