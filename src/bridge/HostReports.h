#pragma once
// The host's two reports. A host may call them from any of its threads: each is queued and
// posted on the main thread at the start of the next frame, in the order the host made them.

#include <string>

namespace app {

/// Posts "ApplicationInfo" with a text box of the whole JSON text.
void reportApplicationInfo(std::string json);
/// Posts "netWorkState" with {"type": integer box, "message": text box}; type 0 means no network.
void reportNetworkState(int type, std::string message);

}  // namespace app
