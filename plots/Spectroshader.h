#ifndef SPECTROSHADER_H
#define SPECTROSHADER_H

#include "PlotItem.h"
#include "SpectrumWindow.h"

#include <QPointer>
#include <QString>
#include <QUrl>

class RingBuffer;
class SpectroshaderRenderer;

/*
 * The spectrum view's plot: the running power average of the FFT frames as a
 * trace with a fading history of earlier rows, over a waterfall of the stored
 * rows. The item holds what QML sets; its renderer keeps the rows on the GPU,
 * averages the frames into them and draws (SpectroshaderRenderer).
 */
class Spectroshader : public PlotItem {
    Q_OBJECT
    Q_PROPERTY(double xmin READ xmin WRITE setXmin NOTIFY xminChanged)
    Q_PROPERTY(double xmax READ xmax WRITE setXmax NOTIFY xmaxChanged)
    Q_PROPERTY(double ymin READ ymin WRITE setYmin NOTIFY yminChanged)
    Q_PROPERTY(double ymax READ ymax WRITE setYmax NOTIFY ymaxChanged)
    Q_PROPERTY(double x0 READ x0 WRITE setX0 NOTIFY x0Changed)
    Q_PROPERTY(double dx READ dx WRITE setDx NOTIFY dxChanged)
    Q_PROPERTY(double y0 READ y0 WRITE setY0 NOTIFY y0Changed)
    Q_PROPERTY(double dy READ dy WRITE setDy NOTIFY dyChanged)
    Q_PROPERTY(bool waterfall READ waterfall WRITE setWaterfall NOTIFY waterfallChanged)
    Q_PROPERTY(double colorScaler READ colorScaler WRITE setColorScaler NOTIFY colorScalerChanged)
    Q_PROPERTY(qlonglong maxsize READ maxsize NOTIFY maxsizeChanged)
    Q_PROPERTY(qlonglong size READ size NOTIFY sizeChanged)
    Q_PROPERTY(qlonglong fsize READ fsize WRITE setFsize NOTIFY sizeChanged)
    Q_PROPERTY(qlonglong tsize READ tsize WRITE setTsize NOTIFY sizeChanged)
    Q_PROPERTY(int paintMode READ paintMode WRITE setPaintMode NOTIFY paintModeChanged)
    Q_PROPERTY(double trate READ trate WRITE setTrate NOTIFY trateChanged)
    Q_PROPERTY(QObject* inbuff READ inbuff WRITE setInbuff NOTIFY inbuffChanged)
    Q_PROPERTY(int persist READ persist WRITE setPersist NOTIFY persistChanged)
    Q_PROPERTY(QString dtype READ dtype WRITE setDtype NOTIFY dtypeChanged)
    Q_PROPERTY(double ft2psd READ ft2psd WRITE setFt2psd NOTIFY ft2psdChanged)
    Q_PROPERTY(bool singlesided READ singlesided WRITE setSinglesided NOTIFY singlesidedChanged)
    Q_PROPERTY(int navgs READ navgs WRITE setNavgs NOTIFY navgsChanged)
    Q_PROPERTY(bool perRootHz READ perRootHz WRITE setPerRootHz NOTIFY perRootHzChanged)
    Q_PROPERTY(int nfilled READ nfilled NOTIFY nfilledChanged)

public:
    explicit Spectroshader(QQuickItem* parent = nullptr);
    ~Spectroshader() override;

