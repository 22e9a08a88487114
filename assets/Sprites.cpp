// The block sprites of both styles, the laser pieces, the style samples, and the table of
// every sprite picture by name.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "assets/Catalog.h"
#include "assets/Pictures.h"
#include "assets/SpritePainters.h"

namespace zk::assets {
namespace {

enum class Style { Pipe, Branch };
// How a quadrant shows one of its two sections.
enum class Look { Absent, Pipe, Lit };

constexpr int kQuadrant = 20;
// The pipe band runs through a quadrant's middle: 6 lines from line 7; a lit band is one
// line narrower on each side.
constexpr int kBandFirst = 7, kBandLines = 6;

QRgb Ground(Style style) { return style == Style::Pipe ? qRgb(0, 0, 51) : qRgb(0, 16, 0); }
QRgb LitColour(Style style) { return style == Style::Pipe ? qRgb(255, 0, 0) : qRgb(0, 255, 0); }

// A metal tube: light at its upper (left) edge, dark at the other, the last line
// alternating so the shadow edge looks brushed.
QRgb PipeTone(int line, int along) {
    static constexpr std::array<QRgb, 5> kLines = {qRgb(210, 210, 210), qRgb(210, 210, 210), qRgb(170, 170, 170),
                                                   qRgb(102, 102, 102), qRgb(70, 70, 70)};
    if (line < 5) return kLines[static_cast<size_t>(line)];
    return along % 2 == 0 ? qRgb(70, 70, 70) : qRgb(86, 86, 86);
}

// The bark: each of the 6 lines a scatter of its own tones, in short streaks along the
// branch. Drawn once from a fixed sequence, so every picture with a branch piece shows
// the same bark and every run paints the same pixels.
struct Tone {
    QRgb rgb;
    int weight;
};
using BarkLines = std::array<std::array<QRgb, kQuadrant>, kBandLines>;

class Scatter {
public:
    explicit Scatter(uint32_t seed) : state_(seed) {}
    int Next(int n) {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 16) % static_cast<uint32_t>(n));
    }

private:
    uint32_t state_;
};

QRgb Pick(Scatter& scatter, std::initializer_list<Tone> tones) {
    int total = 0;
    for (const Tone& tone : tones) total += tone.weight;
    int roll = scatter.Next(total);
    for (const Tone& tone : tones) {
        if (roll < tone.weight) return tone.rgb;
        roll -= tone.weight;
    }
    return tones.begin()->rgb;
}

BarkLines MakeBark(uint32_t seed) {
    const std::array<std::initializer_list<Tone>, 5> lines = {{
        // mixed mid tones
        {{qRgb(153, 102, 0), 5}, {qRgb(204, 153, 102), 2}, {qRgb(153, 153, 102), 2}, {qRgb(153, 102, 102), 1},
         {qRgb(102, 153, 102), 1}, {qRgb(102, 102, 102), 1}},
        // bright golds
        {{qRgb(255, 204, 102), 4}, {qRgb(204, 153, 0), 4}, {qRgb(153, 153, 0), 2}, {qRgb(204, 153, 102), 1}},
        // the lightest
        {{qRgb(204, 153, 102), 2}, {qRgb(204, 204, 102), 3}, {qRgb(255, 204, 102), 3}},
        // dark olive
        {{qRgb(102, 102, 0), 6}, {qRgb(153, 102, 102), 1}, {qRgb(102, 102, 102), 1}},
        // dark brown
        {{qRgb(102, 51, 0), 5}, {qRgb(102, 102, 0), 3}, {qRgb(51, 51, 51), 1}},
    }};
    Scatter scatter(seed);
    BarkLines bark{};
    for (size_t line = 0; line < lines.size(); ++line) {
        for (int along = 0; along < kQuadrant;) {
            const QRgb tone = Pick(scatter, lines[line]);
            for (int run = 1 + scatter.Next(3); run > 0 && along < kQuadrant; --run) bark[line][along++] = tone;
        }
    }
    bark[2][static_cast<size_t>(scatter.Next(kQuadrant))] = qRgb(255, 255, 51);  // one bright fleck
    // The shadow edge: grey, one pixel in four darker.
    bark[5].fill(qRgb(102, 102, 102));
    for (int quarter = 0; quarter < kQuadrant / 4; ++quarter) {
        bark[5][static_cast<size_t>(4 * quarter + scatter.Next(4))] = qRgb(51, 51, 51);
    }
    return bark;
}

