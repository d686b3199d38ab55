// tessivane_screengrab: acts on the X display as a user would, in the order
// given: waits until the program's window shows its main view or live data,
// presses Space in a window, saves what the display shows, asks a window to
// close.
//   tessivane_screengrab [--wait-main TITLE] [--space TITLE] [--wait-live TITLE]
//                        [--shot FILE.png] [--close TITLE]
// Each wait is bounded (60 s, for a slow or busy machine) and fails the tool
// when what it waits for does not show.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <QTextStream>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "WindowPicture.h"

namespace {

// Drives other programs' windows over X by title. main takes its arguments as pairs of action and
// value and runs them in order; the first that fails ends the tool with code 1. Windows are found
// among the root window's direct children by an exact match of their name, over an xcb connection
// that actOn and windowRect each open anew for a call. Pictures come from Qt's grab of the whole
// screen, which the waits pass to the WindowPicture checks together with the window's place on it.
xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    xcb_atom_t a = XCB_ATOM_NONE;
    if (reply)
        a = reply->atom;
    std::free(reply);
    return a;
}

// The property's value carries no terminating NUL, so the string is built from its length. The
// request asks for at most 256 units of four bytes, 1024 bytes in all. A window without WM_NAME,
// or one gone by now, gives an empty name.
std::string windowName(xcb_connection_t* c, xcb_window_t w)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
    std::string name;
    if (reply)
        name.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                    size_t(xcb_get_property_value_length(reply)));
    std::free(reply);
    return name;
}

// The reply is one flat table with keysyms_per_keycode entries for each key, starting at the
// lowest keycode: with min_keycode 8, a match in row k = 57 gives keycode 65. X keycodes start at
// 8, so 0 is free to mean that no key carries the keysym.
xcb_keycode_t keycodeOf(xcb_connection_t* c, xcb_keysym_t keysym)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    const uint8_t count = uint8_t(setup->max_keycode - setup->min_keycode + 1);
    xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, count), nullptr);
    xcb_keycode_t code = 0;
    if (map) {
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
        for (int k = 0; k < count && code == 0; ++k)
            for (int j = 0; j < map->keysyms_per_keycode; ++j)
                if (syms[k * map->keysyms_per_keycode + j] == keysym)
                    code = xcb_keycode_t(setup->min_keycode + k);
        std::free(map);
    }
    return code;
}

// Focuses every top-level window of that title and presses Space in it, or
// sends it WM_DELETE_WINDOW; returns how many windows it reached.
int actOn(const std::string& title, bool close)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 0;
    const xcb_atom_t protocols = atom(c, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = atom(c, "WM_DELETE_WINDOW");
    // 0x20 is the keysym of Space. Its keycode depends on the server's keyboard mapping, so it is
    // looked up on each call.
    const xcb_keycode_t space = keycodeOf(c, 0x20);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    int reached = 0;
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            const xcb_window_t w = children[i];
            if (windowName(c, w) != title)
                continue;
            if (close) {
                // The ICCCM's way to ask for a close: a 32-bit client message of type WM_PROTOCOLS
                // that names WM_DELETE_WINDOW. The client gets to shut down by itself, where
                // killing its connection would skip its own clean-up.
                xcb_client_message_event_t event{};
                event.response_type = XCB_CLIENT_MESSAGE;
                event.format = 32;
                event.window = w;
                event.type = protocols;
                event.data.data32[0] = deleteWindow;
                event.data.data32[1] = XCB_CURRENT_TIME;
                // With an empty event mask the server delivers the event to the client that
                // created the window, whatever events that client has selected.
                xcb_send_event(c, 0, w, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char*>(&event));
            } else {
                // Without a keycode for Space no key can be sent: the count stays 0, and main ends
                // with code 1.
                if (space == 0)
                    break;
                xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, w, XCB_CURRENT_TIME);
                // xcb only queues requests. Without this flush the focus change could still sit in
                // the buffer during the pause below, and the pause would gain nothing.
                xcb_flush(c);
                // Give the window its focus before the key reaches it.
                QThread::msleep(300);
                // Press and release share one event layout in xcb and differ only in
                // response_type, so one struct serves both. Both are sent, as a real keystroke
                // would be.
                for (uint8_t type : {uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE)}) {
                    xcb_key_press_event_t event{};
                    event.response_type = type;
                    event.detail = space;
                    event.root = root;
                    event.event = w;
                    event.child = XCB_NONE;
                    event.same_screen = 1;
                    event.time = XCB_CURRENT_TIME;
                    xcb_send_event(c, 1, w, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE,
                                   reinterpret_cast<const char*>(&event));
                }
            }
            ++reached;
        }
        std::free(tree);
    }
    // Disconnecting does not send what is still queued, so the last events have to be flushed out
    // first.
    xcb_flush(c);
    xcb_disconnect(c);
    return reached;
}

