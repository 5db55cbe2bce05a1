#include "engine/net/ReachabilityMonitor.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "engine/core/Time.h"

namespace engine {

NetworkReachability ReachabilityMonitor::Probe() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return NetworkReachability::NotReachable;
    bool reachable = false;
    for (const ifaddrs* entry = interfaces; entry && !reachable; entry = entry->ifa_next) {
        if (!entry->ifa_addr)
            continue;
        const int family = entry->ifa_addr->sa_family;
        const unsigned flags = entry->ifa_flags;
        reachable = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) &&
                    (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return reachable ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void ReachabilityMonitor::BeginFrame() {
    const double now = Time::unscaledTime();
    if (lastCheck_ >= 0.0 && now - lastCheck_ < kCheckInterval)
        return;
    lastCheck_ = now;
    Application::SetInternetReachability(Probe());
}

}  // namespace engine
