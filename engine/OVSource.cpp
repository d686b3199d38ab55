/*
 * Runs a detector through libov and feeds its samples into up to three ring buffers from a thread
 * of its own. connect() opens the device and a stream on it, startSource() raises m_running and
 * starts the thread, and stop() only lowers that flag. The two handles are set and cleared
 * together, and disconnect() waits for the thread before it frees them. Settings live in the
 * stream or the device: the getters read them there, and the setters signal views to read again.
 * The stream's sample type follows m_dtype only between runs, so run() asks the stream for its
 * type.
 */
#include "OVSource.h"

#include <QDebug>
#include <QMetaType>

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "QRDPort.h"
#include "RingBuffer.h"
#include "RingBufferSupply.h"

Q_DECLARE_METATYPE(QRDPort*)

namespace {

// Gives the calling thread real-time round-robin scheduling when the process
// is allowed to (root, or a real-time limit); otherwise stays as it is. The
// kernel's real-time throttling keeps the rest of the system alive.
void raiseToRealTime()
{
    sched_param param{};
    // The lowest round-robin priority is enough: it already runs ahead of every normally scheduled
    // thread.
    param.sched_priority = sched_get_priority_min(SCHED_RR);
    pthread_setschedparam(pthread_self(), SCHED_RR, &param);
}

// Output samples per frame that keep a stop prompt: a frame is committed (and
// the running flag read) at most this long after its first sample.
constexpr double kMaxFrameSeconds = 0.01;
// supplyFrame() halves only frames above this, so 640 stops at 320 while 322 can still become 161.
constexpr int kMinSupplyFrame = 320;

}  // namespace

OVSource::OVSource(QObject* parent) : QThread(parent)
{
    qRegisterMetaType<QRDPort*>("QRDPort*");
    QObject::connect(this, &QThread::started, this, &OVSource::runningChanged);
    QObject::connect(this, &QThread::finished, this, &OVSource::runningChanged);
    // The selects read false without a device, so a connection made or lost can change them too.
    QObject::connect(this, &OVSource::connectedChanged, this, &OVSource::p1SelectChanged);
    QObject::connect(this, &OVSource::connectedChanged, this, &OVSource::p2SelectChanged);
    ov_init();
    for (int i = 0; i < NPORTS; ++i) {
        m_portObjects[i] = new QRDPort(this, i, this);
        QObject::connect(this, &OVSource::connectedChanged, m_portObjects[i],
                         &QRDPort::connectedChanged);
    }
    // Ports 0 to 3 go into the map under these names, in this order.
    const char* const names[] = {"A", "B", "S", "T"};
    for (int i = 0; i < 4; ++i)
        m_ports.insert(QString::fromLatin1(names[i]), QVariant::fromValue(m_portObjects[i]));
    listDevices();
    emit numDevicesChanged();
}

OVSource::~OVSource()
{
    // A thread still running when its QThread goes aborts the process.
    m_running.exchange(0);
    wait();
    // The stream goes before the device it was opened on, as in disconnect().
    if (m_stream)
        ov_close_stream(m_stream);
    if (m_device)
        ov_close_device(m_device);
    ov_free_device_list(m_deviceList);
}

void OVSource::listDevices()
{
    // The old entries end here: a device number obtained before this call may name another device
    // after it, or none.
    ov_free_device_list(m_deviceList);
    m_deviceList = ov_list_devices(&m_numDevices);
}

void OVSource::updateDevices()
{
    listDevices();
    // Signalled even when the count is the same, since the entries behind the numbers may differ.
    emit numDevicesChanged();
}

QString OVSource::getNdevSerial(int n)
{
    if (n < 0 || n >= m_numDevices)
        return QStringLiteral("bad device");
    return QString::fromLatin1(m_deviceList[n].serial);
}

QString OVSource::getNdevProduct(int n)
{
    if (n < 0 || n >= m_numDevices)
        return QStringLiteral("bad device");
    return QString::fromLatin1(m_deviceList[n].product);
}

