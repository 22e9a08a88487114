// The block sprites of both styles, the laser pieces and the style samples, held to the
// bands, colours and arrangements the game draws its well with.
#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "assets/Pictures.h"

namespace zk {

namespace {

QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xffffffu; }
QRgb Rgb(int r, int g, int b) { return qRgb(r, g, b) & 0xffffffu; }

struct Sized {
    const char* name;
    int width, height;
};

TEST(SpritesTest, EveryPictureHasItsNaturalSize) {
    std::vector<Sized> pictures = {
        {"laserv", 4, 2},    {"laserh", 2, 4},       {"laservb", 4, 2},      {"laserhb", 2, 4},
        {"pause", 200, 200}, {"gameOver", 200, 200}, {"start0", 49, 51},     {"options0", 45, 50},
        {"info0", 51, 51},   {"scores0", 49, 51},    {"exit0", 51, 51},      {"help0", 45, 50},
        {"IronPict", 40, 40}, {"WoodPict", 40, 40},  {"icon", 32, 32},       {"cursor-main", 32, 32},
        {"cursor-hand", 32, 32}, {"cursor-well", 32, 32}, {"cursor-panel", 32, 32}, {"flag-us", 32, 32},
        {"flag-de", 32, 32}, {"flag-fr", 32, 32},    {"flag-es", 32, 32},    {"flag-it", 32, 32},
        {"flag-se", 32, 32}, {"flag-is", 32, 32},
    };
    for (const char* q : {"emp", "H", "V", "hv", "H0", "v0", "h0v0", "h0v", "hv0", "empB", "HB", "VB", "HVB", "H0B",
                          "V0B", "H0V0B", "H0VB", "HV0B"}) {
        pictures.push_back({q, 20, 20});
    }
    static std::array<std::string, 22> kinds;
    for (int k = 1; k <= 11; ++k) {
        kinds[k - 1] = "p" + std::to_string(k);
        kinds[k + 10] = "p" + std::to_string(k) + "b";
        pictures.push_back({kinds[k - 1].c_str(), 40, 40});
        pictures.push_back({kinds[k + 10].c_str(), 40, 40});
    }
    for (const Sized& p : pictures) {
        SCOPED_TRACE(p.name);
        const QImage& image = assets::Picture(p.name);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(p.width, p.height));
        EXPECT_TRUE(image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32);
        EXPECT_EQ(assets::Pixmap(p.name).size(), image.size());
        // Shared, not painted again: the same data on every request.
        EXPECT_EQ(assets::Picture(p.name).constBits(), image.constBits());
    }
    EXPECT_TRUE(assets::Picture("no-such-picture").isNull());
}

// The pipe of PipeStyle, line by line across its band; the last line alternates.
bool IsPipeLine(int line, QRgb colour, QRgb neighbour) {
    static const std::array<QRgb, 5> kLines = {Rgb(210, 210, 210), Rgb(210, 210, 210), Rgb(170, 170, 170),
                                               Rgb(102, 102, 102), Rgb(70, 70, 70)};
    if (line < 5) return colour == kLines[static_cast<size_t>(line)];
    const std::set<QRgb> edge = {Rgb(70, 70, 70), Rgb(86, 86, 86)};
    return edge.count(colour) && edge.count(neighbour) && colour != neighbour;
}

enum Look { Absent, Pipe, Lit };
struct Quadrant {
    const char* pipe;
    const char* branch;
    Look horizontal, vertical;
};
const Quadrant kQuadrants[] = {
    {"emp", "empB", Absent, Absent}, {"H", "HB", Pipe, Absent},     {"V", "VB", Absent, Pipe},
    {"hv", "HVB", Pipe, Pipe},       {"H0", "H0B", Lit, Absent},    {"v0", "V0B", Absent, Lit},
    {"h0v0", "H0V0B", Lit, Lit},     {"h0v", "H0VB", Lit, Pipe},    {"hv0", "HV0B", Pipe, Lit},
};

// What covers a pixel: the horizontal piece lies on top of the vertical one.
struct Cover {
    bool horizontal;  // which piece shows here
    Look look;        // Absent: the ground
    int line;         // 0 to 5 across the band
};
Cover CoverAt(const Quadrant& q, int x, int y) {
    const auto onBand = [](Look look, int across) {
        return look == Pipe ? across >= 7 && across <= 12 : look == Lit && across >= 8 && across <= 11;
    };
    if (onBand(q.horizontal, y)) return {true, q.horizontal, y - 7};
    if (onBand(q.vertical, x)) return {false, q.vertical, x - 7};
    return {false, Absent, 0};
}

