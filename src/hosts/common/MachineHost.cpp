#include "hosts/common/MachineHost.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstring>

#include "app/native/HostReports.h"
#include "engine/core/Log.h"
#include "engine/graphics/Director.h"
#include "engine/platform/Settings.h"

namespace hosts {

namespace {
std::string jsonText(const char* s) {
    std::string out = "\"";
    for (const char* p = s; *p; ++p) {
        if (*p == '"' || *p == '\\') out += '\\';
        if (static_cast<unsigned char>(*p) >= 0x20) out += *p;
    }
    return out + "\"";
}
}  // namespace

void MachineHost::setSateWating(int state) {
    busy_ = state;
    engine::logf("busy indicator: %s", state == static_cast<int>(app::BusyState::Show) ? "shown" : "hidden");
}

void MachineHost::getApplicationInfo() {
    utsname machine{};
    uname(&machine);
    app::reportApplicationInfo("{\"appversion\":\"1.0\",\"system\":" + jsonText(machine.sysname) +
                               ",\"systemversion\":" + jsonText(machine.release) +
                               ",\"model\":" + jsonText(machine.machine) + "}");
}

void MachineHost::upApplaction(int, const std::string&, const std::string&) {
    engine::logLine("an update was asked for; a desktop build updates with its sources");
}

void MachineHost::getNetworkState() {
    // Any interface up besides the loopback counts as a network.
    int type = 0;
    ifaddrs* all = nullptr;
    if (getifaddrs(&all) == 0) {
        for (ifaddrs* i = all; i; i = i->ifa_next)
            if ((i->ifa_flags & IFF_UP) && !(i->ifa_flags & IFF_LOOPBACK)) type = 1;
        freeifaddrs(all);
    }
    app::reportNetworkState(type, type ? "network" : "");
}

void MachineHost::closeApp() { engine::Director::shared().end(); }

int MachineHost::getLanguage() { return static_cast<int>(engine::Settings::shared().integer("edition", 0)); }

void MachineHost::nativeCrashed(const char* fileName) noexcept {
    static const char prefix[] = "crash dump written: ";
    ssize_t ignored = write(2, prefix, sizeof prefix - 1);
    ignored = write(2, fileName, std::strlen(fileName));
    ignored = write(2, "\n", 1);
    (void)ignored;
}

}  // namespace hosts
