#pragma once

#include <QString>

// Which hosts the program agrees to run on. The rule is kept as a pure function
// so it can be tested without the host at hand.
enum class HostFamily { NT, Consumer32, Linux, Other };

struct HostVerdict {
    bool runs = true;
    QString message; // shown before the program ends when runs is false
};

HostVerdict checkHost(HostFamily family, int major, int minor);

// The family and version of the machine this build runs on.
struct HostFacts {
    HostFamily family;
    int major;
    int minor;
};
HostFacts currentHost();
