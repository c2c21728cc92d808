// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/art/artwork.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace lumivorne::art {
namespace {

// Largest per-channel difference Near allows: a colour off by up to 8 on each of red, green and
// blue still passes, which leaves room for antialiasing and blending near a probe.
constexpr int kTolerance = 8;

// The image exactly as it will reach the screen, one entry per device pixel.
QImage DevicePixels(const QPixmap& picture) { return picture.toImage().convertToFormat(QImage::Format_ARGB32); }

// The device pixel in the middle of logical pixel (x, y).
QColor At(const QImage& image, qreal dpr, int x, int y) {
    // Half the ratio, truncated, steps into the block of device pixels a logical pixel covers: at
    // ratio 2, logical (3, 4) reads device (7, 9); at ratios 1 and 1.5 the offset is 0, so the
    // block's top-left pixel is read.
    const int offset = static_cast<int>(dpr / 2);
    return image.pixelColor(static_cast<int>(x * dpr) + offset, static_cast<int>(y * dpr) + offset);
}

// Alpha is ignored and only the worst channel counts: (10, 20, 30) against (13, 12, 30) gives
// max(3, 8, 0) = 8.
int Distance(QColor a, QColor b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

::testing::AssertionResult Near(QColor actual, QColor expected, int tolerance = kTolerance) {
    // Within tolerance is not enough: the pixel must also be fully opaque, so a half-transparent
    // pixel with the right RGB still fails.
    if (Distance(actual, expected) <= tolerance && actual.alpha() == 255) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got rgba(" << actual.red() << ", " << actual.green() << ", "
                                         << actual.blue() << ", " << actual.alpha() << "), expected rgb("
                                         << expected.red() << ", " << expected.green() << ", " << expected.blue()
                                         << ")";
}

// Each channel must exceed 235, so near-white greys pass while saturated gem colours, which always
// have a low channel, do not.
bool IsWhite(QColor c) { return c.red() > 235 && c.green() > 235 && c.blue() > 235; }

// Logical pixels within `radius` of the middle of tile `tile` (0-based) whose colour passes `test`.
int CountInDisc(const QImage& image, qreal dpr, int tile, qreal radius,
                const std::function<bool(QColor, QPoint)>& test) {
    // The disc centre is taken at x offset 17 and y 16 from the tile's top-left corner; tile 0
    // centres at (17, 16), tile 2 at (2 * kTileSize + 17, 16).
    const QPointF centre(kTileSize * tile + 17, 16);
    int count = 0;
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = kTileSize * tile; x < kTileSize * (tile + 1); ++x) {
            // A logical pixel is judged by its own middle (x + 0.5, y + 0.5); with radius 6 about
            // 113 pixels fall inside.
            if (std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) > radius) continue;
            // Only the one device pixel At picks is tested per logical pixel, and the callback
            // also gets the logical position so it can sample a second image at the same place.
            if (test(At(image, dpr, x, y), QPoint(x, y))) ++count;
        }
    }
    return count;
}

// ---- The gems, one case per colour and resolution ----

class ArtworkGemTest : public ::testing::TestWithParam<std::tuple<int, qreal>> {
protected:
    // Colours are 1-based, from 1 to kColours, and colour c lives in tile c - 1, so left() is that
    // tile's logical x: colour 3 starts at 2 * kTileSize.
    int colour() const { return std::get<0>(GetParam()); }
    qreal dpr() const { return std::get<1>(GetParam()); }
    int left() const { return kTileSize * (colour() - 1); }
};

TEST_P(ArtworkGemTest, PlainGemShowsItsColourInTheMiddleAndBlackAroundIt) {
    const QImage sheet = DevicePixels(FieldSheet(GemSet::Plain, dpr()));
    // Offset 16 is the tile's middle; the corners at offsets 0 and 31 lie outside the disc, on the
    // black page.
    EXPECT_TRUE(Near(At(sheet, dpr(), left() + 16, 16), GemColour(colour())));
    EXPECT_TRUE(Near(At(sheet, dpr(), left(), 0), Qt::black));
    EXPECT_TRUE(Near(At(sheet, dpr(), left() + 31, 31), Qt::black));
}

TEST_P(ArtworkGemTest, PreviewGemMatchesTheFieldGemOnTheLightBand) {
    // Both sets are checked, since the preview must reproduce whichever field gem is in use.
    for (const GemSet set : {GemSet::Plain, GemSet::Symbols}) {
        const QImage field = DevicePixels(FieldSheet(set, dpr()));
        const QImage strip = DevicePixels(PreviewStrip(set, dpr()));
        // Unlike the field, the strip's tile corners show the light band, not black.
        EXPECT_TRUE(Near(At(strip, dpr(), left(), 0), kLightBand));
        EXPECT_TRUE(Near(At(strip, dpr(), left() + 31, 31), kLightBand));
        // Inside the rim the preview gem is the field gem itself.
        EXPECT_EQ(0, CountInDisc(strip, dpr(), colour() - 1, 12.0,
                                 [&](QColor c, QPoint p) { return Distance(c, At(field, dpr(), p.x(), p.y())) > 2; }));
    }
}

