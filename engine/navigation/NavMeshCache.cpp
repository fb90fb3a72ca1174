/*
 * Saves navigation meshes as binary files and loads them back. A 64-bit hash of geometry and
 * settings names the file, so changed input leads to another file. A file is a 64-byte header
 * followed by the tiles, each a 4-byte size and then its bytes as Detour holds them. Loading
 * checks the header, the size and the checksum before it puts the mesh together tile by tile; a
 * file that fails a check gives null, upon which the caller builds afresh.
 */
#include "engine/navigation/NavMeshCache.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace gc {

namespace {

// Bump whenever the file layout or the way tiles are built changes: old files then miss.
constexpr uint32_t kFormatVersion = 1;
constexpr char kMagic[4] = {'G', 'C', 'N', 'M'};

// Copied to and from the file as raw bytes, so the order and types of the fields are the file
// format. reserved fills the gap before payloadBytes, which puts that at offset 56 without hidden
// padding.
struct FileHeader {
  char magic[4];
  uint32_t version;
  uint64_t key;
  uint64_t checksum;  // of the payload after the header
  float origin[3];
  float tileWidth;
  int32_t maxTiles;
  int32_t maxPolysPerTile;
  int32_t tileCount;
  uint32_t reserved;
  uint64_t payloadBytes;
};
static_assert(sizeof(FileHeader) == 64);

// FNV-1a, 64 bits.
class Hasher {
 public:
  // Continues from the current value, so the order of calls counts, and two blocks hashed one
  // after the other give the same result as the two joined.
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) value_ = (value_ ^ p[i]) * 0x100000001b3ull;
  }
  // Hashes the bytes as they lie in memory: 0.0 and -0.0 differ, and padding inside T would count,
  // so T should have none.
  template <class T>
  void Value(const T& v) {
    Bytes(&v, sizeof v);
  }
  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = 0xcbf29ce484222325ull;
};

uint64_t Checksum(const unsigned char* data, size_t size) {
  Hasher h;
  h.Bytes(data, size);
  return h.value();
}

std::optional<std::vector<unsigned char>> ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::error_code error;
  auto size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  std::vector<unsigned char> bytes(size);
  // A read that gets fewer bytes than file_size promised fails here; an empty file skips the read
  // and gives an empty vector.
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
    return std::nullopt;
  return bytes;
}

// Why the file cannot be used, or empty when the header is sound.
std::string CheckHeader(const FileHeader& header, size_t fileSize, uint64_t key) {
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0) return "bad magic";
  if (header.version != kFormatVersion)
    return "version " + std::to_string(header.version) + ", expected " + std::to_string(kFormatVersion);
  // The key is in the file name too; this catches a file that was renamed or copied to the name of
  // another key.
  if (header.key != key) return "made for other geometry";
  // The caller has made sure that the file holds at least a header; otherwise this unsigned
  // subtraction would wrap round.
  if (header.payloadBytes != fileSize - sizeof(FileHeader))
    return "wrong size: " + std::to_string(fileSize) + " bytes where the header promises " +
           std::to_string(header.payloadBytes + sizeof(FileHeader));
  if (header.tileCount < 0 || header.maxTiles <= 0 || header.maxPolysPerTile <= 0) return "bad tile counts";
  return {};
}

}  // namespace

NavMeshCache::NavMeshCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

uint64_t NavMeshCache::Key(const NavGeometry& geometry, const NavMeshBuildSettings& s) {
  Hasher h;
  // Settings go in one by one, so a setting added later must be added here as well, or a change to
  // it would still find the old mesh. Reordering these lines changes the keys and makes existing
  // files miss.
  h.Value(kFormatVersion);
  h.Value(s.agentRadius);
  h.Value(s.agentHeight);
  h.Value(s.agentMaxClimb);
  h.Value(s.agentMaxSlope);
  h.Value(s.cellSize);
  h.Value(s.cellHeight);
  h.Value(s.tileSize);
  h.Value(static_cast<int>(s.partition));
  h.Value(s.minRegionArea);
  h.Value(s.mergeRegionArea);
  h.Value(s.maxEdgeLength);
  h.Value(s.maxSimplificationError);
  h.Value(s.detailSampleDistance);
  h.Value(s.detailSampleMaxError);
  // The count goes ahead of the data so that the hash also covers where one array ends and the
  // next begins.
  h.Value(geometry.vertices().size());
  h.Bytes(geometry.vertices().data(), geometry.vertices().size() * sizeof(Vector3));
  h.Value(geometry.indices().size());
  h.Bytes(geometry.indices().data(), geometry.indices().size() * sizeof(int));
  h.Bytes(geometry.areas().data(), geometry.areas().size() * sizeof(NavArea));
  h.Value(geometry.boxes().size());
  for (const NavBox& box : geometry.boxes()) {
    h.Value(box.center);
    h.Value(box.size);
    h.Value(box.rotation);
    h.Value(box.area);
  }
  return h.value();
}