bool OVSource::connect(int devicenum)
{
    qDebug() << "connect to" << devicenum;
    // An open device is kept and reported as success, whatever number was asked for; changing
    // detectors takes a disconnect() first.
    if (m_device)
        return true;
    if (devicenum < 0 || devicenum >= m_numDevices) {
        qWarning() << "invalid device number" << devicenum;
        return false;
    }
    const ov_device_info& entry = m_deviceList[devicenum];
    // A bootloader or another device has no serial and nothing to stream.
    if (std::strcmp(entry.serial, "unknown") == 0 || entry.samplerate == 0) {
        qWarning() << "not a detector:" << entry.product;
        return false;
    }
    // The library opens the first detector whose serial contains the text;
    // one that is held open is skipped, so holding the near matches finds the
    // exact one.
    std::vector<ov_device*> near;
    // With detectors "123" and "12" and "12" wanted, the first open may give "123"; it is held in
    // near, the next open gives "12", and "123" is closed below.
    ov_device* dev = ov_open_from_serial(entry.serial);
    while (dev && std::strcmp(ov_get_serial(dev), entry.serial) != 0) {
        near.push_back(dev);
        dev = ov_open_from_serial(entry.serial);
    }
    // No serial matched exactly, so the first near match is used. It leaves the list so that the
    // loop below does not close it.
    if (!dev && !near.empty()) {
        dev = near.front();
        near.erase(near.begin());
    }
    for (ov_device* other : near)
        ov_close_device(other);
    if (!dev) {
        qDebug() << "could not open libov device.";
        return false;
    }
    qDebug() << "opened libov device!";
    m_device = dev;
    if (!openStream()) {
        qWarning() << "could not open a stream on the detector";
        // Without a stream the device is given up as well, which keeps the rule that an open
        // device has an open stream; disconnect() relies on it.
        ov_close_device(m_device);
        m_device = nullptr;
        return false;
    }
    // Settled before the signals go out, so that a view reading the wavelength in answer gets the
    // stream's real one.
    applyWavelengthToStream();
    emit calibrationWavelengthChanged();
    emit antialiasChanged();
    emit highgainChanged();
    emit connectedChanged();
    emit rateChanged();
    emit deviceChanged();
    return true;
}

bool OVSource::openStream()
{
    // Any type but 2 opens a float stream; matchStreamToDtype() and run() divide the cases the
    // same way.
    if (m_dtype == 2)
        m_stream = ov_open_stream<double>(m_device);
    else
        m_stream = ov_open_stream<float>(m_device);
    if (!m_stream)
        return false;
    m_stream->set_unit_exponent(0);
    emit cutoffChanged();
    emit calibrationChanged();
    return true;
}

void OVSource::applyWavelengthToStream()
{
    // The wavelength shown is the one the stream calibrates at: the one set
    // before, when this detector takes it, else the stream's own.
    if (m_calibrationWavelength > 0 && m_stream->set_wavelength(m_calibrationWavelength) == 0)
        return;
    m_calibrationWavelength = m_stream->get_wavelength();
}

// Replaces the stream by one of the wanted sample type, carrying its settings over. No run may be
// using the stream: both callers check isRunning() first. True also when there is nothing to do,
// either without a stream or with samples already 8 bytes for double or 4 for float.
bool OVSource::matchStreamToDtype()
{
    if (!m_stream || m_stream->get_sample_size() == (m_dtype == 2 ? 8 : 4))
        return true;
    OVGenericStream* old = m_stream;
    OVGenericStream* fresh = m_dtype == 2
                                 ? static_cast<OVGenericStream*>(ov_open_stream<double>(m_device))
                                 : static_cast<OVGenericStream*>(ov_open_stream<float>(m_device));
    // The old stream is still open and untouched here, so a failure costs only the change of type.
    if (!fresh) {
        qWarning() << "could not open a" << dtype() << "stream; keeping the open one";
        return false;
    }
    fresh->set_unit_exponent(0);
    fresh->set_wavelength(old->get_wavelength());
    fresh->set_downsampling(old->get_downsampling());
    fresh->set_cutoff(old->get_cutoff());
    fresh->set_filter(old->get_filter());
    // Last, since the wavelength recomputes the pair whatever the mode.
    const std::string mode = old->get_calibration_mode();
    if (mode == "custom")
        fresh->set_calibration(old->get_calibration());
    else
        fresh->set_calibration_mode(mode);
    // Closed only now, as its settings were read from it up to the line above.
    ov_close_stream(old);
    m_stream = fresh;
    emit calibrationChanged();
    return true;
}

