/*
 * Checks that a baked navigation mesh is saved to a file, loaded again while geometry and settings
 * stay the same, and baked anew when the file cannot be used. The fixture holds one geometry and
 * one builder, and works out the cache file's path from the same key, so a test can find and
 * damage the file that BuildCached wrote. The first BuildCached in an empty folder bakes and
 * writes; the next one loads.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/navigation/NavMeshCache.h"
#include "tests/engine/navigation/NavTestArena.h"
#include "tests/support/LogCapture.h"

namespace gc {
namespace {

namespace fs = std::filesystem;

class NavMeshCacheTest : public ::testing::Test {
 protected:
  // Process id and test name keep runs and tests apart. The folder is only cleared, not created:
  // BuildCached has to make it, and one test puts a plain file at this path.
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("gc_navcache_" + std::to_string(getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path CacheFile() const {
    return NavMeshCache(folder_).FileFor(NavMeshCache::Key(geometry_, builder_.settings()));
  }

  fs::path folder_;
  NavGeometry geometry_ = test::WalledArena();
  NavMeshBuilder builder_{test::ArenaSettings()};
};

TEST_F(NavMeshCacheTest, SecondBuildLoadsTheSameMeshFromTheFile) {
  auto built = builder_.BuildCached(geometry_, folder_);
  EXPECT_FALSE(built->loadedFromCache());
  ASSERT_TRUE(fs::exists(CacheFile()));

  auto loaded = builder_.BuildCached(geometry_, folder_);
  EXPECT_TRUE(loaded->loadedFromCache());
  EXPECT_EQ(loaded->tileCount(), built->tileCount());
  EXPECT_EQ(loaded->polygonCount(), built->polygonCount());
  NavMeshPath a, b;
  // Equal counts do not prove that the tiles are still joined, so a path round the wall is
  // compared too.
  ASSERT_TRUE(built->FindPath({0, 0, -8}, {0, 0, 8}, a));
  ASSERT_TRUE(loaded->FindPath({0, 0, -8}, {0, 0, 8}, b));
  EXPECT_FLOAT_EQ(a.Length(), b.Length());
}

TEST_F(NavMeshCacheTest, AnyChangeOfGeometryOrSettingsMissesTheCache) {
  uint64_t key = NavMeshCache::Key(geometry_, builder_.settings());
  NavGeometry moved = test::WalledArena();
  moved.AddBox({5, 0.5f, 5}, {1, 1, 1}, Quaternion::identity());
  NavMeshBuildSettings wider = builder_.settings();
  wider.agentRadius += 0.1f;
  // Road and ground have the same shape and differ only in area, so the area must be part of the
  // key.
  NavGeometry road;
  road.AddFloor({0, 0, 0}, 40, 40, NavArea::Road);
  NavGeometry ground;
  ground.AddFloor({0, 0, 0}, 40, 40, NavArea::Ground);
  EXPECT_NE(NavMeshCache::Key(moved, builder_.settings()), key);
  EXPECT_NE(NavMeshCache::Key(geometry_, wider), key);
  EXPECT_NE(NavMeshCache::Key(road, builder_.settings()), NavMeshCache::Key(ground, builder_.settings()));
  // Built afresh from equal values, the key must come out the same, or a later run could never
  // find its file.
  EXPECT_EQ(NavMeshCache::Key(test::WalledArena(), test::ArenaSettings()), key);
}

TEST_F(NavMeshCacheTest, DamagedFileIsReportedOnceRebuiltAndRewritten) {
  using Bytes = std::vector<char>;
  // The name is also the text that the log must contain for that damage.
  struct Case {
    const char* name;
    std::function<void(Bytes&)> spoil;
  };
  // Each entry spoils its own copy of the sound file. In the last one the four bytes, read as a
  // little-endian number, give 0x00100000, or 1,048,576 polygons per tile.
  const Case cases[] = {
      {"bad magic", [](Bytes& b) { b[0] = 'X'; }},
      {"version", [](Bytes& b) { b[4] = 99; }},
      {"wrong size", [](Bytes& b) { b.erase(b.end() - 100, b.end()); }},
      {"truncated header", [](Bytes& b) { b.erase(b.begin() + 10, b.end()); }},
      {"checksum", [](Bytes& b) { b[b.size() / 2] ^= 0x5a; }},
      {"wrong size", [](Bytes& b) { b.insert(b.end(), 16, '\0'); }},
      // A sound payload under a layout Detour cannot hold: polygons per tile at offset 44.
      {"refused", [](Bytes& b) { b[44] = 0, b[45] = 0, b[46] = 0x10, b[47] = 0; }},
  };
  builder_.BuildCached(geometry_, folder_);
  const fs::path file = CacheFile();
  Bytes sound(fs::file_size(file));
  std::ifstream(file, std::ios::binary).read(sound.data(), static_cast<std::streamsize>(sound.size()));

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes spoiled = sound;
    c.spoil(spoiled);
    // The temporary stream closes at the end of the statement, so the bytes are on file before
    // BuildCached opens it.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(spoiled.data(), static_cast<std::streamsize>(spoiled.size()));

    test::LogCapture log;
    auto mesh = builder_.BuildCached(geometry_, folder_);
    EXPECT_FALSE(mesh->loadedFromCache());
    EXPECT_GT(mesh->tileCount(), 0);
    EXPECT_EQ(log.Count(file.string()), 1);
    EXPECT_TRUE(log.Contains(c.name));
    // The rewritten file is sound again.
    EXPECT_TRUE(builder_.BuildCached(geometry_, folder_)->loadedFromCache());
    // Equal size shows that the file was replaced whole, with no appended bytes left over.
    EXPECT_EQ(fs::file_size(file), sound.size());
  }
}

TEST_F(NavMeshCacheTest, UnwritableFolderStillGivesAMesh) {
  // A plain file at the folder's path stops the folder from being made, whatever rights the user
  // running the test has.
  std::ofstream(folder_.string()) << "a file where the folder should be";
  test::LogCapture log;
  auto mesh = builder_.BuildCached(geometry_, folder_);
  EXPECT_GT(mesh->tileCount(), 0);
  EXPECT_TRUE(log.Contains(folder_.string()));
}

}  // namespace
}  // namespace gc
