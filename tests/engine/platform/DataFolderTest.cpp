/*
 * Checks which folder DataFolder picks and when it is made on disk. The choice hangs on
 * process-wide state, namely three environment variables and the folder given to Set, so an
 * Environment object in each test records the variables first and restores them at the end,
 * clearing DataFolder too. Set comes before path, File or Ensure, because these answer from what
 * was set.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <map>
#include <optional>
#include <string>

#include "engine/platform/DataFolder.h"
#include "tests/engine/platform/TempFolder.h"

using namespace gc;

namespace {

// Sets the folder-choosing variables for one test and puts them back afterwards.
class Environment {
 public:
  Environment() {
    for (const char* name : {"GANGCITY_DATA", "XDG_DATA_HOME", "HOME"}) {
      const char* value = getenv(name);
      // An unset variable is kept as nullopt and an empty one as "", so the destructor can unset
      // the first and restore the second as it was.
      saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
    }
  }
  ~Environment() {
    for (auto& [name, value] : saved_) Put(name.c_str(), value ? value->c_str() : nullptr);
    DataFolder::Clear();
  }
  static void Put(const char* name, const char* value) {
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace

TEST(DataFolder, ChoosesTheCommandLineThenTheEnvironmentThenTheHomeFolder) {
  struct Case {
    const char* set;
    const char* gangcity;
    const char* xdg;
    const char* expected;
  };
  // An empty GANGCITY_DATA counts as unset, and a relative XDG_DATA_HOME is passed over for the
  // home folder. Only the XDG and home choices get "gangcity" appended.
  const Case cases[] = {
      {"/cli", "/env", "/xdg", "/cli"},
      {nullptr, "/env", "/xdg", "/env"},
      {nullptr, "", "/xdg", "/xdg/gangcity"},
      {nullptr, nullptr, "/xdg", "/xdg/gangcity"},
      {nullptr, nullptr, "relative/xdg", "/home/player/.local/share/gangcity"},
      {nullptr, nullptr, nullptr, "/home/player/.local/share/gangcity"},
  };
  Environment environment;
  Environment::Put("HOME", "/home/player");
  for (const Case& c : cases) {
    // Without this, "/cli" from the first row would still win in the later ones.
    DataFolder::Clear();
    if (c.set) DataFolder::Set(c.set);
    Environment::Put("GANGCITY_DATA", c.gangcity);
    Environment::Put("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(DataFolder::path(), std::filesystem::path(c.expected)) << c.expected;
  }
}

TEST(DataFolder, IsCreatedOnDemandAndFailsClearlyWhenItCannotBe) {
  test::TempFolder temp;
  // Declared after temp, so it is destroyed first and DataFolder lets go of the path before the
  // folder is removed.
  Environment environment;
  DataFolder::Set(temp / "deep" / "data");
  EXPECT_EQ(DataFolder::File("prefs.db"), temp / "deep" / "data" / "prefs.db");
  EXPECT_TRUE(std::filesystem::is_directory(temp / "deep" / "data"));

  test::WriteFile(temp / "blocker", "a file, not a folder");
  // The first path is itself a file; the second has a file as its parent. Neither can become a
  // folder, and the error must quote the path.
  for (std::filesystem::path folder : {temp / "blocker", temp / "blocker" / "data"}) {
    DataFolder::Set(folder);
    try {
      DataFolder::Ensure();
      ADD_FAILURE() << "made a data folder at " << folder;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("'" + folder.string() + "'"), std::string::npos) << e.what();
    }
  }
}
