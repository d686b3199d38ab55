/*
 * Keeps one process-wide set of the keys of attached detectors and uses it to decide whether a
 * report is news. arrived and removed tell the windows only when the set really changes, while
 * present and forget change it silently. One mutex guards both the set and the window list.
 */
#include "HotplugEvents.h"

#include <QMetaObject>

#include <algorithm>

#include "PnpWindow.h"
#include "ov.h"

HotplugEvents& HotplugEvents::instance()
{
    // Built on the first call; the language makes that initialisation thread-safe.
    static HotplugEvents events;
    return events;
}

bool HotplugEvents::isDetector(uint16_t vendorId, uint16_t productId)
{
    return vendorId == OV_VID && productId == OV_PID_DETECTOR;
}

void HotplugEvents::present(uint16_t vendorId, uint16_t productId, const QString& key)
{
    if (!isDetector(vendorId, productId))
        return;
    std::lock_guard<std::mutex> lock(mutex_);
    present_.insert(key);
}

void HotplugEvents::forget(const QString& key)
{
    std::lock_guard<std::mutex> lock(mutex_);
    present_.erase(key);
}

bool HotplugEvents::arrived(uint16_t vendorId, uint16_t productId, const QString& key)
{
    if (!isDetector(vendorId, productId))
        return false;
    // The posts happen under the lock, so that no window is destroyed between
    // being picked and being posted to; Qt drops what a deleted window had queued.
    std::lock_guard<std::mutex> lock(mutex_);
    // insert() yields false for a key already there, so a device recorded by present is not
    // announced again.
    if (!present_.insert(key).second)
        return false;
    for (PnpWindow* window : windows_)
        QMetaObject::invokeMethod(window, &PnpWindow::deviceAdded, Qt::QueuedConnection);
    return true;
}

bool HotplugEvents::removed(uint16_t vendorId, uint16_t productId, const QString& key)
{
    if (!isDetector(vendorId, productId))
        return false;
    std::lock_guard<std::mutex> lock(mutex_);
    // Nothing erased means the key was unknown, or its removal was already reported.
    if (present_.erase(key) == 0)
        return false;
    for (PnpWindow* window : windows_)
        QMetaObject::invokeMethod(window, &PnpWindow::deviceRemoved, Qt::QueuedConnection);
    return true;
}

void HotplugEvents::addWindow(PnpWindow* window)
{
    std::lock_guard<std::mutex> lock(mutex_);
    windows_.push_back(window);
}

void HotplugEvents::removeWindow(PnpWindow* window)
{
    std::lock_guard<std::mutex> lock(mutex_);
    windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
}
