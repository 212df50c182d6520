// The pictures carried inside the program have the formats the windows were
// designed for: GIF89a, the given size and a 256-entry global palette.
#include <gtest/gtest.h>
#include <QFile>
#include <QImageReader>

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

}  // namespace
}  // namespace vocablix
