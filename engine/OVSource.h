#ifndef OVSOURCE_H
#define OVSOURCE_H

#include <QObject>
#include <QString>
#include <QThread>
#include <QVariantList>
#include <QVariantMap>

#include <atomic>
#include <cstdint>

#include "ov.h"
#include "ov_stream.h"

class QRDPort;
class RingBuffer;

/*
 * The program's connection to one detector. On the GUI thread it lists the
 * detectors, connects to one, opens its stream in watts and exposes the
 * detector's facts and switches; its own thread (the source thread) runs the
 * stream into the sample, sync and trigger buffers until it is stopped.
 *
 * Only the GUI thread opens and closes the device and the stream: when the
 * source thread finds the detector gone, it hands the disconnection to the
 * GUI thread. The running flag is the one value both threads write.
 */
class OVSource : public QThread {
    Q_OBJECT
    Q_PROPERTY(qulonglong framesize READ framesize NOTIFY framesizeChanged)
    Q_PROPERTY(qulonglong rate READ rate NOTIFY rateChanged)
    Q_PROPERTY(qulonglong adcrate READ adcrate NOTIFY connectedChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(double cutoff READ cutoff WRITE setCutoff NOTIFY cutoffChanged)
    Q_PROPERTY(int downsampling READ downsampling WRITE setDownsampling NOTIFY downsamplingChanged)
    Q_PROPERTY(int decimation READ downsampling WRITE setDecimation NOTIFY downsamplingChanged)
    Q_PROPERTY(QObject* outbuff READ outbuff WRITE setOutbuff NOTIFY outbuffChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
    Q_PROPERTY(QString dtype READ dtype WRITE setDtype NOTIFY dtypeChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(double max READ max NOTIFY calibrationChanged)
    Q_PROPERTY(double min READ min NOTIFY calibrationChanged)
    Q_PROPERTY(bool highgain READ highgain WRITE setHighgain NOTIFY highgainChanged)
    Q_PROPERTY(bool antialias READ antialias WRITE setAntialias NOTIFY antialiasChanged)
    Q_PROPERTY(bool p1Select READ p1Select WRITE setP1Select NOTIFY p1SelectChanged)
    Q_PROPERTY(bool p2Select READ p2Select WRITE setP2Select NOTIFY p2SelectChanged)
    Q_PROPERTY(bool hashighgain READ hashighgain NOTIFY connectedChanged)
    Q_PROPERTY(bool isusb2 READ isusb2 NOTIFY connectedChanged)
    Q_PROPERTY(bool isBalanced READ isBalanced NOTIFY connectedChanged)
    Q_PROPERTY(QObject* syncbuff READ syncbuff WRITE setSyncbuff NOTIFY syncbuffChanged)
    Q_PROPERTY(QObject* trigbuff READ trigbuff WRITE setTrigbuff NOTIFY trigbuffChanged)
    Q_PROPERTY(QVariantMap ports READ ports NOTIFY portsChanged)
    Q_PROPERTY(int numDevices READ numDevices NOTIFY numDevicesChanged)
    Q_PROPERTY(int peakSensitivity READ peakSensitivity NOTIFY deviceChanged)
    Q_PROPERTY(double calibrationWavelength READ calibrationWavelength WRITE
                   setCalibrationWavelength NOTIFY calibrationWavelengthChanged)
    Q_PROPERTY(QVariantList fwversion READ fwversion NOTIFY connectedChanged)
    Q_PROPERTY(QString fwversionstr READ fwversionstr NOTIFY connectedChanged)

public:
    explicit OVSource(QObject* parent = nullptr);
    // Stops the source thread, waits for it and closes stream and device.
    ~OVSource() override;

    qulonglong framesize() const { return m_framesize; }
    qulonglong rate() const;
    qulonglong adcrate() const;
    QString filter() const;
    double cutoff() const;
    int downsampling() const;
    QObject* outbuff() const;
    QString dtype() const;
    bool connected() const { return m_device != nullptr; }
    double max() const;
    double min() const { return -max(); }
    bool highgain() const;
    bool antialias() const;
    bool p1Select() const;
    bool p2Select() const;
    bool hashighgain() const;
    bool isusb2() const;
    bool isBalanced() const;
    QObject* syncbuff() const;
    QObject* trigbuff() const;
    QVariantMap ports() const { return m_ports; }
    int numDevices() const { return m_numDevices; }
    int peakSensitivity() const;
    double calibrationWavelength() const { return m_calibrationWavelength; }
    QVariantList fwversion() const;
    QString fwversionstr() const;

    void setFilter(const QString& name);
    void setCutoff(double hz);
    void setDownsampling(int k);
    void setDecimation(int k);
    void setOutbuff(QObject* buffer);
    void setSyncbuff(QObject* buffer);
    void setTrigbuff(QObject* buffer);
    void setDtype(const QString& name);
    void setHighgain(bool on);
    void setAntialias(bool on);
    void setP1Select(bool on);
    void setP2Select(bool on);
    void setCalibrationWavelength(double nm);

    // The open detector (null when not connected); for the ports.
    ov_device* device() const { return m_device; }

    Q_INVOKABLE void stop();
    Q_INVOKABLE bool connect(int devicenum);
    Q_INVOKABLE void disconnect();
    Q_INVOKABLE double getRelativeResponsivity(double wl);
    // Wait for the source thread; true when it has ended.
    Q_INVOKABLE bool join(unsigned long time);
    Q_INVOKABLE bool join();
    Q_INVOKABLE void updateDevices();
    Q_INVOKABLE QString getNdevSerial(int n);
    Q_INVOKABLE QString getNdevProduct(int n);
    Q_INVOKABLE void startSource();
    Q_INVOKABLE void checkDevice();

signals:
    void framesizeChanged();
    void outbuffChanged();
    void syncbuffChanged();
    void trigbuffChanged();
    void rateChanged();
    void filterChanged();
    void cutoffChanged();
    void downsamplingChanged();
    void runningChanged();
    void dtypeChanged();
    void calibrationChanged();
    void connectedChanged();
    void deviceChanged();
    void highgainChanged();
    void antialiasChanged();
    void p1SelectChanged();
    void p2SelectChanged();
    void portsChanged();
    void numDevicesChanged();
    void calibrationWavelengthChanged();

protected:
    void run() override;

private:
    bool openStream();
    // Opens a stream of the type dtype names in place of the open one,
    // carrying its settings over. Only while the source thread is stopped.
    bool matchStreamToDtype();
    void applyWavelengthToStream();
    // Samples per frame that the run writes: at most framesize, and small
    // enough at low output rates for a stop to end the run promptly.
    int supplyFrame() const;
    template <typename T>
    int runStream();
    // On the source thread, before a run: waits while a change of the
    // buffers' size or type is still to be made (a reader on the render
    // thread may hold a frame for a while), so that the run never starts
    // into a buffer that hands out nothing or frames of the other type.
    // False when the source was stopped meanwhile.
    bool waitForBuffers(int sampleBytes);
    bool ping();
    void listDevices();

    qulonglong m_framesize = 10240;
    RingBuffer* m_outbuff = nullptr;
    RingBuffer* m_syncbuff = nullptr;
    RingBuffer* m_trigbuff = nullptr;
    std::atomic<uint8_t> m_running{0};
    ov_device* m_device = nullptr;
    OVGenericStream* m_stream = nullptr;
    int m_dtype = 1;
    double m_calibrationWavelength = 0;
    int m_numDevices = 0;
    ov_device_info* m_deviceList = nullptr;
    QRDPort* m_portObjects[NPORTS] = {};
    QVariantMap m_ports;
};

#endif // OVSOURCE_H