TEST_P(ArtworkGemTest, SymbolGemCarriesAWhiteSymbolThePlainGemLacks) {
    const QImage plain = DevicePixels(FieldSheet(GemSet::Plain, dpr()));
    const QImage symbols = DevicePixels(FieldSheet(GemSet::Symbols, dpr()));
    const auto white = [](QColor c, QPoint) { return IsWhite(c); };
    // Within radius 6 of the centre the plain gem has no near-white pixel, while the symbol gem
    // needs at least 10; that difference is the symbol.
    EXPECT_EQ(0, CountInDisc(plain, dpr(), colour() - 1, 6.0, white));
    EXPECT_GE(CountInDisc(symbols, dpr(), colour() - 1, 6.0, white), 10);
}

// The cleared form of each colour lies six tiles to its right, so colour c's cleared tile starts
// at logical x kTileSize * (c + 5); the rect turns that into device pixels for copy().
TEST_P(ArtworkGemTest, ClearedGemIsTheSameWhiteDiscInBothSets) {
    const QRect tile(static_cast<int>((left() + 6 * kTileSize) * dpr()), 0, static_cast<int>(kTileSize * dpr()),
                     static_cast<int>(kTileSize * dpr()));
    const QImage plain = DevicePixels(FieldSheet(GemSet::Plain, dpr()));
    const QImage symbols = DevicePixels(FieldSheet(GemSet::Symbols, dpr()));
    // Device-pixel copies compared with EXPECT_EQ must match exactly, not merely within tolerance.
    EXPECT_EQ(plain.copy(tile), symbols.copy(tile));
    EXPECT_TRUE(Near(At(plain, dpr(), left() + 6 * kTileSize + 16, 16), Qt::white));
    EXPECT_TRUE(Near(At(plain, dpr(), left() + 6 * kTileSize, 0), Qt::black));
    // Every cleared gem looks alike, whatever its colour was.
    const QRect firstCleared(static_cast<int>(6 * kTileSize * dpr()), 0, tile.width(), tile.height());
    // firstCleared is colour 1's cleared tile; for colour 1 this compares the tile with itself.
    EXPECT_EQ(plain.copy(tile), plain.copy(firstCleared));
}

// Range's end is exclusive, hence kColours + 1; each test runs for every colour at ratios 1 and 2.
INSTANTIATE_TEST_SUITE_P(ArtworkEveryColour, ArtworkGemTest,
                         ::testing::Combine(::testing::Range(1, kColours + 1), ::testing::Values(1.0, 2.0)));

// ---- HiDPI ----

TEST(ArtworkHiDpiTest, SheetAtTwoXHasTwiceThePixelsAndSharpDiscEdges) {
    const QPixmap sheet = FieldSheet(GemSet::Symbols, 2.0);
    // At ratio 2 the device size is twice the logical 384 by 32 in each direction.
    EXPECT_EQ(sheet.size(), QSize(768, 64));
    EXPECT_EQ(sheet.devicePixelRatio(), 2.0);
    EXPECT_EQ(sheet.deviceIndependentSize(), QSizeF(384, 32));

    // The disc's left edge lies at logical x 3 = device x 6; a picture painted small and
    // enlarged would smear grey across both sides of it.
    const QImage pixels = DevicePixels(sheet);
    // First cleared tile in device pixels: six tiles of 64 device pixels each; row 32 is the
    // tile's middle row.
    const int clearedTile = 6 * 64;
    // Device x 5 and 7 lie one pixel either side of the disc edge at 6; a tolerance of 10 allows
    // only slight antialiasing there.
    EXPECT_TRUE(Near(pixels.pixelColor(clearedTile + 5, 32), Qt::black, 10));
    EXPECT_TRUE(Near(pixels.pixelColor(clearedTile + 7, 32), Qt::white, 10));
    EXPECT_TRUE(Near(pixels.pixelColor(5, 32), Qt::black, 10));
    // Tile 0 holds colour 1's symbol gem, whose edge is a shaded white rim, hence the looser 40.
    EXPECT_TRUE(Near(pixels.pixelColor(7, 32), Qt::white, 40));  // the gem's white rim
}

// ---- Every window picture: size and what shows at telling places ----

struct Probe {
    // Converted to device pixels through At, so one probe serves every ratio.
    QPoint at;  // logical pixel
    QColor expected;
};

// A picture to check at each ratio: its name, which becomes part of the test name, a painter
// taking the ratio, its logical size and the colours expected at chosen places.
struct PictureCase {
    std::string name;
    std::function<QPixmap(qreal)> paint;
    QSize size;
    std::vector<Probe> probes;
};

