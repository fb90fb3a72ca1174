/*
 * Walks UTF-8 text character by character; the other methods step by CharBytes, which returns at
 * least 1, so their loops end even on malformed text.
 */
#include "engine/ui/Utf8.h"

namespace gc::ui {

size_t Utf8::CharBytes(std::string_view text, size_t i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i);
  // The lead byte's high bits give the length: 0xC3 is 110 in its top three bits, so 2. A
  // continuation byte cannot lead and gives 0.
  size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (n == 0 || i + n > text.size()) return 1;
  // Each following byte must look like 10xxxxxx: 0xC3 0xA9 is one character, but 0xC3 0x41 counts
  // as two.
  for (size_t k = 1; k < n; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 1;
  return n;
}

size_t Utf8::Length(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); i += CharBytes(text, i)) ++count;
  return count;
}

std::string Utf8::Left(std::string_view text, size_t count) {
  size_t i = 0;
  for (size_t c = 0; c < count && i < text.size(); ++c) i += CharBytes(text, i);
  return std::string(text.substr(0, i));
}

std::string_view Utf8::CharAt(std::string_view text, size_t index) {
  size_t i = 0;
  for (size_t c = 0; c < index && i < text.size(); ++c) i += CharBytes(text, i);
  if (i >= text.size()) return {};
  return text.substr(i, CharBytes(text, i));
}

bool Utf8::IsValid(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    size_t n = CharBytes(text, i);
    // A length of 1 is proper only for ASCII; a higher byte here is a stray.
    if (n == 1 && static_cast<unsigned char>(text[i]) >= 0x80) return false;
    i += n;
  }
  return true;
}

}  // namespace gc::ui
