#ifndef QRDPORT_H
#define QRDPORT_H

#include <QObject>
#include <QString>

#include "ov.h"

class OVSource;

/*
 * One of the detector's seven digital ports, as QML sees it: a mirror of the
 * detector's port record (mode, level, PWM period and high time or pulse
 * length, in 5 ns device ticks), re-read at every connection and after every
 * mode change. All of it runs on the GUI thread.
 */
class QRDPort : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(uint threshold READ threshold WRITE setThreshold NOTIFY thresholdChanged)
    Q_PROPERTY(uint period READ period WRITE setPeriod NOTIFY periodChanged)

public:
    QRDPort(OVSource* source, int port, QObject* parent = nullptr);

    bool value() const { return m_record.level != 0; }
    QString mode() const;
    uint threshold() const { return m_record.high; }
    uint period() const { return m_record.period; }

    void setValue(bool value);
    void setMode(const QString& name);
    void setThreshold(uint threshold);
    void setPeriod(uint period);

    int port() const { return m_port; }

    Q_INVOKABLE bool readValue();
    Q_INVOKABLE void pulseNow();

    // The name of a mode code, or an empty text outside the table.
    static QString modeName(int code);
    // The code of a mode name, or -1.
    static int modeCode(const QString& name);

signals:
    void valueChanged();
    void modeChanged();
    void thresholdChanged();
    void periodChanged();
    void deviceChanged();
    void pulselengthChanged();

public slots:
    void connectedChanged();

private:
    ov_device* device() const;
    bool readConfig();
    void sendConfig();

    OVSource* m_source;
    int m_port;
    ov_port_config m_record{PORT_MODE_DIGITAL_OUT, 0, 0, 0};
};

#endif // QRDPORT_H
