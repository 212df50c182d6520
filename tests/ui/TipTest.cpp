/*
 * These tests drive a real tip window against a fake pointer and fake screens, so its place can be
 * checked to the pixel. The usual path is to set the fakes, fill the three strips through the
 * setters, call MostrarJuntoAlCursor, and then read the child labels, the timer and the window's
 * geometry. Text widths depend on the font, so expected widths are measured from the labels, while
 * the height is a fixed 17. The placement tests come in two tables: one for a known pointer, and
 * one for a pointer whose place is only where it was last seen. The last group repeats the drawing
 * under dark tooltip colours.
 */
#include <gtest/gtest.h>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "common/ContrastTheme.h"
#include "platform/FakePlatform.h"
#include "platform/QtText.h"
#include "translation/BuscarPalabra.h"
#include "ui/UTip.h"

namespace vocablix {
namespace {

// The helpers look children up by object name, and findChild gives null for a name that no child
// has. Renaming a strip or the timer in the tip therefore means changing it here too.
class TipTest : public testing::Test {
protected:
    // The tip's strips and hide timer, by name.
    QLabel* Strip(const char* name) const { return tip.findChild<QLabel*>(QString::fromLatin1(name)); }
    QLabel* TIngles() const { return Strip("TIngles"); }
    QLabel* TEspanol() const { return Strip("TEspanol"); }
    QLabel* TSufijo() const { return Strip("TSufijo"); }
    QTimer* Timer() const { return tip.findChild<QTimer*>(QStringLiteral("Timer")); }
    // Measured in the font of TIngles but compared with the width of TSufijo, so it relies on a
    // space being equally wide in both strips.
    int SpaceWidth() const { return TIngles()->fontMetrics().horizontalAdvance(' '); }
    // The 5 is 1 pixel of frame on the left, 1 after each of the first two strips, and 2 to the
    // right of the last one.
    int WidthOfStrips() const { return TIngles()->width() + TEspanol()->width() + TSufijo()->width() + 5; }
    // Takes Windows-1252 bytes, not UTF-8, and only sets the texts: a test must still call
    // MostrarJuntoAlCursor to size, place and show the tip.
    void Fill(const std::string& ingles, const std::string& espanol, std::string_view note) {
        tip.PonerIngles(ingles);
        tip.PonerEspanol(espanol);
        tip.PonerSufijo(std::string(note));
    }
    // Both fakes are declared before the tip because it is constructed from them, and so they also
    // outlive it. Tests change them after construction and the next show sees the new values.
    FakePointer pointer;
    FakeScreens screens;
    TVTip tip{pointer, screens};
};

TEST_F(TipTest, SizesItselfToItsThreeTextsPlusFivePixels) {
    Fill("Walk", "s. paseo; v. andar.", kNotaParticipio);
    tip.MostrarJuntoAlCursor();
    EXPECT_EQ(TIngles()->text(), " Walk ");
    EXPECT_EQ(TEspanol()->text(), " s. paseo; v. andar. ");
    EXPECT_EQ(TSufijo()->text(), " Participio ");
    // The label is exactly as wide as its padded text, spaces included, with no extra margin.
    EXPECT_EQ(TEspanol()->width(), TEspanol()->fontMetrics().horizontalAdvance(" s. paseo; v. andar. "));
    EXPECT_EQ(tip.width(), WidthOfStrips());
    EXPECT_EQ(tip.height(), 17);
    // The strips lie side by side after the frame, with 1-pixel separators.
    EXPECT_EQ(TIngles()->x(), 1);
    EXPECT_EQ(TEspanol()->x(), 1 + TIngles()->width() + 1);
    // QRect::right() is the last column inside the rectangle, so 1 is added to get the first
    // column after the strip.
    EXPECT_EQ(TSufijo()->geometry().right() + 1, tip.width() - 2);
}

TEST_F(TipTest, AnEmptyNoteIsOneSpaceWideAndAnAmpersandIsDrawnAsItIs) {
    Fill("Abbot", "s. & adj. abad.", "");
    tip.MostrarJuntoAlCursor();
    // An empty note becomes one space, not the two that padding on both sides would give, so the
    // strip keeps some width.
    EXPECT_EQ(TSufijo()->width(), SpaceWidth());
    EXPECT_EQ(TEspanol()->text(), " s. & adj. abad. ");
    // The default format of a QLabel is AutoText, which may treat text that looks like markup as
    // rich text.
    EXPECT_EQ(TEspanol()->textFormat(), Qt::PlainText);
    EXPECT_EQ(tip.width(), WidthOfStrips());
}

TEST_F(TipTest, NamesItsWindowAfterItsText) {
    Fill("Walk", "s. paseo; v. andar.", kNotaParticipio);
    tip.MostrarJuntoAlCursor();
    // The title is built from the texts without their padding. The note goes in parentheses, and
    // an empty note leaves the parentheses out, as the second half shows.
    EXPECT_EQ(tip.windowTitle(), "Walk: s. paseo; v. andar. (Participio)");
    Fill("A\xf1o", "s. a\xf1o.", "");
    tip.MostrarJuntoAlCursor();
    EXPECT_EQ(tip.windowTitle(), QString::fromUtf8("Año: s. año."));
}

TEST_F(TipTest, ShowsWindows1252TextAsItsCharacters) {
    // A hex escape runs on over every hex digit that follows it. These end in time because "o" and
    // "." are not hex digits; a letter from a to f right after one would need the literal split in
    // two.
    Fill("Year", "s. a\xf1o; 1\xba.", "");
    EXPECT_EQ(TEspanol()->text(), QString::fromUtf8(" s. año; 1º. "));
}

// Screen layouts, the primary screen first, then one more: to its right,
// above it, to its left, or a taller portrait screen on its left with the
// bottoms level. Windows and X11 put a screen above or left of the primary
// one at negative coordinates.
const std::vector<QRect> kAlone{QRect(0, 0, 1024, 768)};
const std::vector<QRect> kRightOf{QRect(0, 0, 1024, 768), QRect(1024, 0, 1280, 1024)};
// Its bottom meets the primary's top, as -1024 + 1024 = 0, and it overhangs the primary by 128
// pixels on both sides, covering x from -128 to 1151.
const std::vector<QRect> kAbove{QRect(0, 0, 1024, 768), QRect(-128, -1024, 1280, 1024)};
const std::vector<QRect> kLeftOf{QRect(0, 0, 1024, 768), QRect(-1280, 0, 1280, 1024)};
// The bottoms are level because -1152 + 1920 = 768. The left screen thus has both rows above the
// primary's top and rows beside it.
const std::vector<QRect> kTallerBeside{QRect(0, 0, 1024, 768), QRect(-1080, -1152, 1080, 1920)};

struct Placement {
    const char* what;
    std::vector<QRect> screens;
    QPoint pointer;
    int expectedLeft;  // kRightEdge: the pointer's screen's right edge less the tip's width
    int expectedTop;
};

// GoogleTest finds this by the type's namespace and prints the case's name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const Placement& p, std::ostream* os) { *os << p.what; }

// A marker, not a coordinate. It must stay outside the real left edges in the table, which run
// from -1280 to 1500.
constexpr int kRightEdge = -10000;

class TipPlacement : public TipTest, public testing::WithParamInterface<Placement> {};

// The top is the pointer's y less the height of 17, but at least 1 pixel below the top of the
// pointer's own screen. So y = 400 gives 383, y = 10 would give -7 and becomes 1, and y = -1020 on
// a screen starting at -1024 becomes -1023. The limit is that screen's and not the whole
// desktop's: y = 5 on the primary gives 1 even with another screen above it.
TEST_P(TipPlacement, PutsTheBottomEdgeAtThePointerWithinTheScreen) {
    screens.screens = GetParam().screens;
    screens.available = {QRect(0, 32, 1024, 736)};  // a top panel changes nothing while the pointer is known
    Fill("Walk", "s. paseo; v. andar.", "");
    pointer.position = GetParam().pointer;
    tip.MostrarJuntoAlCursor();
    const QRect screen = screens.At(GetParam().pointer);
    // Worked out after the show, since the tip's width is known only then. The 1 makes up for
    // QRect::right() being the last column inside: for the screen above, 1151 + 1 = 1152 less the
    // width.
    const int left = GetParam().expectedLeft == kRightEdge ? screen.right() + 1 - tip.width() : GetParam().expectedLeft;
    EXPECT_EQ(tip.pos(), QPoint(left, GetParam().expectedTop));
}

// A table of cases, aligned by hand.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, TipPlacement, testing::Values(
    Placement{"beside the pointer",                            kRightOf,      QPoint(500, 400),    500,        383},
    Placement{"near the right edge",                           kRightOf,      QPoint(1020, 400),   kRightEdge, 383},
    Placement{"near the top",                                  kRightOf,      QPoint(500, 10),     500,        1},
    Placement{"at the very top",                               kRightOf,      QPoint(500, 0),      500,        1},
    Placement{"on the right-hand screen",                      kRightOf,      QPoint(1500, 400),   1500,       383},
    Placement{"at the right-hand screen's right edge",         kRightOf,      QPoint(2300, 400),   kRightEdge, 383},
    Placement{"primary alone: beside the pointer",             kAlone,        QPoint(500, 400),    500,        383},
    Placement{"primary alone: at the right edge and the top",  kAlone,        QPoint(1023, 5),     kRightEdge, 1},
    Placement{"screen above: beside the pointer",              kAbove,        QPoint(500, -500),   500,        -517},
    Placement{"screen above: near its top",                    kAbove,        QPoint(-100, -1020), -100,       -1023},
    Placement{"screen above: at its right edge",               kAbove,        QPoint(1150, -500),  kRightEdge, -517},
    Placement{"screen above: its bottom row",                  kAbove,        QPoint(500, -1),     500,        -18},
    Placement{"screen above: the primary's top stays its own", kAbove,        QPoint(500, 5),      500,        1},
    Placement{"screen on the left: beside the pointer",        kLeftOf,       QPoint(-1000, 400),  -1000,      383},
    Placement{"screen on the left: at its right edge",         kLeftOf,       QPoint(-5, 400),     kRightEdge, 383},
    Placement{"screen on the left: near its top",              kLeftOf,       QPoint(-1280, 3),    -1280,      1},
    Placement{"taller screen: above the primary's top",        kTallerBeside, QPoint(-500, -600),  -500,       -617},
    Placement{"taller screen: near its top",                   kTallerBeside, QPoint(-500, -1150), -500,       -1151},
    Placement{"taller screen: at its right edge",              kTallerBeside, QPoint(-3, -600),    kRightEdge, -617},
    Placement{"taller screen: level with the primary",         kTallerBeside, QPoint(-500, 700),   -500,       683}));
