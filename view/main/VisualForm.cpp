#include "view/main/VisualForm.h"

#include "app/Platform.h"
#include "app/Startup.h"
#include "app/logic.h"
#include "view/main/QtWindowSet.h"
#include "view/panels/Message2Form.h"
#include "view/panels/Message3Form.h"
#include "view/panels/OptionsForm.h"
#include "view/panels/TopTenForm.h"
#include "view/playfield/WellView.h"

VisualForm::VisualForm(QtWindowSet& windows, Platform& platform)
    : windows_(windows),
      platform_(platform),
      center_(new WellView(this, platform)),
      score_(new LabelControl(this)),
      level_(new LabelControl(this)),
      hiscore_(new LabelControl(this)),
      Timer1_(this, 300, GameTimer::Nested::Drop, [this] { Timer1_Timer(); }),
      CursorTimer_(this, 1000, GameTimer::Nested::Defer, [this] { CursorTimer_Timer(); }),
      gameOverTimer_(this, 2000, GameTimer::Nested::Defer, [this] { gameOverTimer_Timer(); }) {
    setWindowFlags(Qt::FramelessWindowHint);
    resize(632, 425);
    score_->setGeometry(500, 100, 107, 41);
    level_->setGeometry(500, 195, 107, 41);
    hiscore_->setGeometry(500, 282, 107, 41);
    for (LabelControl* l : {score_, level_, hiscore_}) {
        l->setText("0");
        l->setAlignment(Qt::AlignCenter);
        l->SetForeColor(0xFFFFC0);
    }
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0, 102, 0));
    setPalette(p);
    setAutoFillBackground(true);
}

void VisualForm::Form_Load() {
    windows_.message3Form().SetLeftTwips(3478);
    windows_.message3Form().SetTopTwips(481);
    SetTexts();
    // Screen sizes in 32 bits: the centring holds on screens of any width.
    const double screenHeight = platform_.ScreenHeight();
    const int32_t screenWidth = platform_.ScreenWidth();
    resize(PixelsX(640 * Startup::TwipsX), PixelsY(480 * Startup::TwipsY));
    move(x(), PixelsY((screenHeight - 480 * Startup::TwipsY) / 2));
    move(PixelsX((screenWidth - 640 * Startup::TwipsX) / 2.0), y());
}

void VisualForm::Show() { show(); }

void VisualForm::SetLogic(logic& controller) {
    logic_ = &controller;
    center_->SetLogic(controller);
}

void VisualForm::Init() {
    OptionsForm& options = windows_.optionsForm();
    options.SetLogic(*logic_);
    TopTenForm& topTen = windows_.topTenForm();
    topTen.SetLogic(*logic_);
    Message2Form& rules = windows_.message2Form();
    Message3Form& info = windows_.message3Form();
    info.SetLogic(*logic_);
    const int32_t left = TwipsFromPixelsX(x()) + 2478, top = TwipsFromPixelsY(y()) + 390;
    for (PanelForm* panel : std::initializer_list<PanelForm*>{&options, &topTen, &rules, &info}) {
        panel->SetLeftTwips(left);
        panel->SetTopTwips(top);
    }
    center_->InitCells();
    platform_.PumpEvents();
}

void VisualForm::ClearBoxes() { center_->ClearBoxes(); }
void VisualForm::ClearBugLasers() { center_->ClearBugLasers(); }
void VisualForm::MoveTemp(int16_t iY, int16_t iX) { center_->MoveTemp(iY, iX); }
void VisualForm::ReInitSmallLasers() { center_->ReInitSmallLasers(); }
void VisualForm::Remove(int16_t iY, int16_t iX) { center_->Remove(iY, iX); }
void VisualForm::SaveTemp(int16_t iY, int16_t iX) { center_->SaveTemp(iY, iX); }
void VisualForm::PaintTemp(int16_t iY, int16_t iX, int16_t iUp, int16_t iDown, int16_t iLeft, int16_t iRight) {
    center_->PaintTemp(iY, iX, iUp, iDown, iLeft, iRight);
}
void VisualForm::PaintChange(int16_t iY, int16_t iX, int16_t iUp, int16_t iDown, int16_t iLeft, int16_t iRight) {
    center_->PaintChange(iY, iX, iUp, iDown, iLeft, iRight);
}
void VisualForm::RemoveTemp() { center_->RemoveTemp(); }
void VisualForm::PaintLaserCorr(int16_t iY, int16_t iX, int16_t iNr) { center_->PaintLaserCorr(iY, iX, iNr); }
void VisualForm::ClearLaserCorr(int16_t iY, int16_t iX, int16_t iNr) { center_->ClearLaserCorr(iY, iX, iNr); }

void VisualForm::EnableGameOver() {
    center_->gameOver().SetVisible(true);
    gameOverTimer_.SetEnabled(true);
}

void VisualForm::DisableGameOver() {
    center_->gameOver().SetVisible(false);
    gameOverTimer_.SetEnabled(false);
}

void VisualForm::SetTexts() {}
void VisualForm::StartClick() {}
void VisualForm::OptionsMouseDown() {}
void VisualForm::InfoClick() {}
void VisualForm::ScoresClicked() {}
void VisualForm::ExitClicked() {}
void VisualForm::HelpClicked() {}

Well& VisualForm::center() { return *center_; }
Control& VisualForm::pause() { return center_->pause(); }
Control& VisualForm::gameOver() { return center_->gameOver(); }

void VisualForm::Timer1_Timer() { logic_->Timer(); }
void VisualForm::CursorTimer_Timer() { logic_->CursorTimer(); }

void VisualForm::gameOverTimer_Timer() {
    DisableGameOver();
    logic_->InputName();
}
