/*
 * Keeps one port's record in step with the detector through ov_port_* calls on whatever device the
 * source has open. A connection or a mode change reads the record back through readConfig(), which
 * replaces the copy and signals the fields that differ. The value, threshold and period setters
 * work the other way: they change the copy first and send it whole. With no device open, the
 * setters warn and change nothing.
 */
#include "QRDPort.h"

#include <QDebug>

#include <algorithm>

#include "OVSource.h"

namespace {

// A name's index is its mode code, so "PWM" at index 4 is PORT_MODE_PWM. Both lookups rely on this
// order and on kModes matching the length.
const char* const kModeNames[] = {"Digital In", "Digital Out", "Stream In",
                                  "Analog Out", "PWM",         "Pulse"};
constexpr int kModes = 6;

}  // namespace

QRDPort::QRDPort(OVSource* source, int port, QObject* parent)
    : QObject(parent), m_source(source), m_port(port)
{
}

QString QRDPort::modeName(int code)
{
    return code >= 0 && code < kModes ? QString::fromLatin1(kModeNames[code]) : QString();
}

int QRDPort::modeCode(const QString& name)
{
    for (int i = 0; i < kModes; ++i)
        if (name == QLatin1String(kModeNames[i]))
            return i;
    return -1;
}

// Asked anew for each call and not kept, since the source's device comes and goes with the
// connection.
ov_device* QRDPort::device() const
{
    return m_source ? m_source->device() : nullptr;
}

QString QRDPort::mode() const
{
    const QString name = modeName(m_record.mode);
    if (name.isEmpty()) {
        qCritical() << "unknown port mode set";
        return QStringLiteral("Unknown");
    }
    return name;
}

void QRDPort::sendConfig()
{
    ov_port_set_config(device(), static_cast<unsigned>(m_port), &m_record);
}

bool QRDPort::readConfig()
{
    ov_device* dev = device();
    if (!dev)
        return false;
    // Read into a local, so a failed read leaves the record as it was. The record is replaced
    // whole before the first signal, so a slot that reads another property already gets the new
    // value.
    ov_port_config read{};
    const int rc = ov_port_read_config(dev, static_cast<unsigned>(m_port), &read);
    if (rc != 0) {
        qWarning() << "error reading port config" << rc;
        return false;
    }
    const ov_port_config before = m_record;
    m_record = read;
    if (read.mode != before.mode)
        emit modeChanged();
    if (read.level != before.level)
        emit valueChanged();
    if (read.high != before.high)
        emit thresholdChanged();
    if (read.period != before.period)
        emit periodChanged();
    return true;
}

void QRDPort::connectedChanged()
{
    readConfig();
}

void QRDPort::setMode(const QString& name)
{
    if (!device()) {
        qWarning() << "dev not connected";
        return;
    }
    qDebug() << "newmode" << name;
    const int code = modeCode(name);
    if (code < 0)
        return;
    // The request goes out in a copy; m_record takes the new mode only from the read-back below.
    // Threshold and period travel along, which is how values set in another mode reach the
    // detector.
    ov_port_config wanted = m_record;
    wanted.mode = static_cast<uint8_t>(code);
    ov_port_set_config(device(), static_cast<unsigned>(m_port), &wanted);
    // The detector's read-back is what the port is: a mode it refused is not
    // shown as set. The signal lets a view that showed the request go back.
    if (readConfig() && m_record.mode != code) {
        qWarning() << "port" << m_port << "refused mode" << name;
        emit modeChanged();
    }
}

void QRDPort::setValue(bool value)
{
    if (!device()) {
        qWarning() << "dev not connected";
        return;
    }
    // A level can be set on a digital output only; in other modes the request is dropped without a
    // signal.
    if (m_record.mode != PORT_MODE_DIGITAL_OUT)
        return;
    const uint8_t level = value ? 1 : 0;
    const bool changed = level != m_record.level;
    m_record.level = level;
    sendConfig();
    qDebug() << "set port" << m_port << "to" << level;
    if (changed)
        emit valueChanged();
}

void QRDPort::setThreshold(uint threshold)
{
    if (!device()) {
        qWarning() << "dev not connected";
        return;
    }
    // Keeps the high time within the period by raising the period first: with period 100, a
    // threshold of 150 makes both 150.
    if (m_record.period < threshold) {
        m_record.period = threshold;
        emit periodChanged();
    }
    if (m_record.high != threshold) {
        m_record.high = threshold;
        emit thresholdChanged();
    }
    // Outside PWM mode the new values stay in the record until a later setMode() sends them.
    if (m_record.mode == PORT_MODE_PWM)
        sendConfig();
}

void QRDPort::setPeriod(uint period)
{
    if (!device()) {
        qWarning() << "dev not connected";
        return;
    }
    // The period is at least 2, and here the high time gives way: with high 80 and period 100,
    // asking for 50 lowers both to 50, and asking for 0 gives 2.
    period = std::max(period, 2u);
    if (m_record.high > period) {
        m_record.high = period;
        emit thresholdChanged();
    }
    if (m_record.period != period) {
        m_record.period = period;
        emit periodChanged();
    }
    if (m_record.mode == PORT_MODE_PWM)
        sendConfig();
}

bool QRDPort::readValue()
{
    ov_device* dev = device();
    if (!dev)
        return false;
    // Levels are 0 to 127; a failure is negative and never reads as "high".
    const int c = ov_port_read(dev, static_cast<unsigned>(m_port));
    if (c < 0) {
        qDebug() << "port read < 0: " << c;
        return false;
    }
    if (c != m_record.level) {
        m_record.level = static_cast<uint8_t>(c);
        emit valueChanged();
    }
    qDebug() << "read port: " << c;
    return c != 0;
}

void QRDPort::pulseNow()
{
    // The threshold field doubles as the pulse length.
    ov_port_pulse(device(), static_cast<unsigned>(m_port), m_record.high);
}
