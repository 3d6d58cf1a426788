/*
 * Decides from a host family and kernel version whether the program agrees to run. currentHost
 * reads that family and version from Qt's system information.
 */
#include "HostCheck.h"

#include <QSysInfo>
#include <QVersionNumber>

HostVerdict checkHost(HostFamily family, int major, int minor)
{
    switch (family) {
    case HostFamily::NT: {
        // Major and minor are packed as major*100+minor, so 3.51 gives 351 and 4.0 gives 400. Only
        // values below 351 are refused.
        const auto version = static_cast<qint16>(major * 100 + minor);
        if (version < 351)
            return {false, QStringLiteral("This program will not work on NT versions earlier then 3.51")};
        return {};
    }
    case HostFamily::Consumer32:
    case HostFamily::Linux:
        return {};
    // Other breaks out to the shared refusal after the switch.
    case HostFamily::Other:
        break;
    }
    return {false, QStringLiteral("This program is intended only for use with 32-bit Windows versions.")};
}

HostFacts currentHost()
{
    const QVersionNumber kernel = QVersionNumber::fromString(QSysInfo::kernelVersion());
    const QString type = QSysInfo::kernelType();
    HostFamily family = HostFamily::Other;
    // Kernel types other than "linux" and "winnt" stay Other, so checkHost refuses them.
    if (type == QLatin1String("linux"))
        family = HostFamily::Linux;
    else if (type == QLatin1String("winnt"))
        family = HostFamily::NT;
    return {family, kernel.majorVersion(), kernel.minorVersion()};
}
