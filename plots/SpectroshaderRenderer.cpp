/*
 * Averages FFT frames into rows of floats in a GPU buffer and draws them as a waterfall and as
 * traces. resizeStorage() allocates the rows, plus a second buffer with peaks per row for views
 * where a pixel spans many bins. Each paint() then takes at most one frame from reader 1 of the
 * ring, averages it into a row, drops what else had queued, refreshes that row's peaks, and draws
 * with shaders that read both buffers through buffer textures. m_rows keeps the row order for
 * averaging, drawing and saving alike. The GL context must be current throughout; initGL() runs on
 * the first resize or paint.
 */
#include "SpectroshaderRenderer.h"

#include "RingBuffer.h"
#include "SpectrumFile.h"
#include "SpectrumShading.h"

#include <QDebug>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>
#include <QQuickWindow>

#include <algorithm>
#include <cstring>

namespace {

/* The trace's primitives, as the spectrum tab offers them. */
const int kPoints = 0;
// Same values as GL_POINTS and GL_LINE_STRIP, because drawRow() hands m_paintMode to
// glDrawArrays() unchanged.
const int kLineStrip = 3;

/* The colour of the plot where nothing is drawn. */
const GLfloat kBackground = 0.1f;

} // namespace

SpectroshaderRenderer::SpectroshaderRenderer()
{
    // Loaded here as well as in initGL(): the item asks for maxTextureBufferSize() before a resize
    // has run initGL().
    initializeOpenGLFunctions();
}

SpectroshaderRenderer::~SpectroshaderRenderer()
{
    // Buffers and textures exist only once initGL() has run; deleting them needs the context
    // current.
    if (!m_ready)
        return;
    glDeleteBuffers(1, &m_square);
    m_waterfallVao.reset();
    m_traceVao.reset();
    m_waterfallProgram.reset();
    m_traceProgram.reset();
    glDeleteTextures(1, &m_texture);
    glDeleteBuffers(1, &m_store);
    glDeleteTextures(1, &m_peaksTexture);
    glDeleteBuffers(1, &m_peaks);
}