// A function-local static is built once, on first call, so the instantiation's count and every
// test's index refer to the same list.
const std::vector<PictureCase>& Pictures() {
    // In the background and frame the light band ends at logical row 256 and the dark band starts
    // at 257; their probes sit on either side of that line.
    static const std::vector<PictureCase> kCases{
        {"Background",
         WindowBackground,
         {600, 551},
         {{{0, 0}, kLightBand}, {{599, 256}, kLightBand}, {{0, 257}, kDarkBand}, {{599, 550}, kDarkBand}}},
        {"FieldFrame",
         FieldFrame,
         {250, 513},
         {{{0, 0}, kLightBand},
          {{249, 256}, kLightBand},
          {{0, 257}, kDarkBand},
          {{249, 512}, kDarkBand},
          {{28, 32}, Qt::black},
          {{219, 479}, Qt::black},
          {{124, 256}, Qt::black}}},
        {"PictureStrip",
         [](qreal dpr) { return PreviewStrip(GemSet::Symbols, dpr); },
         {194, 32},
         {{{0, 0}, kLightBand}, {{192, 16}, kLightBand}, {{193, 31}, kLightBand}}},
        {"NoEntryPreview",
         NoEntryPreview,
         {32, 96},
         {{{0, 0}, kLightBand},
          {{31, 95}, kLightBand},
          // each sign: the black ring, the white inside and the bar across the middle
          {{4, 16}, Qt::black},
          {{22, 8}, Qt::white},
          {{16, 16}, Qt::black},
          {{4, 48}, Qt::black},
          {{22, 40}, Qt::white},
          {{16, 48}, Qt::black},
          {{4, 80}, Qt::black},
          {{22, 72}, Qt::white},
          {{16, 80}, Qt::black}}},
        {"Divider", Divider, {153, 12}, {{{0, 0}, kLightBand}, {{152, 11}, kLightBand}, {{76, 6}, Qt::white}}},
        {"ControlsPicture", ControlsPicture, {160, 137}, {{{0, 0}, kDarkBand}, {{159, 136}, kDarkBand}}},
        {"ButtonFace", ButtonFace, {129, 25}, {{{4, 12}, QColor(224, 223, 227)}, {{60, 6}, QColor(224, 223, 227)}}},
    };
    return kCases;
}

class ArtworkPictureTest : public ::testing::TestWithParam<std::tuple<std::size_t, qreal>> {
protected:
    // The first parameter indexes Pictures(), ranging over its whole size.
    const PictureCase& picture() const { return Pictures()[std::get<0>(GetParam())]; }
    qreal dpr() const { return std::get<1>(GetParam()); }
};

