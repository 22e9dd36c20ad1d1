/*
 * Answers questions about the computer from the launch facts where they settle the matter, and
 * otherwise from the operating system. A given language or reachability thus keeps the system from
 * being asked. The network answer is kept for two seconds, while the language variables and the
 * system's names are read anew at each call.
 */
#include "platform/device/desktop_device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <utility>

namespace Korvane::Gushmore {
namespace {

// Like a phone's reachability, this says that there is a way out, not that a server will answer.
bool HasNetwork() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool found = false;
  for (const ifaddrs* entry = interfaces; entry != nullptr && !found; entry = entry->ifa_next) {
    // An interface may have no address; it then matches neither family.
    const int family = entry->ifa_addr == nullptr ? AF_UNSPEC : entry->ifa_addr->sa_family;
    found = (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) != 0 &&
            (entry->ifa_flags & IFF_LOOPBACK) == 0;
  }
  freeifaddrs(interfaces);
  return found;
}

utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

// Whether this is the first run is settled once, here, so a save file made later does not change
// it.
DesktopDevice::DesktopDevice(DeviceFacts facts)
    : _facts(std::move(facts)), _firstRun(!std::filesystem::exists(SaveFile())) {}

bool DesktopDevice::IsInternetReachable() const {
  if (_facts.reachable) return *_facts.reachable;
  if (const auto now = std::chrono::steady_clock::now(); now >= _nextNetworkCheck) {
    _hasNetwork = HasNetwork();
    _nextNetworkCheck = now + std::chrono::seconds(2);
  }
  return _hasNetwork;
}

std::string DesktopDevice::SystemLanguage() const {
  if (_facts.language) return *_facts.language;
  // The first variable that is set decides, even if it is of no use: "de_DE.UTF-8" gives "de",
  // while "C.UTF-8" leaves "C" and falls back to "en".
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || value[0] == '\0') continue;
    const std::string locale = value;
    const std::string code = locale.substr(0, locale.find_first_of("_.@"));
    return code.size() == 2 ? code : "en";
  }
  return "en";
}

std::string DesktopDevice::Model() const { return std::string("PC ") + SystemNames().machine; }

std::string DesktopDevice::OperatingSystem() const {
  const utsname names = SystemNames();
  return std::string(names.sysname) + " " + names.release;
}

bool DesktopDevice::WasKeyPressed(char letter) const {
  return _facts.developer && _pressedKeys.find(letter) != std::string::npos;
}

}  // namespace Korvane::Gushmore
