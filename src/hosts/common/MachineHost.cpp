#include "hosts/common/MachineHost.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <json/json.h>

namespace hosts {

void MachineHost::getApplicationInfo() {
    char name[256] = {};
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

void MachineHost::getNetworkState() { app::reportNetworkState(networkType_, networkType_ ? "desktop" : ""); }

MachineHost& machineHost() {
    static MachineHost host;
    return host;
}

}  // namespace hosts