// GL keeps an error until it is read, so an old one would pass for the failure of the next
// allocation.
void SpectroshaderRenderer::clearErrors()
{
    /* Bounded: a lost context keeps reporting an error. */
    for (int i = 0; i < 64 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

// Counted in texels, here one float each, not in bytes. A query that fails leaves the 0, which
// makes resizeStorage() allocate nothing.
qint64 SpectroshaderRenderer::maxTextureBufferSize()
{
    GLint64 limit = 0;
    glGetInteger64v(GL_MAX_TEXTURE_BUFFER_SIZE, &limit);
    return qint64(limit);
}

void SpectroshaderRenderer::initGL()
{
    initializeOpenGLFunctions();
    initTimer();

    m_waterfallProgram.reset(new QOpenGLShaderProgram);
    buildProgram(*m_waterfallProgram, QStringLiteral("spect_0_simplesquare.vsh"),
                 QStringLiteral("spect_1_timeplot.fsh"));
    m_waterfallProgram->bind();
    m_vertLocation = m_waterfallProgram->attributeLocation("vert");
    // Sampler units stay set in the program: both draw methods bind the store to unit 0 and the
    // peaks to unit 1.
    m_waterfallProgram->setUniformValue("data", 0);
    m_waterfallProgram->setUniformValue("peaks", 1);
    m_pointerLocation = m_waterfallProgram->uniformLocation("pointer");
    m_screen2dataLocation = m_waterfallProgram->uniformLocation("screen2data");
    m_data2screenLocation = m_waterfallProgram->uniformLocation("data2screen");
    m_waterfallProgram->release();

    if (m_ready)
        glDeleteBuffers(1, &m_square);
    m_waterfallVao.reset(new QOpenGLVertexArrayObject);
    createVao(*m_waterfallVao);
    m_waterfallVao->bind();
    // Corners of clip space in fan order; the viewport shrinks them to the plot's rectangle.
    const GLfloat square[] = {-1, -1, -1, 1, 1, 1, 1, -1};
    glGenBuffers(1, &m_square);
    glBindBuffer(GL_ARRAY_BUFFER, m_square);
    glBufferData(GL_ARRAY_BUFFER, sizeof square, square, GL_STATIC_DRAW);
    // The location is -1 when the program did not build, which as a GLuint would be no valid
    // index.
    if (m_vertLocation >= 0) {
        glVertexAttribPointer(GLuint(m_vertLocation), 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        glEnableVertexAttribArray(GLuint(m_vertLocation));
    }
    m_waterfallVao->release();

    m_traceProgram.reset(new QOpenGLShaderProgram);
    buildProgram(*m_traceProgram, QStringLiteral("spect_amp.vert"), QStringLiteral("spect_amp.frag"));
    m_traceProgram->bind();
    m_traceProgram->setUniformValue("data", 0);
    m_traceProgram->setUniformValue("peaks", 1);
    m_traceProgram->release();
    m_traceData2screenLocation = m_traceProgram->uniformLocation("data2screen");
    m_rowStartLocation = m_traceProgram->uniformLocation("row_start");
    m_peakStartLocation = m_traceProgram->uniformLocation("peak_start");

    if (m_ready) {
        glDeleteTextures(1, &m_texture);
        glDeleteBuffers(1, &m_store);
        glDeleteTextures(1, &m_peaksTexture);
        glDeleteBuffers(1, &m_peaks);
    }
    /* The trace reads the store and its peaks through their buffer
     * textures; its vertex array has no attribute. */
    m_traceVao.reset(new QOpenGLVertexArrayObject);
    createVao(*m_traceVao);

    // The texture refers to the buffer object, not to its memory, so later glBufferData() calls
    // need no new glTexBuffer().
    for (auto [buffer, texture] : {std::make_pair(&m_store, &m_texture), std::make_pair(&m_peaks, &m_peaksTexture)}) {
        glGenBuffers(1, buffer);
        glBindBuffer(GL_TEXTURE_BUFFER, *buffer);
        glGenTextures(1, texture);
        glBindTexture(GL_TEXTURE_BUFFER, *texture);
        glTexBuffer(GL_TEXTURE_BUFFER, GL_R32F, *buffer);
    }
    glBindTexture(GL_TEXTURE_BUFFER, 0);
    glBindBuffer(GL_TEXTURE_BUFFER, 0);
    m_ready = true;
}

// Sets the store to t rows of f floats, zeroed, and the peaks to match. Rows give way to the texel
// limit: f 1000 and t 500 under a limit of 200000 leave t 200. Averages held so far are lost.
void SpectroshaderRenderer::resizeStorage(qint64 f, qint64 t)
{
    if (!m_ready)
        initGL();
    f = std::max<qint64>(f, 0);
    t = std::max<qint64>(t, 0);
    const qint64 limit = maxTextureBufferSize();
    if (f > 0 && f * t > limit)
        t = limit / f;

    glBindBuffer(GL_TEXTURE_BUFFER, m_store);
    clearErrors();
    glBufferData(GL_TEXTURE_BUFFER, GLsizeiptr(f * t * 4), nullptr, GL_STREAM_DRAW);
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        qWarning() << "gl buffer alloc failed " << error;
        qWarning() << f * t * 4 << " bytes";
        clearErrors();
        // m_rows still has the old dimensions here. The failed call may have cost the old memory,
        // so that size is allocated anew; if that fails too, both dimensions become 0.
        const qint64 oldBytes = m_rows.fsize() * m_rows.tsize() * 4;
        glBufferData(GL_TEXTURE_BUFFER, GLsizeiptr(oldBytes), nullptr, GL_STREAM_DRAW);
        if (glGetError() != GL_NO_ERROR) {
            f = t = 0;
            qCritical() << "could not allocate opengl memory";
        } else {
            f = m_rows.fsize();
            t = m_rows.tsize();
        }
    }
    // From here f and t are what was really allocated; the rows, both programs and the peaks must
    // all agree with them.
    m_rows.resize(f, t);
    m_storageBytes = f * t * 4;

    m_waterfallProgram->bind();
    m_waterfallProgram->setUniformValue("fsize", GLint(f));
    m_waterfallProgram->setUniformValue("tsize", GLint(t));
    m_waterfallProgram->release();
    m_traceProgram->bind();
    m_traceProgram->setUniformValue("fsize", GLint(f));
    m_traceProgram->release();

    if (m_storageBytes > 0) {
        // glBufferData() without data leaves the contents undefined, so rows not yet averaged
        // could show noise.
        void* store = glMapBufferRange(GL_TEXTURE_BUFFER, 0, GLsizeiptr(m_storageBytes), GL_MAP_WRITE_BIT);
        if (!store) {
            qWarning() << "spectroshader: could not map texture buffer";
        } else {
            std::memset(store, 0, size_t(m_storageBytes));
            glUnmapBuffer(GL_TEXTURE_BUFFER);
        }
    }
    glBindBuffer(GL_TEXTURE_BUFFER, 0);
    resizePeaks();
}

void SpectroshaderRenderer::resizePeaks()
{
    const qint64 f = m_rows.fsize();
    const qint64 perRow = SpectrumPeaks::valuesPerRow(f);
    const qint64 bytes = perRow * m_rows.tsize() * 4;
    // Zero levels mean no peaks. The real values are set only once the memory is allocated and
    // cleared, so a failure leaves updatePeaks() idle and passes zero levels to the draws.
    m_peakLevels = 0;
    m_peaksPerRow = 0;
    m_peakBytes = 0;
    m_peakRow.clear();
    glBindBuffer(GL_TEXTURE_BUFFER, m_peaks);
    clearErrors();
    glBufferData(GL_TEXTURE_BUFFER, GLsizeiptr(bytes), nullptr, GL_STREAM_DRAW);
    if (bytes > 0 && glGetError() == GL_NO_ERROR) {
        if (void* peaks = glMapBufferRange(GL_TEXTURE_BUFFER, 0, GLsizeiptr(bytes), GL_MAP_WRITE_BIT)) {
            std::memset(peaks, 0, size_t(bytes));
            glUnmapBuffer(GL_TEXTURE_BUFFER);
            m_peakLevels = SpectrumPeaks::levels(f);
            m_peaksPerRow = perRow;
            m_peakBytes = bytes;
            m_peakRow.resize(size_t(perRow));
        }
    }
    if (bytes > 0 && m_peakLevels == 0)
        qWarning() << "spectroshader: no memory for the waterfall's peaks; wide pixels show sampled bins";
    clearErrors();
    glBindBuffer(GL_TEXTURE_BUFFER, 0);
}

// values points into the mapped row of the store. With 1000 peak values per row, row 3 goes to
// byte 12000.
void SpectroshaderRenderer::updatePeaks(int row, const float* values)
{
    if (m_peakLevels == 0)
        return;
    SpectrumPeaks::build(values, m_rows.fsize(), m_peakRow.data());
    glBindBuffer(GL_TEXTURE_BUFFER, m_peaks);
    glBufferSubData(GL_TEXTURE_BUFFER, GLintptr(row * m_peaksPerRow * 4), GLsizeiptr(m_peaksPerRow * 4),
                    m_peakRow.data());
    // averageFrame() unmaps whatever is bound to this target, so the store must be bound again
    // before returning.
    glBindBuffer(GL_TEXTURE_BUFFER, m_store);
}

std::atomic<SpectroshaderRenderer::KeepFrame> SpectroshaderRenderer::s_keepFrame{nullptr};

bool SpectroshaderRenderer::keepFrame() const
{
    const KeepFrame keep = s_keepFrame.load(std::memory_order_acquire);
    return keep && keep();
}

// Reader 1 must hold a frame. That frame is taken off the skipped count: four frames queued, the
// held one included, count as 3. A frameBytes of 0 leaves the count alone and avoids a division by
// zero.
void SpectroshaderRenderer::letGo(RingBuffer& ring, qint64 frameBytes)
{
    /* Frames that queued meanwhile are dropped: the next drawn frame takes
     * the first one completed after this, and the FFT thread has room. The
     * reader moves to the head while it still holds its frame, so that no
     * reshape comes between the frame and the move. */
    if (frameBytes > 0)
        m_framesSkipped.fetch_add(ring.getByteSize(1) / frameBytes - 1, std::memory_order_relaxed);
    ring.seekFromHead(1, 0);
    ring.releaseFrame(1);
}

// Averages at most one frame of 2 * fsize samples of type T, two for each bin: with fsize 4097 and
// float that is 32776 bytes. With less than that queued it returns before touching the GPU.
template <typename T>
void SpectroshaderRenderer::averageFrame(RingBuffer& ring)
{
    const qint64 fsize = m_rows.fsize();
    const qint64 frameBytes = 2 * fsize * qint64(sizeof(T));
    if (ring.getByteSize(1) < frameBytes)
        return;
    /* The row is mapped before the frame is taken: a map can wait for the
     * GPU, and a frame held meanwhile would hold up a reshape of the ring. */
    const int row = m_rows.nextRow();
    glBindBuffer(GL_TEXTURE_BUFFER, m_store);
    // Read access is needed too: updatePeaks() reads the finished row back through this pointer.
    auto* values = static_cast<float*>(glMapBufferRange(GL_TEXTURE_BUFFER, GLintptr(row * fsize * 4),
                                                        GLsizeiptr(fsize * 4),
                                                        GL_MAP_READ_BIT | GL_MAP_WRITE_BIT));
    const auto* frame = static_cast<const T*>(ring.requestFrame(1, int(2 * fsize), int(sizeof(T))));
    /* The ring may have been reshaped since the caller looked at its type;
     * held, it can no longer change. */
    if (frame && ring.samplesize() != int(sizeof(T))) {
        ring.releaseFrame(1);
        frame = nullptr;
    }
    if (frame) {
        // Claimed only with a frame in hand; a paint without one asks nextRow() again next time.
        m_rows.rowForFrame();  // the row mapped above
        // A failed map does not hold up the FFT side: letGo() below still runs, unless keepFrame()
        // says otherwise.
        if (!values) {
            qCritical() << "Error mapping gpu buffer";
            qCritical() << "thead: " << row;
            qCritical() << "tsize: " << m_rows.tsize();
        } else {
            m_rows.frameAveraged(m_average.accumulate(frame, values, fsize, m_rows.count(), m_rows.navgs()));
            m_framesAveraged.fetch_add(1, std::memory_order_relaxed);
        }
        m_frameKept = keepFrame();
        if (!m_frameKept)
            letGo(ring, frameBytes);
        // Must come before the unmap, which ends the life of the values pointer.
        if (values)
            updatePeaks(row, values);
    }
    // Also unmaps when no frame came: a buffer still mapped must not be drawn from.
    if (values)
        glUnmapBuffer(GL_TEXTURE_BUFFER);
    glBindBuffer(GL_TEXTURE_BUFFER, 0);
}

void SpectroshaderRenderer::updateData()
{
    RingBuffer* ring = m_inbuff;
    if (!ring)
        return;
    if (m_frameKept) {
        /* Tests only: the frame taken at an earlier paint is still held. */
        if (keepFrame())
            return;
        m_frameKept = false;
        // The reservation's own size is passed, as the rows may have been resized since the frame
        // was taken. This paint takes no new frame.
        letGo(*ring, qint64(ring->reservation(1)));
        return;
    }
    /* Frames of the other precision or size would be read as garbage, and
     * need not divide the ring: wait until the two agree (a change of
     * either reaches the ring and the plot at different moments). */
    const int sampleBytes = m_precision == Double ? 8 : 4;
    // With fsize 1025 and float a frame has 8200 bytes: a ring of 82000 bytes passes, one of 81000
    // does not.
    const qint64 frameBytes = 2 * m_rows.fsize() * sampleBytes;
    const qint64 ringBytes = ring->bsize();
    if (ring->samplesize() != sampleBytes || ringBytes <= 0 || ringBytes % frameBytes != 0) {
        if (!m_mismatchReported)
            qWarning() << "spectroshader: the FFT ring holds" << ring->size() << ring->dtype()
                       << "values, the plot reads frames of" << 2 * m_rows.fsize()
                       << (m_precision == Double ? "double" : "float") << "values; waiting until they agree";
        // One warning per disagreement, not one per paint; cleared when the two agree.
        m_mismatchReported = true;
        return;
    }
    m_mismatchReported = false;
    if (m_precision == Double)
        averageFrame<double>(*ring);
    else
        averageFrame<float>(*ring);
}

void SpectroshaderRenderer::paint()
{
    if (!m_ready)
        initGL();
    const CommonState common{kBackground, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, false};
    if (m_rows.empty()) {
        /* Nothing stored, but the plot's rectangle must not keep whatever
         * was drawn there before. */
        applyCommonState(common);
        if (m_window)
            m_window->resetOpenGLState();
        return;
    }
    setTimer("start paint");
    // Before any drawing, so that the frame just averaged shows in this same paint.
    updateData();
    setTimer("update data");
    applyCommonState(common);
    setTimer("paint setup");
    /* A plot without area shows nothing; its rows still advance. */
    const bool drawable = !viewport().isEmpty();
    if (drawable && m_waterfall)
        drawWaterfall();
    setTimer("paint time");
    if (drawable)
        drawTrace();
    setTimer("paint amp");
    // Gives the scene graph back the GL state it expects before it draws the QML items above.
    if (m_window)
        m_window->resetOpenGLState();
}

void SpectroshaderRenderer::drawWaterfall()
{
    m_waterfallProgram->bind();
    m_waterfallProgram->setUniformValue(m_pointerLocation, GLint(m_rows.pointer()));
    m_waterfallProgram->setUniformValue(m_screen2dataLocation, m_screen2data);
    m_waterfallProgram->setUniformValue(m_data2screenLocation, m_data2screen);
    m_waterfallProgram->setUniformValue("perRootHz", GLint(m_perRootHz ? 1 : 0));
    m_waterfallProgram->setUniformValue("colorScaler", GLfloat(m_colorScaler));
    const int level = SpectrumPeaks::levelFor(m_binsPerPixel, m_peakLevels);
    // The pointer counts floats from the start of the store: 3075 with fsize 1025 is row 3.
    m_waterfallProgram->setUniformValue("pointerRow", GLint(m_rows.pointer() / m_rows.fsize()));
    m_waterfallProgram->setUniformValue("binsPerPixel", GLfloat(m_binsPerPixel));
    m_waterfallProgram->setUniformValue("level", GLint(level));
    m_waterfallProgram->setUniformValue("levelStart", GLint(SpectrumPeaks::levelStart(m_rows.fsize(), level)));
    m_waterfallProgram->setUniformValue("groupShift", GLint(level * SpectrumPeaks::kFactorShift));
    m_waterfallProgram->setUniformValue("peaksPerRow", GLint(m_peaksPerRow));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_BUFFER, m_peaksTexture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_BUFFER, m_texture);
    m_waterfallVao->bind();
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    m_waterfallVao->release();
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_BUFFER, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_BUFFER, 0);
    m_waterfallProgram->release();
}

