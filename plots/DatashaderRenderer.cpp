/*
 * Keeps the trace in one GL line buffer and draws it as line strips. append writes samples at
 * m_writepos, which wraps at the end of the line, and stores the bridge between two passes in
 * element 0; setView stores what to show, and paint turns both into draws. The first append or
 * paint sets up GL through initGL, so both need a current context, as does the destructor after
 * that.
 */
#include "DatashaderRenderer.h"

#include <QDebug>
#include <QOpenGLShaderProgram>

#include <cstring>

DatashaderRenderer::DatashaderRenderer() = default;

DatashaderRenderer::~DatashaderRenderer()
{
    m_program.reset();
    if (m_ready) {
        m_vao.reset();
        glDeleteBuffers(1, &m_line);
    }
}

void DatashaderRenderer::initGL()
{
    initializeOpenGLFunctions();
    initTimer();
    // Clears errors left by earlier GL calls, or the check after glBufferData would take one of
    // them for a failed allocation.
    while (glGetError() != GL_NO_ERROR) {
    }
    qDebug() << reinterpret_cast<const char*>(glGetString(GL_VERSION));

    m_program.reset(new QOpenGLShaderProgram);
    buildProgram(*m_program, QStringLiteral("simpledata.vsh"), QStringLiteral("simpledata.fsh"));
    m_vertLocation = m_program->attributeLocation("vert");
    m_modelLocation = m_program->uniformLocation("model");
    m_offsetLocation = m_program->uniformLocation("offset");
    m_program->bind();
    m_program->setUniformValue(m_offsetLocation, 0);
    m_program->release();

    if (m_ready)
        glDeleteBuffers(1, &m_line);
    m_vao.reset(new QOpenGLVertexArrayObject);
    createVao(*m_vao);
    m_vao->bind();
    glGenBuffers(1, &m_line);
    glBindBuffer(GL_ARRAY_BUFFER, m_line);
    // One element more than the line, for the bridge: 1310721 floats, 5242884 bytes.
    const qint64 bytes = (qint64(m_bufflen) + 1) * qint64(sizeof(float));
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        qWarning() << "opengl error: " << error;
        m_lineBytes = 0;
    } else {
        m_lineBytes = int(bytes);
    }
    // Sweep mode draws the whole line from the first paint on, so the part not yet written must
    // hold zeros, not undefined memory.
    if (void* line = glMapBufferRange(GL_ARRAY_BUFFER, 0, bytes, GL_MAP_WRITE_BIT)) {
        std::memset(line, 0, size_t(bytes));
        glUnmapBuffer(GL_ARRAY_BUFFER);
    } else {
        qCritical() << "unable to map buffer while initializing datashader";
    }
    if (m_vertLocation >= 0) {
        glVertexAttribPointer(GLuint(m_vertLocation), 1, GL_FLOAT, GL_FALSE, 0,
                              reinterpret_cast<const void*>(sizeof(float)));
        glEnableVertexAttribArray(GLuint(m_vertLocation));
    }
    m_vao->release();
    m_ready = true;
}

template <typename Sample>
void DatashaderRenderer::append(const Sample* samples, int n)
{
    if (!m_ready)
        initGL();
    m_vao->bind();
    glBindBuffer(GL_ARRAY_BUFFER, m_line);
    int done = 0;
    while (done < n) {
        // count is at least 1, as m_writepos stays below m_bufflen. With m_writepos at 1310700 and
        // 50 samples, 20 fill elements 1310701 to 1310720, the position returns to 0, sample 19
        // becomes the bridge and the other 30 go to elements 1 to 30.
        const int count = DataTrace::chunk(m_writepos, n - done, m_bufflen);
        const qint64 offset = (qint64(m_writepos) + 1) * qint64(sizeof(float));
        const qint64 bytes = qint64(count) * qint64(sizeof(float));
        auto* line = static_cast<float*>(glMapBufferRange(
            GL_ARRAY_BUFFER, offset, bytes, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT));
        if (!line) {
            qCritical() << "unable to map buffer, " << bytes << " bytes";
            // The rest of the frame is dropped; m_writepos still stands just past the last sample
            // written.
            break;
        }
        for (int i = 0; i < count; ++i)
            line[i] = float(samples[done + i]);
        // Must come before the bridge is written: glBufferSubData fails on a mapped buffer.
        glUnmapBuffer(GL_ARRAY_BUFFER);
        done += count;
        m_writepos += count;
        if (m_writepos == m_bufflen) {
            /* The pass is complete: the bridge joins it to the next one. */
            m_writepos = 0;
            const float bridge = float(samples[done - 1]);
            glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(float), &bridge);
        }
    }
    m_vao->release();
}

void DatashaderRenderer::appendData(const float* samples, int n)
{
    append(samples, n);
}

void DatashaderRenderer::appendData(const double* samples, int n)
{
    append(samples, n);
}

void DatashaderRenderer::setView(bool travel, qint64 viewlen, const QMatrix4x4& model, bool drawable)
{
    m_travel = travel;
    m_viewlen = DataTrace::clampedViewlen(viewlen, m_bufflen);
    m_model = model;
    m_drawable = drawable;
}

void DatashaderRenderer::paint()
{
    if (!m_ready)
        initGL();
    setTimer("start paint");
    applyCommonState({0.26f, GL_SRC_ALPHA, GL_ONE, true});
    m_program->bind();
    m_program->setUniformValue(m_modelLocation, m_model);
    m_vao->bind();
    glBindBuffer(GL_ARRAY_BUFFER, m_line);
    setTimer("end basic paint");
    DataTrace::Draw draws[2];
    const int n = m_drawable && m_vertLocation >= 0
        ? DataTrace::draws(m_travel, m_writepos, m_viewlen, m_bufflen, draws)
        : 0;
    for (int i = 0; i < n; ++i) {
        // Vertices count from 0 in each draw, so offset places the strip within the view. In
        // travel mode with m_writepos 100 and m_viewlen 1000, 900 vertices from element 1309821
        // get offset 0, then 101 from element 0 get offset 900.
        m_program->setUniformValue(m_offsetLocation, draws[i].offset);
        glVertexAttribPointer(GLuint(m_vertLocation), 1, GL_FLOAT, GL_FALSE, 0,
                              reinterpret_cast<const void*>(qintptr(draws[i].element) * qintptr(sizeof(float))));
        glDrawArrays(GL_LINE_STRIP, 0, draws[i].count);
    }
    setTimer("end paint");
    m_vao->release();
    m_program->release();
}
