/*
 * Works out what kind of network connection the machine has from the addresses on its interfaces.
 * ListNetworkInterfaces turns each getifaddrs entry into a NetworkInterface, and ClassifyNetwork
 * reduces such a list to one NetworkReachability without asking the system. No packet is sent, so
 * the result tells that an address is present, not that a server answers.
 */
#include "engine/platform/NetworkReachability.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cstring>
#include <string_view>

#include "engine/core/Log.h"

namespace gc {
namespace {

// Matches by prefix, so rmnet0 and rmnet_data1 both count as carrier.
bool IsCarrier(std::string_view name) {
  for (std::string_view prefix : {"wwan", "ppp", "rmnet"}) {
    if (name.substr(0, prefix.size()) == prefix) return true;
  }
  return false;
}

// A self-assigned link-local address (169.254/16, fe80::/10) means no network answered.
bool IsRoutableAddress(const sockaddr* address) {
  if (address == nullptr) return false;
  if (address->sa_family == AF_INET) {
    uint32_t ip = ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
    return (ip >> 16) != 0xA9FE;
  }
  if (address->sa_family == AF_INET6) {
    const in6_addr& ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    return !IN6_IS_ADDR_LINKLOCAL(&ip);
  }
  return false;
}

}  // namespace

NetworkReachability ClassifyNetwork(const std::vector<NetworkInterface>& interfaces) {
  bool carrier = false;
  for (const NetworkInterface& i : interfaces) {
    if (!i.up || i.loopback || !i.hasAddress) continue;
    if (!IsCarrier(i.name)) return NetworkReachability::ReachableViaLocalAreaNetwork;
    // Only remembered, because a later entry may still be local: rmnet0 followed by wlan0 yields
    // the local network.
    carrier = true;
  }
  return carrier ? NetworkReachability::ReachableViaCarrierDataNetwork : NetworkReachability::NotReachable;
}

std::vector<NetworkInterface> ListNetworkInterfaces() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) {
    Debug::LogWarning(std::string("Network check: cannot list the network interfaces: ") + std::strerror(errno));
    return {};
  }
  std::vector<NetworkInterface> interfaces;
  for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
    NetworkInterface i;
    i.name = entry->ifa_name ? entry->ifa_name : "";
    // IFF_UP alone can stay set with the cable out; IFF_RUNNING adds the link.
    i.up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
    i.loopback = entry->ifa_flags & IFF_LOOPBACK;
    i.hasAddress = IsRoutableAddress(entry->ifa_addr);
    interfaces.push_back(std::move(i));
  }
  freeifaddrs(list);
  return interfaces;
}

const char* NetworkReachabilityName(NetworkReachability reachability) {
  switch (reachability) {
    case NetworkReachability::NotReachable: return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
  }
  return "NotReachable";
}

}  // namespace gc
