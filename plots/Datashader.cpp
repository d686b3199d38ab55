/*
 * Feeds a scrolling or sweeping trace: the item holds the view and input settings, its renderer
 * holds the samples. The setters store a value and signal it; synchronize then reads new frames
 * from the ring buffer into the renderer, works out the view with DataTrace and hands it over for
 * the next paint. Input does not depend on the view, so samples are taken in even while the view
 * cannot be drawn. bufflen is 0 while there is no renderer.
 */
#include "Datashader.h"

#include "DataTrace.h"
#include "DatashaderRenderer.h"
#include "RingFrames.h"
#include "PropertyChange.h"

#include <QDebug>

Datashader::Datashader(QQuickItem* parent) : PlotItem({2, 2, 4}, 4, parent) {}

Datashader::~Datashader() = default;

void Datashader::setXmin(double v) { if (change(m_xmin, v)) emit xminChanged(); }
void Datashader::setXmax(double v) { if (change(m_xmax, v)) emit xmaxChanged(); }
void Datashader::setYmin(double v) { if (change(m_ymin, v)) emit yminChanged(); }
void Datashader::setYmax(double v) { if (change(m_ymax, v)) emit ymaxChanged(); }
void Datashader::setY0(double v) { if (change(m_y0, v)) emit y0Changed(); }
void Datashader::setDy(double v) { if (change(m_dy, v)) emit dyChanged(); }
void Datashader::setTravel(bool v) { if (change(m_travel, v)) emit travelChanged(); }
void Datashader::setViewlen(uint v) { if (change(m_viewlen, v)) emit viewlenChanged(); }

void Datashader::setInbuff(QObject* v)
{
    if (m_inbuff == v)
        return;
    m_inbuff = v;
    // A new input gets its own warning if it turns out bad; without this it would fail silently
    // after an earlier bad one.
    m_inputReported = false;
    emit inbuffChanged();
}

void Datashader::setBuffpointer(int v)
{
    if (change(m_buffpointer, v)) {
        m_inputReported = false;
        emit buffpointerChanged();
    }
}

void Datashader::setFramesize(int v)
{
    if (change(m_framesize, v)) {
        m_inputReported = false;
        emit framesizeChanged();
    }
}

// An unknown name keeps the current type and sends no signal. The type decides whether readInput
// takes frames as 8-byte or 4-byte samples, so it must match what the ring buffer holds.
void Datashader::setDtype(const QString& v)
{
    bool isDouble;
    if (v == QLatin1String("double"))
        isDouble = true;
    else if (v == QLatin1String("float"))
        isDouble = false;
    else
        return;
    if (change(m_double, isDouble))
        emit dtypeChanged();
}

int Datashader::writepos() const
{
    const DatashaderRenderer* r = dataRenderer();
    return r ? r->writepos() : 0;
}

DatashaderRenderer* Datashader::dataRenderer() const
{
    return static_cast<DatashaderRenderer*>(renderer());
}

PlotRenderer* Datashader::createRenderer()
{
    return new DatashaderRenderer;
}

void Datashader::rendererCreated(bool first)
{
    DatashaderRenderer* r = dataRenderer();
    /* The first renderer sets the view length; one that replaces a renderer
     * lost with the scene graph keeps what the user has set since. */
    if (first && m_viewlen != uint(r->viewlen())) {
        m_viewlen = uint(r->viewlen());
        emit viewlenChanged();
    }
    m_bufflen = uint(r->bufflen());
    emit bufflenChanged();
}

void Datashader::rendererDeleted()
{
    m_bufflen = 0;
    emit bufflenChanged();
}

void Datashader::readInput(DatashaderRenderer* r)
{
    // An unset input is not an error: the defaults of -1 and 0, or an input object deleted since
    // (the QPointer is then null), end here without a warning.
    if (!m_inbuff || m_buffpointer < 0 || m_framesize <= 0)
        return;
    RingBuffer* ring = asRingBuffer(m_inbuff);
    if (!ring || !isReaderPointer(*ring, m_buffpointer)) {
        if (!m_inputReported)
            qWarning() << "datashader: no input: not a ring buffer, or no reader pointer"
                       << m_buffpointer << "on it";
        m_inputReported = true;
        return;
    }
    const uint pid = uint(m_buffpointer);
    /* A reader the writer has lapped would read overwritten data. */
    if (ring->isLapped(pid))
        ring->skipToNewest(pid, r->bufflen(), m_framesize);
    if (m_double) {
        readAvailableFrames(*ring, pid, m_framesize, 8, [r](const void* frame, int n) {
            r->appendData(static_cast<const double*>(frame), n);
        });
    } else {
        readAvailableFrames(*ring, pid, m_framesize, 4, [r](const void* frame, int n) {
            r->appendData(static_cast<const float*>(frame), n);
        });
    }
}

void Datashader::synchronize()
{
    DatashaderRenderer* r = dataRenderer();
    // The first append also runs initGL, so the GL context must be current here.
    readInput(r);
    r->setTimer("data");
    // The renderer's line limits the view: 2000000 becomes 1310720, and 0 stays 0, which
    // drawable() then rejects.
    const int viewlen = DataTrace::clampedViewlen(m_viewlen, r->bufflen());
    const bool drawable = DataTrace::drawable(m_y0, m_dy, viewlen) && !r->viewport().isEmpty();
    r->setView(m_travel, viewlen, DataTrace::model(m_y0, m_dy, viewlen), drawable);
    r->setTimer("end sync");
    m_debugValues = {{QStringLiteral("OpenGL Memory"), r->lineBytes()}};
}
