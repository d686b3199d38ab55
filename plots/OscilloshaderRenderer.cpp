/*
 * Keeps sweeps in one GL buffer and turns them into draw calls and saved files. Each paint() lets
 * the fetcher continue the sweep in that buffer, saves it if the fetch completed it and automatic
 * saving is on, then draws from the same buffer as vertex data. The GL objects are made by
 * whichever of resizeStorage() and paint() runs first, and these calls need the window's context
 * current. The outcome of failed or empty saves gathers in m_saveReport until takeSaveReport()
 * collects it.
 */
#include "OscilloshaderRenderer.h"

#include "RingBuffer.h"
#include "SweepSaver.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>
#include <QQuickWindow>

#include <cstring>
#include <utility>

/* The fetcher's view of the sweep store: ranges mapped for writing. */
class OscilloshaderRenderer::Store : public SweepFetcher::Store {
public:
    explicit Store(OscilloshaderRenderer& r) : m_r(r) {}

    // Positions are in samples, GL wants bytes: first 10000 and count 500 map 2000 bytes from byte
    // 40000. The invalidate flag drops the old contents of the range, so the caller has to write
    // every sample it mapped. The result is null if GL refuses the mapping.
    float* map(qint64 first, qint64 count) override
    {
        m_r.glBindBuffer(GL_TEXTURE_BUFFER, m_r.m_store);
        return static_cast<float*>(m_r.glMapBufferRange(GL_TEXTURE_BUFFER, first * qint64(sizeof(float)),
                                                        count * qint64(sizeof(float)),
                                                        GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT));
    }
    // Acts on whatever is bound to GL_TEXTURE_BUFFER, so no other buffer may be bound there
    // between map() and unmap().
    void unmap() override { m_r.glUnmapBuffer(GL_TEXTURE_BUFFER); }

private:
    OscilloshaderRenderer& m_r;
};

/* A range of the sweep store for reading, for a save. */
class OscilloshaderRenderer::ReadRange : public SweepSaver::Source {
public:
    // Only notes the range, in samples; GL is first touched in map(). The object must not outlive
    // the renderer it refers to.
    ReadRange(OscilloshaderRenderer& r, qint64 first, qint64 count) : m_r(r), m_first(first), m_count(count) {}

    const float* map() override
    {
        m_r.glBindBuffer(GL_TEXTURE_BUFFER, m_r.m_store);
        return static_cast<const float*>(m_r.glMapBufferRange(GL_TEXTURE_BUFFER, m_first * qint64(sizeof(float)),
                                                              m_count * qint64(sizeof(float)), GL_MAP_READ_BIT));
    }
    void unmap() override { m_r.glUnmapBuffer(GL_TEXTURE_BUFFER); }

private:
    OscilloshaderRenderer& m_r;
    qint64 m_first;
    qint64 m_count;
};

OscilloshaderRenderer::OscilloshaderRenderer(QQuickWindow* window) : m_window(window)
{
    // Resolves the GL entry points from the current context, so a renderer has to be constructed
    // with one current.
    initializeOpenGLFunctions();
}

// Needs the context current, since it deletes GL objects. m_ready tells whether initGL() has made
// the buffer and texture; a renderer that never painted or was never sized has none.
OscilloshaderRenderer::~OscilloshaderRenderer()
{
    m_program.reset();
    if (m_ready) {
        m_vao.reset();
        glDeleteTextures(1, &m_texture);
        glDeleteBuffers(1, &m_store);
    }
}

