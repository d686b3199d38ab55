// The emulated detector's plug and unplug as arrival and removal reports, for
// the program itself: its library shows the emulator only through the public
// listing, so the listing is compared from one look to the next.
#ifndef EMULATORDEVICEPOLLER_H
#define EMULATORDEVICEPOLLER_H

#include <QObject>
#include <QStringList>
#include <QTimer>

class EmulatorDevicePoller : public QObject {
    Q_OBJECT
public:
    // Detectors listed now are known without being announced.
    explicit EmulatorDevicePoller(int intervalMs = 250, QObject* parent = nullptr);
    ~EmulatorDevicePoller() override;

    // One look at the listing, reporting what came and went since the last.
    void poll();

private:
    static QStringList listedKeys();

    QStringList m_keys;
    QTimer m_timer;
};

#endif // EMULATORDEVICEPOLLER_H
