/*
 * Turns a tap on a text into an opened page. The link under the tap, if there is one, must be on
 * the allowed list and then have the form of a web address; only past both checks does it reach
 * the desktop. A refusal is logged and opens nothing.
 */
#include "screens/services/clickable_link.h"

#include "core/collections/list_functions.h"
#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "game/data/data_loader.h"
#include "game/data/places/whitelisted_url.h"
#include "platform/device/desktop.h"

namespace velmora {

namespace {

bool IsWebAddress(std::string_view url) {
  for (const std::string_view scheme : {"http://", "https://"}) {
    // The scheme is matched in lower case only, and some character other than a slash must follow
    // it, so a bare scheme fails.
    if (url.starts_with(scheme)) return url.size() > scheme.size() && url[scheme.size()] != '/';
  }
  return false;
}

}  // namespace

void ClickableLink::OpenURL(const std::string& urlToOpen) {
  if (!Exists(DataLoader::GetWhitelistedUrls(), [&](const WhitelistedUrl& link) { return link.url == urlToOpen; })) {
    VortisanLogger::LogError("(" + urlToOpen + ") isn't allowed. Addresses are added in WhitelistedUrlsObject.");
  } else if (!IsWebAddress(urlToOpen)) {
    VortisanLogger::LogError("(" + urlToOpen + ") isn't a valid URL.");
  } else {
    ProjectServicesLocator::Locate<IDesktop>().OpenUrl(urlToOpen);
  }
}

void ClickableLink::OnTap(const PointerEvent& event) {
  if (const std::string link = Get<Text>()->LinkAt(event.position); !link.empty()) OpenURL(link);
}

}  // namespace velmora
