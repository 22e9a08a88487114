#pragma once

#include <QImage>

#include <array>
#include <memory>
#include <string>

#include "assets/Pictures.h"
#include "tests/fakes/GameFixture.h"
#include "view/playfield/WellGeometry.h"
#include "view/playfield/WellPictures.h"
#include "view/playfield/WellView.h"

namespace zk {

// A real well on a controller that runs on fake windows and a counting fake platform:
// the controller only supplies the style option, the pumps are counted.
class WellFixture : public GameFixture {
protected:
    std::unique_ptr<WellView> well;

    void SetUp() override {
        GameFixture::SetUp();
        Start();
    }
    void TearDown() override {
        well.reset();
        GameFixture::TearDown();
    }

    // A well set up as the start-up does it, in the given style.
    WellView& MakeWell(int16_t style = 0) {
        game->BlockType(style);
        well = std::make_unique<WellView>(nullptr, platform);
        well->SetLogic(*game);
        well->InitCells();
        platform.pumps = 0;
        return *well;
    }

    const WellImage& Quadrant(int iY, int iX, int q) const {
        return well->box1(static_cast<int16_t>(well::CellBase(static_cast<int16_t>(iY), static_cast<int16_t>(iX)) + q));
    }
    const WellImage& Piece(int iY, int iX, int nr) const {
        return well->laser(static_cast<int16_t>(well::CellBase(static_cast<int16_t>(iY), static_cast<int16_t>(iX)) + nr));
    }
    // The picture names of a cell's four Quadrants, top-left first.
    std::array<std::string, 4> Pictures(int iY, int iX) const {
        std::array<std::string, 4> names;
        for (int q = 1; q <= 4; ++q) names[q - 1] = std::string(Quadrant(iY, iX, q).picture);
        return names;
    }
    // 4 all shown, 0 all hidden, -1 mixed.
    int Shown(int iY, int iX) const {
        int n = 0;
        for (int q = 1; q <= 4; ++q) n += Quadrant(iY, iX, q).visible ? 1 : 0;
        return n == 0 || n == 4 ? n : -1;
    }
};

// Whether the block of `image` at `at` equals `picture` pixel for pixel.
inline bool SameAt(const QImage& image, QPoint at, const QImage& picture) {
    if (picture.isNull()) return false;
    const QImage part = image.copy(QRect(at, picture.size())).convertToFormat(QImage::Format_RGB32);
    return part == picture.convertToFormat(QImage::Format_RGB32);
}

// The sprites are painted by the assets; until they are, pixel tests have nothing to
// compare with.
inline bool SpritesPainted() {
    for (const char* name : {"emp", "HVB", "p1", "p7b", "laserv", "laserhb", "pause", "gameOver"}) {
        if (assets::Picture(name).isNull()) return false;
    }
    return true;
}

}  // namespace zk
