#include "engine/core/JsonFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace gc {
namespace {

// Where the text first nests deeper than the limit, or npos. Brackets inside strings do not count;
// a syntax error is left for the parser to name.
std::size_t TooDeepAt(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::string_view::npos;
}

std::string SizeText(std::uintmax_t bytes) { return std::to_string(bytes) + " bytes"; }

}  // namespace

nlohmann::json ParseJson(std::string_view text, const std::string& file) {
  if (text.size() > JsonLimits::kMaxBytes)
    throw JsonError(file + ": " + SizeText(text.size()) + " is more than a JSON file may hold (" +
                    SizeText(JsonLimits::kMaxBytes) + ")");
  if (std::size_t at = TooDeepAt(text, JsonLimits::kMaxDepth); at != std::string_view::npos)
    throw JsonError(file + ": lists and objects nest deeper than " + std::to_string(JsonLimits::kMaxDepth) +
                    " levels (at byte " + std::to_string(at) + ")");
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {  // a syntax error, or a number too large for a double
    throw JsonError(file + ": not valid JSON: " + e.what());
  }
}

nlohmann::json ReadJsonFile(const std::string& path) {
  std::error_code error;
  std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) throw JsonError(path + ": cannot be read: " + error.message());
  if (size > JsonLimits::kMaxBytes)
    throw JsonError(path + ": " + SizeText(size) + " is more than a JSON file may hold (" +
                    SizeText(JsonLimits::kMaxBytes) + ")");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw JsonError(path + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return ParseJson(text.str(), path);
}

}  // namespace gc