    double xmin() const { return m_xmin; }
    void setXmin(double v);
    double xmax() const { return m_xmax; }
    void setXmax(double v);
    double ymin() const { return m_ymin; }
    void setYmin(double v);
    double ymax() const { return m_ymax; }
    void setYmax(double v);
    double x0() const { return m_view.x0; }
    void setX0(double v);
    double dx() const { return m_view.dx; }
    void setDx(double v);
    double y0() const { return m_view.y0; }
    void setY0(double v);
    double dy() const { return m_view.dy; }
    void setDy(double v);
    bool waterfall() const { return m_waterfall; }
    void setWaterfall(bool v);
    double colorScaler() const { return m_colorScaler; }
    void setColorScaler(double v);
    qlonglong maxsize() const { return m_maxsize; }
    qlonglong size() const { return m_fsize * m_tsize; }
    qlonglong fsize() const { return m_fsize; }
    /* A size other than the current one waits for the next sync(). */
    void setFsize(qlonglong v);
    qlonglong tsize() const { return m_tsize; }
    void setTsize(qlonglong v);
    int paintMode() const { return m_paintMode; }
    void setPaintMode(int v);
    double trate() const { return m_trate; }
    void setTrate(double v);
    QObject* inbuff() const { return m_inbuff; }
    void setInbuff(QObject* v);
    int persist() const { return m_persist; }
    void setPersist(int v);
    QString dtype() const { return m_double ? QStringLiteral("double") : QStringLiteral("float"); }
    /* "float" or "double"; any other text is ignored. */
    void setDtype(const QString& v);
    double ft2psd() const { return m_ft2psd; }
    /* Takes effect from the next averaged frame; no signal. */
    void setFt2psd(double v);
    bool singlesided() const { return m_singlesided; }
    void setSinglesided(bool v);
    int navgs() const { return m_navgs; }
    void setNavgs(int v);
    bool perRootHz() const { return m_perRootHz; }
    void setPerRootHz(bool v);
    int nfilled() const { return m_nfilled; }

    /* Writes the stored spectra to a local file at the next frame, on the
     * render thread; the suffix picks the form (.npy, .mat, .txt, raw). */
    Q_INVOKABLE void saveSpectrums(QUrl url);
    /* Restarts the ring of rows at the next frame. */
    Q_INVOKABLE void resetFill();

    /* The renderer's row head (tests and diagnostics; render thread or with
     * the GUI thread blocked); -1 without a renderer. */
    int rowHead() const;
    /* FFT frames the renderer has averaged, and passed over, since it was
     * made (diagnostics and benchmarks; as rowHead()). */
    qint64 framesAveraged() const;
    qint64 framesSkipped() const;

signals:
    void xminChanged();
    void xmaxChanged();
    void yminChanged();
    void ymaxChanged();
    void paintModeChanged();
    void waterfallChanged();
    void colorScalerChanged();
    void persistChanged();
    void y0Changed();
    void dyChanged();
    void x0Changed();
    void dxChanged();
    void sizeChanged();
    void maxsizeChanged();
    void rftsizeChanged();
    void nftsChanged();
    void inbuffChanged();
    void trateChanged();
    void dtypeChanged();
    void ft2psdChanged();
    void singlesidedChanged();
    void navgsChanged();
    void perRootHzChanged();
    void nfilledChanged();
    /* A queued save has been written (ok) or has not; emitted from the
     * render thread. */
    void spectrumsSaved(QString path, bool ok);
    /* Why a save wrote no file: the message names the file and the reason. */
    void saveFailed(const QString& message);
    /* A save found no complete spectrum: no file. */
    void nothingToSave(const QString& path);
    /* A save asked for while another waits to be written: not made. */
    void saveDropped(const QString& path);

protected:
    PlotRenderer* createRenderer() override;
    void rendererCreated(bool first) override;
    void handOver() override;
    void synchronize() override;
    void windowHooked(QQuickWindow* win) override;

private:
    SpectroshaderRenderer* spectrumRenderer() const;

    double m_xmin = 0;
    double m_xmax = 1;
    double m_ymin = -15;
    double m_ymax = -3;
    SpectrumWindow m_view;
    bool m_waterfall = true;
    double m_colorScaler = 0.1;
    qlonglong m_maxsize = 0;
    qlonglong m_fsize = 0;
    qlonglong m_tsize = 0;
    int m_paintMode = 0;
    double m_trate = 0;
    QPointer<QObject> m_inbuff;
    int m_persist = 1;
    bool m_double = false;
    double m_ft2psd = 1.0;
    bool m_singlesided = true;
    int m_navgs = 1;
    bool m_perRootHz = true;
    int m_nfilled = 0;

    qlonglong m_pendingFsize = 0;
    qlonglong m_pendingTsize = 0;
    /* Set when a renderer is made: the next sync() gives it the input. */
    bool m_handOverInput = false;
    /* The ring the renderer reads, to take it away should it be destroyed. */
    QPointer<RingBuffer> m_handedInbuff;
    QString m_savePath;
    bool m_fillReset = false;
};

#endif // SPECTROSHADER_H
