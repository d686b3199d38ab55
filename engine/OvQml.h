#ifndef OVQML_H
#define OVQML_H

#include <QObject>

/* Carries the digital ports' modes to QML (type OV in module OV). */
class OvQml : public QObject {
    Q_OBJECT

public:
    enum PortModes {
        PORT_MODE_DIGITAL_IN = 0,
        PORT_MODE_DIGITAL_OUT = 1,
        PORT_MODE_STREAM_IN = 2,
        PORT_MODE_ANALOG_OUT = 3,
        PORT_MODE_PWM = 4,
        PORT_MODE_PULSE = 5,
        NPORTS = 7
    };
    Q_ENUM(PortModes)

    explicit OvQml(QObject* parent = nullptr) : QObject(parent) {}
};

#endif // OVQML_H
