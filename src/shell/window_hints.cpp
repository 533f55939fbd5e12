#include "shell/window_hints.h"

#include <QGuiApplication>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <xcb/xcb.h>

namespace {

template <class Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t internAtom(xcb_connection_t* connection, std::string_view name) {
    const auto cookie =
        xcb_intern_atom(connection, false, static_cast<uint16_t>(name.size()), name.data());
    const ReplyPointer<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool holdsAtom(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
               xcb_atom_t wanted) {
    const auto cookie = xcb_get_property(connection, false, window, property, XCB_ATOM_ATOM, 0, 64);
    const ReplyPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32)
        return false;
    const std::span atoms(static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get())),
                          reply->value_len);
    return std::ranges::find(atoms, wanted) != atoms.end();
}

xcb_connection_t* x11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform answers as X11 too, without a connection.
    return x11 ? x11->connection() : nullptr;
}

// A top-level window's X window, made first if it is not yet, as its showing makes it. Not by
// winId(): that would mark the window native, which makes every other child of a box's parent
// window a native window of its own.
xcb_window_t nativeWindow(QWidget& window) {
    window.createWinId();
    return static_cast<xcb_window_t>(window.internalWinId());
}

// Adds a state to the _NET_WM_STATE of an unmapped window. Qt merges its own states into what
// the property already holds when it maps the window, so the addition survives the showing.
void addNetWmState(QWidget& window, std::string_view state) {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const xcb_window_t native = nativeWindow(window);
    const xcb_atom_t property = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t added = internAtom(connection, state);
    if (holdsAtom(connection, native, property, added))
        return;
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, native, property, XCB_ATOM_ATOM, 32, 1,
                        &added);
    xcb_flush(connection);
}

} // namespace

namespace {

// The frame's sides as the window manager tells them, in device pixels: left, right, top,
// bottom.
std::optional<std::array<uint32_t, 4>> frameSides(xcb_connection_t* connection,
                                                  xcb_window_t window) {
    const auto cookie =
        xcb_get_property(connection, false, window, internAtom(connection, "_NET_FRAME_EXTENTS"),
                         XCB_ATOM_CARDINAL, 0, 4);
    const ReplyPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* sides = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return std::array{sides[0], sides[1], sides[2], sides[3]};
}

// The client's place on the screen as the X server has it now, in device pixels.
std::optional<QRect> clientPlace(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const ReplyPointer<xcb_get_geometry_reply_t> size(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    const ReplyPointer<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr),
        &std::free);
    if (!size || !origin)
        return std::nullopt;
    return QRect(origin->dst_x, origin->dst_y, size->width, size->height);
}

} // namespace

QMargins frameExtents(const QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection || !window.windowHandle())
        return {};
    const auto sides = frameSides(connection, static_cast<xcb_window_t>(window.internalWinId()));
    if (!sides)
        return {};
    // The server counts device pixels; the program places its windows in its own. A side is
    // rounded up: counted short, at a factor between whole ones, it would let a frame run a
    // device pixel past the screen's edge.
    const qreal ratio = window.devicePixelRatioF();
    const auto logical = [ratio](uint32_t side) { return int(std::ceil(side / ratio)); };
    return {logical((*sides)[0]), logical((*sides)[2]), logical((*sides)[1]), logical((*sides)[3])};
}

QRect framePlace(const QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection || !window.windowHandle())
        return {};
    const auto native = static_cast<xcb_window_t>(window.internalWinId());
    const auto sides = frameSides(connection, native);
    const auto client = sides ? clientPlace(connection, native) : std::nullopt;
    if (!client)
        return {};
    const auto [left, right, top, bottom] = *sides;
    return client->adjusted(-int(left), -int(top), int(right), int(bottom));
}

void keepOffTaskbar(QWidget& window) {
    addNetWmState(window, "_NET_WM_STATE_SKIP_TASKBAR");
    addNetWmState(window, "_NET_WM_STATE_SKIP_PAGER");
}

// The Motif hints, the one request that xfwm4, metacity and fluxbox read for the frame's buttons
// and the window menu. Qt asks for resizing too, since it reads a fixed size as a separate
// request. openbox reads only moving and resizing from the functions, and only whether there is
// a title from the decorations: it keeps the minimise button of a normal window and a dialog
// whatever they ask, and draws the maximise button, disabled, beside it.
void offerOnlyMovingAndClosing(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    enum : uint32_t { functionsGiven = 1, decorationsGiven = 2 };
    enum : uint32_t { moving = 4, closing = 32 };
    enum : uint32_t { border = 2, title = 8, menu = 16 };
    const uint32_t hints[5] = {functionsGiven | decorationsGiven, moving | closing,
                               border | title | menu, 0, 0};
    const xcb_atom_t property = internAtom(connection, "_MOTIF_WM_HINTS");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, nativeWindow(window), property, property,
                        32, 5, hints);
    xcb_flush(connection);
}

void activateForUser(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) {
        window.activateWindow();
        return;
    }
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = nativeWindow(window);
    request.type = internAtom(connection, "_NET_ACTIVE_WINDOW");
    // Source 2: a request on the user's behalf, which the window manager takes at once, rather
    // than weighing the time of the program's last event against the user's last input.
    request.data.data32[0] = 2;
    request.data.data32[1] = XCB_CURRENT_TIME;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}
