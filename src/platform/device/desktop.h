#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The clipboard, and the player's browser and mail program.
class IDesktop {
 public:
  virtual ~IDesktop() = default;

  virtual std::string ClipboardText() const = 0;
  virtual void SetClipboardText(const std::string& text) = 0;

  // Opens http, https and mailto addresses only. Returns whether it did.
  bool OpenUrl(const std::string& url);
  // Starts a mail, which the player then sends or not.
  bool ComposeMail(std::string_view recipient, std::string_view subject, std::string_view body);

 protected:
  virtual bool Launch(const std::string& url) = 0;
};

// The real one, which a program with a window binds.
class SystemDesktop : public IDesktop {
 public:
  std::string ClipboardText() const override;
  void SetClipboardText(const std::string& text) override;

 protected:
  bool Launch(const std::string& url) override;
};

// Records in place of opening: for tests and the driver.
class RecordingDesktop : public IDesktop {
 public:
  std::string ClipboardText() const override { return clipboard; }
  void SetClipboardText(const std::string& text) override { clipboard = text; }
  const std::vector<std::string>& OpenedUrls() const { return openedUrls; }

 protected:
  bool Launch(const std::string& url) override;

 private:
  std::string clipboard;
  std::vector<std::string> openedUrls;
};

// Percent-encodes a text for use inside an address.
std::string EscapeUrlComponent(std::string_view text);

}  // namespace velmora
