#pragma once
#include <string>
#include <vector>

namespace gc {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// One address entry of a network interface, as the system lists it.
struct NetworkInterface {
  std::string name;
  bool up = false;  // administratively up and with a link
  bool loopback = false;
  bool hasAddress = false;  // an IPv4 or IPv6 address that is not link-local
};

// A local network wins over a carrier one (wwan*, ppp*, rmnet*), as a phone prefers Wi-Fi.
NetworkReachability ClassifyNetwork(const std::vector<NetworkInterface>& interfaces);
// This machine's interfaces, through getifaddrs; empty if they cannot be listed.
std::vector<NetworkInterface> ListNetworkInterfaces();
const char* NetworkReachabilityName(NetworkReachability reachability);

}  // namespace gc