TEST_P(ArtworkPictureTest, HasItsSizeAndColoursAtEveryResolution) {
    const QPixmap pixmap = picture().paint(dpr());
    EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(picture().size));
    // QSize times a qreal rounds each side, so at ratio 2 this is exactly the doubled logical
    // size.
    EXPECT_EQ(pixmap.size(), picture().size * dpr());
    const QImage pixels = DevicePixels(pixmap);
    for (const Probe& probe : picture().probes) {
        EXPECT_TRUE(Near(At(pixels, dpr(), probe.at.x(), probe.at.y()), probe.expected))
            << "at (" << probe.at.x() << ", " << probe.at.y() << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(ArtworkAtOneAndTwoX, ArtworkPictureTest,
                         ::testing::Combine(::testing::Range<std::size_t>(0, Pictures().size()),
                                            ::testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                             // Gives names such as "Divider_2x"; case names must therefore stay
                             // valid test-name characters.
                             return Pictures()[std::get<0>(info.param)].name +
                                    (std::get<1>(info.param) == 1.0 ? "_1x" : "_2x");
                         });

// ---- Details a player would look for ----

// At fractional ratios the band boundary falls inside a device pixel: that row must blend the
// two bands, opaque, not show the darker seam of a half-transparent pixel.
TEST(ArtworkBandsTest, TheBoundaryOfTheBandsLeavesNoSeamAtAnyRatio) {
    // At 1.25, 1.5 and 1.75 the boundary at logical row 257 falls at device 321.25, 385.5 and
    // 449.75, inside a device pixel.
    for (const qreal dpr : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        for (const auto& [name, picture] :
             {std::pair{"background", WindowBackground(dpr)}, std::pair{"frame", FieldFrame(dpr)}}) {
            const QImage pixels = DevicePixels(picture);
            // A column two device pixels in from the right edge.
            const int x = pixels.width() - 2;  // right of the field frame's paper
            // Logical rows 250 to 263, in device pixels, bracket the boundary at 257.
            for (int y = static_cast<int>(250 * dpr); y < static_cast<int>(264 * dpr); ++y) {
                const QColor c = pixels.pixelColor(x, y);
                EXPECT_EQ(c.alpha(), 255) << name << " at " << dpr << "x, row " << y;
                // Blue must lie between the two bands' blues: a blend of them does, a darkened
                // half-transparent row would fall below.
                EXPECT_GE(c.blue(), kDarkBand.blue()) << name << " at " << dpr << "x, row " << y;
                EXPECT_LE(c.blue(), kLightBand.blue()) << name << " at " << dpr << "x, row " << y;
            }
        }
    }
}

TEST(ArtworkFrameTest, PlayFieldLiesWhollyOnTheBlackPageWithWhitePaperAroundIt) {
    for (const qreal dpr : {1.0, 2.0}) {
        const QImage frame = DevicePixels(FieldFrame(dpr));
        // The field sits at x 28..219, y 32..479 of the frame picture.
        int notBlack = 0;
        // Distance must be exactly 0, so every logical pixel of the field, sampled at its middle,
        // is pure black.
        for (int y = 32; y < 480; ++y)
            for (int x = 28; x < 220; ++x)
                if (Distance(At(frame, dpr, x, y), Qt::black) > 0) ++notBlack;
        EXPECT_EQ(notBlack, 0) << "dpr " << dpr;

        // Crossing each side of the page from the band inwards meets the white tear.
        const auto whiteBetween = [&](QPoint from, QPoint to) {
            // Each step component is -1, 0 or 1 by the sign of the difference, so the walk moves
            // one logical pixel at a time toward `to` and stops before reaching it.
            const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
            for (QPoint p = from; p != to; p += step)
                if (IsWhite(At(frame, dpr, p.x(), p.y()))) return true;
            return false;
        };
        // The left and right walks start in the band at x 10 and 240 and stop at the field's
        // edges, 28 and 220.
        for (const int y : {100, 300, 450}) {
            EXPECT_TRUE(whiteBetween({10, y}, {28, y})) << "left, y " << y;
            EXPECT_TRUE(whiteBetween({240, y}, {220, y})) << "right, y " << y;
        }
        for (const int x : {60, 124, 200}) {
            EXPECT_TRUE(whiteBetween({x, 10}, {x, 32})) << "top, x " << x;
            EXPECT_TRUE(whiteBetween({x, 505}, {x, 480})) << "bottom, x " << x;
        }
    }
}

TEST(ArtworkControlsTest, CaptionsShowInWhiteOverTheSideKeysAndUnderTheDownKey) {
    // Only ratio 1 is painted, so device and logical pixels coincide and pixelColor is read
    // directly.
    const QImage picture = DevicePixels(ControlsPicture(1.0));
    const auto whiteIn = [&](QRect area) {
        int count = 0;
        // QRect's right() and bottom() are inclusive, hence the <=.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (IsWhite(picture.pixelColor(x, y))) ++count;
        return count;
    };
    // The keys end by y 97; beside the up key (x 63..97) there are only captions.
    EXPECT_GE(whiteIn(QRect(0, 40, 60, 20)), 20) << "move left";
    EXPECT_GE(whiteIn(QRect(100, 40, 60, 20)), 20) << "move right";
    EXPECT_GE(whiteIn(QRect(30, 100, 100, 25)), 20) << "move faster";
}

TEST(ArtworkButtonTest, TwoGreyStarsSitOnTheRightOfTheFace) {
    const QImage face = DevicePixels(ButtonFace(1.0));
    // Counts the columns in [from, to) with any pixel in rows 3 to 21 whose HSV value is under
    // 190, darker than the face colour (224, 223, 227) used in its probes.
    const auto greyColumns = [&](int from, int to) {
        int columns = 0;
        for (int x = from; x < to; ++x)
            for (int y = 3; y < 22; ++y)
                if (face.pixelColor(x, y).value() < 190) {
                    ++columns;
                    break;
                }
        return columns;
    };
    EXPECT_EQ(greyColumns(2, 90), 0);
    EXPECT_GE(greyColumns(90, 127), 12);
}

TEST(ArtworkIconTest, ComesInTheUsualSizesAndShowsSeveralGemColours) {
    const QIcon icon = WindowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int side : {16, 32, 48, 64}) EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;

    // The icon is read at 32 by 32, a size it must provide.
    const QImage image = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "the corners stay transparent";
    std::set<int> hues;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Only opaque, strongly saturated, not-dark pixels count; dividing the hue (0 to 359)
            // by 40 gives nine bins, so four bins need four clearly different hues.
            if (c.alpha() == 255 && c.hsvSaturation() > 150 && c.value() > 100) hues.insert(c.hsvHue() / 40);
        }
    }
    EXPECT_GE(hues.size(), 4u);
}

}  // namespace
}  // namespace lumivorne::art