// The tones the bark may take on each of its six lines.
const std::array<std::set<QRgb>, 6> kBarkTones = {{
    {Rgb(153, 102, 0), Rgb(204, 153, 102), Rgb(153, 153, 102), Rgb(153, 102, 102), Rgb(102, 153, 102),
     Rgb(102, 102, 102)},
    {Rgb(255, 204, 102), Rgb(204, 153, 0), Rgb(153, 153, 0), Rgb(204, 153, 102)},
    {Rgb(204, 153, 102), Rgb(204, 204, 102), Rgb(255, 204, 102), Rgb(255, 255, 51)},
    {Rgb(102, 102, 0), Rgb(153, 102, 102), Rgb(102, 102, 102)},
    {Rgb(102, 51, 0), Rgb(102, 102, 0), Rgb(51, 51, 51)},
    {Rgb(102, 102, 102), Rgb(51, 51, 51)},
}};

bool InCube(QRgb c) { return qRed(c) % 51 == 0 && qGreen(c) % 51 == 0 && qBlue(c) % 51 == 0; }

// Ground, lit band and pipe pixels of every quadrant picture of both styles: the pipe
// line by line for PipeStyle, the bark within its line's tones for BranchStyle.
TEST(SpritesTest, QuadrantsFollowTheBandRulesPixelForPixel) {
    for (bool branch : {false, true}) {
        const QRgb ground = branch ? Rgb(0, 16, 0) : Rgb(0, 0, 51), lit = branch ? Rgb(0, 255, 0) : Rgb(255, 0, 0);
        for (const Quadrant& q : kQuadrants) {
            SCOPED_TRACE(branch ? q.branch : q.pipe);
            const QImage& image = assets::Picture(branch ? q.branch : q.pipe);
            for (int y = 0; y < 20; ++y) {
                for (int x = 0; x < 20; ++x) {
                    const Cover cover = CoverAt(q, x, y);
                    const QRgb colour = At(image, x, y);
                    if (cover.look != Pipe) {
                        ASSERT_EQ(colour, cover.look == Lit ? lit : ground) << x << "," << y;
                    } else if (branch) {
                        ASSERT_TRUE(InCube(colour)) << x << "," << y;
                        ASSERT_TRUE(kBarkTones[static_cast<size_t>(cover.line)].count(colour)) << x << "," << y;
                    } else {
                        // The neighbour along the same piece, next or else previous (wrapping,
                        // so that quadrants side by side keep the alternation).
                        const auto along = [&](int step) {
                            const int nx = cover.horizontal ? (x + step + 20) % 20 : x;
                            const int ny = cover.horizontal ? y : (y + step + 20) % 20;
                            const Cover there = CoverAt(q, nx, ny);
                            return std::pair{there.horizontal == cover.horizontal && there.look == Pipe,
                                             At(image, nx, ny)};
                        };
                        const QRgb next = along(1).first ? along(1).second : along(-1).second;
                        ASSERT_TRUE(IsPipeLine(cover.line, colour, next)) << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST(SpritesTest, BarkIsMottledWithOneFleckAndAQuarterDarkShadowEdge) {
    for (const auto& [name, horizontal] : {std::pair{"HB", true}, std::pair{"VB", false}}) {
        SCOPED_TRACE(name);
        const QImage& image = assets::Picture(name);
        // A copy: clang 14 cannot capture a structured binding.
        const auto line = [&, horizontal = horizontal](int l, int along) {
            return horizontal ? At(image, along, 7 + l) : At(image, 7 + l, along);
        };
        int flecks = 0, dark = 0;
        for (int l = 0; l < 5; ++l) {
            std::set<QRgb> seen;
            for (int a = 0; a < 20; ++a) seen.insert(line(l, a));
            EXPECT_GE(seen.size(), 2u) << "line " << l + 1 << " is a scatter, not one colour";
        }
        for (int a = 0; a < 20; ++a) {
            flecks += line(2, a) == Rgb(255, 255, 51);
            dark += line(5, a) == Rgb(51, 51, 51);
        }
        EXPECT_EQ(flecks, 1);
        EXPECT_EQ(dark, 5);
    }
}

// Where the two pieces cross, and that a piece shows the same pixels in every picture
// that holds it, in both styles.
TEST(SpritesTest, CrossingsPutTheHorizontalPieceOnTopAndKeepEachPiecesTexture) {
    struct Style {
        const char *h, *v, *hv, *h0v, *hv0, *v0;
        QRgb lit;
    };
    for (const Style& s : {Style{"H", "V", "hv", "h0v", "hv0", "v0", Rgb(255, 0, 0)},
                           Style{"HB", "VB", "HVB", "H0VB", "HV0B", "V0B", Rgb(0, 255, 0)}}) {
        SCOPED_TRACE(s.h);
        const QImage &h = assets::Picture(s.h), &v = assets::Picture(s.v), &hv = assets::Picture(s.hv);
        const QImage &h0v = assets::Picture(s.h0v), &hv0 = assets::Picture(s.hv0);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                const bool pipeRows = y >= 7 && y <= 12, litRows = y >= 8 && y <= 11;
                // hv and hv0: the horizontal pipe over rows 7 to 12, the vertical piece elsewhere.
                ASSERT_EQ(At(hv, x, y), pipeRows ? At(h, x, y) : At(v, x, y)) << x << "," << y;
                ASSERT_EQ(At(hv0, x, y), pipeRows ? At(h, x, y) : At(assets::Picture(s.v0), x, y)) << x << "," << y;
                // h0v: the lit band covers rows 8 to 11 only; the pipe still shows in rows 7 and 12.
                ASSERT_EQ(At(h0v, x, y), litRows ? s.lit : At(v, x, y)) << x << "," << y;
            }
        }
        EXPECT_EQ(At(hv0, 9, 7), At(h, 9, 7));
        EXPECT_NE(At(hv0, 9, 7), s.lit);
        EXPECT_NE(At(h0v, 9, 7), s.lit);
    }
}

// Quadrants of kinds 1 to 11: top-left, top-right, bottom-left, bottom-right.
const std::array<std::array<const char*, 4>, 11> kKinds = {{
    {"H", "hv", "emp", "V"},
    {"emp", "V", "H", "hv"},
    {"V", "emp", "hv", "H"},
    {"hv", "H", "V", "emp"},
    {"V", "V", "V", "V"},
    {"H", "H", "H", "H"},
    {"H", "hv", "H", "hv"},
    {"V", "V", "hv", "hv"},
    {"hv", "H", "hv", "H"},
    {"hv", "hv", "V", "V"},
    {"hv", "hv", "hv", "hv"},
}};

std::string BranchName(const std::string& pipe) {
    if (pipe == "emp") return "empB";
    if (pipe == "hv") return "HVB";
    return pipe + "B";
}

TEST(SpritesTest, KindPicturesAreTheirFourQuadrantsInBothStyles) {
    for (int kind = 1; kind <= 11; ++kind) {
        for (bool branch : {false, true}) {
            const std::string name = "p" + std::to_string(kind) + (branch ? "b" : "");
            SCOPED_TRACE(name);
            const QImage& picture = assets::Picture(name);
            for (int i = 0; i < 4; ++i) {
                const std::string pipe = kKinds[static_cast<size_t>(kind - 1)][static_cast<size_t>(i)];
                const QImage& quadrant = assets::Picture(branch ? BranchName(pipe) : pipe);
                const int left = (i % 2) * 20, top = (i / 2) * 20;
                for (int y = 0; y < 20; ++y) {
                    for (int x = 0; x < 20; ++x) {
                        ASSERT_EQ(At(picture, left + x, top + y), At(quadrant, x, y)) << i << ": " << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST(SpritesTest, StyleSamplesAreTheFourPipeBlocks) {
    EXPECT_EQ(assets::Picture("IronPict"), assets::Picture("p11"));
    EXPECT_EQ(assets::Picture("WoodPict"), assets::Picture("p11b"));
}

TEST(SpritesTest, LaserPiecesAreSolidInTheLitColours) {
    for (const auto& [name, colour] : {std::pair{"laserv", Rgb(255, 0, 0)}, std::pair{"laserh", Rgb(255, 0, 0)},
                                       std::pair{"laservb", Rgb(0, 255, 0)}, std::pair{"laserhb", Rgb(0, 255, 0)}}) {
        SCOPED_TRACE(name);
        const QImage& image = assets::Picture(name);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) ASSERT_EQ(At(image, x, y), colour);
        }
    }
}

}  // namespace

}  // namespace zk
