// QtPointer against a real X server: under XWayland (stood for here by
// WAYLAND_DISPLAY beside Qt's X11 platform) the position counts as known only
// while the pointer is over an X window that shows something; on plain X11 it
// is always known. Run by x11-tests.sh under an Xvfb of its own.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

#include "platform/QtPlatform.h"

namespace vocablix {
namespace {

class XWaylandPointerTest : public testing::Test {
protected:
    void SetUp() override {
        connection_ = xcb_connect(nullptr, nullptr);
        ASSERT_EQ(xcb_connection_has_error(connection_), 0);
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        qputenv("WAYLAND_DISPLAY", "wayland-4711");
    }
    void TearDown() override {
        xcb_disconnect(connection_);
        qunsetenv("WAYLAND_DISPLAY");
    }

    // A mapped top-level window at 100,100, 200x150, of the given class.
    void MapWindow(std::uint16_t windowClass) {
        const xcb_window_t window = xcb_generate_id(connection_);
        const std::uint32_t overrideRedirect = 1;  // mapped as it is: no window manager here
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, 100, 100, 200, 150, 0, windowClass,
                          XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
        xcb_map_window(connection_, window);
        Sync();
    }
    void MovePointerTo(int x, int y) {
        xcb_warp_pointer(connection_, XCB_NONE, root_, 0, 0, 0, 0, static_cast<std::int16_t>(x),
                         static_cast<std::int16_t>(y));
        Sync();
    }
    // Done by the server before any later request of another connection.
    void Sync() { std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
};

TEST_F(XWaylandPointerTest, OverNoWindowThePositionIsOnlyTheLastSeen) {
    MovePointerTo(40, 30);
    const PointerPosition position = QtPointer().Position();
    EXPECT_FALSE(position.known);
    EXPECT_EQ(position.point, QPoint(40, 30));
}

TEST_F(XWaylandPointerTest, AnInputOnlyWindowCoveringTheScreenCountsAsNone) {
    MapWindow(XCB_WINDOW_CLASS_INPUT_ONLY);
    MovePointerTo(150, 150);
    EXPECT_FALSE(QtPointer().Position().known);
}

TEST_F(XWaylandPointerTest, OverAWindowThatShowsThePositionIsKnown) {
    MapWindow(XCB_WINDOW_CLASS_INPUT_OUTPUT);
    MovePointerTo(150, 160);
    const PointerPosition position = QtPointer().Position();
    EXPECT_TRUE(position.known);
    EXPECT_EQ(position.point, QPoint(150, 160));
    MovePointerTo(20, 20);  // beside it: over no window again
    EXPECT_FALSE(QtPointer().Position().known);
}

TEST_F(XWaylandPointerTest, OnX11WithoutWaylandThePositionIsAlwaysKnown) {
    qunsetenv("WAYLAND_DISPLAY");
    MovePointerTo(40, 30);
    const PointerPosition position = QtPointer().Position();
    EXPECT_TRUE(position.known);
    EXPECT_EQ(position.point, QPoint(40, 30));
}

}  // namespace
}  // namespace vocablix

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