// The trace program and its vertex array must be bound. Only the start offsets change from row to
// row: row 3 with fsize 1025 starts at float 3075. The products are taken in 64 bits.
void SpectroshaderRenderer::drawRow(int row, const SpectrumPeaks::TraceLayout& layout)
{
    const qint64 f = m_rows.fsize();
    m_traceProgram->setUniformValue(m_rowStartLocation, GLint(qint64(row) * f));
    m_traceProgram->setUniformValue(m_peakStartLocation,
                                    GLint(qint64(row) * m_peaksPerRow + SpectrumPeaks::levelStart(f, layout.level)));
    glDrawArrays(GLenum(m_paintMode), 0, GLsizei(SpectrumPeaks::traceVertices(f, layout)));
}

void SpectroshaderRenderer::drawTrace()
{
    const SpectrumPeaks::TraceLayout layout =
        SpectrumPeaks::traceLayout(SpectrumWindow::traceSkip(m_binsPerPixel), m_peakLevels);
    const int skip = int(layout.stride);
    m_traceProgram->bind();
    m_traceProgram->setUniformValue(m_traceData2screenLocation, m_data2screen);
    m_traceProgram->setUniformValue("perRootHz", GLint(m_perRootHz ? 1 : 0));
    m_traceProgram->setUniformValue("skip", GLint(skip));
    m_traceProgram->setUniformValue("skip_offset", GLint(0));
    m_traceProgram->setUniformValue("level", GLint(layout.level));
    // At level 0 the trace reads bins rather than peaks, so each bin is its own group.
    m_traceProgram->setUniformValue("groups", GLint(layout.level > 0 ? SpectrumPeaks::groups(m_rows.fsize(), layout.level)
                                                                      : m_rows.fsize()));
    m_traceProgram->setUniformValue("groups_per_vertex", GLint(layout.groupsPerVertex));
    const int colorLocation = m_traceProgram->uniformLocation("color");
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_BUFFER, m_peaksTexture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_BUFFER, m_texture);
    m_traceVao->bind();
    // Rows add up on what is already there, waterfall included, instead of covering it; the next
    // paint() sets the normal blending again.
    glBlendFunc(GL_ONE, GL_ONE);

    /* The history never reaches past the rows the store holds. */
    const int rows = m_rows.traceRows(m_persist);
    if (m_paintMode == kLineStrip && rows <= 1) {
        m_traceProgram->setUniformValue(colorLocation, 0.3f, 0.3f, 0.3f, 1.0f);
    } else if (m_paintMode == kPoints) {
        glPointSize(2);
        m_traceProgram->setUniformValue(colorLocation, 0.7f, 0.7f, 0.7f, 1.0f);
    }
    if (rows > 1) {
        if (m_paintMode == kLineStrip) {
            // One grey for all rows, chosen with their number in mind since overlaps add up; on a
            // software rasterizer lineGrey() turns 0.2 into 0.4.
            const GLfloat g = lineGrey(GLfloat(SpectrumShading::traceGrey(rows, m_binsPerPixel, skip)));
            m_traceProgram->setUniformValue(colorLocation, g, g, g, 1.0f);
        }
        for (int k = rows - 1; k >= 1; --k)
            drawRow(m_rows.rowBack(k), layout);
    }
    // Drawn alone when rows is 1 or less; otherwise rowBack(1) is drawn a second time and adds its
    // brightness twice: 3 rows give rowBack(2), rowBack(1), rowBack(1).
    drawRow(m_rows.rowBack(1), layout);

    m_traceVao->release();
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_BUFFER, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_BUFFER, 0);
    m_traceProgram->release();
}

