#pragma once

#include <QRect>

#include <cstdint>

#include "app/Vocabulary.h"

// Where everything lies in the well, in pixels from its top-left corner. Row iY counts
// 1 to kBoardRows from the bottom, column iX 1 to kBoardColumns from the left; cells are
// 40 x 40 pixels at a pitch of 42, so a 2-pixel gap lies below and to the right of every
// cell.
namespace zk::well {

// The well's own place in the main window, and its size.
inline constexpr int kLeft = 165;
inline constexpr int kTop = 26;
inline constexpr int kWidth = 297;
inline constexpr int kHeight = 424;
inline constexpr int kPitch = 42;
inline constexpr int kCell = 40;
inline constexpr int kQuadrant = 20;

// The index base of a cell in both element arrays; the cell uses base + 1 to base + 4.
constexpr int16_t CellBase(int16_t iY, int16_t iX) { return static_cast<int16_t>(4 * (kBoardColumns * iY + iX)); }

// The last index a cell uses in `box1` and `laser`: 312.
inline constexpr int kLastIndex = CellBase(kBoardRows, kBoardColumns) + 4;

constexpr int CellLeft(int iX) { return kPitch * (iX - 1) + 2; }
constexpr int CellTop(int iY) { return 422 - kPitch * (iY - 1) - kCell; }

inline QRect CellRect(int iY, int iX) { return {CellLeft(iX), CellTop(iY), kCell, kCell}; }

// Quadrant 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right.
inline QRect QuadrantRect(int iY, int iX, int quadrant) {
    const int dx = (quadrant == 2 || quadrant == 4) ? kQuadrant : 0;
    const int dy = quadrant >= 3 ? kQuadrant : 0;
    return {CellLeft(iX) + dx, CellTop(iY) + dy, kQuadrant, kQuadrant};
}

// Laser piece 1 and 2 lie in the gap below the cell (4 x 2), 3 and 4 in the gap to its
// right (2 x 4), each in line with the lit band of its section.
inline QRect LaserRect(int iY, int iX, int nr) {
    const int x = CellLeft(iX), y = CellTop(iY);
    switch (nr) {
        case 1: return {x + 8, y + 40, 4, 2};
        case 2: return {x + 28, y + 40, 4, 2};
        case 3: return {x + 40, y + 8, 2, 4};
        case 4: return {x + 40, y + 28, 2, 4};
        default: return {};
    }
}

// The template laser piece: never shown, kept where the window's layout puts it.
inline QRect LaserTemplateRect() { return {295, 18, 4, 2}; }

inline constexpr QPoint kPausePos{48, 112};
inline constexpr QPoint kGameOverPos{49, 112};
inline constexpr int kSign = 200;

}  // namespace zk::well
