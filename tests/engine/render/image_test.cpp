/*
 * Colours, images, named pictures, fonts and the glyph cache are tested through values that can be
 * worked out exactly, with no scene. Image tests share one generated picture of 64 by 48, which is
 * encoded, decoded, cropped and compared pixel by pixel. Calls that cannot succeed are expected to
 * give an empty result.
 */
#include "engine/render/image.h"

#include <gtest/gtest.h>

#include "engine/render/font.h"
#include "engine/render/glyph_cache.h"
#include "engine/render/picture.h"
#include "tests/support/expected_errors.h"

namespace {

// The unsigned product wraps round, which scatters the colours but gives the same picture on every
// call, so two separate calls can be compared with each other.
Image Speckled() {
    Image image(64, 48);
    for (int i = 0; i < 64 * 48; ++i)
        image.SetPixel(i % 64, i / 64, Color::FromRgb(i * 2654435761u));
    return image;
}

}  // namespace

TEST(Color, ReadsHexadecimalAndNothingElse) {
    // Three digits are each doubled, the # may be left out, and a fourth pair is the alpha: 40 is
    // 64. Among the refused texts, "-10000" and "ff 000" have the right length, so a check of the
    // length alone would let them through.
    EXPECT_EQ(Color::FromHex("#f80"), Color::FromRgb(0xff8800));
    EXPECT_EQ(Color::FromHex("FF880040"), Color::FromBytes(255, 136, 0, 64));
    for (const char* text : {"", "#", "12345", "gg0000", "-10000", "ff 000"})
        EXPECT_FALSE(Color::FromHex(text)) << text;
}

TEST(Image, SurvivesPngAndFitsJpegIntoACap) {
    Image image = Speckled();
    // A nearly transparent pixel shows that its colour is kept exactly, not scaled by its alpha
    // and back. Row(48) is one past the last row and serves as the end of the range.
    image.SetPixel(3, 2, Color::FromBytes(1, 2, 3, 4));
    const auto png = Image::Decode(image.EncodePng());
    ASSERT_TRUE(png);
    EXPECT_TRUE(std::equal(image.Row(0), image.Row(48), png->Row(0), png->Row(png->Height())));

    // Half the size at quality 90 forces a stronger compression, while the height must stay 48.
    // Under 100 bytes nothing fits, and the result is empty.
    const size_t cap = image.EncodeJpeg(90).size() / 2;
    const auto jpeg = image.EncodeJpegWithin(cap);
    ASSERT_TRUE(jpeg);
    EXPECT_LE(jpeg->size(), cap);
    EXPECT_EQ(Image::Decode(*jpeg).value().Height(), 48);
    EXPECT_FALSE(image.EncodeJpegWithin(100));
}

TEST(Image, RefusesFilesThatAreTooLargeCutShortOrOfAnotherKind) {
    for (const Bytes& file : {Speckled().EncodePng(), Speckled().EncodeJpeg()}) {
        // The limit applies to the longer side and includes the limit itself: a width of 64 passes
        // at 64 and fails at 63.
        EXPECT_TRUE(Image::Decode(file, 64));
        EXPECT_FALSE(Image::Decode(file, 63));
        for (size_t length = 0; length < 100; ++length)
            EXPECT_FALSE(Image::Decode(ByteView(file).first(length))) << length;
    }
    EXPECT_FALSE(Image::Decode(AsBytes("<svg width='9' height='9'></svg>")));
}

TEST(Image, CropsToItsEdgesAndShrinksWithoutDarkFringes) {
    // Columns 60 to 69 are cut to 60 to 63 and rows -2 to 2 to 0 to 2, which leaves 4 by 3. Pixel
    // (1, 2) of the crop is therefore (61, 2) of the source.
    const Image corner = Speckled().Cropped(60, -2, 10, 5);
    EXPECT_EQ(std::pair(corner.Width(), corner.Height()), std::pair(4, 3));
    EXPECT_EQ(corner.Pixel(1, 2), Speckled().Pixel(61, 2));
    EXPECT_TRUE(Speckled().Cropped(70, 0, 10, 10).IsEmpty());

    // The right pixel stays transparent. Colours are weighted by alpha when shrinking, so the
    // result is pure white at half alpha instead of grey.
    Image half(2, 1);
    half.SetPixel(0, 0, Color::White);
    EXPECT_EQ(half.Resized(1, 1).Pixel(0, 0), Color::FromBytes(255, 255, 255, 128));
}