// clang-format on

// Under XWayland, over a Wayland window, the pointer's place is unknown and
// the position read is only where it was last seen.
struct PlacementWithoutPointer {
    const char* what;
    std::vector<QRect> screens;
    std::vector<QRect> available;  // the screens' free areas; a screen not here has no panel
    QPoint lastSeen;
    QRect expectedArea;  // the tip is centred in it
    // The larger of the free area's top and the screen's top plus 1. A panel of 32 pixels gives
    // 32, a screen at 0 without a panel gives 1, and a free area that starts level with its screen
    // at 768 gives 769.
    int expectedTop;
};

void PrintTo(const PlacementWithoutPointer& p, std::ostream* os) { *os << p.what; }

class TipPlacementWithoutPointer : public TipTest, public testing::WithParamInterface<PlacementWithoutPointer> {};

// The last seen position only chooses the screen; a position off every screen chooses the primary
// one.
TEST_P(TipPlacementWithoutPointer, CentresTheTipAtTheTopOfTheLastSeenScreensFreeArea) {
    screens.screens = GetParam().screens;
    screens.available = GetParam().available;
    Fill("Walk", "s. paseo; v. andar.", "");
    pointer.position = GetParam().lastSeen;
    pointer.known = false;
    tip.MostrarJuntoAlCursor();
    const QRect area = GetParam().expectedArea;
    // Compares doubled centres to stay in whole numbers. The 1 allows for rounding when the spare
    // width is odd: a tip 101 wide in an area 1024 wide starts at 461, which gives 922 + 101 =
    // 1023 against 1024.
    EXPECT_LE(std::abs((2 * tip.x() + tip.width()) - (2 * area.x() + area.width())), 1) << tip.x();
    EXPECT_EQ(tip.y(), GetParam().expectedTop);
    // Rules out the place the tip would take if the last seen position were treated as the
    // pointer's.
    EXPECT_NE(tip.pos(), GetParam().lastSeen - QPoint(0, TVTip::kHeight));
    EXPECT_TRUE(tip.isVisible());
}

