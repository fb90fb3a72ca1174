#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"

extern char** environ;

namespace gc {
namespace {

constexpr std::string_view kStoreSite = "https://play.google.com/store/";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char lower, char c) { return std::tolower(static_cast<unsigned char>(c)) == lower; });
}

bool HasBlankOrControl(std::string_view url) {
  return std::any_of(url.begin(), url.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    return u <= ' ' || u == 0x7f;
  });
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
    return waitpid(pid, &status, WNOHANG) != 0;
  });
}

}  // namespace

std::optional<std::string> UrlOpener::Resolve(std::string_view url, std::string& why) {
  if (HasBlankOrControl(url)) {
    why = "a link may not hold blanks or control characters";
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

bool UrlOpener::Launch(const std::string& address) {
  ReapFinished();
  std::string program = "xdg-open";
  std::string argument = address;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    Debug::LogError("OpenURL: cannot start xdg-open for " + address + ": " + std::strerror(error));
    return false;
  }
  Children().push_back(pid);
  return true;
}

}  // namespace gc
