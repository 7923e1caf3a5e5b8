/*
 * Answers the application's requests to its host from the operating system: the host name, uname
 * and the interface flags become reports, handed to the app:: report functions before the asking
 * call returns. Requests without a desktop counterpart are only noted or logged. A single
 * instance, shared through machineHost(), keeps the busy state and the network override.
 */
#include "hosts/common/MachineHost.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstring>

#include <json/json.h>

#include "engine/core/Log.h"
#include "engine/graphics/Director.h"
#include "engine/platform/Settings.h"

namespace hosts {

namespace {

// Any interface up besides the loopback counts as a network.
int machineNetworkType() {
    int type = 0;
    ifaddrs* all = nullptr;
    // The list exists, and has to be freed, only when the call succeeds; a failure reports no
    // network.
    if (getifaddrs(&all) == 0) {
        for (ifaddrs* i = all; i; i = i->ifa_next)
            if ((i->ifa_flags & IFF_UP) && !(i->ifa_flags & IFF_LOOPBACK)) type = 1;
        freeifaddrs(all);
    }
    return type;
}

}  // namespace

void MachineHost::setSateWating(int state) {
    busy_ = state;  // 1 shows the indicator, 2 hides it
    engine::logf("busy indicator: %s", state == 1 ? "shown" : "hidden");
}

void MachineHost::getApplicationInfo() {
    char name[256] = {};
    // The last byte stays zero even if a long name is cut, and a failed call leaves the name
    // empty, which selects "desktop" below.
    if (::gethostname(name, sizeof name - 1) != 0) name[0] = '\0';
    utsname system{};
    const bool known = ::uname(&system) == 0;
    Json::Value info(Json::objectValue);
    info["appversion"] = kAppVersion;
    info["appname"] = "云溪门助手";
    info["deviceuid"] = name[0] ? name : "desktop";
    info["devicemodel"] = known ? system.machine : "desktop";
    info["deviceversion"] = known ? std::string(system.sysname) + " " + system.release : std::string();
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    app::reportApplicationInfo(Json::writeString(writer, info));
}

void MachineHost::upApplaction(int, const std::string&, const std::string&) {
    engine::logLine("an update was asked for; a desktop build updates with its sources");
}

void MachineHost::getNetworkState() {
    // A value from setNetworkType() wins, 0 included; only a negative one asks the interfaces.
    const int type = networkType_ >= 0 ? networkType_ : machineNetworkType();
    app::reportNetworkState(type, type ? "network" : "");
}

void MachineHost::closeApp() { engine::Director::shared().end(); }

int MachineHost::getLanguage() { return static_cast<int>(engine::Settings::shared().integer("edition", 0)); }

// Uses bare write calls to standard error, since the heap and buffered output may be unusable
// after a crash. fileName must not be null.
void MachineHost::nativeCrashed(const char* fileName) noexcept {
    static const char prefix[] = "crash dump written: ";
    ssize_t ignored = write(2, prefix, sizeof prefix - 1);
    ignored = write(2, fileName, std::strlen(fileName));
    ignored = write(2, "\n", 1);
    (void)ignored;
}

MachineHost& machineHost() {
    static MachineHost host;
    return host;
}

}  // namespace hosts
