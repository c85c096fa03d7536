/*
 * Passes addresses and clipboard text between the game and the desktop through SDL. Mail is
 * composed as a mailto address and takes the same path as any other: `OpenUrl` checks its kind and
 * characters, and only then calls the `Launch` of the concrete desktop. One of these opens the
 * address, while the other just records it and reports success.
 */
#include "platform/device/desktop.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"

namespace velmora {

namespace {

// The library hands an address on Linux to xdg-open, and reports success even where there is none to run it.
bool CanHandOn() {
#ifdef __linux__
  // An unset PATH is null and is searched as an empty text.
  const char* path = std::getenv("PATH");
  for (const std::string& folder : Split(path ? path : "", ':')) {
    std::error_code error;
    const auto status = std::filesystem::status(std::filesystem::path(folder) / "xdg-open", error);
    using enum std::filesystem::perms;
    // One execute bit of the three is enough, whoever it is for. The status follows symbolic
    // links, so a link to a program counts as well.
    if (!error && std::filesystem::is_regular_file(status) &&
        (status.permissions() & (owner_exec | group_exec | others_exec)) != none)
      return true;
  }
  return false;
#else
  return true;
#endif
}

}  // namespace

bool IDesktop::OpenUrl(const std::string& url) {
  const std::string lower = ToLower(url);
  const bool isKnownKind =
      lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:");
  // The character is taken as unsigned because `iscntrl` is undefined for negative values, which
  // bytes above 127 could otherwise be.
  if (isKnownKind && std::ranges::none_of(url, [](unsigned char c) { return std::iscntrl(c); })) return Launch(url);
  VortisanLogger::LogWarning("Refused to open " + url);
  return false;
}

bool IDesktop::ComposeMail(std::string_view recipient, std::string_view subject, std::string_view body) {
  // Escaping turns "@" into "%40", which is put back for the recipient alone. An "&" in any part
  // stays "%26", so it cannot begin another field.
  return OpenUrl(Format("mailto:{0}?subject={1}&body={2}", Replace(EscapeUrlComponent(recipient), "%40", "@"),
                        EscapeUrlComponent(subject), EscapeUrlComponent(body)));
}

std::string SystemDesktop::ClipboardText() const {
  // SDL allocates this text and wants it back through `SDL_free`; the result is copied before that
  // happens.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
  return text ? text.get() : "";
}

void SystemDesktop::SetClipboardText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) VortisanLogger::LogWarning(SDL_GetError());
}

bool SystemDesktop::Launch(const std::string& url) {
  if (!CanHandOn()) {
    VortisanLogger::LogWarning("Nothing here opens " + url);
    return false;
  }
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  VortisanLogger::LogWarning(SDL_GetError());
  return false;
}

bool RecordingDesktop::Launch(const std::string& url) {
  openedUrls.push_back(url);
  return true;
}

std::string EscapeUrlComponent(std::string_view text) {
  std::string escaped;
  for (const unsigned char c : text) {
    // The bound of 0x80 keeps the locale from counting higher bytes as letters. Each byte is
    // escaped by itself, so a space becomes "%20" and a character of two bytes becomes two
    // escapes.
    const bool isPlain = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '_' || c == '.' || c == '~';
    escaped += isPlain ? std::string(1, static_cast<char>(c)) : Format("%{0:X2}", c);
  }
  return escaped;
}

}  // namespace velmora
