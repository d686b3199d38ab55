#ifndef SPECTROSHADERRENDERER_H
#define SPECTROSHADERRENDERER_H

#include "PlotRenderer.h"
#include "SpectrumAverage.h"
#include "SpectrumPeaks.h"
#include "SpectrumRows.h"
#include "SpectrumWindow.h"

#include <QMatrix4x4>
#include <QOpenGLFunctions_3_3_Core>
#include <QPointer>
#include <QQuickWindow>
#include <QString>

#include <atomic>
#include <memory>
#include <vector>

class QOpenGLShaderProgram;
class QOpenGLVertexArrayObject;
class RingBuffer;

/*
 * Draws the spectrum: the last tsize averaged power spectra of fsize bins are
 * rows of one GPU store, a ring of rows. Each drawn frame takes one FFT frame
 * from the FFT ring (reader pointer 1) into the running average of the
 * current row, then draws the stored rows as a waterfall and the newest rows
 * as a logarithmic trace with a fading history. The store holds linear
 * densities; logarithms are taken in the shaders. Where bins are narrower
 * than a pixel, both show the largest of the bins a vertex or pixel stands
 * for (SpectrumPeaks); the waterfall reads coarser copies of each row, kept
 * in a second buffer beside the store.
 */
class SpectroshaderRenderer : public PlotRenderer, protected QOpenGLFunctions_3_3_Core {
    Q_OBJECT

public:
    enum Precision { Single = 1, Double = 2 };

    SpectroshaderRenderer();
    ~SpectroshaderRenderer() override;

    void initGL();
    /* (Re)allocates and clears the store for f bins by t rows; t is lowered to
     * fit the driver's limit, and a failed allocation keeps the old sizes (or
     * none). */
    void resizeStorage(qint64 f, qint64 t);
    enum SaveResult { Saved, NothingToSave, SaveFailed };
    /* Writes the rows before the current one to path; on failure error says
     * why, naming the file. */
    SaveResult saveSpectrums(const QString& path, QString* error);
    /* The driver's largest buffer texture, in values. */
    qint64 maxTextureBufferSize();

    /* Hand-over from the item's sync(). */
    void setWindow(QQuickWindow* window) { m_window = window; }
    void setInbuff(RingBuffer* ring) { m_inbuff = ring; }
    void setMatrices(const QMatrix4x4& data2screen, const QMatrix4x4& screen2data)
    {
        m_data2screen = data2screen;
        m_screen2data = screen2data;
    }
    void setPersist(int persist) { m_persist = persist; }
    void setBinsPerPixel(double binsPerPixel) { m_binsPerPixel = binsPerPixel; }
    void setPrecision(int precision) { m_precision = precision; }
    void setAverage(double ft2psd, bool singlesided) { m_average = {ft2psd, singlesided}; }
    void setLook(bool perRootHz, int paintMode, bool waterfall, double colorScaler)
    {
        m_perRootHz = perRootHz;
        m_paintMode = paintMode;
        m_waterfall = waterfall;
        m_colorScaler = colorScaler;
    }
    void resetFill() { m_rows.resetFill(); }
    int navgs() const { return m_rows.navgs(); }
    void setNavgs(int navgs) { m_rows.setNavgs(navgs); }

    qint64 fsize() const { return m_rows.fsize(); }
    qint64 tsize() const { return m_rows.tsize(); }
    int nfilled() const { return m_rows.nfilled(); }
    qint64 storageBytes() const { return m_storageBytes; }
    /* The coarser copies of the rows, in bytes; 0 when they could not be
     * had (the waterfall then samples wide pixels). */
    qint64 peakBytes() const { return m_peakBytes; }
    const SpectrumRows& rows() const { return m_rows; }
    /* FFT frames averaged since the renderer was made, and frames that
     * queued behind them and were passed over. */
    qint64 framesAveraged() const { return m_framesAveraged.load(std::memory_order_relaxed); }
    qint64 framesSkipped() const { return m_framesSkipped.load(std::memory_order_relaxed); }

    void paint() override;

    /* Tests only: asked on the render thread, at each paint, while the
     * renderer holds a frame of the FFT ring; true keeps the frame held past
     * the paint, as a slow GPU call would, without holding the render thread. */
    using KeepFrame = bool (*)();
    static std::atomic<KeepFrame> s_keepFrame;

private:
    void updateData();
    bool keepFrame() const;
    /* Drops the frames that queued behind the one held, and gives it back. */
    void letGo(RingBuffer& ring, qint64 frameBytes);
    template <typename T>
    void averageFrame(RingBuffer& ring);
    void drawWaterfall();
    void drawTrace();
    void drawRow(int row, const SpectrumPeaks::TraceLayout& layout);
    /* (Re)allocates and clears the coarser copies for the store's sizes. */
    void resizePeaks();
    void updatePeaks(int row, const float* values);
    /* Reads and discards every pending GL error. */
    void clearErrors();

    bool m_ready = false;
    QPointer<QQuickWindow> m_window;
    RingBuffer* m_inbuff = nullptr;
    SpectrumRows m_rows;
    SpectrumAverage m_average;
    qint64 m_storageBytes = 0;
    qint64 m_peakBytes = 0;
    int m_peakLevels = 0;
    qint64 m_peaksPerRow = 0;
    std::vector<float> m_peakRow;
    /* Read by diagnostics on other threads while the plot draws. */
    std::atomic<qint64> m_framesAveraged{0};
    std::atomic<qint64> m_framesSkipped{0};
    /* A frame of the FFT ring kept past its paint (s_keepFrame). */
    bool m_frameKept = false;
    /* The FFT ring's frames do not match the precision or size: said once. */
    bool m_mismatchReported = false;

    int m_precision = Single;
    bool m_perRootHz = true;
    int m_paintMode = 3;
    bool m_waterfall = true;
    double m_colorScaler = 0.1;
    int m_persist = 1;
    double m_binsPerPixel = 1.0;
    QMatrix4x4 m_data2screen;
    QMatrix4x4 m_screen2data;

    std::unique_ptr<QOpenGLShaderProgram> m_waterfallProgram;
    std::unique_ptr<QOpenGLVertexArrayObject> m_waterfallVao;
    std::unique_ptr<QOpenGLShaderProgram> m_traceProgram;
    std::unique_ptr<QOpenGLVertexArrayObject> m_traceVao;
    GLuint m_square = 0;
    GLuint m_store = 0;
    GLuint m_texture = 0;
    GLuint m_peaks = 0;
    GLuint m_peaksTexture = 0;
    int m_vertLocation = -1;
    int m_pointerLocation = -1;
    int m_screen2dataLocation = -1;
    int m_data2screenLocation = -1;
    int m_traceData2screenLocation = -1;
    int m_rowStartLocation = -1;
    int m_peakStartLocation = -1;
};

#endif // SPECTROSHADERRENDERER_H
