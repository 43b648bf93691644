// orvandel_window_shot [--close] TITLE FILE.png [SECONDS]
// Waits up to SECONDS (default 30) until a top-level window captioned TITLE is
// viewable on the X display in DISPLAY, lets it paint, and saves a picture of
// it as FILE.png. Prints the window id. With --close it then asks the window
// to close, as a window manager's close box does. Exit status 0 when saved,
// 1 when no such window showed in time, 2 on other failures.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    Reply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::optional<std::string> textProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type)
{
    Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 1024), nullptr));
    if (!r || r->type == XCB_ATOM_NONE)
        return std::nullopt;
    const auto* data = static_cast<const char*>(xcb_get_property_value(r.get()));
    return std::string(data, static_cast<size_t>(xcb_get_property_value_length(r.get())));
}

bool viewable(xcb_connection_t* c, xcb_window_t w)
{
    Reply<xcb_get_window_attributes_reply_t> r(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
    return r && r->map_state == XCB_MAP_STATE_VIEWABLE;
}

// Searches the root's children and their children: a window manager, if one
// runs, puts each top-level window inside a frame of its own.
xcb_window_t findWindow(xcb_connection_t* c, xcb_window_t parent, const std::string& title, xcb_atom_t netWmName,
                        xcb_atom_t utf8, int depth)
{
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, parent), nullptr));
    if (!tree)
        return XCB_WINDOW_NONE;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    for (int i = 0; i < count; ++i) {
        const xcb_window_t w = children[i];
        auto name = textProperty(c, w, netWmName, utf8);
        if (!name)
            name = textProperty(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
        if (name && *name == title && viewable(c, w))
            return w;
        if (depth > 0) {
            if (const xcb_window_t inner = findWindow(c, w, title, netWmName, utf8, depth - 1))
                return inner;
        }
    }
    return XCB_WINDOW_NONE;
}

// The message a window manager sends when the close box is clicked.
void askToClose(xcb_connection_t* c, xcb_window_t window)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(c, "WM_PROTOCOLS");
    event.data.data32[0] = atom(c, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

} // namespace

int main(int argc, char* argv[])
{
    const bool close = argc > 1 && std::strcmp(argv[1], "--close") == 0;
    const int first = close ? 2 : 1;
    if (argc < first + 2) {
        std::fprintf(stderr, "usage: %s [--close] TITLE FILE.png [SECONDS]\n", argv[0]);
        return 2;
    }
    const std::string title = argv[first];
    const char* fileName = argv[first + 1];
    const int seconds = argc > first + 2 ? std::atoi(argv[first + 2]) : 30;
    qputenv("QT_QPA_PLATFORM", "xcb"); // the picture must come from the X display itself
    QGuiApplication app(argc, argv);

    auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) {
        std::fprintf(stderr, "window_shot: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t netWmName = atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");

    QElapsedTimer clock;
    clock.start();
    xcb_window_t window = XCB_WINDOW_NONE;
    while (!(window = findWindow(c, root, title, netWmName, utf8, 1))) {
        if (clock.elapsed() > seconds * 1000LL) {
            std::fprintf(stderr, "window_shot: no window \"%s\" within %d s\n", title.c_str(), seconds);
            return 1;
        }
        QThread::msleep(100);
    }
    // Mapped is not yet painted: give the first paint a moment.
    QThread::msleep(500);
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(window);
    if (picture.isNull() || !picture.save(QString::fromLocal8Bit(fileName), "PNG")) {
        std::fprintf(stderr, "window_shot: could not save %s\n", fileName);
        return 2;
    }
    std::printf("0x%x\n", window);
    if (close)
        askToClose(c, window);
    return 0;
}
