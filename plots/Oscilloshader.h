#ifndef OSCILLOSHADER_H
#define OSCILLOSHADER_H

#include "PlotItem.h"

#include <QPointer>
#include <QString>
#include <QUrl>

class OscilloshaderRenderer;
class Triggerer;

/*
 * The oscilloscope: a ring buffer shown as sweeps of sweepsize samples,
 * started at each trigger position or free-running, the last nsweeps kept on
 * the GPU for persistence, saveable all at once (saveSweeps) or one by one as
 * they complete (saveEverySweep). Sizes, a fill reset and a queued save take
 * effect at the next sync().
 */
class Oscilloshader : public PlotItem {
    Q_OBJECT
    Q_PROPERTY(double x0 READ x0 WRITE setX0 NOTIFY x0Changed)
    Q_PROPERTY(double dx READ dx WRITE setDx NOTIFY dxChanged)
    Q_PROPERTY(double y0 READ y0 WRITE setY0 NOTIFY y0Changed)
    Q_PROPERTY(double dy READ dy WRITE setDy NOTIFY dyChanged)
    Q_PROPERTY(QObject* inbuff READ inbuff WRITE setInbuff NOTIFY inbuffChanged)
    Q_PROPERTY(int buffpointer READ buffpointer WRITE setBuffpointer NOTIFY buffpointerChanged)
    Q_PROPERTY(int framesize READ framesize WRITE setFramesize NOTIFY framesizeChanged)
    Q_PROPERTY(QString dtype READ dtype WRITE setDtype NOTIFY dtypeChanged)
    Q_PROPERTY(int samplesize READ samplesize NOTIFY samplesizeChanged)
    Q_PROPERTY(qlonglong sweepsize READ sweepsize WRITE setSweepsize NOTIFY sweepsizeChanged)
    Q_PROPERTY(qlonglong nsweeps READ nsweeps WRITE setNsweeps NOTIFY sweepsizeChanged)
    Q_PROPERTY(int paintMode READ paintMode WRITE setPaintMode NOTIFY paintModeChanged)
    Q_PROPERTY(QObject* triggerer READ triggerer WRITE setTriggerer NOTIFY triggererChanged)
    Q_PROPERTY(int persist READ persist NOTIFY sweepsizeChanged)
    Q_PROPERTY(int nfilled READ nfilled NOTIFY nfilledChanged)
    Q_PROPERTY(bool saveEverySweep READ saveEverySweep WRITE setSaveEverySweep NOTIFY saveEverySweepChanged)
    Q_PROPERTY(QString saveEverySweepFolder READ saveEverySweepFolder WRITE setSaveEverySweepFolder
                   NOTIFY saveEverySweepFolderChanged)
    Q_PROPERTY(QString saveEverySweepTemplate READ saveEverySweepTemplate WRITE setSaveEverySweepTemplate
                   NOTIFY saveEverySweepTemplateChanged)
    Q_PROPERTY(QString saveEverySweepEg READ saveEverySweepEg NOTIFY saveEverySweepTemplateChanged)
    Q_PROPERTY(bool saveEverySweepFolderExists READ saveEverySweepFolderExists NOTIFY saveEverySweepFolderChanged)

public:
    /* Why a file name template would be refused, as the names it gives now
     * are. */
    enum TemplateProblem {
        TemplateUsable,
        TemplateGivesEmptyName,
        TemplateLeavesFolder, /* a name with "/" or ".." */
        TemplateTooLong,      /* a name beyond what a file system takes */
    };
    Q_ENUM(TemplateProblem)

    explicit Oscilloshader(QQuickItem* parent = nullptr);
    ~Oscilloshader() override;

