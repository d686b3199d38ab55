// The program's top-level window: reports detector arrival and removal as
// deviceAdded and deviceRemoved, sizes and centres itself on the primary
// screen, and offers its full-screen state as a property.
#ifndef PNPWINDOW_H
#define PNPWINDOW_H

#include <QQuickWindow>
#include <QRect>

#include <memory>

class LibusbHotplug;

class PnpWindow : public QQuickWindow {
    Q_OBJECT
    Q_PROPERTY(bool fullscreen READ fullscreen WRITE setFullscreen NOTIFY fullscreenChanged)

public:
    explicit PnpWindow(QWindow* parent = nullptr);
    ~PnpWindow() override;

    bool fullscreen() const;
    void setFullscreen(bool fullscreen);

    // The window's first geometry on a primary screen of this size.
    static QRect initialGeometry(const QSize& screen);

signals:
    void deviceAdded();
    void deviceRemoved();
    void fullscreenChanged();

private:
    void followVisibility();

    std::unique_ptr<LibusbHotplug> m_hotplug;  // null with the emulated detector
    bool m_reportedFullscreen = false;
};

#endif // PNPWINDOW_H
