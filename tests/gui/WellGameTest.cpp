// The controller and the real well wired together: after every step of a scripted game
// the well shows what the board model holds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "app/Startup.h"
#include "app/logic.h"
#include "assets/Pictures.h"
#include "platform/Application.h"
#include "platform/QtPlatform.h"
#include "view/main/QtWindowSet.h"
#include "view/main/VisualForm.h"
#include "view/playfield/WellGeometry.h"
#include "view/playfield/WellPictures.h"
#include "view/playfield/WellView.h"

namespace zk {

namespace {

using well::CellBase;

// The Qt platform with a seeded generator, so that the game is the same every run.
class SeededPlatform : public QtPlatform {
public:
    void Randomize() override {}
    double Rnd() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    void PlaySound(const std::string&) override {}

private:
    std::mt19937 engine_{1994};
};

std::string_view PhotoOfLevel(int level) {
    constexpr std::string_view photos[] = {"geysir0", "geysir1", "eldfell", "sheep", "waterf"};
    if (level < 1) return {};
    return photos[(std::min(level, 10) - 1) % 5];
}

// Parameter: the block style the options file starts the program in.
class WellGameTest : public ::testing::TestWithParam<int> {
protected:
    std::string dir;
    SeededPlatform platform;
    std::unique_ptr<QtWindowSet> windows;
    std::unique_ptr<logic> game;
    VisualForm* visual = nullptr;
    WellView* well = nullptr;

