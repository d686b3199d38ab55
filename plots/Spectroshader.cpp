/*
 * Holds the values QML sets for the spectrum plot and passes them to a render-thread renderer at
 * sync time. The plain setters store a value and signal a real change; sizes, the ring reset and a
 * save are only noted as pending, because they need the GL context. handOver() gives the renderer
 * its ring and sizes and reads back what it could allocate, and synchronize() copies the remaining
 * settings and carries out a queued reset or save.
 */
#include "Spectroshader.h"

#include "RingFrames.h"
#include "SpectroshaderRenderer.h"
#include "PropertyChange.h"

#include <QDebug>
#include <QQuickWindow>

#include <cmath>

Spectroshader::Spectroshader(QQuickItem* parent) : PlotItem({2, 3, 5}, 0, parent) {}

Spectroshader::~Spectroshader() = default;

void Spectroshader::setXmin(double v) { if (change(m_xmin, v)) emit xminChanged(); }
void Spectroshader::setXmax(double v) { if (change(m_xmax, v)) emit xmaxChanged(); }
void Spectroshader::setYmin(double v) { if (change(m_ymin, v)) emit yminChanged(); }
void Spectroshader::setYmax(double v) { if (change(m_ymax, v)) emit ymaxChanged(); }
void Spectroshader::setX0(double v) { if (change(m_view.x0, v)) emit x0Changed(); }
void Spectroshader::setDx(double v) { if (change(m_view.dx, v)) emit dxChanged(); }
void Spectroshader::setY0(double v) { if (change(m_view.y0, v)) emit y0Changed(); }
void Spectroshader::setDy(double v) { if (change(m_view.dy, v)) emit dyChanged(); }
void Spectroshader::setWaterfall(bool v) { if (change(m_waterfall, v)) emit waterfallChanged(); }
void Spectroshader::setColorScaler(double v) { if (change(m_colorScaler, v)) emit colorScalerChanged(); }
void Spectroshader::setPaintMode(int v) { if (change(m_paintMode, v)) emit paintModeChanged(); }
void Spectroshader::setTrate(double v) { if (change(m_trate, v)) emit trateChanged(); }
void Spectroshader::setPersist(int v) { if (change(m_persist, v)) emit persistChanged(); }
void Spectroshader::setSinglesided(bool v) { if (change(m_singlesided, v)) emit singlesidedChanged(); }
void Spectroshader::setNavgs(int v) { if (change(m_navgs, v)) emit navgsChanged(); }
void Spectroshader::setPerRootHz(bool v) { if (change(m_perRootHz, v)) emit perRootHzChanged(); }

void Spectroshader::setFt2psd(double v)
{
    change(m_ft2psd, v);
}

// m_fsize keeps the old value until handOver() has resized the storage; zero in m_pendingFsize
// stands for no request.
void Spectroshader::setFsize(qlonglong v)
{
    if (v != m_fsize)
        m_pendingFsize = v;
}

void Spectroshader::setTsize(qlonglong v)
{
    if (v != m_tsize)
        m_pendingTsize = v;
}

// Takes any QObject; handOver() finds out with asRingBuffer() whether it is a ring. The QPointer
// turns null by itself when the object is destroyed, without inbuffChanged().
void Spectroshader::setInbuff(QObject* v)
{
    if (m_inbuff == v)
        return;
    m_inbuff = v;
    emit inbuffChanged();
}

void Spectroshader::setDtype(const QString& v)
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

// m_savePath is a queue of one: while it is set, a further request is reported as dropped, and
// this is tested before the url itself.
void Spectroshader::saveSpectrums(QUrl url)
{
    if (!m_savePath.isEmpty()) {
        qDebug() << "save already queued";
        emit saveDropped(url.isLocalFile() ? url.toLocalFile() : url.toString());
        return;
    }
    if (!url.isLocalFile()) {
        qWarning() << "url is not local file";
        emit saveFailed(QStringLiteral("cannot save to %1: not a local file").arg(url.toString()));
        return;
    }
    m_savePath = url.toLocalFile();
    // synchronize() writes the file, so a frame is requested in case the scene is idle; without a
    // window the path stays queued.
    if (QQuickWindow* win = window())
        win->update();
}

void Spectroshader::resetFill()
{
    m_fillReset = true;
}

int Spectroshader::rowHead() const
{
    const SpectroshaderRenderer* r = spectrumRenderer();
    return r ? r->rows().thead() : -1;
}

qint64 Spectroshader::framesAveraged() const
{
    const SpectroshaderRenderer* r = spectrumRenderer();
    return r ? r->framesAveraged() : 0;
}

qint64 Spectroshader::framesSkipped() const
{
    const SpectroshaderRenderer* r = spectrumRenderer();
    return r ? r->framesSkipped() : 0;
}