void OscilloshaderRenderer::initGL()
{
    initTimer();
    while (glGetError() != GL_NO_ERROR) {
    }
    glGenBuffers(1, &m_store);
    glBindBuffer(GL_TEXTURE_BUFFER, m_store);
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_BUFFER, m_texture);
    // The texture refers to the buffer object, not to its memory, so it stays valid when
    // resizeStorage() gives the buffer a new allocation.
    glTexBuffer(GL_TEXTURE_BUFFER, GL_R32F, m_store);
    glBindTexture(GL_TEXTURE_BUFFER, 0);

    m_program.reset(new QOpenGLShaderProgram);
    buildProgram(*m_program, QStringLiteral("oscilloshader_line.vsh"), QStringLiteral("oscilloshader_line.fsh"));
    m_vertLocation = m_program->attributeLocation("vert");
    m_matrixLocation = m_program->uniformLocation("samples2verts");
    m_skipLocation = m_program->uniformLocation("skip");
    m_colorLocation = m_program->uniformLocation("color");

    m_vao.reset(new QOpenGLVertexArrayObject);
    createVao(*m_vao);
    m_vao->bind();
    // glVertexAttribPointer() records the buffer bound here in the vertex array object, which lets
    // the sweep store serve directly as vertex data without a copy.
    glBindBuffer(GL_ARRAY_BUFFER, m_store);
    if (m_vertLocation >= 0) {
        glVertexAttribPointer(GLuint(m_vertLocation), 1, GL_FLOAT, GL_FALSE, 0, nullptr);
        glEnableVertexAttribArray(GLuint(m_vertLocation));
    }
    m_vao->release();
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    m_ready = true;
}

void OscilloshaderRenderer::resizeStorage(qint64 sweepsize, qint64 kept)
{
    if (!m_ready)
        initGL();
    if (sweepsize < 1 || kept < 0) {
        qWarning() << "sweep store of" << kept << "kept sweeps of" << sweepsize << "samples refused";
        return;
    }
    GLint64 max = 0;
    glGetInteger64v(GL_MAX_TEXTURE_BUFFER_SIZE, &max);
    const SweepFetcher::Shape shape = SweepFetcher::fitStore(sweepsize, kept, max);
    sweepsize = shape.sweepsize;
    const qint64 slotCount = shape.slotCount;
    const qint64 previous = m_storeBytes;
    glBindBuffer(GL_TEXTURE_BUFFER, m_store);
    // Errors left by earlier GL calls would otherwise be taken for a failure of the allocation
    // below.
    while (glGetError() != GL_NO_ERROR) {
    }
    // For 10000 samples and 6 slots this is 240000 bytes. The product is formed in 64 bits, so
    // long sweeps do not overflow an int.
    const qint64 bytes = sweepsize * slotCount * qint64(sizeof(float));
    glBufferData(GL_TEXTURE_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) {
        m_fetcher.resize(sweepsize, int(slotCount));
    } else {
        qWarning() << "gl buffer alloc failed " << error;
        qWarning() << bytes << " bytes";
        while (glGetError() != GL_NO_ERROR) {
        }
        // The failed request may have cost the old memory too, so the previous size is asked for
        // again. If even that fails, the fetcher gets a shape of zero and paint() neither fetches
        // nor draws sweeps.
        glBufferData(GL_TEXTURE_BUFFER, previous, nullptr, GL_STREAM_DRAW);
        if (glGetError() != GL_NO_ERROR) {
            m_fetcher.resize(0, 0);
            qCritical() << "could not allocate opengl memory";
        } else {
            m_fetcher.resize(m_fetcher.sweepsize(), m_fetcher.nslots());
        }
    }
    // Taken from the fetcher's shape rather than from the request, so it fits all three outcomes:
    // new size, previous size or nothing.
    m_storeBytes = qint64(m_fetcher.nslots()) * m_fetcher.sweepsize() * qint64(sizeof(float));
    clearStore();
}

