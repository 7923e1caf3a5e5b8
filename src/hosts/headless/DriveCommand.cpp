#include <cstdio>

#include "Commands.h"

namespace hosts {
int runDrive(const std::vector<std::string>&) {
    std::fprintf(stderr, "drive: not ready\n");
    return 2;
}
}  // namespace hosts