void OVSource::disconnect()
{
    if (!m_device)
        return;
    // A thread cannot wait for itself, so the wait is left out on the acquisition thread; run()
    // queues this call instead of making it directly.
    if (isRunning() && QThread::currentThread() != this) {
        m_running.exchange(0);
        // Without a time limit: the handles freed below are in use until run() returns.
        wait();
    }
    ov_close_stream(m_stream);
    m_stream = nullptr;
    ov_close_device(m_device);
    m_device = nullptr;
    // Both pointers are null by now, so a slot that reads a property in answer to these signals
    // gets the no-detector value rather than a closed handle.
    emit connectedChanged();
    emit rateChanged();
    // Every property read from the detector or its stream now reads its
    // no-detector value: the views must hear so, not only of the connection.
    emit highgainChanged();
    emit antialiasChanged();
    emit calibrationChanged();
    emit cutoffChanged();
    emit filterChanged();
    emit downsamplingChanged();
    emit deviceChanged();
    updateDevices();
}

void OVSource::checkDevice()
{
    if (m_device && ov_is_okay(m_device) != 0)
        disconnect();
}

double OVSource::getRelativeResponsivity(double wl)
{
    return ov_get_rel_responsivity(m_device, wl);
}

void OVSource::startSource()
{
    qDebug() << "parent priority:" << QThread::currentThread()->priority();
    if (isRunning()) {
        if (m_running.load())
            return;  // already acquiring
        wait(2000);  // the previous run is winding down: start after it
    }
    // A stream is exchanged only while the thread is stopped. If that fails, the run goes ahead
    // with the old type, which run() reads from the stream.
    if (!isRunning())
        matchStreamToDtype();
    // Raised here, not in run(): a stop right after this start is not lost.
    m_running.store(1);
    start(QThread::TimeCriticalPriority);
}

void OVSource::stop()
{
    // Returns at once, with the thread possibly still running; join() waits for its end.
    m_running.exchange(0);
}

bool OVSource::join(unsigned long time)
{
    // False when the thread is still running after the given milliseconds; the form without an
    // argument allows one second.
    return wait(time);
}

bool OVSource::join()
{
    return wait(1000);
}

bool OVSource::ping()
{
    // An empty request that succeeds only if the detector answers. run() sends it before and after
    // streaming to notice one that is gone.
    return ov_in_request(m_device, OV_REQ_PING, 0, 0, nullptr, 0, OV_REQUEST_TIMEOUT_MS) == 0;
}

int OVSource::supplyFrame() const
{
    const double rate = m_stream->get_samplerate();
    int frame = static_cast<int>(m_framesize);
    // At 100000 samples a second the limit is 1000, so a frame of 4096 goes to 2048, 1024 and then
    // 512. Only even frames are halved, so the result always divides m_framesize exactly.
    while (frame > kMinSupplyFrame && frame % 2 == 0 && frame > rate * kMaxFrameSeconds)
        frame /= 2;
    return frame;
}

template <typename T>
int OVSource::runStream()
{
    RingBufferSupply<T> supply(m_outbuff, m_syncbuff, m_trigbuff, supplyFrame(), &m_running);
    // The cast holds only if T is the type the stream was opened with; run() chooses T by the
    // stream's sample size for this reason.
    return static_cast<OVStream<T>*>(m_stream)->run(&supply);
}

bool OVSource::waitForBuffers(int sampleBytes)
{
    auto ready = [&] {
        // A buffer that is not set counts as ready. Only the output buffer must match the sample
        // size; the other two need only be done reshaping.
        const bool outReady = !m_outbuff || (!m_outbuff->reshaping() && m_outbuff->samplesize() == sampleBytes);
        return outReady && !(m_syncbuff && m_syncbuff->reshaping()) && !(m_trigbuff && m_trigbuff->reshaping());
    };
    if (ready())
        return true;
    qWarning() << "ovsource: waiting for the sample buffers to take frames of" << sampleBytes << "bytes";
    // This thread just polls, once a millisecond, so the buffers must be reshaped by another one.
    // Lowering m_running ends the wait, and no stream is then run.
    while (m_running.load()) {
        QThread::msleep(1);
        if (ready()) {
            qDebug() << "ovsource: the sample buffers are ready";
            return true;
        }
    }
    return false;
}

void OVSource::run()
{
    if (!m_device) {
        qDebug() << "device not initialized";
        return;
    }
    if (!ping()) {
        qDebug() << "no device connected";
        // The GUI thread closes the device, never this one.
        QMetaObject::invokeMethod(this, "disconnect", Qt::QueuedConnection);
        return;
    }
    raiseToRealTime();
    // The supply's type is the open stream's, whatever dtype says now.
    const int sampleBytes = m_stream->get_sample_size() == 8 ? 8 : 4;
    // The flag is read again because a stop may have come since startSource() raised it.
    if (m_running.load() && waitForBuffers(sampleBytes)) {
        const int rc = sampleBytes == 8 ? runStream<double>() : runStream<float>();
        if (rc != 0)
            qDebug() << "stream ended with error" << rc;
    }
    // A stream may have ended because the detector went away. The queued disconnect() runs in the
    // thread this object lives in, where it can wait for this one to finish.
    if (!ping()) {
        qDebug() << "no device connected";
        QMetaObject::invokeMethod(this, "disconnect", Qt::QueuedConnection);
    }
    qDebug() << "ov transfer ended";
}

