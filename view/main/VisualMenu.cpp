// The main window's menu: the highlights and the six commands with the panel switching.
#include "app/Platform.h"
#include "app/Startup.h"
#include "app/logic.h"
#include "view/main/QtWindowSet.h"
#include "view/main/VisualForm.h"

namespace zk {

using texts::MenuItem;

void VisualForm::Highlight(MenuItem item) {
    MenuControl& ball = litBall(item);
    if (!ball.isHidden()) return;  // already lit: no second sound
    ball.show();
    if (logic_->Sound() == 1) platform_.PlaySound(Startup::SoundPath + "down.wav");
    for (int i = 0; i < texts::MenuItemCount; ++i) {
        if (i != Index(item)) menu_[i].ball->hide();
    }
}

void VisualForm::ClearPause() {
    pause().SetVisible(false);
    logic_->Paused(false);
}

// Taking the GAME OVER sign away by a command or a press on the background gives up a
// name entry that has not been shown yet: otherwise it would go on unseen, swallowing
// every typed key as part of the name. (Scores shows it instead; Start begins a new game
// and Exit writes the list, which end it anyway.)
void VisualForm::DisableGameOverGivingUpEntry() {
    const bool gameOverWasShown = gameOver().Visible();
    DisableGameOver();
    if (gameOverWasShown) logic_->GiveUpNameEntry();
}

void VisualForm::StartClick() {
    ClearPause();
    windows_.topTen().Hide();
    windows_.Message2().Hide();
    windows_.Message3().Hide();
    DisableGameOver();
    windows_.options().Hide();
    platform_.PumpEvents();
    logic_->StartNewGame();
}

void VisualForm::OptionsMouseDown() {
    ClearPause();
    windows_.topTen().Hide();
    windows_.Message2().Hide();
    windows_.Message3().Hide();
    DisableGameOverGivingUpEntry();
    logic_->OptionsPressed();
}

void VisualForm::InfoClick() {
    ClearPause();
    windows_.topTen().Hide();
    windows_.Message2().Hide();
    windows_.options().Hide();
    platform_.PumpEvents();
    Message3Window& info = windows_.Message3();
    if (!info.Visible()) {
        info.Show();
        platform_.PumpEvents();
    } else {
        info.Hide();
        DisableGameOverGivingUpEntry();
    }
}

void VisualForm::ScoresClicked() {
    ClearPause();
    windows_.Message3().Hide();
    const bool gameOverWasShown = gameOver().Visible();
    DisableGameOver();
    windows_.options().Hide();
    windows_.Message2().Hide();
    platform_.PumpEvents();
    TopTenWindow& topTen = windows_.topTen();
    if (!topTen.Visible()) {
        // With the GAME OVER sign taken away, the list opens as its timer would have
        // opened it: with the name entry of the game just ended.
        if (gameOverWasShown) {
            logic_->InputName();
        } else {
            logic_->ShowTopTen();
        }
        platform_.PumpEvents();
    } else {
        topTen.Hide();
    }
}

void VisualForm::ExitClicked() {
    windows_.topTen().Hide();
    windows_.Message3().Hide();
    windows_.Message2().Hide();
    DisableGameOver();
    windows_.options().Hide();
    platform_.PumpEvents();
    logic_->ExitPressed();
}

void VisualForm::HelpClicked() {
    ClearPause();
    windows_.topTen().Hide();
    windows_.options().Hide();
    windows_.Message3().Hide();
    platform_.PumpEvents();
    Message2Window& rules = windows_.Message2();
    if (!rules.Visible()) {
        rules.Show();
        platform_.PumpEvents();
    } else {
        rules.Hide();
    }
}

}  // namespace zk