// The place on the screen of the first top-level window of that title.
std::optional<QRect> windowRect(const std::string& title)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return std::nullopt;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    std::optional<QRect> rect;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        // The loop ends at the first window that yields a rectangle. One that vanishes between the
        // tree query and the geometry query leaves rect empty, and the search goes on to the next
        // of the same title.
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !rect; ++i) {
            const xcb_window_t w = children[i];
            if (windowName(c, w) != title)
                continue;
            xcb_get_geometry_reply_t* geometry =
                xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
            // A window's geometry gives its position relative to its parent. Translating its
            // corner (0, 0) to the root gives the place on the screen, which is what the picture
            // of the whole screen is indexed by.
            xcb_translate_coordinates_reply_t* origin =
                xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root, 0, 0), nullptr);
            if (geometry && origin)
                rect = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
            std::free(geometry);
            std::free(origin);
        }
        std::free(tree);
    }
    xcb_disconnect(c);
    return rect;
}

// Waits until a window of that title exists and its picture passes the check.
bool waitUntilShown(const std::string& title, bool (*shows)(const QImage&, const QRect&))
{
    constexpr qint64 kBoundMs = 60000;
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        const std::optional<QRect> window = windowRect(title);
        if (window) {
            const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            if (shows(screen, *window))
                return true;
        }
        // The bound is tested after the check, so at least one look is taken and a picture that
        // passes on the last round still counts. The wait can overrun the 60 s by the length of
        // one round.
        if (timer.elapsed() > kBoundMs)
            return false;
        QThread::msleep(200);
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    QTextStream err(stderr);
    // The program's name plus whole pairs makes an odd count of at least 3: "--wait-main T --shot
    // f.png" gives 5 and passes, "--shot" alone gives 2 and is refused. Code 2 stands for wrong
    // usage, code 1 for an action that failed.
    if (args.size() < 3 || args.size() % 2 == 0) {
        err << "usage: tessivane_screengrab [--wait-main TITLE] [--space TITLE] [--wait-live TITLE]\n"
               "                            [--shot FILE.png] [--close TITLE]\n";
        return 2;
    }
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString& action = args[i];
        const QString& value = args[i + 1];
        if (action == QStringLiteral("--shot")) {
            // Window 0 means the whole screen, so the picture holds whatever is visible at this
            // moment, other windows included. QImage takes the file format from the name's suffix.
            const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            if (shot.isNull() || !shot.save(value)) {
                err << "could not save the screenshot to " << value << "\n";
                return 1;
            }
        } else if (action == QStringLiteral("--wait-main")) {
            if (!waitUntilShown(value.toStdString(), WindowPicture::showsMainView)) {
                err << "no window titled " << value << " showed the main view in time\n";
                return 1;
            }
        } else if (action == QStringLiteral("--wait-live")) {
            if (!waitUntilShown(value.toStdString(), WindowPicture::showsLiveData)) {
                err << "no window titled " << value << " showed live data in time\n";
                return 1;
            }
        } else if (action == QStringLiteral("--space") || action == QStringLiteral("--close")) {
            // Both actions share actOn and differ in its flag. Success means that events were sent
            // to at least one window, not that the program has reacted; a following wait or shot
            // has to allow for that.
            if (actOn(value.toStdString(), action == QStringLiteral("--close")) == 0) {
                err << "no window titled " << value << "\n";
                return 1;
            }
        } else {
            // Names are checked only as their turn comes, so the actions before an unknown one
            // have already been carried out.
            err << "unknown action " << action << "\n";
            return 2;
        }
    }
    return 0;
}
