// Runs on a real X server (a virtual one in the tests): the X11 platform
// has its own ways with pointer moves that the offscreen one has not.

#include "play_fixture.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace qv::test {
namespace {

// Key codes of the digit row on the server's usual keyboard map.
constexpr xcb_keycode_t KeyCode1 = 10;
constexpr xcb_keycode_t KeyCode3 = 12;

class X11InputTest : public PlayTest {
protected:
    xcb_connection_t* connection = nullptr;
    xcb_window_t window = 0;
    xcb_window_t root = 0;

    void SetUp() override
    {
        PlayTest::SetUp();
        const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        ASSERT_NE(x11, nullptr) << "not on X11";
        connection = x11->connection();
        window = xcb_window_t(form->winId());
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    }

    // Sent to the window as the server sends what the user does.
    template <typename Event>
    void Send(const Event& event, std::uint32_t mask)
    {
        char raw[32] = {};
        static_assert(sizeof(Event) <= sizeof(raw));
        std::memcpy(raw, &event, sizeof(Event));
        xcb_send_event(connection, 0, window, mask, raw);
    }

    void MoveTo(QPoint boardPixel)
    {
        const QPoint at = form->BoardImageHost->mapTo(form.get(), boardPixel);
        xcb_motion_notify_event_t motion{};
        motion.response_type = XCB_MOTION_NOTIFY;
        motion.root = root;
        motion.event = window;
        motion.event_x = motion.root_x = std::int16_t(at.x());
        motion.event_y = motion.root_y = std::int16_t(at.y());
        motion.same_screen = 1;
        Send(motion, XCB_EVENT_MASK_POINTER_MOTION);
    }

    void Press(xcb_keycode_t code)
    {
        for (const std::uint8_t type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
            xcb_key_press_event_t key{};
            key.response_type = type;
            key.detail = code;
            key.root = root;
            key.event = window;
            key.same_screen = 1;
            Send(key, type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE);
        }
    }

    // Lets the server deliver everything sent, without the window handling
    // any of it yet, then lets the window catch up.
    void Deliver(bool busy)
    {
        xcb_flush(connection);
        if (busy) {
            // A round trip: the server has sent all of it once it answers.
            std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        QTest::qWait(300);
    }
};

TEST_F(X11InputTest, KeysTypedWhileTheWindowWasBusyLandWhereThePointerWasThen)
{
    MoveTo({2, 2});   // off the board's cells
    Deliver(false);
    MoveTo(CellPixel(2, 1));
    Press(KeyCode3);
    MoveTo(CellPixel(1, 1));
    Press(KeyCode1);
    Deliver(true);
    EXPECT_EQ(board().Cell(2, 1).Number, 3);
    EXPECT_EQ(board().Cell(1, 1).Number, 1);
}

}  // namespace
}  // namespace qv::test