    void SetUp() override {
        char pattern[] = "/tmp/zk-well-XXXXXX";
        dir = mkdtemp(pattern);
        Startup::AppPath = dir + "/";
        Startup::SoundPath = dir + "/";
        Startup::TwipsX = 15;
        Startup::TwipsY = 15;
        Startup::Language = "E";
        // Sound off, start level 1, keyboard, the style, English.
        std::ofstream(dir + "/OPTIONS.TXT", std::ios::binary) << "0\r\n1\r\n0\r\n" << GetParam() << "\r\nE\r\n";
        windows = std::make_unique<QtWindowSet>(platform);
        HandlerScope running;  // as the program's start-up runs
        game = std::make_unique<logic>(platform, *windows);
        visual = &windows->visualForm();
        well = &visual->well();
    }
    void TearDown() override {
        game.reset();
        windows.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Runs one step as an event handler would, so that game ticks arriving inside its
    // pumps are dropped as in the running program.
    template <typename F>
    void Step(F&& f) {
        HandlerScope running;
        f();
    }

    // The well painted from the board model alone.
    QImage Expected() const {
        QImage image(well::kWidth, well::kHeight, QImage::Format_RGB32);
        image.fill(QApplication::palette().color(QPalette::Base));
        QPainter p(&image);
        const std::string_view photo = PhotoOfLevel(game->Level);
        if (!photo.empty()) p.drawImage(0, 0, assets::Picture(photo));
        const bool branch = well::IsBranchStyle(game->BlockType());
        for (int r = 1; r <= 10; ++r) {
            for (int c = 1; c <= 7; ++c) {
                const int16_t up = game->PipeUp[r][c], down = game->PipeDown[r][c], left = game->PipeLeft[r][c],
                              right = game->PipeRight[r][c];
                if (up == 0 && down == 0 && left == 0 && right == 0) continue;
                const std::pair<int16_t, int16_t> pairs[4] = {{up, left}, {up, right}, {down, left}, {down, right}};
                for (int q = 1; q <= 4; ++q) {
                    p.drawImage(well::QuadrantRect(r, c, q).topLeft(),
                                assets::Picture(well::QuadrantPicture(branch, pairs[q - 1].first, pairs[q - 1].second)));
                }
                const int16_t sections[5] = {0, left, right, up, down};  // by laser number
                for (int16_t n = 1; n <= 4; ++n) {
                    if (sections[n] == 2) p.drawImage(well::LaserRect(r, c, n).topLeft(), assets::Picture(well::LaserPicture(branch, n)));
                }
            }
        }
        if (game->GameState == Falling) {
            const int16_t kind = well::KindOf(game->BlockUp, game->BlockDown, game->BlockLeft, game->BlockRight);
            p.drawImage(well::CellLeft(game->BlockCol), well::CellTop(game->BlockRow),
                        assets::Picture(well::KindPicture(branch, kind)));
        }
        // The signs are the controller's to show; they cover everything.
        if (visual->gameOver().Visible()) p.drawImage(49, 112, assets::Picture("gameOver"));
        if (visual->pause().Visible()) p.drawImage(48, 112, assets::Picture("pause"));
        return image;
    }

    // Every element of the well against the board model, and the whole picture.
    void ExpectWellShowsBoard(const std::string& when) {
        SCOPED_TRACE(when);
        const std::string style = std::to_string(game->BlockType());
        for (int16_t r = 1; r <= 10; ++r) {
            for (int16_t c = 1; c <= 7; ++c) {
                const int16_t v[4] = {game->PipeUp[r][c], game->PipeDown[r][c], game->PipeLeft[r][c], game->PipeRight[r][c]};
                const bool empty = v[0] == 0 && v[1] == 0 && v[2] == 0 && v[3] == 0;
                const int base = CellBase(r, c);
                for (int q = 1; q <= 4; ++q) {
                    ASSERT_EQ(well->box1(static_cast<int16_t>(base + q)).visible, !empty) << "cell " << r << "," << c;
                }
                const int16_t bylaser[5] = {0, v[2], v[3], v[0], v[1]};
                for (int n = 1; n <= 4; ++n) {
                    ASSERT_EQ(well->laser(static_cast<int16_t>(base + n)).visible, bylaser[n] == 2)
                        << "laser " << n << " of cell " << r << "," << c;
                }
                ASSERT_EQ(well->CellStyleTag(r, c), style);
            }
        }
        ASSERT_EQ(well->boxtemp1().visible, game->GameState == Falling);
        ASSERT_EQ(well->Picture(), PhotoOfLevel(game->Level));
        const QImage grab = well->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_TRUE(grab == Expected());
    }
};

TEST_P(WellGameTest, AScriptedGameShowsTheBoardAtEveryStep) {
    EXPECT_FALSE(well->Visible());  // the well is hidden until the first game
    EXPECT_FALSE(well->isEnabled());
    ASSERT_EQ(game->BlockType(), GetParam());
    Step([&] { game->StartNewGame(); });
    ASSERT_TRUE(well->Visible());
    ASSERT_TRUE(well->isEnabled());
    ExpectWellShowsBoard("new game");

    int lit = 0, removed = 0, steps = 0;
    for (int tick = 0; tick < 2000 && !well->gameOver().Visible(); ++tick) {
        // Steer each block to a column of the script, turn it now and then, drop some.
        const int target = 1 + (tick * 5 / 3) % 7;
        if (game->GameState == Falling && game->BlockRow == 9) {
            Step([&] { game->MouseToCol(static_cast<int16_t>(target)); });
            ExpectWellShowsBoard("steer at tick " + std::to_string(tick));
            if (tick % 3 == 0) Step([&] { game->RotateKeyPressed(); });
            if (tick % 4 == 1) Step([&] { game->LeftKeyPressed(); });
            if (tick % 5 == 2) Step([&] { game->DownMousePressed(); });
            ExpectWellShowsBoard("commands at tick " + std::to_string(tick));
        }
        const int before = game->Score;
        Step([&] { game->Timer(); });
        ++steps;
        ExpectWellShowsBoard("tick " + std::to_string(tick));
        if (HasFailure()) return;
        for (int r = 1; r <= 10; ++r) {
            for (int c = 1; c <= 7; ++c) lit += game->PipeUp[r][c] == 2 || game->PipeLeft[r][c] == 2 ? 1 : 0;
        }
        removed += (game->Score - before) >= 100 ? 1 : 0;
    }
    // The script reached what it is meant to show: runs lit and burnt, blocks removed, the end.
    EXPECT_GT(lit, 0);
    EXPECT_GT(removed, 0);
    EXPECT_TRUE(well->gameOver().Visible()) << "after " << steps << " steps";
    EXPECT_TRUE(game->GameState == Idle || game->GameState == NameEntry);

    // Game over: the board is bare under the GAME OVER sign, with its timer running.
    EXPECT_TRUE(well->gameOver().Visible());
    EXPECT_FALSE(well->pause().Visible());
    EXPECT_TRUE(visual->gameOverTimer().Enabled());
    EXPECT_EQ(visual->gameOverTimer().Interval(), 2000);
    EXPECT_FALSE(well->isEnabled());
    const QImage grab = well->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(grab.copy(49, 112, 200, 200), assets::Picture("gameOver").convertToFormat(QImage::Format_RGB32));
    visual->DisableGameOver();
    EXPECT_FALSE(well->gameOver().Visible());
    EXPECT_FALSE(visual->gameOverTimer().Enabled());
    visual->DisableGameOver();  // again, while hidden: nothing changes
    EXPECT_FALSE(well->gameOver().Visible());
    EXPECT_FALSE(visual->gameOverTimer().Enabled());
    ExpectWellShowsBoard("after the game");
}

TEST_P(WellGameTest, StartUpLeavesTheWellBareAndANewGameHidesTheGameOverSign) {
    // The start-up has run Init once: all cells tagged, pieces in the style, nothing shown.
    for (int16_t r = 1; r <= 10; ++r) {
        for (int16_t c = 1; c <= 7; ++c) {
            EXPECT_EQ(well->CellStyleTag(r, c), std::to_string(GetParam()));
            EXPECT_EQ(well->laser(static_cast<int16_t>(CellBase(r, c) + 1)).picture, GetParam() == 0 ? "laserv" : "laservb");
            EXPECT_FALSE(well->box1(static_cast<int16_t>(CellBase(r, c) + 1)).visible);
        }
    }
    EXPECT_FALSE(well->gameOver().Visible());
    EXPECT_FALSE(visual->gameOverTimer().Enabled());
    visual->EnableGameOver();
    EXPECT_TRUE(well->gameOver().Visible());
    EXPECT_TRUE(visual->gameOverTimer().Enabled());
    Step([&] { game->StartNewGame(); });  // a new game hides it and stops its timer
    EXPECT_FALSE(well->gameOver().Visible());
    EXPECT_FALSE(visual->gameOverTimer().Enabled());
}

INSTANTIATE_TEST_SUITE_P(Styles, WellGameTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Pipes" : "Branches"; });

}  // namespace

}  // namespace zk