QRgb BarkTone(bool horizontal, int line, int along) {
    static const BarkLines kHorizontal = MakeBark(0x5eed0001u);
    static const BarkLines kVertical = MakeBark(0x5eed0002u);
    return (horizontal ? kHorizontal : kVertical)[static_cast<size_t>(line)][static_cast<size_t>(along)];
}

void PaintSection(QImage& image, Style style, bool horizontal, Look look) {
    if (look == Look::Absent) return;
    for (int line = 0; line < kBandLines; ++line) {
        // A lit section replaces its pipe by a flat band, one line narrower on each side.
        if (look == Look::Lit && (line == 0 || line == kBandLines - 1)) continue;
        for (int along = 0; along < kQuadrant; ++along) {
            QRgb colour = LitColour(style);
            if (look == Look::Pipe) {
                colour = style == Style::Pipe ? PipeTone(line, along) : BarkTone(horizontal, line, along);
            }
            const int across = kBandFirst + line;
            image.setPixel(horizontal ? along : across, horizontal ? across : along, colour);
        }
    }
}

// The horizontal piece always lies on top of the vertical one.
template <Style S, Look H, Look V>
QImage Quadrant() {
    QImage image(kQuadrant, kQuadrant, QImage::Format_RGB32);
    image.fill(Ground(S));
    PaintSection(image, S, false, V);
    PaintSection(image, S, true, H);
    return image;
}

// The four quadrants of each kind, top-left, top-right, bottom-left, bottom-right, as a
// landed block of that kind is drawn.
enum Q { Emp, Hor, Ver, Both };
constexpr std::array<std::array<Q, 4>, 11> kKindQuadrants = {{
    {Hor, Both, Emp, Ver},
    {Emp, Ver, Hor, Both},
    {Ver, Emp, Both, Hor},
    {Both, Hor, Ver, Emp},
    {Ver, Ver, Ver, Ver},
    {Hor, Hor, Hor, Hor},
    {Hor, Both, Hor, Both},
    {Ver, Ver, Both, Both},
    {Both, Hor, Both, Hor},
    {Both, Both, Ver, Ver},
    {Both, Both, Both, Both},
}};

// Built from the shared quadrant pictures, so a falling block looks exactly as it will
// once landed.
template <Style S, int Kind>
QImage KindPicture() {
    static constexpr std::array<std::string_view, 4> kPipe = {"emp", "H", "V", "hv"};
    static constexpr std::array<std::string_view, 4> kBranch = {"empB", "HB", "VB", "HVB"};
    QImage image(2 * kQuadrant, 2 * kQuadrant, QImage::Format_RGB32);
    for (int i = 0; i < 4; ++i) {
        const Q q = kKindQuadrants[Kind - 1][static_cast<size_t>(i)];
        const QImage& quadrant = Picture((S == Style::Pipe ? kPipe : kBranch)[q]);
        const int left = (i % 2) * kQuadrant, top = (i / 2) * kQuadrant;
        for (int y = 0; y < kQuadrant; ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(quadrant.constScanLine(y));
            auto* to = reinterpret_cast<QRgb*>(image.scanLine(top + y)) + left;
            std::copy(from, from + kQuadrant, to);
        }
    }
    return image;
}

template <int W, int H, Style S>
QImage LaserPiece() {
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(LitColour(S));
    return image;
}

QImage IronSample() { return Picture("p11"); }
QImage WoodSample() { return Picture("p11b"); }

constexpr Look A = Look::Absent, P = Look::Pipe, L = Look::Lit;
constexpr Style Pipe = Style::Pipe, Branch = Style::Branch;

