#pragma once
#include <QStringList>

// Program options for a test run: the update check asks a loopback port where
// nothing listens, so no test ever reaches the network.
inline QStringList noUpdates()
{
    return {QStringLiteral("--updateurl"), QStringLiteral("http://127.0.0.1:9/versions")};
}