qulonglong OVSource::rate() const
{
    // The stream's own rate, without its fraction; adcrate() asks the device instead.
    return m_stream ? static_cast<qulonglong>(m_stream->get_samplerate()) : 0;
}

qulonglong OVSource::adcrate() const
{
    return m_device ? ov_get_samplerate(m_device) : 0;
}

QString OVSource::filter() const
{
    return m_stream ? QString::fromStdString(m_stream->get_filter()) : QStringLiteral("none");
}

double OVSource::cutoff() const
{
    return m_stream ? m_stream->get_cutoff() : 0.0;
}

int OVSource::downsampling() const
{
    return m_stream ? m_stream->get_downsampling() : 1;
}

QObject* OVSource::outbuff() const
{
    return m_outbuff;
}

QObject* OVSource::syncbuff() const
{
    return m_syncbuff;
}

QObject* OVSource::trigbuff() const
{
    return m_trigbuff;
}

QString OVSource::dtype() const
{
    switch (m_dtype) {
    case 1: return QStringLiteral("float");
    case 2: return QStringLiteral("double");
    default: return QStringLiteral("unknown");
    }
}

double OVSource::max() const
{
    // Stands in while no stream is open: 1.2e-8 times 16384 plus 0 gives about 0.000197.
    ov_calibration pair{static_cast<double>(1.2e-8f), 0.0};
    if (m_stream)
        pair = m_stream->get_calibration();
    return pair.scale * 16384 + pair.offset;
}

bool OVSource::highgain() const
{
    return m_device && ov_read_highgain(m_device) != 0;
}

bool OVSource::antialias() const
{
    return m_device && ov_read_antialias(m_device) != 0;
}

// The select readers give -1 on failure: only 1 is "power monitor output".
bool OVSource::p1Select() const
{
    return m_device && ov_read_p1_select(m_device) == 1;
}

bool OVSource::p2Select() const
{
    return m_device && ov_read_p2_select(m_device) == 1;
}

bool OVSource::hashighgain() const
{
    // A negative reading means no high gain setting; without a device the answer is true.
    return !m_device || ov_read_highgain(m_device) >= 0;
}

bool OVSource::isusb2() const
{
    return m_device && ov_get_usb_speed(m_device) != 4;
}

bool OVSource::isBalanced() const
{
    return m_device && ovdev_is_balanced(m_device) == 1;
}

int OVSource::peakSensitivity() const
{
    return m_device ? ov_get_peak_responsivity(m_device) : -1;
}

QVariantList OVSource::fwversion() const
{
    // No device reads as 255 three times here but as "0.0.0" in fwversionstr(), so a caller has to
    // test for the form it uses.
    if (!m_device)
        return {255, 255, 255};
    const ov_version_triple v = ov_get_fwversion(m_device);
    return {v.major, v.minor, v.patch};
}

QString OVSource::fwversionstr() const
{
    if (!m_device)
        return QStringLiteral("0.0.0");
    const ov_version_triple v = ov_get_fwversion(m_device);
    return QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.patch);
}

void OVSource::setFilter(const QString& name)
{
    if (!m_stream || name.toStdString() == m_stream->get_filter())
        return;
    // Signalled only when the stream takes the name; a refused one leaves the filter as it was.
    if (m_stream->set_filter(name.toStdString()) == 0)
        emit filterChanged();
}

void OVSource::setCutoff(double hz)
{
    if (!m_stream || hz == m_stream->get_cutoff())
        return;
    m_stream->set_cutoff(hz);
    emit cutoffChanged();
}

void OVSource::setDownsampling(int k)
{
    if (!m_stream || k == m_stream->get_downsampling())
        return;
    m_stream->set_downsampling(k);
    emit downsamplingChanged();
    // rate() is read from the stream, which the new downsampling affects.
    emit rateChanged();
}

void OVSource::setDecimation(int k)
{
    if (!m_stream)
        return;
    // Unlike the other setters this one does not compare first: each call reaches the stream, and
    // every property it may touch is signalled.
    m_stream->set_decimation(k);
    emit downsamplingChanged();
    emit rateChanged();
    emit filterChanged();
    emit cutoffChanged();
}