const PictureEntry kSprites[] = {
    {"emp", Quadrant<Pipe, A, A>},
    {"H", Quadrant<Pipe, P, A>},
    {"V", Quadrant<Pipe, A, P>},
    {"hv", Quadrant<Pipe, P, P>},
    {"H0", Quadrant<Pipe, L, A>},
    {"v0", Quadrant<Pipe, A, L>},
    {"h0v0", Quadrant<Pipe, L, L>},
    {"h0v", Quadrant<Pipe, L, P>},
    {"hv0", Quadrant<Pipe, P, L>},
    {"empB", Quadrant<Branch, A, A>},
    {"HB", Quadrant<Branch, P, A>},
    {"VB", Quadrant<Branch, A, P>},
    {"HVB", Quadrant<Branch, P, P>},
    {"H0B", Quadrant<Branch, L, A>},
    {"V0B", Quadrant<Branch, A, L>},
    {"H0V0B", Quadrant<Branch, L, L>},
    {"H0VB", Quadrant<Branch, L, P>},
    {"HV0B", Quadrant<Branch, P, L>},
    {"p1", KindPicture<Pipe, 1>},
    {"p2", KindPicture<Pipe, 2>},
    {"p3", KindPicture<Pipe, 3>},
    {"p4", KindPicture<Pipe, 4>},
    {"p5", KindPicture<Pipe, 5>},
    {"p6", KindPicture<Pipe, 6>},
    {"p7", KindPicture<Pipe, 7>},
    {"p8", KindPicture<Pipe, 8>},
    {"p9", KindPicture<Pipe, 9>},
    {"p10", KindPicture<Pipe, 10>},
    {"p11", KindPicture<Pipe, 11>},
    {"p1b", KindPicture<Branch, 1>},
    {"p2b", KindPicture<Branch, 2>},
    {"p3b", KindPicture<Branch, 3>},
    {"p4b", KindPicture<Branch, 4>},
    {"p5b", KindPicture<Branch, 5>},
    {"p6b", KindPicture<Branch, 6>},
    {"p7b", KindPicture<Branch, 7>},
    {"p8b", KindPicture<Branch, 8>},
    {"p9b", KindPicture<Branch, 9>},
    {"p10b", KindPicture<Branch, 10>},
    {"p11b", KindPicture<Branch, 11>},
    {"laserv", LaserPiece<4, 2, Pipe>},
    {"laserh", LaserPiece<2, 4, Pipe>},
    {"laservb", LaserPiece<4, 2, Branch>},
    {"laserhb", LaserPiece<2, 4, Branch>},
    {"pause", sprites::PauseSign},
    {"gameOver", sprites::GameOverSign},
    {"start0", sprites::BlueBall},
    {"options0", sprites::PinkBall},
    {"info0", sprites::RedBall},
    {"scores0", sprites::BlueBall},
    {"exit0", sprites::RedBall},
    {"help0", sprites::PinkBall},
    {"IronPict", IronSample},
    {"WoodPict", WoodSample},
    {"icon", sprites::Icon},
    {"cursor-main", sprites::MainCursor},
    {"cursor-hand", sprites::HandCursor},
    {"cursor-well", sprites::WellCursor},
    {"cursor-panel", sprites::PanelCursor},
};

}  // namespace

// The flags last, from their own table.
std::span<const PictureEntry> SpritePictures() {
    static const std::vector<PictureEntry> all = [] {
        std::vector<PictureEntry> entries(std::begin(kSprites), std::end(kSprites));
        const auto flags = FlagPictures();
        entries.insert(entries.end(), flags.begin(), flags.end());
        return entries;
    }();
    return all;
}

namespace sprites {

void PaintArt(QImage& image, QPoint origin, std::initializer_list<const char*> rows,
              std::initializer_list<std::pair<char, QRgb>> palette) {
    int y = origin.y();
    for (const char* row : rows) {
        for (int x = origin.x(); *row != '\0'; ++row, ++x) {
            for (const auto& [key, colour] : palette) {
                if (*row == key) image.setPixel(x, y, colour);
            }
        }
        ++y;
    }
}

}  // namespace sprites
}  // namespace zk::assets
