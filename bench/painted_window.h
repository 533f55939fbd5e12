#pragma once

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

// Watches the X server named by DISPLAY for a top-level window of one size to show an image,
// through the DAMAGE extension: the server reports every drawing into the window, and the
// window's contents are read back from the server after each one. This is what a user sees,
// not what the program believes it has sent.
class PaintedWindowWatch {
public:
    using Pixels = std::vector<std::uint8_t>;
    using Clock = std::chrono::steady_clock;

    PaintedWindowWatch(int width, int height);
    ~PaintedWindowWatch();
    PaintedWindowWatch(const PaintedWindowWatch&) = delete;
    PaintedWindowWatch& operator=(const PaintedWindowWatch&) = delete;

    // Waits until a window of the size shows the wanted pixels; returns when the server reported
    // the drawing that completed them, or nothing after the timeout.
    std::optional<Clock::time_point> waitForPixels(const Pixels& wanted, Clock::duration timeout);

    // Waits until a window of the size has been drawn into and then left alone for the quiet
    // time; returns what it shows then, or nothing after the timeout.
    std::optional<Pixels> waitForSettledPixels(Clock::duration quiet, Clock::duration timeout);

private:
    struct Drawing;
    std::optional<Drawing> nextDrawing(Clock::time_point deadline);
    Pixels contents(std::uint32_t window) const;
    bool drawnSince(std::uint32_t window);

    using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

    xcb_connection_t* m_connection;
    std::deque<Event> m_pending; // read from the server while waiting for a reply
    std::uint32_t m_root = 0;
    int m_width;
    int m_height;
};
