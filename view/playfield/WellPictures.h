#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Which picture the well shows for what: the names of the shared pictures in assets/.
namespace zk::well {

// A style value as stored in the option or in a cell's tag: 0 pipes, anything else branches.
constexpr bool IsBranchStyle(int style) { return style != 0; }

// A cell's style tag read as a number; text that is no number reads as 0.
int TagValue(const std::string& tag);

// The quadrant picture for the horizontal value h and the vertical value v (1 no section,
// 2 lit, 3 pipe). A value outside 1 to 3 on either side blanks the whole quadrant.
std::string_view QuadrantPicture(bool branch, int16_t h, int16_t v);

// The block kind 1 to 11 whose pattern the four values match exactly, or 0.
int16_t KindOf(int16_t iUp, int16_t iDown, int16_t iLeft, int16_t iRight);

// The four values of a kind, in the order up, down, left, right: 3 pipe, 1 none.
std::array<int16_t, 4> KindSections(int16_t kind);

// "p1" to "p11" or "p1b" to "p11b"; empty for a kind outside 1 to 11.
std::string_view KindPicture(bool branch, int16_t kind);

// The picture of laser piece nr (1, 2 below the cell; 3, 4 beside it).
std::string_view LaserPicture(bool branch, int16_t nr);

}  // namespace zk::well
