/*
 * Gathers the settings of a sweep display, its storage and its file saving, and passes them to an
 * OscilloshaderRenderer. handOver applies waiting storage sizes and the input and reads back the
 * sizes the renderer really uses; synchronize passes the view, trigger and save settings and turns
 * the renderer's save report into signals. Settings thus reach the renderer in one of these two
 * calls, not in the setter. New sizes and a save request wait in members until then.
 */
#include "Oscilloshader.h"

#include "OscilloshaderRenderer.h"
#include "PropertyChange.h"
#include "RingBuffer.h"
#include "SweepSaver.h"
#include "Triggerer.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QQuickWindow>
#include <QStandardPaths>

Oscilloshader::Oscilloshader(QQuickItem* parent)
    : PlotItem({2, 2, 4}, 4, parent),
      m_saveEverySweepFolder(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation))
{
}

Oscilloshader::~Oscilloshader() = default;

void Oscilloshader::setX0(double v) { if (change(m_x0, v)) emit x0Changed(); }
void Oscilloshader::setDx(double v) { if (change(m_dx, v)) emit dxChanged(); }
void Oscilloshader::setY0(double v) { if (change(m_y0, v)) emit y0Changed(); }
void Oscilloshader::setDy(double v) { if (change(m_dy, v)) emit dyChanged(); }
void Oscilloshader::setBuffpointer(int v) { if (change(m_buffpointer, v)) emit buffpointerChanged(); }
void Oscilloshader::setFramesize(int v) { if (change(m_framesize, v)) emit framesizeChanged(); }
void Oscilloshader::setPaintMode(int v) { if (change(m_paintMode, v)) emit paintModeChanged(); }
void Oscilloshader::setSaveEverySweep(bool v) { if (change(m_saveEverySweep, v)) emit saveEverySweepChanged(); }

void Oscilloshader::setInbuff(QObject* v)
{
    if (m_inbuff == v)
        return;
    m_inbuff = v;
    emit inbuffChanged();
}

QString Oscilloshader::dtype() const
{
    switch (m_dtype) {
    case 4:
        return QStringLiteral("float");
    case 8:
        return QStringLiteral("double");
    default:
        return QStringLiteral("unknown");
    }
}

void Oscilloshader::setDtype(const QString& v)
{
    int code;
    if (v == QLatin1String("float"))
        code = 4;
    else if (v == QLatin1String("double"))
        code = 8;
    else
        return;
    if (change(m_dtype, code))
        emit dtypeChanged();
}

void Oscilloshader::setSweepsize(qlonglong v)
{
    if (v < 1) {
        /* An empty sweep would complete at every frame. */
        qWarning() << "sweep size" << v << "refused; it stays" << m_sweepsize;
        return;
    }
    if (v == m_sweepsize)
        return;
    m_sweepsize = v;
    // The property changes at once, the storage only at the next handOver. As sizes below 1 are
    // refused, 0 is free to mean that no new size is waiting.
    m_pendingSweepsize = v;
    emit sweepsizeChanged();
}

// Unlike the sweep size, m_nsweeps keeps its old value and nothing is signalled here; handOver
// sets it from what the renderer reports.
void Oscilloshader::setNsweeps(qlonglong v)
{
    if (v < 0) {
        qWarning() << "sweep memory" << v << "refused; it stays" << m_nsweeps;
        return;
    }
    if (v != m_nsweeps)
        m_pendingNsweeps = v;
}

QObject* Oscilloshader::triggerer() const
{
    return m_triggerer.data();
}

void Oscilloshader::setTriggerer(QObject* v)
{
    // An object that is not a Triggerer casts to null, so it removes the current triggerer instead
    // of being ignored.
    Triggerer* t = qobject_cast<Triggerer*>(v);
    if (!t)
        qDebug() << "passed object not a triggerer";
    if (m_triggerer == t)
        return;
    m_triggerer = t;
    emit triggererChanged();
}

void Oscilloshader::setSaveEverySweepFolder(const QString& v)
{
    qDebug() << v;
    if (v != m_saveEverySweepFolder) {
        m_saveEverySweepFolder = v;
        emit saveEverySweepFolderChanged();
    }
    // Runs even when the path is unchanged, so setting a folder again after it was deleted also
    // switches the saving off. The path itself is kept.
    if (m_saveEverySweep && !QDir(v).exists()) {
        m_saveEverySweep = false;
        emit saveEverySweepChanged();
    }
}

void Oscilloshader::setSaveEverySweepTemplate(const QString& v)
{
    if (v == m_saveEverySweepTemplate)
        return;
    // The template is a QDateTime format, so the check is on the name it gives now, not on the
    // template text. A refused one leaves the old template in place.
    if (templateProblem(v) != TemplateUsable) {
        qWarning() << "file name template" << v << "refused:"
                   << qPrintable(SweepSaver::refusal(QDateTime::currentDateTime().toString(v)));
        return;
    }
    m_saveEverySweepTemplate = v;
    emit saveEverySweepTemplateChanged();
}

Oscilloshader::TemplateProblem Oscilloshader::templateProblem(const QString& nameTemplate) const
{
    // There is no default: a problem without a case here would come out as TemplateUsable, so a
    // new SweepSaver value needs its own case.
    switch (SweepSaver::nameProblem(QDateTime::currentDateTime().toString(nameTemplate))) {
    case SweepSaver::EmptyName:
        return TemplateGivesEmptyName;
    case SweepSaver::LeavesFolder:
        return TemplateLeavesFolder;
    case SweepSaver::TooLong:
        return TemplateTooLong;
    case SweepSaver::NoProblem:
        break;
    }
    return TemplateUsable;
}