    double x0() const { return m_x0; }
    void setX0(double v);
    double dx() const { return m_dx; }
    void setDx(double v);
    double y0() const { return m_y0; }
    void setY0(double v);
    double dy() const { return m_dy; }
    void setDy(double v);
    QObject* inbuff() const { return m_inbuff; }
    void setInbuff(QObject* v);
    int buffpointer() const { return m_buffpointer; }
    void setBuffpointer(int v);
    int framesize() const { return m_framesize; }
    void setFramesize(int v);
    QString dtype() const;
    void setDtype(const QString& v);
    int samplesize() const { return 4; }
    qlonglong sweepsize() const { return m_sweepsize; }
    void setSweepsize(qlonglong v);
    qlonglong nsweeps() const { return m_nsweeps; }
    void setNsweeps(qlonglong v);
    int paintMode() const { return m_paintMode; }
    void setPaintMode(int v);
    QObject* triggerer() const;
    void setTriggerer(QObject* v);
    int persist() const { return m_persist; }
    int nfilled() const { return m_nfilled; }
    bool saveEverySweep() const { return m_saveEverySweep; }
    void setSaveEverySweep(bool v);
    QString saveEverySweepFolder() const { return m_saveEverySweepFolder; }
    void setSaveEverySweepFolder(const QString& v);
    QString saveEverySweepTemplate() const { return m_saveEverySweepTemplate; }
    void setSaveEverySweepTemplate(const QString& v);
    QString saveEverySweepEg() const;
    bool saveEverySweepFolderExists() const;

    Q_INVOKABLE int setSweepFolderFromURL(const QUrl& url);
    Q_INVOKABLE TemplateProblem templateProblem(const QString& nameTemplate) const;
    Q_INVOKABLE void saveSweeps(const QUrl& url);
    Q_INVOKABLE void resetFill() { m_resetRequest = true; }

    /* The renderer's sweep state (tests and diagnostics; render thread or
     * with the GUI thread blocked). */
    const OscilloshaderRenderer* oscilloRenderer() const;

signals:
    void x0Changed();
    void dxChanged();
    void y0Changed();
    void dyChanged();
    void inbuffChanged();
    void buffpointerChanged();
    void framesizeChanged();
    void dtypeChanged();
    void sweepsizeChanged();
    void samplesizeChanged();
    void paintModeChanged();
    void triggererChanged();
    void persistChanged();
    void nfilledChanged();
    void saveEverySweepChanged();
    void saveEverySweepFolderChanged();
    void saveEverySweepTemplateChanged();
    /* A queued save that wrote no file: the message names the file and
     * the reason. */
    void saveFailed(const QString& message);
    /* A queued save found no complete sweep: no file. */
    void nothingToSave(const QString& path);
    /* A save asked for while another waits to be written: not made. */
    void saveDropped(const QString& path);
    /* An automatic save failed, and automatic saving has been switched
     * off (saveEverySweep false); the message names the file and the reason. */
    void autoSaveStopped(const QString& message);

protected:
    PlotRenderer* createRenderer() override;
    void rendererCreated(bool first) override;
    void handOver() override;
    void synchronize() override;

private:
    double m_x0 = -1.0;
    double m_dx = 2.0;
    double m_y0 = 0.0;
    double m_dy = 1.0;
    QPointer<QObject> m_inbuff;
    int m_dtype = -1;  /* 4 float, 8 double, -1 unset */
    int m_buffpointer = 1;
    int m_framesize = 0;
    int m_nfilled = 0;
    bool m_resetRequest = false;
    qlonglong m_sweepsize = 0;
    qlonglong m_pendingSweepsize = 10000;
    qlonglong m_nsweeps = 0;
    qlonglong m_pendingNsweeps = 5;
    int m_paintMode = 0;
    QPointer<Triggerer> m_triggerer;
    int m_persist = 10;
    QString m_queuedSave;
    bool m_saveQueued = false;
    bool m_saveEverySweep = false;
    QString m_saveEverySweepFolder;
    QString m_saveEverySweepTemplate = QStringLiteral("HH.MM.dd_hh.mm.ss.z_'osc_sweep.npy'");
};

#endif // OSCILLOSHADER_H
