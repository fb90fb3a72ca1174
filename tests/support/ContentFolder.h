#pragma once
#include <string>

namespace gc::test {

// A content folder of one test's own: the content root points at it while this lives, and it is
// removed afterwards. Write("scenes/A.json", text) puts files in it (folders are made).
class ContentFolder {
 public:
  explicit ContentFolder(const std::string& tag);
  ~ContentFolder();
  ContentFolder(const ContentFolder&) = delete;
  ContentFolder& operator=(const ContentFolder&) = delete;

  void Write(const std::string& relative, const std::string& text) const;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string previousRoot_;
};

}  // namespace gc::test