namespace {

RingBuffer* asRingBuffer(QObject* object, const char* what)
{
    // Null passes quietly and clears the buffer. An object of another type is logged and also
    // becomes null, so it clears the buffer too.
    RingBuffer* buffer = qobject_cast<RingBuffer*>(object);
    if (object && !buffer)
        qDebug() << "try to set" << what << "to not a ringbuffer";
    return buffer;
}

}  // namespace

void OVSource::setOutbuff(QObject* object)
{
    RingBuffer* buffer = asRingBuffer(object, "outbuff");
    if (buffer != m_outbuff) {
        // The buffer is not owned: the destructor leaves it alone, so it must outlive any run that
        // uses it.
        m_outbuff = buffer;
        emit outbuffChanged();
    }
}

void OVSource::setSyncbuff(QObject* object)
{
    RingBuffer* buffer = asRingBuffer(object, "syncbuff");
    if (buffer != m_syncbuff) {
        m_syncbuff = buffer;
        emit syncbuffChanged();
    }
}

void OVSource::setTrigbuff(QObject* object)
{
    RingBuffer* buffer = asRingBuffer(object, "trigbuff");
    if (buffer != m_trigbuff) {
        m_trigbuff = buffer;
        emit trigbuffChanged();
    }
}

void OVSource::setDtype(const QString& name)
{
    int type = 0;
    if (name == QLatin1String("float"))
        type = 1;
    else if (name == QLatin1String("double"))
        type = 2;
    else
        return;
    if (type == m_dtype)
        return;
    m_dtype = type;
    // The stream follows now, or at the next start when a run is on.
    if (!isRunning())
        matchStreamToDtype();
    // Sent even if the stream kept its old type: dtype() tells the type asked for, which may
    // differ from the open stream's until a later start.
    emit dtypeChanged();
}

void OVSource::setHighgain(bool on)
{
    if (!m_device || (ov_read_highgain(m_device) != 0) == on)
        return;
    ov_set_highgain(m_device, on ? 1 : 0);
    // The calibration is brought up to date with the new gain before the signals, so that max()
    // and other readers of it do not see the old pair.
    if (m_stream)
        m_stream->refresh_calibration();
    emit calibrationChanged();
    emit highgainChanged();
}

void OVSource::setAntialias(bool on)
{
    if (!m_device || (ov_read_antialias(m_device) != 0) == on)
        return;
    ov_set_antialias(m_device, on ? 1 : 0);
    emit antialiasChanged();
}

void OVSource::setP1Select(bool on)
{
    // A failed read of -1 counts as off: switching on is still tried, while switching off returns
    // here.
    if (!m_device || (ov_read_p1_select(m_device) == 1) == on)
        return;
    ov_set_p1_select(m_device, on ? 1 : 0);
    emit p1SelectChanged();
}

void OVSource::setP2Select(bool on)
{
    if (!m_device || (ov_read_p2_select(m_device) == 1) == on)
        return;
    ov_set_p2_select(m_device, on ? 1 : 0);
    emit p2SelectChanged();
}

void OVSource::setCalibrationWavelength(double wl)
{
    if (!m_device || !m_stream || !std::isfinite(wl))
        return;
    // The value is limited to the range for the detector's peak: with 900, a request for 1200
    // becomes 1069. With a peak not listed nothing is changed.
    switch (ov_get_peak_responsivity(m_device)) {
    case 760: wl = std::min(std::max(wl, 400.0), 1000.0); break;
    case 900: wl = std::min(std::max(wl, 400.0), 1069.0); break;
    case 1550: wl = std::min(std::max(wl, 900.0), 1700.0); break;
    default: return;
    }
    if (wl == m_calibrationWavelength)
        return;
    // The stream is asked first and the member set only after it agrees, so the two hold the same
    // wavelength.
    if (m_stream->set_wavelength(wl) != 0) {
        // Outside the detector's curve: the stream keeps its wavelength, and
        // so does the source; the signal brings a view that showed wl back.
        qWarning() << "calibration wavelength" << wl << "is outside the detector's range";
        emit calibrationWavelengthChanged();
        return;
    }
    m_calibrationWavelength = wl;
    qDebug() << "Updating Calibration";
    qDebug() << "r :" << ov_get_rel_responsivity(m_device, wl);
    emit calibrationChanged();
    emit calibrationWavelengthChanged();
}
