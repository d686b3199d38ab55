#include "PnpWindow.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "HotplugEvents.h"
#include "LibusbHotplug.h"

PnpWindow::PnpWindow(QWindow* parent) : QQuickWindow(parent)
{
    // With the emulated detector the library sees no real device, so real
    // arrivals would only make the interface list the emulated ones again.
    if (qEnvironmentVariableIsEmpty("TESSIVANE_EMULATOR"))
        m_hotplug = std::make_unique<LibusbHotplug>();
    HotplugEvents::instance().addWindow(this);

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize full = screen->geometry().size();
        setWidth(initialGeometry(full).width());
        setHeight(std::min(full.height() - 100, static_cast<int>(width() * 0.75)));
        setX(static_cast<int>((full.width() - width()) * 0.5));
        setY(static_cast<int>((full.height() - height()) * 0.5));
    }

    // The state can change without the property: the window manager, a
    // keyboard shortcut of the desktop. Bindings on it must see that too.
    connect(this, &QWindow::visibilityChanged, this, &PnpWindow::followVisibility);
}

PnpWindow::~PnpWindow()
{
    // QWindow's destructor still changes the visibility: this part of the
    // object is gone by then.
    disconnect(this, &QWindow::visibilityChanged, this, &PnpWindow::followVisibility);
    HotplugEvents::instance().removeWindow(this);
}

QRect PnpWindow::initialGeometry(const QSize& screen)
{
    const int w = static_cast<int>(screen.width() * 0.6);
    const int h = std::min(screen.height() - 100, static_cast<int>(w * 0.75));
    return QRect(static_cast<int>((screen.width() - w) * 0.5),
                 static_cast<int>((screen.height() - h) * 0.5), w, h);
}

bool PnpWindow::fullscreen() const
{
    return visibility() == QWindow::FullScreen;
}

void PnpWindow::setFullscreen(bool fullscreen)
{
    if (fullscreen && !this->fullscreen()) {
        setVisibility(QWindow::FullScreen);
        setVisible(true);
    } else if (!fullscreen && this->fullscreen()) {
        showNormal();
    }
    followVisibility();
}

void PnpWindow::followVisibility()
{
    const bool now = fullscreen();
    if (now == m_reportedFullscreen)
        return;
    m_reportedFullscreen = now;
    emit fullscreenChanged();
}