// The cast holds because createRenderer() makes no other type; null stays null.
SpectroshaderRenderer* Spectroshader::spectrumRenderer() const
{
    return static_cast<SpectroshaderRenderer*>(renderer());
}

PlotRenderer* Spectroshader::createRenderer()
{
    return new SpectroshaderRenderer;
}

void Spectroshader::rendererCreated(bool first)
{
    spectrumRenderer()->setWindow(window());
    m_handOverInput = true;
    /* A renderer that replaces one lost with the scene graph takes the sizes
     * at once rather than drawing nothing until they change. */
    if (!first && m_fsize > 0 && m_tsize > 0 && !m_pendingFsize && !m_pendingTsize) {
        // Reached only with nothing pending: otherwise handOver() resizes anyway and takes the
        // missing side from the current size.
        m_pendingFsize = m_fsize;
        m_pendingTsize = m_tsize;
    }
}

void Spectroshader::windowHooked(QQuickWindow* win)
{
    SpectroshaderRenderer* r = spectrumRenderer();
    if (!r)
        return;
    // beforeRendering is emitted on the render thread, so the direct connection makes paint() run
    // there; the unique flag keeps a window hooked twice from painting twice per frame.
    connect(win, &QQuickWindow::beforeRendering, r, &PlotRenderer::paint,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
    r->setWindow(win);
}

void Spectroshader::handOver()
{
    SpectroshaderRenderer* r = spectrumRenderer();
    if (m_handOverInput) {
        // m_handedInbuff is a QPointer to what the renderer got, so a ring destroyed later shows
        // up as null at the next sync.
        m_handedInbuff = asRingBuffer(m_inbuff);
        r->setInbuff(m_handedInbuff);
        m_handOverInput = false;
        const qint64 limit = r->maxTextureBufferSize();
        if (change(m_maxsize, qlonglong(limit)))
            emit maxsizeChanged();
    } else if (!m_handedInbuff) {
        /* The ring has been destroyed: never read it again. */
        r->setInbuff(nullptr);
    }

    if (m_pendingFsize || m_pendingTsize) {
        // A side without a request keeps its size: 4097 pending for fsize with tsize at 100
        // resizes to 4097 by 100.
        const qlonglong f = m_pendingFsize ? m_pendingFsize : m_fsize;
        const qlonglong t = m_pendingTsize ? m_pendingTsize : m_tsize;
        r->resizeStorage(f, t);
        m_pendingFsize = m_pendingTsize = 0;
        // Read back, since the renderer may grant fewer rows than asked, or keep the old size when
        // the allocation fails.
        m_fsize = r->fsize();
        m_tsize = r->tsize();
        emit sizeChanged();
    }

    // Rows fill up in paint(), so the item learns of the new count only at a sync.
    if (change(m_nfilled, r->nfilled()))
        emit nfilledChanged();
}

void Spectroshader::synchronize()
{
    SpectroshaderRenderer* r = spectrumRenderer();
    r->setMatrices(m_view.data2screen(m_fsize), m_view.screen2data(m_fsize, m_tsize));
    r->setPersist(m_persist);
    r->setBinsPerPixel(m_view.binsPerPixel(m_fsize, sceneRect().width() * devicePixelRatio()));
    r->setTimer("end sync");

    // The limit counts floats of 4 bytes, hence the factor.
    m_debugValues = {{QStringLiteral("OpenGL Memory"), qint64(r->storageBytes())},
                     {QStringLiteral("Waterfall peaks memory"), qint64(r->peakBytes())},
                     {QStringLiteral("Max texture buffer size"), qint64(4 * r->maxTextureBufferSize())}};

    r->setPrecision(m_double ? SpectroshaderRenderer::Double : SpectroshaderRenderer::Single);
    r->setAverage(m_ft2psd, m_singlesided);
    r->setLook(m_perRootHz, m_paintMode, m_waterfall, m_colorScaler);
    if (m_fillReset) {
        r->resetFill();
        m_fillReset = false;
    }
    if (m_navgs != r->navgs())
        r->setNavgs(m_navgs);
    if (!m_savePath.isEmpty()) {
        // Cleared before any signal goes out, so that a save requested in answer is queued, not
        // dropped.
        const QString path = m_savePath;
        m_savePath.clear();
        QString error;
        const auto result = r->saveSpectrums(path, &error);
        if (result == SpectroshaderRenderer::NothingToSave)
            emit nothingToSave(path);
        else if (result == SpectroshaderRenderer::SaveFailed)
            emit saveFailed(error);
        // Follows every attempt: after nothingToSave or saveFailed it reports ok as false.
        emit spectrumsSaved(path, result == SpectroshaderRenderer::Saved);
    }
}
