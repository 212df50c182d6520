// The pictures carried inside the program have the formats the windows were
// designed for: GIF89a, the given size and a 256-entry global palette; the
// icon has the sizes and depth Windows asks for.
#include <gtest/gtest.h>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <set>

#include "ui/Resources.h"

namespace vocablix {
namespace {

struct Picture {
    const char* resource;
    int width;
    int height;
    int frames;
};

void PrintTo(const Picture& p, std::ostream* os) { *os << p.resource; }

class PictureFormat : public testing::TestWithParam<Picture> {};

TEST_P(PictureFormat, IsAGif89aOfItsSizeWithA256EntryPalette) {
    RegisterResources();
    const Picture& picture = GetParam();
    QFile file(QString::fromUtf8(picture.resource));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.read(13);  // the header and the logical screen descriptor
    ASSERT_EQ(bytes.size(), 13);
    EXPECT_EQ(bytes.left(6), "GIF89a");
    const auto byte = [&](int i) { return static_cast<unsigned char>(bytes[i]); };
    EXPECT_EQ(byte(6) | byte(7) << 8, picture.width);
    EXPECT_EQ(byte(8) | byte(9) << 8, picture.height);
    const unsigned char packed = byte(10);
    ASSERT_TRUE(packed & 0x80) << "no global colour table";
    EXPECT_EQ(1 << ((packed & 0x07) + 1), 256);
    QImageReader reader(QString::fromUtf8(picture.resource));
    EXPECT_EQ(reader.imageCount(), picture.frames);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureFormat,
                         testing::Values(Picture{":/pictures/banner.gif", 350, 50, 12},
                                         Picture{":/pictures/logo.gif", 250, 50, 1},
                                         Picture{":/pictures/maker.gif", 100, 92, 1}));

// The program's icon (the window's and the tray's, and through
// assets/vocablix.rc the programs' and the setup program's on Windows): 32-bit
// pictures with alpha at the sizes Windows shows from 100% to 200% scaling,
// the 256-pixel one a PNG as in Windows' own icons, the others bitmaps.
TEST(ProgramIcon, Holds32BitPicturesOfEverySizeWindowsAsksFor) {
    RegisterResources();
    QFile file(QStringLiteral(":/pictures/vocablix.ico"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray icon = file.readAll();
    const auto* bytes = reinterpret_cast<const uchar*>(icon.constData());
    const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(bytes + at); };
    const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(bytes + at); };
    ASSERT_GE(icon.size(), 6);
    EXPECT_EQ(u16(0), 0);
    EXPECT_EQ(u16(2), 1);  // an icon, not a cursor
    const int count = u16(4);
    ASSERT_GE(icon.size(), 6 + 16 * count);

    std::set<int> sizes;
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * i;
        const int size = bytes[entry] == 0 ? 256 : bytes[entry];  // 0 stands for 256
        SCOPED_TRACE(size);
        sizes.insert(size);
        EXPECT_EQ(bytes[entry + 1], bytes[entry]) << "square";
        EXPECT_EQ(bytes[entry + 2], 0) << "no palette";
        EXPECT_EQ(u16(entry + 4), 1) << "planes";
        EXPECT_EQ(u16(entry + 6), 32) << "bits a pixel";
        const quint32 length = u32(entry + 8);
        const quint32 offset = u32(entry + 12);
        ASSERT_LE(qint64(offset) + length, icon.size());
        const uchar* image = bytes + offset;
        if (size == 256) {
            ASSERT_GE(length, 8u + 25u);
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(image), 8), QByteArray("\x89PNG\r\n\x1a\n", 8));
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(image + 12), 4), "IHDR");
            EXPECT_EQ(qFromBigEndian<quint32>(image + 16), 256u);
            EXPECT_EQ(qFromBigEndian<quint32>(image + 20), 256u);
            EXPECT_EQ(image[24], 8) << "bits a channel";
            EXPECT_EQ(image[25], 6) << "RGBA";
        } else {
            // The bitmap's header, its colours (4 bytes a pixel) and its 1-bit
            // mask, rows padded to 4 bytes; the header counts both in its height.
            const quint32 maskRow = (size + 31) / 32 * 4;
            ASSERT_EQ(length, 40 + 4u * size * size + maskRow * size);
            EXPECT_EQ(qFromLittleEndian<quint32>(image), 40u);
            EXPECT_EQ(qFromLittleEndian<qint32>(image + 4), size);
            EXPECT_EQ(qFromLittleEndian<qint32>(image + 8), 2 * size);
            EXPECT_EQ(qFromLittleEndian<quint16>(image + 14), 32) << "bits a pixel";
            EXPECT_EQ(qFromLittleEndian<quint32>(image + 16), 0u) << "uncompressed";
        }
    }
    EXPECT_EQ(sizes, (std::set<int>{16, 20, 24, 32, 40, 48, 64, 256}));
    EXPECT_EQ(count, int(sizes.size())) << "one picture a size";
}

// Qt reads every picture of the icon, with its transparent corners, so the
// window and the tray take the size they need instead of scaling one.
TEST(ProgramIcon, EverySizeLoadsWithItsTransparency) {
    RegisterResources();
    QImageReader reader(QStringLiteral(":/pictures/vocablix.ico"));
    std::set<int> read;
    for (int i = 0; i < reader.imageCount(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage picture = reader.read();
        ASSERT_FALSE(picture.isNull()) << reader.errorString().toStdString();
        SCOPED_TRACE(picture.width());
        EXPECT_EQ(picture.width(), picture.height());
        EXPECT_TRUE(picture.hasAlphaChannel());
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << "the corner shows what lies behind";
        EXPECT_EQ(qAlpha(picture.pixel(picture.width() / 2, picture.height() - 1 - picture.height() / 8)), 255);
        read.insert(picture.width());
    }
    EXPECT_EQ(read, (std::set<int>{16, 20, 24, 32, 40, 48, 64, 256}));
    std::set<int> offered;
    const QIcon loaded(QStringLiteral(":/pictures/vocablix.ico"));
    for (const QSize& size : loaded.availableSizes()) offered.insert(size.width());
    EXPECT_EQ(offered, read);
}

// The windows and the tray get the pictures they draw, not the large ones,
// which would cost resident memory in every start.
TEST(ProgramIcon, WindowsAndTrayGetTheSizesTheyDraw) {
    const std::set<int> drawn{16, 20, 24, 32, 40, 48, 64};
    const QIcon icon = ProgramIcon();
    std::set<int> offered;
    for (const QSize& size : icon.availableSizes()) offered.insert(size.width());
    EXPECT_EQ(offered, drawn);
    const QImage small = icon.pixmap(16).toImage();
    EXPECT_EQ(qAlpha(small.pixel(0, 0)), 0) << "the corner shows what lies behind";
}

}  // namespace
}  // namespace vocablix
