#ifndef PLOTRENDERER_H
#define PLOTRENDERER_H

#include "OpenGLTimer.h"
#include "PlotViewport.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <qopengl.h>

#include <algorithm>
#include <optional>

class QOpenGLShaderProgram;
class QOpenGLVertexArrayObject;

/*
 * The render-thread half of a plot item (see PlotItem). It is created by the
 * item's first sync() with the window's context current, paints on every
 * beforeRendering() into the window beneath the QML scene, clipped to the
 * item, and is deleted on the render thread when the scene graph goes.
 *
 * A renderer derives from this class and, privately, from the GL function set
 * it needs, and implements paint(). The item writes its fields only inside
 * sync(); paint() uses only the renderer's own state.
 */
class PlotRenderer : public QObject, public OpenGLTimer {
    Q_OBJECT

public:
    PlotRenderer();
    ~PlotRenderer() override;

    /* Set by every sync(): the item's rectangle in device pixels. */
    void setViewport(const PlotViewport& viewport) { m_viewport = viewport; }
    const PlotViewport& viewport() const { return m_viewport; }

    /* Mesa's software rasterizers, by the GL_RENDERER text: they spend ten
     * times as long on smoothed lines. */
    static bool isSoftwareRasterizer(const QByteArray& renderer);

public slots:
    virtual void paint() = 0;

protected:
    /* The GL state every plot starts its drawing with. */
    struct CommonState {
        GLfloat grey;             /* the clear colour (grey, grey, grey, 1) */
        GLenum blendSource;
        GLenum blendDestination;
        bool stencilOff;          /* also disable the stencil test */
    };
    /* Viewport and scissor from viewport(), multisampling and line smoothing
     * on (smoothing off on a software rasterizer), depth test off, the plot's
     * rectangle cleared, blending set. Call it also when there is nothing to
     * draw, so no stale picture stays. */
    void applyCommonState(const CommonState& state);
    /* Whether applyCommonState() left line smoothing on (false on a software
     * rasterizer), once it has run. */
    bool smoothLines() const { return m_softwareRaster.has_value() && !*m_softwareRaster; }
    /* The grey of traces that add up with blending that ignores coverage: a
     * smoothed line is about two pixels wide, an aliased one (software
     * rasterizers) one, which gets twice the grey so that the trace looks as
     * bright. */
    float lineGrey(float grey) const { return smoothLines() ? grey : std::min(1.0f, 2.0f * grey); }

    /* Builds program from ":/shaders/<vertexFile>" and ":/shaders/<fragmentFile>".
     * A program that does not build draws nothing; gives whether it linked. */
    static bool buildProgram(QOpenGLShaderProgram& program, const QString& vertexFile,
                             const QString& fragmentFile);
    /* Creates vao, warning "Couldn't create VAO" when it cannot; set-up goes on. */
    static void createVao(QOpenGLVertexArrayObject& vao);

private:
    PlotViewport m_viewport;
    /* Whether the context draws with a software rasterizer, once the first
     * paint has asked. */
    std::optional<bool> m_softwareRaster;
};

#endif // PLOTRENDERER_H