void OscilloshaderRenderer::clearStore()
{
    // Mapping a length of zero is a GL error.
    if (m_storeBytes <= 0)
        return;
    glBindBuffer(GL_TEXTURE_BUFFER, m_store);
    void* all = glMapBufferRange(GL_TEXTURE_BUFFER, 0, m_storeBytes, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
    if (!all) {
        qWarning() << "spectroshader: could not map texture buffer";
        return;
    }
    std::memset(all, 0, size_t(m_storeBytes));
    glUnmapBuffer(GL_TEXTURE_BUFFER);
}

void OscilloshaderRenderer::setMatrices(double x0, double dx, double y0, double dy, double width, double height)
{
    m_view.setMatrices(x0, dx, y0, dy, width, height);
}

// A null ring or a framesize of 0 makes paint() skip fetching; it still draws what the store
// holds.
void OscilloshaderRenderer::setInput(RingBuffer* ring, uint pointerId, int framesize)
{
    m_fetcher.setInput(ring, pointerId);
    m_framesize = framesize;
}

// Passing on = true after a failure starts automatic saving again, because autoSaveFailed() clears
// only the renderer's own flag.
void OscilloshaderRenderer::setAutoSave(bool on, const QString& folder, const QString& nameTemplate)
{
    m_autoSave = on;
    m_folder = folder;
    m_template = nameTemplate;
}

void OscilloshaderRenderer::paint()
{
    if (!m_ready)
        initGL();
    if (m_fetcher.ring() && m_fetcher.nslots() > 0 && m_framesize != 0) {
        Store store(*this);
        // The save comes right after the fetch because autoSave() reads the slot at sweephead,
        // which a later fetch may move on.
        if (m_fetcher.fetch(store).completed && m_autoSave)
            autoSave();
    }
    setTimer("start paint");
    applyCommonState({0.1f, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, true});
    drawSweeps();
    setTimer("paint line");
    /* The scene graph draws the QML scene next, with state of its own. */
    if (m_window)
        m_window->resetOpenGLState();
}

void OscilloshaderRenderer::drawSweeps()
{
    if (m_fetcher.nslots() <= 0 || m_vertLocation < 0)
        return;
    const int skip = m_view.skip();
    // Values from GL_POINTS (0) to GL_TRIANGLE_FAN (6) are used as GL modes directly; anything
    // else, such as 7 or -1, is drawn as a line strip.
    const GLenum mode = m_paintMode >= 0 && m_paintMode <= GL_TRIANGLE_FAN ? GLenum(m_paintMode) : GL_LINE_STRIP;
    m_program->bind();
    m_program->setUniformValue(m_matrixLocation, m_view.samples2verts());
    m_program->setUniformValue(m_skipLocation, skip);
    QVector4D color = m_view.color(m_paintMode, m_persist);
    if (m_paintMode == SweepView::LineStrip && m_persist > 1) {
        const float g = lineGrey(color.x());
        color = QVector4D(g, g, g, 1.0f);
    }
    m_program->setUniformValue(m_colorLocation, color);
    // Additive blending replaces the mode set by applyCommonState(), so overlapping sweeps grow
    // brighter: on the 0.1 background a grey of 0.25 gives 0.35, and 0.6 where two cross.
    glBlendFunc(GL_ONE, GL_ONE);
    if (mode == GL_POINTS)
        glPointSize(m_view.pointSize(m_paintMode));
    m_vao->bind();
    glBindBuffer(GL_ARRAY_BUFFER, m_store);
    const auto draws = SweepView::draws(m_fetcher.sweephead(), m_fetcher.sweepfill(), m_fetcher.sweepsize(),
                                        m_fetcher.nslots(), m_persist, skip);
    for (const SweepView::Draw& d : draws) {
        if (d.count <= 0)
            continue;
        // The stride does the thinning: with skip 4 and first 20000, the stride is 16 bytes and
        // the offset 80000, so the vertices are samples 20000, 20004 and so on. Moving the offset
        // instead of the start index keeps gl_VertexID counting from 0 in each draw.
        glVertexAttribPointer(GLuint(m_vertLocation), 1, GL_FLOAT, GL_FALSE, GLsizei(skip * sizeof(float)),
                              reinterpret_cast<const void*>(qintptr(d.first) * qintptr(sizeof(float))));
        glDrawArrays(mode, 0, GLsizei(d.count));
    }
    m_vao->release();
    m_program->release();
}

void OscilloshaderRenderer::autoSaveFailed(const QString& why)
{
    qWarning() << "could not save the sweep:" << qPrintable(why) << "; automatic saving stops";
    /* At once: the sweeps completed before the item hears of it would fail
     * the same way. */
    m_autoSave = false;
    // The first reason is kept until the report is taken.
    if (m_saveReport.autoSaveFailure.isEmpty())
        m_saveReport.autoSaveFailure = why;
}

void OscilloshaderRenderer::autoSave()
{
    QString error;
    const QString name = SweepSaver::autoSaveName(m_template, QDateTime::currentDateTime(), &error);
    if (name.isEmpty()) {
        autoSaveFailed(QStringLiteral("%1: %2").arg(m_folder, error));
        return;
    }
    // QDir takes an empty path as the current directory, which would pass the exists() test, so an
    // empty folder is refused separately.
    if (m_folder.isEmpty() || !QDir(m_folder).exists()) {
        autoSaveFailed(QStringLiteral("%1: the folder does not exist").arg(QDir(m_folder).filePath(name)));
        return;
    }
    const qint64 n = m_fetcher.sweepsize();
    // The completed sweep is still at sweephead: slot 3 with 10000 samples starts at sample 30000.
    ReadRange sweep(*this, qint64(m_fetcher.sweephead()) * n, n);
    const QString path = SweepSaver::saveNewSweep(m_folder, name, sweep, n, &error);
    if (path.isEmpty())
        autoSaveFailed(error);
    else
        qDebug() << "saving sweep to " << path;
}

void OscilloshaderRenderer::saveSweeps(const QString& path)
{
    // The sweep at the head counts only when full. Without the size test an empty store would
    // pass, as 0 equals 0.
    const bool complete = m_fetcher.sweepsize() > 0 && m_fetcher.sweepfill() == m_fetcher.sweepsize();
    const auto runs = SweepSaver::completeSweeps(m_fetcher.sweephead(), complete, m_fetcher.nslots(),
                                                 m_fetcher.wrapped());
    if (SweepSaver::count(runs) < 1) {
        qDebug() << "no sweeps to save";
        m_saveReport.nothingAt = path;
        return;
    }
    // Covers the whole store, because the runs name slots that may lie anywhere in it.
    ReadRange store(*this, 0, qint64(m_fetcher.nslots()) * m_fetcher.sweepsize());
    QString error;
    const bool ok = SweepSaver::saveSweeps(path, store, m_fetcher.sweepsize(), runs, &error);
    qDebug() << "n:" << SweepSaver::count(runs) * m_fetcher.sweepsize() * qint64(sizeof(float));
    qDebug() << "shead:" << m_fetcher.sweephead() << "saveuntil:" << (complete ? m_fetcher.sweephead() + 1 : m_fetcher.sweephead());
    if (!ok) {
        qWarning() << "could not save sweeps to" << path << ":" << qPrintable(error);
        m_saveReport.failure = error;
    }
}

// Swapping with an empty report hands each outcome over once and starts the next report clean.
OscilloshaderRenderer::SaveReport OscilloshaderRenderer::takeSaveReport()
{
    SaveReport report;
    std::swap(report, m_saveReport);
    return report;
}

// Queries GL limits, so it needs the context current.
QVariantMap OscilloshaderRenderer::getDebugValues()
{
    QVariantMap values;
    values.insert(QStringLiteral("OpenGL Memory"), qlonglong(m_storeBytes));
    values.insert(QStringLiteral("OpenGL Memory (MB)"), double(m_storeBytes) / 1048576.0);
    GLint units = 0;
    glGetIntegerv(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, &units);
    GLint64 texels = 0;
    glGetInteger64v(GL_MAX_TEXTURE_BUFFER_SIZE, &texels);
    values.insert(QStringLiteral("Max Texture Units"), qlonglong(units));
    values.insert(QStringLiteral("Max TexBuff Size"), qlonglong(texels));
    return values;
}