// error must not be null. The file is written straight from the mapped store, so the render thread
// waits until it is done. The peaks are not saved.
SpectroshaderRenderer::SaveResult SpectroshaderRenderer::saveSpectrums(const QString& path, QString* error)
{
    if (m_rows.savedRowCount() < 1 || !m_ready) {
        SpectrumFile::write(path, nullptr, m_rows, error);
        return m_rows.savedRowCount() < 1 ? NothingToSave : SaveFailed;
    }
    glBindBuffer(GL_TEXTURE_BUFFER, m_store);
    const auto* store = static_cast<const float*>(
        glMapBufferRange(GL_TEXTURE_BUFFER, 0, GLsizeiptr(m_storageBytes), GL_MAP_READ_BIT));
    bool ok = false;
    if (!store) {
        qWarning() << "spectroshader: could not map the spectra for saving; nothing written to" << path;
        *error = QStringLiteral("cannot save %1: the stored spectra could not be read").arg(path);
    } else {
        ok = SpectrumFile::write(path, store, m_rows, error);
        // Only after write(), as store is valid just while mapped.
        glUnmapBuffer(GL_TEXTURE_BUFFER);
    }
    glBindBuffer(GL_TEXTURE_BUFFER, 0);
    return ok ? Saved : SaveFailed;
}
