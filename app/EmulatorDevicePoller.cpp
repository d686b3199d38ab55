/*
 * Compares successive listings of detector keys and turns the differences into HotplugEvents
 * reports. The constructor records the first listing as present, and a timer then calls poll. The
 * destructor withdraws the keys still held in m_keys.
 */
#include "EmulatorDevicePoller.h"

#include <QHash>

#include "HotplugEvents.h"
#include "ov.h"

EmulatorDevicePoller::EmulatorDevicePoller(int intervalMs, QObject* parent)
    : QObject(parent), m_keys(listedKeys())
{
    for (const QString& key : m_keys)
        HotplugEvents::instance().present(OV_VID, OV_PID_DETECTOR, key);
    connect(&m_timer, &QTimer::timeout, this, &EmulatorDevicePoller::poll);
    m_timer.start(intervalMs);
}

EmulatorDevicePoller::~EmulatorDevicePoller()
{
    for (const QString& key : m_keys)
        HotplugEvents::instance().forget(key);
}

// One key per listed detector: its serial, numbered when several share it.
QStringList EmulatorDevicePoller::listedKeys()
{
    QStringList keys;
    int count = 0;
    ov_device_info* list = ov_list_devices(&count);
    QHash<QString, int> seen;
    for (int i = 0; list && i < count; ++i) {
        // A bootloader has no sample rate; it is no detector to announce.
        if (list[i].samplerate == 0)
            continue;
        // qstrnlen stops at the array's end, so a serial that fills it without a terminating zero
        // is read within bounds.
        const QString serial = QString::fromLatin1(list[i].serial, static_cast<int>(qstrnlen(list[i].serial, sizeof list[i].serial)));
        // Two detectors with serial A end in A#0 and A#1; if either goes, the one left is A#0 and
        // the removal is reported for A#1.
        keys << QStringLiteral("emulated-serial:%1#%2").arg(serial).arg(seen[serial]++);
    }
    ov_free_device_list(list);
    return keys;
}

void EmulatorDevicePoller::poll()
{
    const QStringList keys = listedKeys();
    HotplugEvents& events = HotplugEvents::instance();
    for (const QString& key : m_keys)
        if (!keys.contains(key))
            events.removed(OV_VID, OV_PID_DETECTOR, key);
    for (const QString& key : keys)
        if (!m_keys.contains(key))
            events.arrived(OV_VID, OV_PID_DETECTOR, key);
    m_keys = keys;
}