// A top panel on the primary screen, a left panel on the one below it, none
// on the right-hand screen.
const std::vector<QRect> kThreeScreens{QRect(0, 0, 1024, 768), QRect(1024, 0, 1280, 1024), QRect(0, 768, 1024, 768)};
// Not parallel to kThreeScreens: the second area here belongs to the third screen.
const std::vector<QRect> kThreeScreensFree{QRect(0, 32, 1024, 736), QRect(64, 768, 960, 768)};
// A top panel on the screen above the primary one.
const std::vector<QRect> kAboveFree{QRect(-128, -992, 1280, 992)};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, TipPlacementWithoutPointer,
    testing::Values(
        PlacementWithoutPointer{"last seen on the primary screen: below its top panel", kThreeScreens,
                                kThreeScreensFree, QPoint(500, 400), QRect(0, 32, 1024, 736), 32},
        PlacementWithoutPointer{"last seen on the right-hand screen: at its top, y = 1", kThreeScreens,
                                kThreeScreensFree, QPoint(1500, 900), QRect(1024, 0, 1280, 1024), 1},
        PlacementWithoutPointer{"last seen on the lower screen: right of its left panel, 1 pixel below its top",
                                kThreeScreens, kThreeScreensFree, QPoint(10, 1000), QRect(64, 768, 960, 768), 769},
        PlacementWithoutPointer{"last seen off every screen: on the primary one", kThreeScreens,
                                kThreeScreensFree, QPoint(-300, -300), QRect(0, 32, 1024, 736), 32},
        PlacementWithoutPointer{"last seen on the screen above: below its top panel", kAbove,
                                kAboveFree, QPoint(500, -500), QRect(-128, -992, 1280, 992), -992},
        PlacementWithoutPointer{"last seen on the screen on the left: 1 pixel below its top", kLeftOf,
                                {}, QPoint(-700, 900), QRect(-1280, 0, 1280, 1024), 1},
        PlacementWithoutPointer{"last seen on the taller screen beside: 1 pixel below its top", kTallerBeside,
                                {}, QPoint(-500, 700), QRect(-1080, -1152, 1080, 1920), -1151}));