QString Oscilloshader::saveEverySweepEg() const
{
    return QDateTime::currentDateTime().toString(m_saveEverySweepTemplate);
}

bool Oscilloshader::saveEverySweepFolderExists() const
{
    return QDir(m_saveEverySweepFolder).exists();
}

int Oscilloshader::setSweepFolderFromURL(const QUrl& url)
{
    if (!url.isLocalFile())
        return 1;
    setSaveEverySweepFolder(url.toLocalFile());
    return 0;
}

void Oscilloshader::saveSweeps(const QUrl& url)
{
    // One request is held until synchronize takes it. A second one is dropped and signalled, and
    // the first keeps its file name.
    if (m_saveQueued) {
        qDebug() << "save already queued";
        emit saveDropped(url.isLocalFile() ? url.toLocalFile() : url.toString());
        return;
    }
    if (!url.isLocalFile()) {
        qWarning() << "url is not local file";
        emit saveFailed(QStringLiteral("cannot save to %1: not a local file").arg(url.toString()));
        return;
    }
    m_queuedSave = url.toLocalFile();
    m_saveQueued = true;
    // Asks for a frame, as the save is handed over during one; a still picture could otherwise
    // leave it waiting.
    if (QQuickWindow* win = window())
        win->update();
}

const OscilloshaderRenderer* Oscilloshader::oscilloRenderer() const
{
    return static_cast<const OscilloshaderRenderer*>(renderer());
}

PlotRenderer* Oscilloshader::createRenderer()
{
    return new OscilloshaderRenderer(window());
}

void Oscilloshader::rendererCreated(bool first)
{
    /* A renderer that replaces one lost with its scene graph starts without
     * a store: it gets one of the sizes in use, or it would draw nothing. */
    if (!first && m_pendingSweepsize == 0 && m_pendingNsweeps == 0) {
        m_pendingSweepsize = m_sweepsize;
        m_pendingNsweeps = m_nsweeps;
    }
}

void Oscilloshader::handOver()
{
    auto* r = static_cast<OscilloshaderRenderer*>(renderer());
    if (m_pendingSweepsize != 0 || m_pendingNsweeps != 0) {
        // Both sizes go in together, so the one without a request keeps its current value: 20 new
        // sweeps at size 1000 become resizeStorage(1000, 20).
        if (m_pendingSweepsize == 0)
            m_pendingSweepsize = m_sweepsize;
        if (m_pendingNsweeps == 0)
            m_pendingNsweeps = m_nsweeps;
        r->resizeStorage(m_pendingSweepsize, m_pendingNsweeps);
        m_pendingSweepsize = 0;
        m_pendingNsweeps = 0;
        // The renderer's sizes count, not the requested ones. It has one slot more than m_nsweeps:
        // 11 slots give 10, and the persistence follows that.
        m_sweepsize = r->sweepsize();
        m_nsweeps = r->nslots() - 1;
        m_persist = int(m_nsweeps);
        r->setPersist(m_persist);
        emit sweepsizeChanged();
    }
    RingBuffer* ring = qobject_cast<RingBuffer*>(m_inbuff.data());
    r->setInput(ring, uint(m_buffpointer), m_framesize);
    // Read before the reset below, so a fill cleared there shows up in nfilled at a later call.
    if (change(m_nfilled, r->nfilled()))
        emit nfilledChanged();
    if (m_resetRequest) {
        r->resetFill();
        m_resetRequest = false;
    }
}

void Oscilloshader::synchronize()
{
    auto* r = static_cast<OscilloshaderRenderer*>(renderer());
    const QRectF rect = sceneRect();
    const qreal ratio = devicePixelRatio();
    // Item size times the ratio gives device pixels: 400 wide at ratio 2 is passed as 800.
    r->setMatrices(m_x0, m_dx, m_y0, m_dy, rect.width() * ratio, rect.height() * ratio);
    r->setPaintMode(m_paintMode);
    r->setTriggerer(m_triggerer.data());
    r->setTimer("data");
    r->setTimer("end sync");
    if (m_saveQueued) {
        r->saveSweeps(m_queuedSave);
        m_queuedSave.clear();
        m_saveQueued = false;
    }
    if (m_saveEverySweep)
        r->setAutoSave(true, m_saveEverySweepFolder, m_saveEverySweepTemplate);
    else
        r->setAutoSave(false);
    const OscilloshaderRenderer::SaveReport report = r->takeSaveReport();
    if (!report.failure.isEmpty())
        emit saveFailed(report.failure);
    if (!report.nothingAt.isEmpty())
        emit nothingToSave(report.nothingAt);
    if (!report.autoSaveFailure.isEmpty()) {
        /* Once, and the user switches it on again: failing at every sweep
         * would bury the controls under messages. */
        r->setAutoSave(false);
        // The saving may have been switched off since the failing sweep; the property signal is
        // sent only on a real change, autoSaveStopped in either case.
        if (m_saveEverySweep) {
            m_saveEverySweep = false;
            emit saveEverySweepChanged();
        }
        emit autoSaveStopped(report.autoSaveFailure);
    }
    m_debugValues = r->getDebugValues();
}
