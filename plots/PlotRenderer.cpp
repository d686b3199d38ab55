/*
 * Holds the GL steps that plot renderers share. A renderer builds its program and vertex array
 * object once, then calls applyCommonState() at the start of each paint, after setViewport() has
 * supplied the rectangle, and may change single states such as blending afterwards.
 */
#include "PlotRenderer.h"

#include "PlotResources.h"

#include <QDebug>
#include <QFile>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>

PlotRenderer::PlotRenderer()
{
    initPlotResources();
}

PlotRenderer::~PlotRenderer() = default;

void PlotRenderer::applyCommonState(const CommonState& s)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context)
        return;
    QOpenGLFunctions* f = context->functions();
    const PlotViewport& v = m_viewport;
    f->glViewport(v.x, v.y, v.width, v.height);
    // Asked once per renderer and remembered, as the answer does not change within a context.
    if (!m_softwareRaster)
        m_softwareRaster =
            isSoftwareRasterizer(QByteArray(reinterpret_cast<const char*>(f->glGetString(GL_RENDERER))));
    f->glEnable(GL_MULTISAMPLE);
    /* On a software rasterizer smoothed lines would not keep up with the
     * redraw tick: a trace of 5 sweeps, or a data trace of a million
     * samples, takes a large part of a second per frame. */
    if (*m_softwareRaster)
        f->glDisable(GL_LINE_SMOOTH);
    else
        f->glEnable(GL_LINE_SMOOTH);
    f->glDisable(GL_DEPTH_TEST);
    if (s.stencilOff)
        f->glDisable(GL_STENCIL_TEST);
    f->glEnable(GL_SCISSOR_TEST);
    // glClear() ignores the viewport but obeys the scissor, so this keeps the clear from wiping
    // the rest of the window.
    f->glScissor(v.x, v.y, v.width, v.height);
    f->glClearColor(s.grey, s.grey, s.grey, 1.0f);
    f->glClear(GL_COLOR_BUFFER_BIT);
    f->glEnable(GL_BLEND);
    f->glBlendFunc(s.blendSource, s.blendDestination);
}

// Matches Mesa's software drivers by a case-sensitive part of the GL_RENDERER string.
bool PlotRenderer::isSoftwareRasterizer(const QByteArray& renderer)
{
    return renderer.contains("llvmpipe") || renderer.contains("softpipe") || renderer.contains("swrast");
}

static void addShader(QOpenGLShaderProgram& program, QOpenGLShader::ShaderType type, const QString& file)
{
    // The ":/" prefix reads from the Qt resources built into the program, not from disk.
    QFile source(QStringLiteral(":/shaders/") + file);
    source.open(QIODevice::ReadOnly | QIODevice::Text);
    program.addShaderFromSourceCode(type, source.readAll());
}

// Compile results are not checked one by one; a shader that fails to compile shows up as false
// from link().
bool PlotRenderer::buildProgram(QOpenGLShaderProgram& program, const QString& vertexFile,
                                const QString& fragmentFile)
{
    initPlotResources();
    addShader(program, QOpenGLShader::Vertex, vertexFile);
    addShader(program, QOpenGLShader::Fragment, fragmentFile);
    return program.link();
}

// A failure is only logged, and the caller goes on with the object uncreated.
void PlotRenderer::createVao(QOpenGLVertexArrayObject& vao)
{
    if (!vao.create())
        qWarning() << "Couldn't create VAO";
}
