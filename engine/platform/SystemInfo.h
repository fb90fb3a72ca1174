#pragma once
#include <string>

namespace gc {

// What the machine is, read once from uname and /proc. The graphics fields are "none" until the
// renderer reports its device.
class SystemInfo {
 public:
  static const std::string& deviceModel();
  static const std::string& deviceName();
  // Stable for this machine and this game, but not the machine's own id: derived from it, so it
  // cannot be matched with what other programs report.
  static const std::string& deviceUniqueIdentifier();
  static const std::string& operatingSystem();
  static int systemMemorySize();  // MB
  static int processorCount();
  static const std::string& processorType();
  static int processorFrequency();  // MHz, 0 when unknown

  static const std::string& graphicsDeviceName();
  static const std::string& graphicsDeviceVendor();
  static int graphicsMemorySize();  // MB
  static int maxTextureSize();
  static void SetGraphicsDevice(const std::string& name, const std::string& vendor, int memoryMB, int maxTextureSize);
};

}  // namespace gc