// clang-format on

TEST_F(TipTest, WithoutThePointerAWideTipStaysWithinTheScreensEdges) {
    // The second screen is only 200 pixels wide. Centring a tip 300 wide on it would start at 1024
    // - 50 = 974, over on the primary screen.
    screens.screens = {QRect(0, 0, 1024, 768), QRect(1024, 0, 200, 300)};
    pointer.position = QPoint(1100, 100);
    pointer.known = false;
    Fill("Walk", "s. paseo; v. andar, caminar, pasear, recorrer, ir a pie, ir andando.", "");
    tip.MostrarJuntoAlCursor();
    // The width depends on the font, so this confirms that the text really is too wide before the
    // position is judged.
    ASSERT_GT(tip.width(), 200);
    EXPECT_EQ(tip.pos(), QPoint(1024, 1));  // the screen's left edge, not centred off it

    // The pointer stays at (1100, 100), which now lies off the only screen, so the tip falls back
    // to the primary one's free area. There a short tip has to fit between the edges.
    screens.screens = {QRect(0, 0, 400, 300)};
    screens.available = {QRect(0, 20, 400, 280)};
    Fill("Walk", "s. paseo.", "");
    tip.MostrarJuntoAlCursor();
    ASSERT_LT(tip.width(), 400);
    EXPECT_GE(tip.x(), 0);
    EXPECT_LE(tip.x() + tip.width(), 400);
    EXPECT_EQ(tip.y(), 20);
}

