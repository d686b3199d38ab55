#ifndef DATASHADER_H
#define DATASHADER_H

#include "PlotItem.h"

#include <QPointer>
#include <QString>

class DatashaderRenderer;

/*
 * The scrolling data trace: every frame a ring buffer gains is appended to a
 * GPU line of fixed length, shown either as the newest viewlen samples
 * scrolling from right to left (travel) or as the whole line overwritten from
 * left to right (sweep).
 */
class Datashader : public PlotItem {
    Q_OBJECT
    Q_PROPERTY(double xmin READ xmin WRITE setXmin NOTIFY xminChanged)
    Q_PROPERTY(double xmax READ xmax WRITE setXmax NOTIFY xmaxChanged)
    Q_PROPERTY(double ymin READ ymin WRITE setYmin NOTIFY yminChanged)
    Q_PROPERTY(double ymax READ ymax WRITE setYmax NOTIFY ymaxChanged)
    Q_PROPERTY(double y0 READ y0 WRITE setY0 NOTIFY y0Changed)
    Q_PROPERTY(double dy READ dy WRITE setDy NOTIFY dyChanged)
    Q_PROPERTY(QObject* inbuff READ inbuff WRITE setInbuff NOTIFY inbuffChanged)
    Q_PROPERTY(int buffpointer READ buffpointer WRITE setBuffpointer NOTIFY buffpointerChanged)
    Q_PROPERTY(bool travel READ travel WRITE setTravel NOTIFY travelChanged)
    Q_PROPERTY(uint bufflen READ bufflen NOTIFY bufflenChanged)
    Q_PROPERTY(uint viewlen READ viewlen WRITE setViewlen NOTIFY viewlenChanged)
    Q_PROPERTY(int framesize READ framesize WRITE setFramesize NOTIFY framesizeChanged)
    Q_PROPERTY(QString dtype READ dtype WRITE setDtype NOTIFY dtypeChanged)

public:
    explicit Datashader(QQuickItem* parent = nullptr);
    ~Datashader() override;

    double xmin() const { return m_xmin; }
    void setXmin(double v);
    double xmax() const { return m_xmax; }
    void setXmax(double v);
    double ymin() const { return m_ymin; }
    void setYmin(double v);
    double ymax() const { return m_ymax; }
    void setYmax(double v);
    double y0() const { return m_y0; }
    void setY0(double v);
    double dy() const { return m_dy; }
    void setDy(double v);
    QObject* inbuff() const { return m_inbuff; }
    void setInbuff(QObject* v);
    int buffpointer() const { return m_buffpointer; }
    void setBuffpointer(int v);
    bool travel() const { return m_travel; }
    void setTravel(bool v);
    uint bufflen() const { return m_bufflen; }
    uint viewlen() const { return m_viewlen; }
    void setViewlen(uint v);
    int framesize() const { return m_framesize; }
    void setFramesize(int v);
    QString dtype() const { return m_double ? QStringLiteral("double") : QStringLiteral("float"); }
    void setDtype(const QString& v);

    /* The renderer's place in its line (tests and diagnostics; render thread
     * or with the GUI thread blocked). */
    int writepos() const;

signals:
    void xminChanged();
    void xmaxChanged();
    void yminChanged();
    void ymaxChanged();
    void y0Changed();
    void dyChanged();
    void inbuffChanged();
    void buffpointerChanged();
    void travelChanged();
    void bufflenChanged();
    void viewlenChanged();
    void framesizeChanged();
    void dtypeChanged();

protected:
    PlotRenderer* createRenderer() override;
    void rendererCreated(bool first) override;
    void rendererDeleted() override;
    void synchronize() override;

private:
    DatashaderRenderer* dataRenderer() const;
    void readInput(DatashaderRenderer* r);

    double m_xmin = 0.0;
    double m_xmax = 1.0;
    double m_ymin = -1.0;
    double m_ymax = -1.0;
    double m_y0 = 0.0;
    double m_dy = 1.0;
    QPointer<QObject> m_inbuff;
    int m_buffpointer = -1;
    bool m_travel = true;
    uint m_bufflen = 0;
    uint m_viewlen = 1310720;
    int m_framesize = 0;
    bool m_double = false;
    /* A bad input is reported once, not at every frame. */
    bool m_inputReported = false;
};

#endif // DATASHADER_H
