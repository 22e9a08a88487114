// Pipe runs, the laser, empty blocks and gravity.
#include "app/logic.h"

#include <string>

namespace zk {

namespace {

// A cell of the board as one of the four section arrays sees it.
struct Cell {
    int r;
    int c;
};

}  // namespace

void logic::CheckLinesStep() {
    VisualWindow& visual = windows_.visual();
    bool found = false;

    // Each marked pipe shows at once: its cell is repainted from its values as they now
    // stand, then its laser piece lights.
    const auto show = [&](Cell at, int16_t laserNr) {
        visual.PaintChange(at.r, at.c, PipeUp[at.r][at.c], PipeDown[at.r][at.c], PipeLeft[at.r][at.c],
                           PipeRight[at.r][at.c]);
        visual.PaintLaserCorr(at.r, at.c, laserNr);
    };

    // One anchor of one run kind. Three pipes in line start a run (with its one sound);
    // two lit pipes followed by a pipe extend the run that the previous anchor started,
    // so a run of any length is marked whole in one scan.
    const auto test = [&](BoardArray& pipes, Cell a, Cell b, Cell z, int16_t laserNr) {
        int16_t& first = pipes[a.r][a.c];
        int16_t& second = pipes[b.r][b.c];
        int16_t& third = pipes[z.r][z.c];
        if (first == kPipe && second == kPipe && third == kPipe) {
            first = kLitPipe;
            PlaySound("line.wav");
            show(a, laserNr);
            second = kLitPipe;
            show(b, laserNr);
            third = kLitPipe;
            show(z, laserNr);
            found = true;
        } else if (first == kLitPipe && second == kLitPipe && third == kPipe) {
            third = kLitPipe;
            show(z, laserNr);
            found = true;
        }
    };

    // Top row first, left to right; each kind reads and writes only its own array, so
    // one block can sit in up to four runs.
    for (int r = kBoardRows; r >= 1; --r) {
        for (int c = 1; c <= kBoardColumns; ++c) {
            if (c < kBoardColumns - 1) {
                test(PipeUp, {r, c}, {r, c + 1}, {r, c + 2}, 3);
                test(PipeDown, {r, c}, {r, c + 1}, {r, c + 2}, 4);
            }
            if (r > 2) {
                test(PipeLeft, {r, c}, {r - 1, c}, {r - 2, c}, 1);
                test(PipeRight, {r, c}, {r - 1, c}, {r - 2, c}, 2);
            }
        }
    }

    GameState = ClearHits;
    if (!found) Timer();  // nothing to show: burn (nothing) and go on in this tick
}

void logic::ClearHitsStep() {
    VisualWindow& visual = windows_.visual();
    bool found = false;
    platform_.PumpEvents();

    const auto score = [&] {
        Score += 10;
        visual.score().SetCaption(std::to_string(Score));
    };
    // A lit pipe becomes no pipe; horizontal pipes are repainted before they score,
    // vertical ones after.
    const auto burn = [&](int16_t& pipe, int r, int c, int16_t laserNr, bool scoreFirst) {
        if (pipe != kLitPipe) return;
        pipe = kNoPipe;
        if (scoreFirst) score();
        visual.PaintChange(r, c, PipeUp[r][c], PipeDown[r][c], PipeLeft[r][c], PipeRight[r][c]);
        visual.ClearLaserCorr(r, c, laserNr);
        if (!scoreFirst) score();
        found = true;
    };

    for (int r = kBoardRows; r >= 1; --r) {
        for (int c = 1; c <= kBoardColumns; ++c) {
            burn(PipeUp[r][c], r, c, 3, false);
            burn(PipeDown[r][c], r, c, 4, false);
            burn(PipeLeft[r][c], r, c, 1, true);
            burn(PipeRight[r][c], r, c, 2, true);
        }
    }

    GameState = RemoveEmpty;
    if (!found) Timer();
}

void logic::RemoveEmptyStep() {
    VisualWindow& visual = windows_.visual();
    bool found = false;

    // Blocks with no pipe left vanish; every 30th since the last rise raises the level
    // at that very block, so the new speed and photograph show mid-pass.
    for (int r = kBoardRows; r >= 1; --r) {
        for (int c = 1; c <= kBoardColumns; ++c) {
            if (PipeUp[r][c] != kNoPipe || PipeDown[r][c] != kNoPipe || PipeLeft[r][c] != kNoPipe ||
                PipeRight[r][c] != kNoPipe) {
                continue;
            }
            Remove(static_cast<int16_t>(r), static_cast<int16_t>(c));
            ++RemovedBlocks;
            if (RemovedBlocks == 30) {
                RemovedBlocks = 0;
                ++Level;
                ChangeBackgroundPicture();
                platform_.PumpEvents();
                visual.level().SetCaption(std::to_string(Level));
                SpeedStep();
                visual.ClearBugLasers();
            }
            Score += 100;
            visual.score().SetCaption(std::to_string(Score));
            found = true;
        }
    }

    // Bottom up, each free cell takes the nearest block above it: one sweep settles every
    // column, each block moving once, straight to its final row.
    for (int r = 1; r < kBoardRows; ++r) {
        for (int c = 1; c <= kBoardColumns; ++c) {
            if (PipeUp[r][c] != kNoBlock) continue;
            int k = r + 1;
            while (k <= kBoardRows && PipeUp[k][c] == kNoBlock) ++k;
            if (k > kBoardRows) continue;
            PipeUp[r][c] = PipeUp[k][c];
            PipeDown[r][c] = PipeDown[k][c];
            PipeLeft[r][c] = PipeLeft[k][c];
            PipeRight[r][c] = PipeRight[k][c];
            Remove(static_cast<int16_t>(k), static_cast<int16_t>(c));
            visual.PaintChange(r, c, PipeUp[r][c], PipeDown[r][c], PipeLeft[r][c], PipeRight[r][c]);
            PlaySound("box.wav");
        }
    }

    // Falls may have formed new runs: look at once; with nothing removed the next block comes.
    GameState = found ? CheckLines : NewBlock;
    Timer();
}

}  // namespace zk
