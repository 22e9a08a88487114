/*
 * Looks up picture names in constant tables by style, section values or block kind. Kinds count
 * from 1 and the tables from 0, hence the subtractions after each range check. KindOf and
 * KindSections read the same table, so they undo each other for kinds 1 to 11.
 */
#include "view/playfield/WellPictures.h"

#include <cstdlib>

namespace zk::well {
namespace {

// Rows: h = 1 (none), 2 (lit), 3 (pipe); columns: v likewise.
constexpr std::string_view kPipeQuadrants[3][3] = {
    {"emp", "v0", "V"},
    {"H0", "h0v0", "h0v"},
    {"H", "hv0", "hv"},
};
// Must keep the layout of the pipe table, since both take the same indices: h = 3, v = 2 gives
// "hv0" there and "HV0B" here.
constexpr std::string_view kBranchQuadrants[3][3] = {
    {"empB", "V0B", "VB"},
    {"H0B", "H0V0B", "H0VB"},
    {"HB", "HV0B", "HVB"},
};

// Up, down, left, right of kinds 1 to 11, in the order they are tested.
constexpr std::array<std::array<int16_t, 4>, 11> kKinds = {{
    {3, 1, 1, 3},
    {1, 3, 1, 3},
    {1, 3, 3, 1},
    {3, 1, 3, 1},
    {1, 1, 3, 3},
    {3, 3, 1, 1},
    {3, 3, 1, 3},
    {1, 3, 3, 3},
    {3, 3, 3, 1},
    {3, 1, 3, 3},
    {3, 3, 3, 3},
}};

constexpr std::string_view kPipeKinds[11] = {"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10", "p11"};
constexpr std::string_view kBranchKinds[11] = {"p1b", "p2b", "p3b", "p4b",  "p5b", "p6b",
                                               "p7b", "p8b", "p9b", "p10b", "p11b"};

}  // namespace

// strtol stops at the first character that is no digit, so "3x" reads as 3.
int TagValue(const std::string& tag) { return static_cast<int>(std::strtol(tag.c_str(), nullptr, 10)); }

std::string_view QuadrantPicture(bool branch, int16_t h, int16_t v) {
    if (h < 1 || h > 3 || v < 1 || v > 3) return branch ? "empB" : "emp";
    return branch ? kBranchQuadrants[h - 1][v - 1] : kPipeQuadrants[h - 1][v - 1];
}

int16_t KindOf(int16_t iUp, int16_t iDown, int16_t iLeft, int16_t iRight) {
    const std::array<int16_t, 4> values{iUp, iDown, iLeft, iRight};
    // Up 3, down 3, left 1, right 3 matches the seventh row and gives 7. A lit section (2) is in
    // no row, so it gives 0, on which PaintTemp keeps the block's picture.
    for (size_t k = 0; k < kKinds.size(); ++k) {
        if (kKinds[k] == values) return static_cast<int16_t>(k + 1);
    }
    return 0;
}

std::array<int16_t, 4> KindSections(int16_t kind) {
    // Zeros lie outside 1 to 3, so QuadrantPicture would turn them into blanks.
    if (kind < 1 || kind > 11) return {0, 0, 0, 0};
    return kKinds[kind - 1];
}

std::string_view KindPicture(bool branch, int16_t kind) {
    if (kind < 1 || kind > 11) return {};
    return branch ? kBranchKinds[kind - 1] : kPipeKinds[kind - 1];
}

std::string_view LaserPicture(bool branch, int16_t nr) {
    const bool below = nr == 1 || nr == 2;
    if (branch) return below ? "laservb" : "laserhb";
    return below ? "laserv" : "laserh";
}

}  // namespace zk::well
