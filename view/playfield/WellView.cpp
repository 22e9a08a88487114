#include "view/playfield/WellView.h"

#include "app/Platform.h"

WellView::WellView(QWidget* parent, Platform& platform)
    : QWidget(parent),
      platform_(platform),
      pauseSign_(new QWidget(this)),
      gameOverSign_(new QWidget(this)),
      pauseControl_(pauseSign_),
      gameOverControl_(gameOverSign_) {
    setGeometry(165, 26, 297, 424);
    pauseSign_->setGeometry(48, 112, 200, 200);
    gameOverSign_->setGeometry(49, 112, 200, 200);
    pauseSign_->hide();
    gameOverSign_->hide();
    hide();
    setEnabled(false);
}

void WellView::InitCells() {}
void WellView::SetMousePointer(int16_t) {}
void WellView::SetPicture(Photo) {}
void WellView::ClearBoxes() {}
void WellView::ClearBugLasers() {}
void WellView::MoveTemp(int16_t, int16_t) { platform_.PumpEvents(); }
void WellView::ReInitSmallLasers() {}
void WellView::Remove(int16_t, int16_t) { platform_.PumpEvents(); }
void WellView::SaveTemp(int16_t, int16_t) { platform_.PumpEvents(); }
void WellView::PaintTemp(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) { platform_.PumpEvents(); }
void WellView::PaintChange(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) { platform_.PumpEvents(); }
void WellView::RemoveTemp() { platform_.PumpEvents(); }
void WellView::PaintLaserCorr(int16_t, int16_t, int16_t) { platform_.PumpEvents(); }
void WellView::ClearLaserCorr(int16_t, int16_t, int16_t) { platform_.PumpEvents(); }
