/*
 * Gathers facts about a Linux machine from uname, sysconf and small text files under /sys, /proc
 * and /etc. The first getter that needs a machine fact runs ReadMachine, and later calls return
 * the same record for the life of the process. A file that cannot be read yields an empty text,
 * which becomes a fallback, a zero or an omitted part instead of an error. The graphics fields sit
 * in a separate record that SetGraphicsDevice replaces as a whole.
 */
#include "engine/platform/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string_view>

namespace gc {
namespace {

struct GraphicsDevice {
  std::string name = "none";
  std::string vendor = "none";
  int memoryMB = 0;
  int maxTextureSize = 0;
};

struct MachineInfo {
  std::string deviceModel;
  std::string deviceName;
  std::string deviceUniqueIdentifier;
  std::string operatingSystem;
  int systemMemorySize = 0;
  int processorCount = 1;
  std::string processorType;
  int processorFrequency = 0;
};

// Quotes are stripped like blanks because os-release may quote its values; text made only of these
// characters gives an empty result.
std::string Trim(std::string_view text) {
  size_t begin = text.find_first_not_of(" \t\r\n\"");
  if (begin == std::string_view::npos) return {};
  size_t end = text.find_last_not_of(" \t\r\n\"");
  return std::string(text.substr(begin, end - begin + 1));
}

std::string ReadFirstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return Trim(line);
}

// The value after "name<separator>" on the first line of `path` that starts with `name`.
std::string ReadField(const char* path, std::string_view name, char separator) {
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (line.compare(0, name.size(), name) != 0) continue;
    size_t at = line.find(separator, name.size());
    if (at != std::string::npos) return Trim(std::string_view(line).substr(at + 1));
  }
  return {};
}

// std::stod stops where the number ends, so "16384000 kB" gives 16384000 and "3400.12" is cut to
// 3400. Text that starts with no number makes it throw, which ends as 0.
int ToInt(const std::string& text) {
  try {
    return text.empty() ? 0 : static_cast<int>(std::stod(text));
  } catch (const std::exception&) {
    return 0;
  }
}

// Two 64-bit FNV-1a runs over the same text from different starting values, printed as 32 hex
// digits. Changing a constant here, or the text ReadMachine passes in, changes the identifier a
// machine reports.
std::string StableHash(std::string_view text) {
  auto fnv = [&](uint64_t hash) {
    // The byte is unsigned so that values from 0x80 up do not sign-extend into the upper bits of
    // the hash.
    for (unsigned char c : text) hash = (hash ^ c) * 0x100000001b3ull;
    return hash;
  };
  char out[40];
  std::snprintf(out, sizeof out, "%016llx%016llx", static_cast<unsigned long long>(fnv(0xcbf29ce484222325ull)),
                static_cast<unsigned long long>(fnv(0x84222325cbf29ce4ull)));
  return out;
}

MachineInfo ReadMachine() {
  MachineInfo info;
  utsname names{};
  uname(&names);
  info.deviceName = names.nodename;
  info.deviceModel = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
  if (info.deviceModel.empty()) info.deviceModel = std::string("PC (") + names.machine + ")";
  std::string release = ReadField("/etc/os-release", "PRETTY_NAME", '=');
  info.operatingSystem =
      std::string(names.sysname) + " " + names.release + (release.empty() ? "" : " (" + release + ")");
  // The kernel reports kB: 16384000 / 1024 gives 16000 MB.
  info.systemMemorySize = ToInt(ReadField("/proc/meminfo", "MemTotal", ':')) / 1024;
  info.processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
  info.processorType = ReadField("/proc/cpuinfo", "model name", ':');
  if (info.processorType.empty()) info.processorType = names.machine;
  int maxKHz = ToInt(ReadFirstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"));
  // The cpufreq limit is in kHz, so 4600000 becomes 4600 MHz. Without it the figure comes from the
  // first "cpu MHz" line of cpuinfo, a current speed that can differ between runs.
  info.processorFrequency = maxKHz > 0 ? maxKHz / 1000 : ToInt(ReadField("/proc/cpuinfo", "cpu MHz", ':'));
  std::string machineId = ReadFirstLine("/etc/machine-id");
  // With no machine id the hash is taken from the host name, so deviceName must already be filled
  // in.
  info.deviceUniqueIdentifier = StableHash("gangcity:" + (machineId.empty() ? info.deviceName : machineId));
  return info;
}

const MachineInfo& Machine() {
  static const MachineInfo info = ReadMachine();
  return info;
}

GraphicsDevice& Graphics() {
  static GraphicsDevice device;
  return device;
}

}  // namespace

const std::string& SystemInfo::deviceModel() { return Machine().deviceModel; }
const std::string& SystemInfo::deviceName() { return Machine().deviceName; }
const std::string& SystemInfo::deviceUniqueIdentifier() { return Machine().deviceUniqueIdentifier; }
const std::string& SystemInfo::operatingSystem() { return Machine().operatingSystem; }
int SystemInfo::systemMemorySize() { return Machine().systemMemorySize; }
int SystemInfo::processorCount() { return Machine().processorCount; }
const std::string& SystemInfo::processorType() { return Machine().processorType; }
int SystemInfo::processorFrequency() { return Machine().processorFrequency; }

const std::string& SystemInfo::graphicsDeviceName() { return Graphics().name; }
const std::string& SystemInfo::graphicsDeviceVendor() { return Graphics().vendor; }
int SystemInfo::graphicsMemorySize() { return Graphics().memoryMB; }
int SystemInfo::maxTextureSize() { return Graphics().maxTextureSize; }

void SystemInfo::SetGraphicsDevice(const std::string& name, const std::string& vendor, int memoryMB,
                                   int maxTextureSize) {
  Graphics() = GraphicsDevice{name, vendor, memoryMB, maxTextureSize};
}

}  // namespace gc
