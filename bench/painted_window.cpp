#include "painted_window.h"

#include <poll.h>
#include <stdexcept>
#include <xcb/damage.h>

namespace {

std::uint8_t damageNotify(xcb_connection_t* connection) {
    return xcb_get_extension_data(connection, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY;
}

} // namespace

struct PaintedWindowWatch::Drawing {
    std::uint32_t window;
    Clock::time_point reported;
};

PaintedWindowWatch::PaintedWindowWatch(int width, int height)
    : m_connection(xcb_connect(nullptr, nullptr)), m_width(width), m_height(height) {
    if (xcb_connection_has_error(m_connection))
        throw std::runtime_error("no X server at DISPLAY");
    if (!xcb_get_extension_data(m_connection, &xcb_damage_id)->present)
        throw std::runtime_error("the X server has no DAMAGE extension");
    std::free(xcb_damage_query_version_reply(
        m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr));
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    // New top-level windows are announced to whoever listens on the root window.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_connection);
}

PaintedWindowWatch::~PaintedWindowWatch() {
    xcb_disconnect(m_connection);
}

// The next drawing into a window of the watched size. Every new top-level window gets a damage
// object as it is announced, before the window manager can map it and so before anything can be
// drawn into it.
std::optional<PaintedWindowWatch::Drawing>
PaintedWindowWatch::nextDrawing(Clock::time_point deadline) {
    const std::uint8_t damage = damageNotify(m_connection);
    for (;;) {
        Event event(nullptr, &std::free);
        if (!m_pending.empty()) {
            event = std::move(m_pending.front());
            m_pending.pop_front();
        } else {
            event.reset(xcb_poll_for_event(m_connection));
        }
        if (!event) {
            if (xcb_connection_has_error(m_connection))
                return std::nullopt;
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd server{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            if (left.count() <= 0 || ::poll(&server, 1, static_cast<int>(left.count())) == 0)
                return std::nullopt;
            continue;
        }
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
            if (created->parent == m_root && !created->override_redirect) {
                xcb_damage_create(m_connection, xcb_generate_id(m_connection), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(m_connection);
            }
        } else if (type == damage) {
            const auto* drawn = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
            // Emptied, so that the next drawing is reported again.
            xcb_damage_subtract(m_connection, drawn->damage, XCB_NONE, XCB_NONE);
            xcb_flush(m_connection);
            if (drawn->geometry.width == m_width && drawn->geometry.height == m_height)
                return Drawing{drawn->drawable, Clock::now()};
        }
    }
}

PaintedWindowWatch::Pixels PaintedWindowWatch::contents(std::uint32_t window) const {
    const auto cookie = xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                      static_cast<std::uint16_t>(m_width),
                                      static_cast<std::uint16_t>(m_height), ~0u);
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(m_connection, cookie, nullptr), &std::free);
    if (!reply)
        return {};
    const std::uint8_t* data = xcb_get_image_data(reply.get());
    return Pixels(data, data + xcb_get_image_data_length(reply.get()));
}

// Whether the server reported another drawing into the window before it answered the last
// read: then what was read may already hold that later drawing.
bool PaintedWindowWatch::drawnSince(std::uint32_t window) {
    const std::uint8_t damage = damageNotify(m_connection);
    bool drawn = false;
    while (xcb_generic_event_t* queued = xcb_poll_for_queued_event(m_connection)) {
        const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(queued);
        drawn = drawn || ((queued->response_type & 0x7f) == damage && notify->drawable == window);
        m_pending.emplace_back(queued, &std::free);
    }
    return drawn;
}

std::optional<PaintedWindowWatch::Clock::time_point>
PaintedWindowWatch::waitForPixels(const Pixels& wanted, Clock::duration timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    while (const std::optional<Drawing> drawing = nextDrawing(deadline)) {
        if (contents(drawing->window) == wanted && !drawnSince(drawing->window))
            return drawing->reported;
    }
    return std::nullopt;
}

std::optional<PaintedWindowWatch::Pixels>
PaintedWindowWatch::waitForSettledPixels(Clock::duration quiet, Clock::duration timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    std::optional<Drawing> last = nextDrawing(deadline);
    if (!last)
        return std::nullopt;
    while (const std::optional<Drawing> later =
               nextDrawing(std::min(Clock::now() + quiet, deadline)))
        last = later;
    if (Clock::now() >= deadline)
        return std::nullopt;
    return contents(last->window);
}
