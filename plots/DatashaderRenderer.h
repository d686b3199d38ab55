#ifndef DATASHADERRENDERER_H
#define DATASHADERRENDERER_H

#include "DataTrace.h"
#include "PlotRenderer.h"

#include <QMatrix4x4>
#include <QOpenGLExtraFunctions>
#include <QOpenGLVertexArrayObject>

#include <memory>

class QOpenGLShaderProgram;

/*
 * Draws the data trace: the samples appended at each sync() go into one GL
 * line buffer of fixed length, shown scrolling (travel) or swept over from
 * left to right.
 */
class DatashaderRenderer : public PlotRenderer, protected QOpenGLExtraFunctions {
    Q_OBJECT

public:
    DatashaderRenderer();
    ~DatashaderRenderer() override;

    /* Appends n samples to the line; a frame that passes the end of the line
     * continues at its start. */
    void appendData(const float* samples, int n);
    void appendData(const double* samples, int n);

    /* What the next paint() shows; the view length is clamped to the line. */
    void setView(bool travel, qint64 viewlen, const QMatrix4x4& model, bool drawable);

    int bufflen() const { return m_bufflen; }
    int writepos() const { return m_writepos; }
    int viewlen() const { return m_viewlen; }
    /* The line buffer's size in bytes, 0 when its allocation failed. */
    int lineBytes() const { return m_lineBytes; }

    void initGL();
    void paint() override;

private:
    template <typename Sample>
    void append(const Sample* samples, int n);

    const int m_bufflen = DataTrace::lineSamples;
    int m_writepos = 0;
    int m_viewlen = DataTrace::lineSamples;
    bool m_travel = true;
    bool m_drawable = true;
    QMatrix4x4 m_model;
    int m_lineBytes = 0;

    bool m_ready = false;
    std::unique_ptr<QOpenGLShaderProgram> m_program;
    std::unique_ptr<QOpenGLVertexArrayObject> m_vao;
    GLuint m_line = 0;
    int m_vertLocation = -1;
    int m_modelLocation = -1;
    int m_offsetLocation = -1;
};

#endif // DATASHADERRENDERER_H
