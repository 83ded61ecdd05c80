#include "engine/render/qr_code.h"

#include <gtest/gtest.h>

namespace {

// The modules of a code drawn by QrCode::Draw, read back from the picture's pixels: dark is true.
struct Modules {
    explicit Modules(const Image& image) {
        int first = 0;
        while (first < image.Width() && image.Pixel(first, first) == Color::White)
            ++first;
        int last = first;
        while (image.Pixel(last, first) == Color::Black)
            ++last;
        pitch = (last - first) / 7;  // A finder pattern's top edge is seven modules long.
        start = first;
        int right = image.Width() - 1;  // The top right finder's right edge.
        while (image.Pixel(right, first) == Color::White)
            --right;
        count = (right + 1 - start) / pitch;
        for (int y = 0; y < count; ++y)
            for (int x = 0; x < count; ++x)
                dark.push_back(image.Pixel(start + x * pitch + pitch / 2, start + y * pitch + pitch / 2) ==
                               Color::Black);
    }

    bool At(int x, int y) const { return dark.at(size_t(y * count + x)); }

    // The ring of 7 × 7 round a dark 3 × 3 core, with its light ring between.
    bool HasFinderAt(int left, int top) const {
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 7; ++x) {
                const bool ring = x == 0 || y == 0 || x == 6 || y == 6;
                const bool core = x >= 2 && x <= 4 && y >= 2 && y <= 4;
                if (At(left + x, top + y) != (ring || core))
                    return false;
            }
        }
        return true;
    }

    int start = 0, pitch = 0, count = 0;
    std::vector<bool> dark;
};

}  // namespace

TEST(QrCode, DrawsTheFindersInsideAQuietMargin) {
    const Image image = QrCode::Draw("https://example.org/register?data=7");
    ASSERT_EQ(image.Width(), 256);
    const Modules code(image);
    EXPECT_EQ((code.count - 17) % 4, 0) << code.count;  // Each version adds four modules a side.
    EXPECT_GE(code.start, 4 * code.pitch);
    EXPECT_TRUE(code.HasFinderAt(0, 0));
    EXPECT_TRUE(code.HasFinderAt(code.count - 7, 0));
    EXPECT_TRUE(code.HasFinderAt(0, code.count - 7));
    EXPECT_FALSE(code.HasFinderAt(code.count - 7, code.count - 7));
    for (int i = 0; i < image.Width(); ++i)
        EXPECT_EQ(image.Pixel(i, code.start - 1), Color::White);
}

TEST(QrCode, GrowsWithTheTextUpToTheLargestCode) {
    EXPECT_LT(Modules(QrCode::Draw("short")).count, Modules(QrCode::Draw(std::string(300, 'a'))).count);
    // The smallest code is 21 modules a side, and 29 with its margin.
    EXPECT_EQ(Modules(QrCode::Draw("one", 29)).pitch, 1);
    EXPECT_TRUE(QrCode::Draw("one", 28).IsEmpty());

    // At the middle level of correction the largest code holds 2331 bytes.
    EXPECT_EQ(Modules(QrCode::Draw(std::string(2331, 'x'))).count, 177);
    EXPECT_TRUE(QrCode::Draw(std::string(2332, 'x')).IsEmpty());
    EXPECT_FALSE(QrCode::ToTexture(std::string(2332, 'x')));
    EXPECT_FALSE(QrCode::ToTexture(""));
    EXPECT_EQ(QrCode::ToTexture("https://example.org", 128)->Width(), 128);
}
