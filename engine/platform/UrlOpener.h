#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace gc {

// Checks the links the game may open and hands them to the desktop's browser.
class UrlOpener {
 public:
  // The address to open for `url`: http and https as given, a store link (market://details?id=X,
  // market://search?q=Y) as its web page on the store's site. Anything else yields none and
  // `why` says what was wrong.
  // A link holding a blank, an invisible or a direction-control character, ASCII or not, or bytes
  // that are not UTF-8, is refused: it could show as another address than it opens.
  static std::optional<std::string> Resolve(std::string_view url, std::string& why);
  // The link for a log line: printable ASCII as it is, "\\" for a backslash, every other
  // character as \u{XXXX} and every byte that is not UTF-8 as \xNN, so the line shows what it holds.
  static std::string Escaped(std::string_view url);
  // Starts xdg-open with the address as its one argument (no shell). False, after logging, when it
  // cannot be started. Children that have finished are reaped on each call.
  static bool Launch(const std::string& address);
};

}  // namespace gc