TEST(Pictures, AreFoundByNameWithTheirNaturalSize) {
    EXPECT_EQ(Pictures::Find("fx_spark")->size, Vec2(64, 16));
    EXPECT_EQ(Pictures::WithPrefix("fx_ray"), (std::vector{Pictures::Find("fx_ray"), Pictures::Find("fx_rays")}));
    EXPECT_EQ(Pictures::OfAtlas("atlas/FX"), Pictures::WithPrefix("fx_"));
    EXPECT_FALSE(Pictures::TryFind("fx_nothing"));
    // Find reports a missing name as an error, so the expectation is set up only after the quiet
    // TryFind.
    const ExpectedErrors errors{"fx_nothing"};
    EXPECT_FALSE(Pictures::Find("fx_nothing"));
}

TEST(Font, MeasuresLatinAndChineseAndGrowsOutlines) {
    const Font& font = Font::Get(FontWeight::Bold);
    EXPECT_GT(font.Advance('W', 20), 2 * font.Advance('i', 20));
    EXPECT_NEAR(font.Advance(U'鱼', 20), 20, 0.1);
    EXPECT_LT(font.Kerning('A', 'V', 20), 0);
    EXPECT_FALSE(font.HasGlyph(U'\U0001F41F'));

    const GlyphImage plain = font.Rasterize('L', 40, 0, 0);
    const GlyphImage outlined = font.Rasterize('L', 40, 3, 0);
    EXPECT_EQ(plain.offset.y, 0);
    // An outline of 3 moves the image's origin by 3 on both axes and widens it by 3 on either
    // side, 6 in all.
    EXPECT_EQ(outlined.offset, plain.offset - 3.0f);
    EXPECT_EQ(outlined.image.Width(), plain.image.Width() + 6);
}

TEST(GlyphCache, MakesTheDigitsOfANumberTogetherAtEitherHalfOfAPixel) {
    const Font& font = Font::Get(FontWeight::Bold);
    GlyphCache cache;
    EXPECT_TRUE(cache.Get(font, '7', 17, 2, true).page);
    // Asking for one digit has drawn every number glyph at both half-pixel positions. With N such
    // glyphs the count goes from 2N to 2N + 1 for the single K, and to 4N + 1 once the other
    // outline has its own set.
    const u64 set = cache.Rasterised();
    EXPECT_EQ(set, 2 * Font::NumberGlyphs.size());
    for (const char32_t glyph : Font::NumberGlyphs) {
        EXPECT_TRUE(cache.Get(font, glyph, 17, 2, false).page);
        EXPECT_TRUE(cache.Get(font, glyph, 17, 2, true).page);
    }
    EXPECT_EQ(cache.Rasterised(), set);

    cache.Get(font, 'K', 17, 2, false);
    EXPECT_EQ(cache.Rasterised(), set + 1);
    cache.Get(font, '0', 17, 0, false);  // Another look is another set.
    EXPECT_EQ(cache.Rasterised(), 2 * set + 1);
}

TEST(Image, LeavesTheAlphaOutOfAnRgbPng) {
    Image image = Speckled();
    image.SetPixel(3, 2, Color::FromBytes(10, 20, 30, 40));
    const Bytes file = image.EncodeRgbPng();
    // Stops the test before the header bytes are read from a file that is too short. In a PNG they
    // follow the signature, the chunk's length and type, and the width and height.
    ASSERT_GT(file.size(), 26u);
    EXPECT_EQ(file[24], 8);  // Bits a channel, in the header.
    EXPECT_EQ(file[25], 2);  // Colour without alpha.
    const auto back = Image::Decode(file);
    ASSERT_TRUE(back);
    // The colour comes back as it was, neither blended with a background nor scaled by its alpha
    // of 40.
    EXPECT_EQ(back->Pixel(3, 2), Color::FromBytes(10, 20, 30, 255));
    EXPECT_EQ(back->Pixel(40, 30), image.Pixel(40, 30));
    EXPECT_TRUE(Image().EncodeRgbPng().empty());
}