TEST_F(TipTest, ReadsThePointerOnceSoBothCoordinatesComeFromOneMoment) {
    Fill("Walk", "s. paseo.", "");
    pointer.position = QPoint(500, 400);
    // Two separate reads could mix the places: x from (500, 400) and y from (100, 100) would put
    // the tip at (500, 83).
    pointer.movesTo = QPoint(100, 100);
    tip.MostrarJuntoAlCursor();
    EXPECT_EQ(tip.pos(), QPoint(500, 400 - 17));
    EXPECT_EQ(pointer.reads, 1);
}

// Moving a wide tip left until it ends at the right edge would push its start off the screen: 300
// pixels on a screen 200 wide would start at -100. The left edge takes precedence, so the start of
// the text stays visible.
TEST_F(TipTest, ATipWiderThanTheScreenStartsAtTheScreensLeftEdge) {
    Fill("Walk", "s. paseo; v. andar, caminar, pasear, recorrer, ir a pie, ir andando.", "");
    // The primary screen alone, and a narrow screen above and left of it.
    for (const QRect& narrow : {QRect(0, 0, 200, 300), QRect(-200, -300, 200, 300)}) {
        SCOPED_TRACE(testing::Message() << narrow.x() << "," << narrow.y());
        // In the first round both entries are the same rectangle, which amounts to the primary
        // screen alone.
        screens.screens = {QRect(0, 0, 200, 300), narrow};
        pointer.position = narrow.topLeft() + QPoint(150, 100);
        tip.MostrarJuntoAlCursor();
        ASSERT_GT(tip.width(), 200);
        EXPECT_EQ(tip.pos(), narrow.topLeft() + QPoint(0, 100 - TVTip::kHeight));
    }
}

TEST_F(TipTest, LivesFiveSecondsFromItsFirstShowNotFromItsLatestUpdate) {
    Fill("Walk", "s. paseo.", "");
    tip.PonerIngles("House");  // setters alone never show the tip
    EXPECT_FALSE(tip.isVisible());
    EXPECT_FALSE(Timer()->isActive());

    tip.MostrarJuntoAlCursor();
    ASSERT_TRUE(tip.isVisible());
    ASSERT_TRUE(Timer()->isActive());
    EXPECT_EQ(Timer()->interval(), 5000);
    // Lets the remaining time fall to about 4940 ms, so that a restart by the second show, which
    // would bring it back near 5000, fails the check against 4950 below.
    QTest::qWait(60);
    const int remainingBefore = Timer()->remainingTime();

    pointer.position = QPoint(300, 200);  // a second translation while visible
    Fill("House", "s. casa.", kNotaPlural);
    tip.MostrarJuntoAlCursor();
    EXPECT_EQ(TIngles()->text(), " House ");
    EXPECT_EQ(tip.pos(), QPoint(300, 183));
    EXPECT_LE(Timer()->remainingTime(), remainingBefore);  // not restarted
    EXPECT_LT(Timer()->remainingTime(), 4950);

    // Calls the timer's handler directly instead of waiting five seconds. It has to hide the tip
    // and also stop the timer, or the next show would not get its full time.
    tip.TimerTimer();
    EXPECT_FALSE(tip.isVisible());
    EXPECT_FALSE(Timer()->isActive());

    tip.MostrarJuntoAlCursor();  // after hiding, a full five seconds again
    EXPECT_TRUE(tip.isVisible());
    EXPECT_GT(Timer()->remainingTime(), 4900);
}

