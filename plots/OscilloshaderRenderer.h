#ifndef OSCILLOSHADERRENDERER_H
#define OSCILLOSHADERRENDERER_H

#include "PlotRenderer.h"
#include "SweepFetcher.h"
#include "SweepView.h"

#include <QOpenGLFunctions_3_3_Core>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <memory>

class QOpenGLShaderProgram;
class QOpenGLVertexArrayObject;
class QQuickWindow;
class RingBuffer;
class Triggerer;

/*
 * Draws the oscilloscope: the last sweeps live in one GPU buffer (the sweep
 * store, nslots slots of sweepsize floats, with a buffer texture over it),
 * the current one continued at every frame from the ring buffer and started
 * at the trigger or free-running (SweepFetcher), drawn as line strips or
 * points with a persistence grey. Completed sweeps are saved automatically
 * when asked, all stored sweeps on the item's request.
 */
class OscilloshaderRenderer : public PlotRenderer, protected QOpenGLFunctions_3_3_Core {
    Q_OBJECT

public:
    explicit OscilloshaderRenderer(QQuickWindow* window);
    ~OscilloshaderRenderer() override;

    /* A store of kept + 1 slots of sweepsize samples, cleared; clamped to
     * what the driver's buffer textures allow. */
    void resizeStorage(qint64 sweepsize, qint64 kept);
    void setMatrices(double x0, double dx, double y0, double dy, double width, double height);
    /* Writes every stored complete sweep to path, oldest first. */
    void saveSweeps(const QString& path);
    QVariantMap getDebugValues();

    /* The item's hand-over (inside sync()). */
    void setInput(RingBuffer* ring, uint pointerId, int framesize);
    void setTriggerer(Triggerer* triggerer) { m_fetcher.setTriggerer(triggerer); }
    void setPaintMode(int mode) { m_paintMode = mode; }
    void setPersist(int persist) { m_persist = persist; }
    int persist() const { return m_persist; }
    void setAutoSave(bool on, const QString& folder, const QString& nameTemplate);
    void setAutoSave(bool on) { m_autoSave = on; }
    void resetFill() { m_fetcher.resetFill(); }

    qint64 sweepsize() const { return m_fetcher.sweepsize(); }
    int nslots() const { return m_fetcher.nslots(); }
    int nfilled() const { return m_fetcher.nfilled(); }
    const SweepFetcher& fetcher() const { return m_fetcher; }

    /* What became of the saves since the last report. */
    struct SaveReport {
        QString failure;         /* why the queued save wrote no file; empty when it did */
        QString nothingAt;       /* the path of a queued save that found no complete sweep */
        QString autoSaveFailure; /* why automatic saving stopped; empty while it goes on */
    };
    SaveReport takeSaveReport();

    void paint() override;

private:
    class Store;
    class ReadRange;

    void initGL();
    void clearStore();
    void drawSweeps();
    void autoSave();
    void autoSaveFailed(const QString& why);

    QPointer<QQuickWindow> m_window;
    SweepFetcher m_fetcher;
    SweepView m_view;
    int m_framesize = 0;
    int m_paintMode = SweepView::Points;
    int m_persist = 1;

    bool m_autoSave = false;
    QString m_folder;
    QString m_template;

    SaveReport m_saveReport;

    bool m_ready = false;
    std::unique_ptr<QOpenGLShaderProgram> m_program;
    std::unique_ptr<QOpenGLVertexArrayObject> m_vao;
    GLuint m_store = 0;
    GLuint m_texture = 0;
    int m_vertLocation = -1;
    int m_matrixLocation = -1;
    int m_skipLocation = -1;
    int m_colorLocation = -1;
    qint64 m_storeBytes = 0;
};

#endif // OSCILLOSHADERRENDERER_H
