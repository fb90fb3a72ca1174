/*
 * Decides which links may leave the game, turns store links into web addresses, and starts
 * xdg-open as a child process. Resolve first scans the link's characters, then matches its scheme,
 * and returns either an address or a reason. Launch takes its address as given, so the checking
 * has to happen in Resolve beforehand. Resolve and Escaped share one UTF-8 decoder, so both agree
 * on what counts as malformed. The started processes are remembered in a process-wide list until a
 * later Launch collects them.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"

extern char** environ;

namespace gc {
namespace {

constexpr std::string_view kStoreSite = "https://play.google.com/store/";

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
           return std::tolower(static_cast<unsigned char>(c)) == lower;
         });
}

// The code point of the UTF-8 sequence at `at`, moving `at` past it; none for a malformed sequence
// (then `at` moves one byte).
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at++);
  if (lead < 0x80) return lead;
  // Number of bytes that follow the lead byte: 1 for c2 to df, 2 for e0 to ef, 3 for f0 to f4.
  // Stray continuation bytes and leads that cannot start a valid sequence give -1, which must be
  // tested before the cast to an unsigned size below.
  int extra = lead >= 0xf0 && lead <= 0xf4 ? 3 : lead >= 0xe0 ? (lead <= 0xef ? 2 : -1) : lead >= 0xc2 ? 1 : -1;
  if (extra < 0 || at + static_cast<std::size_t>(extra) > text.size()) return std::nullopt;
  // Keeps the lead byte's payload bits: 5, 4 or 3 of them for 1, 2 or 3 following bytes. For e2 82
  // ac this starts at 2, then the loop makes 0x82 and finally 0x20ac.
  char32_t c = lead & (0x3f >> extra);
  for (int k = 0; k < extra; ++k) {
    if ((byte(at + static_cast<std::size_t>(k)) & 0xc0) != 0x80) return std::nullopt;
    c = (c << 6) | (byte(at + static_cast<std::size_t>(k)) & 0x3f);
  }
  // Overlong forms, surrogates and code points past Unicode's end are not UTF-8.
  static const char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  if (c < kLeast[extra] || (c >= 0xd800 && c <= 0xdfff) || c > 0x10ffff) return std::nullopt;
  // Moved only after the whole sequence has passed, so a failure leaves `at` one byte past the
  // lead and the next call looks at the bytes after it.
  at += static_cast<std::size_t>(extra);
  return c;
}

// Characters that show as nothing, as a space, or that reorder the text around them: with them a
// link can read as another one (a right-to-left override turns "moc.elgoog" around).
bool IsBlankInvisibleOrDirectional(char32_t c) {
  if (c <= 0x20 || (c >= 0x7f && c <= 0xa0)) return true;  // ASCII blanks, C0 and C1 controls, no-break space
  if ((c >= 0x2000 && c <= 0x200f) || (c >= 0x2028 && c <= 0x202f) || (c >= 0x205f && c <= 0x206f)) return true;
  if ((c >= 0xfff9 && c <= 0xfffb) || (c >= 0xe0000 && c <= 0xe007f)) return true;  // annotations, tags
  switch (c) {
    case 0x00ad:
    case 0x034f:
    case 0x061c:
    case 0x115f:
    case 0x1160:
    case 0x1680:
    case 0x180e:
    case 0x3000:
    case 0x3164:
    case 0xfeff:
    case 0xffa0: return true;
    default: return false;
  }
}

// Escaped cuts pieces out of this text by position, so the "U+" and the minimum of four digits
// must stay.
std::string CodePointText(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

// What is wrong with the link's characters, or nothing.
std::optional<std::string> BadCharacter(std::string_view url) {
  for (std::size_t at = 0; at < url.size();) {
    std::size_t start = at;
    std::optional<char32_t> c = NextCodePoint(url, at);
    if (!c) return "a link must be UTF-8 text (byte " + std::to_string(start) + " is not)";
    if (IsBlankInvisibleOrDirectional(*c))
      return "a link may not hold blanks, invisible or direction-control characters (" + CodePointText(*c) +
             " at byte " + std::to_string(start) + ")";
  }
  return std::nullopt;
}

std::optional<std::string> ResolveStoreLink(std::string_view rest, std::string& why) {
  for (auto [page, webPath] : {std::pair{"details?id=", "apps/details?id="}, std::pair{"search?q=", "search?q="}}) {
    std::string_view prefix = page;
    if (rest.substr(0, prefix.size()) != prefix) continue;
    if (rest.size() == prefix.size()) break;
    return std::string(kStoreSite) + webPath + std::string(rest.substr(prefix.size()));
  }
  why = "a store link must be market://details?id=APP or market://search?q=WORDS";
  return std::nullopt;
}

std::vector<pid_t>& Children() {
  static std::vector<pid_t> children;
  return children;
}

void ReapFinished() {
  auto& children = Children();
  std::erase_if(children, [](pid_t pid) {
    int status = 0;
    // 0 means the child is still running and stays listed. Its pid means it was just reaped, and
    // -1 that there is no such child to wait for; both drop the entry.
    return waitpid(pid, &status, WNOHANG) != 0;
  });
}

}  // namespace

std::optional<std::string> UrlOpener::Resolve(std::string_view url, std::string& why) {
  if (std::optional<std::string> bad = BadCharacter(url)) {
    why = *bad;
    return std::nullopt;
  }
  for (std::string_view scheme : {"http://", "https://"}) {
    if (!StartsWithNoCase(url, scheme)) continue;
    if (url.size() > scheme.size()) return std::string(url);
    why = "the link names no address";
    return std::nullopt;
  }
  if (StartsWithNoCase(url, "market://")) return ResolveStoreLink(url.substr(9), why);
  why = "only http, https and market links are opened";
  return std::nullopt;
}

std::string UrlOpener::Escaped(std::string_view url) {
  std::string out;
  for (std::size_t at = 0; at < url.size();) {
    std::size_t start = at;
    std::optional<char32_t> c = NextCodePoint(url, at);
    if (c && *c > 0x20 && *c < 0x7f && *c != '\\')
      out += static_cast<char>(*c);
    else if (c && *c == '\\')
      out += "\\\\";
    else if (c)
      out += "\\u{" + CodePointText(*c).substr(2) + "}";
    else
      out += "\\x" + CodePointText(static_cast<unsigned char>(url[start])).substr(4);
  }
  return out;
}

bool UrlOpener::Launch(const std::string& address) {
  ReapFinished();
  std::string program = "xdg-open";
  // A copy, because argv needs pointers to writable characters.
  std::string argument = address;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // Returns the error number itself instead of setting errno. Success means that the process was
  // started, not that a browser showed the page.
  int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    Debug::LogError("OpenURL: cannot start xdg-open for " + address + ": " + std::strerror(error));
    return false;
  }
  Children().push_back(pid);
  return true;
}

}  // namespace gc