// In a dark or high-contrast theme the translation strip takes the theme's
// tooltip colours, text and background both; the fixed light strips keep black.
struct Theme {
    const char* what;
    QColor toolTipText;  // on a black tooltip background
};

void PrintTo(const Theme& t, std::ostream* os) { *os << t.what; }

// Does not derive from TipTest: a base class's members are constructed first, so the tip would be
// made before the theme was set.
class TipInContrastTheme : public testing::TestWithParam<Theme> {
protected:
    test::ContrastTheme theme{GetParam().toolTipText};  // before the tip, which takes its colours when made
    FakePointer pointer;
    FakeScreens screens;
    TVTip tip{pointer, screens};
};

TEST_P(TipInContrastTheme, DrawsEveryStripsTextInAColourReadableOnItsBackground) {
    tip.PonerIngles("Walk");
    tip.PonerEspanol("s. paseo; v. andar.");
    tip.PonerSufijo(std::string(kNotaParticipio));
    tip.MostrarJuntoAlCursor();
    // Rendered to an image because the palette check alone shows which colour is set for the text,
    // not what is painted.
    const QImage drawn = tip.grab().toImage();
    struct Expected {
        const char* strip;
        QColor background;
        QColor text;
    };
    // Only the middle strip follows the theme. The outer two keep light backgrounds, so the
    // theme's white or yellow text would be hard to read on them.
    const Expected strips[] = {{"TIngles", QColor(0x00, 0xFF, 0xFF), Qt::black},
                               {"TEspanol", Qt::black, GetParam().toolTipText},
                               {"TSufijo", QColor(0x80, 0xFF, 0x80), Qt::black}};
    for (const Expected& expected : strips) {
        SCOPED_TRACE(expected.strip);
        const QLabel* label = tip.findChild<QLabel*>(QString::fromLatin1(expected.strip));
        ASSERT_TRUE(label);
        // Asks the label which palette role it paints its text with, so the check does not assume
        // a particular one.
        EXPECT_EQ(label->palette().color(label->foregroundRole()), expected.text);
        // The image uses the tip's coordinates, so the label's corner is mapped into them.
        // Treating these coordinates as image pixels holds at a device pixel ratio of 1.
        const QRect region(label->mapTo(&tip, QPoint(0, 0)), label->size());
        // The strip's bottom row lies below its text line: background only.
        ASSERT_EQ(drawn.pixelColor(region.left() + 1, region.bottom()), expected.background);
        // Measured against the expected background, which is why the pixel check before it is an
        // ASSERT: with another background this figure would mean nothing.
        EXPECT_GE(test::StandOut(drawn, region, expected.background), test::kReadable);
    }
}

// Yellow is there beside white to show that the text colour really comes from the theme and is not
// a fixed light one.
INSTANTIATE_TEST_SUITE_P(Themes, TipInContrastTheme,
                         testing::Values(Theme{"white on black", Qt::white}, Theme{"yellow on black", Qt::yellow}));

TEST_F(TipTest, IsAFramelessTopmostToolWindowThatTakesNoFocus) {
    const Qt::WindowFlags flags = tip.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    // Separate from the focus flag: this attribute keeps show() from making the tip the active
    // window.
    EXPECT_TRUE(tip.testAttribute(Qt::WA_ShowWithoutActivating));
}

}  // namespace
}  // namespace vocablix
