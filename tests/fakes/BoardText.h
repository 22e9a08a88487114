#pragma once

#include <array>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/logic.h"

// A text picture of the board, so that a test reads like the well.
//
// One line per row, from the top down to row 1; one four-character token per cell,
// columns 1 to 7 from the left. The characters of a token are the cell's Up, Down, Left
// and Right sections, in that order:
//
//   U D L R    its letter, upper case: a pipe                 (3)
//   u d l r    its letter, lower case: a pipe lit for burning (2)
//   -          no pipe                                         (1)
//   .          nothing: "...." (or a lone ".") is an empty cell (0)
//   0 1 2 3    that value as it is, for positions no game makes
//
// So "U--R" is a block with Up and Right pipes, "UDLR" one with all four, "u--R" the
// first with its Up pipe lit, and "----" a block without pipes, about to vanish. Fewer
// than ten lines stand for the bottom rows, with empty rows above them. Blank lines and
// indentation are ignored, so a raw string literal can be laid out as the well:
//
//   board::Set(*game, R"(
//       U--R U--R U--R .... .... .... ....
//       -DL- -DL- -DL- .... .... .... ....
//   )");
//   ...
//   EXPECT_EQ(board::Text(*game), board::Tidy(R"(
//       u--R u--R u--R .... .... .... ....
//       -DL- -DL- -DL- .... .... .... ....
//   )"));
//
// Text and Tidy both give ten rows by default, so such a comparison checks the whole
// board; a malformed picture throws std::invalid_argument naming the bad token.
namespace zk::board {

using Cell = std::array<int16_t, 4>;  // Up, Down, Left, Right

inline constexpr std::string_view kLetters = "UDLR";

inline Cell ParseCell(std::string_view token) {
    if (token == ".") return {kNoBlock, kNoBlock, kNoBlock, kNoBlock};
    if (token.size() != 4) throw std::invalid_argument("board cell \"" + std::string(token) + "\" is not 4 characters");
    Cell cell{};
    for (size_t i = 0; i < 4; ++i) {
        const char ch = token[i];
        if (ch == kLetters[i]) {
            cell[i] = kPipe;
        } else if (ch == kLetters[i] - 'A' + 'a') {
            cell[i] = kLitPipe;
        } else if (ch == '-') {
            cell[i] = kNoPipe;
        } else if (ch == '.') {
            cell[i] = kNoBlock;
        } else if (ch >= '0' && ch <= '3') {
            cell[i] = static_cast<int16_t>(ch - '0');
        } else {
            throw std::invalid_argument("board cell \"" + std::string(token) + "\": '" + std::string(1, ch) +
                                        "' cannot stand at position " + std::to_string(i + 1) + " (" +
                                        std::string(1, kLetters[i]) + ")");
        }
    }
    return cell;
}

inline std::string CellText(const Cell& cell) {
    std::string out;
    for (size_t i = 0; i < 4; ++i) {
        switch (cell[i]) {
            case kPipe: out += kLetters[i]; break;
            case kLitPipe: out += static_cast<char>(kLetters[i] - 'A' + 'a'); break;
            case kNoPipe: out += '-'; break;
            case kNoBlock: out += '.'; break;
            default: out += (cell[i] > 0 && cell[i] <= 9) ? static_cast<char>('0' + cell[i]) : '?'; break;
        }
    }
    return out;
}

// A row of the picture: its cells, column 1 first.
using Row = std::array<Cell, kBoardColumns>;

// The picture's rows, top first.
inline std::vector<Row> ParseRows(std::string_view picture) {
    std::vector<Row> rows;
    std::istringstream lines{std::string(picture)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream tokens(line);
        std::vector<std::string> cells;
        for (std::string t; tokens >> t;) cells.push_back(t);
        if (cells.empty()) continue;
        if (cells.size() != kBoardColumns)
            throw std::invalid_argument("board row \"" + line + "\" has " + std::to_string(cells.size()) +
                                        " cells, not " + std::to_string(kBoardColumns));
        Row row{};
        for (size_t c = 0; c < kBoardColumns; ++c) row[c] = ParseCell(cells[c]);
        rows.push_back(row);
    }
    if (rows.size() > kBoardRows)
        throw std::invalid_argument("board picture has more than " + std::to_string(kBoardRows) + " rows");
    return rows;
}

inline std::string RowText(const Row& row) {
    std::string out;
    for (size_t c = 0; c < kBoardColumns; ++c) {
        if (c > 0) out += ' ';
        out += CellText(row[c]);
    }
    return out;
}

// Empties the whole board, then writes the picture's cells into it. The view is not told.
inline void Set(logic& game, std::string_view picture) {
    const auto rows = ParseRows(picture);
    for (int r = 0; r <= kBoardRows; ++r) {
        for (int c = 0; c <= kBoardColumns; ++c) {
            game.PipeUp[r][c] = game.PipeDown[r][c] = game.PipeLeft[r][c] = game.PipeRight[r][c] = kNoBlock;
        }
    }
    const int top = static_cast<int>(rows.size());
    for (int i = 0; i < top; ++i) {
        const int r = top - i;
        for (int c = 1; c <= kBoardColumns; ++c) {
            const Cell& cell = rows[i][c - 1];
            game.PipeUp[r][c] = cell[0];
            game.PipeDown[r][c] = cell[1];
            game.PipeLeft[r][c] = cell[2];
            game.PipeRight[r][c] = cell[3];
        }
    }
}

inline Cell At(const logic& game, int row, int col) {
    return {game.PipeUp[row][col], game.PipeDown[row][col], game.PipeLeft[row][col], game.PipeRight[row][col]};
}

// The bottom `rows` rows of the board as a picture, one line each, top first.
inline std::string Text(const logic& game, int rows = kBoardRows) {
    std::string out;
    for (int r = rows; r >= 1; --r) {
        Row row{};
        for (int c = 1; c <= kBoardColumns; ++c) row[c - 1] = At(game, r, c);
        out += RowText(row);
        out += '\n';
    }
    return out;
}

// A picture in the form Text gives, with empty rows above it up to `rows` rows.
inline std::string Tidy(std::string_view picture, int rows = kBoardRows) {
    const auto given = ParseRows(picture);
    std::string out;
    for (int r = rows; r > static_cast<int>(given.size()); --r) out += RowText({}) + '\n';
    const size_t skip = given.size() > static_cast<size_t>(rows) ? given.size() - rows : 0;
    for (size_t i = skip; i < given.size(); ++i) out += RowText(given[i]) + '\n';
    return out;
}

// Makes the falling block the given cell at (row, col), falling; the view is not told.
inline void SetBlock(logic& game, int row, int col, std::string_view token) {
    const Cell cell = ParseCell(token);
    game.BlockRow = static_cast<int16_t>(row);
    game.BlockCol = static_cast<int16_t>(col);
    game.BlockUp = cell[0];
    game.BlockDown = cell[1];
    game.BlockLeft = cell[2];
    game.BlockRight = cell[3];
    game.GameState = Falling;
}

}  // namespace zk::board