std::filesystem::path NavMeshCache::FileFor(uint64_t key) const {
  char name[32];
  // Leading zeros keep the number 16 digits long: key 0x2a gives 000000000000002a.navmesh, 24
  // characters, which fits the buffer with its terminator.
  std::snprintf(name, sizeof name, "%016llx.navmesh", static_cast<unsigned long long>(key));
  return folder_ / name;
}

std::unique_ptr<NavMesh> NavMeshCache::Load(uint64_t key, const NavMeshBuildSettings& settings) const {
  const std::filesystem::path file = FileFor(key);
  std::error_code error;
  // A missing file is the normal first run, so there is no warning; an error while looking counts
  // as no file.
  if (!std::filesystem::exists(file, error)) return nullptr;

  auto reject = [&file](const std::string& reason) -> std::unique_ptr<NavMesh> {
    Debug::LogWarning("navigation cache " + file.string() + " is unusable (" + reason + "); rebuilding it");
    return nullptr;
  };
  auto bytes = ReadWhole(file);
  if (!bytes) return reject("cannot be read");
  if (bytes->size() < sizeof(FileHeader)) return reject("truncated header");
  FileHeader header;
  std::memcpy(&header, bytes->data(), sizeof header);
  if (std::string problem = CheckHeader(header, bytes->size(), key); !problem.empty()) return reject(problem);
  const unsigned char* payload = bytes->data() + sizeof(FileHeader);
  const size_t payloadSize = bytes->size() - sizeof(FileHeader);
  if (Checksum(payload, payloadSize) != header.checksum) return reject("checksum mismatch");

  NavTileLayout layout{{header.origin[0], header.origin[1], header.origin[2]},
                       header.tileWidth,
                       header.maxTiles,
                       header.maxPolysPerTile};
  std::unique_ptr<NavMesh> mesh;
  try {
    mesh = std::make_unique<NavMesh>(settings, layout);
  } catch (const std::runtime_error& e) {
    return reject(e.what());
  }
  size_t offset = 0;
  for (int i = 0; i < header.tileCount; ++i) {
    int32_t size = 0;
    // Compared as bytes left: offset never passes payloadSize, so the subtraction cannot wrap.
    // With 100 bytes, a first tile of 60 moves offset to 64; a second claiming 40 finds 32 left
    // after its size field and is refused.
    if (payloadSize - offset < sizeof size) return reject("tile " + std::to_string(i) + " runs past the end");
    std::memcpy(&size, payload + offset, sizeof size);
    offset += sizeof size;
    if (size <= 0 || payloadSize - offset < static_cast<size_t>(size))
      return reject("tile " + std::to_string(i) + " runs past the end");
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<size_t>(size), DT_ALLOC_PERM));
    std::memcpy(data, payload + offset, static_cast<size_t>(size));
    offset += static_cast<size_t>(size);
    if (!mesh->AddTile(data, size)) return reject("Detour refused tile " + std::to_string(i));
  }
  if (offset != payloadSize) return reject("trailing bytes after the last tile");
  mesh->MarkLoadedFromCache();
  return mesh;
}

bool NavMeshCache::Store(const NavMesh& mesh, uint64_t key) const {
  const std::filesystem::path file = FileFor(key);
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) {
    Debug::LogError("navigation cache: cannot create folder " + folder_.string() + ": " + error.message());
    return false;
  }
  std::vector<unsigned char> payload;
  int32_t tileCount = 0;
  const dtNavMesh& detour = mesh.detourMesh();
  for (int i = 0; i < detour.getMaxTiles(); ++i) {
    const dtMeshTile* tile = detour.getTile(i);
    // Unused slots have no header. Skipping them makes tileCount the number of records written,
    // which is what Load loops over, and not the number of slots.
    if (!tile->header || tile->dataSize <= 0) continue;
    int32_t size = tile->dataSize;
    const auto* sizeBytes = reinterpret_cast<const unsigned char*>(&size);
    payload.insert(payload.end(), sizeBytes, sizeBytes + sizeof size);
    payload.insert(payload.end(), tile->data, tile->data + size);
    ++tileCount;
  }
  const NavTileLayout& layout = mesh.layout();
  FileHeader header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.version = kFormatVersion;
  header.key = key;
  header.checksum = Checksum(payload.data(), payload.size());
  header.origin[0] = layout.origin.x;
  header.origin[1] = layout.origin.y;
  header.origin[2] = layout.origin.z;
  header.tileWidth = layout.tileWidth;
  header.maxTiles = layout.maxTiles;
  header.maxPolysPerTile = layout.maxPolysPerTile;
  header.tileCount = tileCount;
  header.payloadBytes = payload.size();

  // Written beside the final name and renamed over it, so a reader never sees half a file.
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  {
    // The inner block closes the file before the rename. A failed open or write leaves the stream
    // in a failed state, so the one check after flush covers them all.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(payload.data()), static_cast<std::streamsize>(payload.size()));
    if (!out.flush()) {
      Debug::LogError("navigation cache: cannot write " + temporary.string());
      std::filesystem::remove(temporary, error);
      return false;
    }
  }
  std::filesystem::rename(temporary, file, error);
  if (error) {
    Debug::LogError("navigation cache: cannot replace " + file.string() + ": " + error.message());
    // Comes after the log, since remove overwrites error with its own result.
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace gc
