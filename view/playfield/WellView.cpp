#include "view/playfield/WellView.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>

#include "app/Platform.h"
#include "app/logic.h"
#include "assets/Cursors.h"
#include "assets/Pictures.h"
#include "view/playfield/WellPictures.h"

namespace zk {

using namespace well;

namespace {

bool OnBoard(int16_t iY, int16_t iX) { return iY >= 1 && iY <= kBoardRows && iX >= 1 && iX <= kBoardColumns; }

std::string_view PhotoName(Photo photo) {
    switch (photo) {
        case Photo::geysir0: return "geysir0";
        case Photo::geysir1: return "geysir1";
        case Photo::eldfell: return "eldfell";
        case Photo::sheep: return "sheep";
        case Photo::waterf: return "waterf";
    }
    return {};
}

}  // namespace

WellView::WellView(QWidget* parent, Platform& platform)
    : QWidget(parent),
      platform_(platform),
      pauseControl_(*this, pause_),
      gameOverControl_(*this, gameOver_),
      pacer_([this] { return PaintDirty(); }) {
    setGeometry(kLeft, kTop, kWidth, kHeight);
    // Every pixel is painted here, the photograph or the plain ground first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);

    // The templates: a Quadrant without a picture, a laser piece with the red one.
    box1_[1] = WellImage{QRect(0, 0, kQuadrant, kQuadrant), {}, nullptr, false, true, {}};
    laser_[0] = WellImage{LaserTemplateRect(), {}, nullptr, false, true, {}};
    Assign(laser_[0], "laserv");
    // As laid out, before it ever shows a block.
    boxtemp1_ = WellImage{QRect(0, 0, kCell + 1, kCell + 1), {}, nullptr, false, true, {}};
    pause_ = WellImage{QRect(kPausePos, QSize(kSign, kSign)), {}, nullptr, false, true, {}};
    gameOver_ = WellImage{QRect(kGameOverPos, QSize(kSign, kSign)), {}, nullptr, false, true, {}};
    Assign(pause_, "pause");
    Assign(gameOver_, "gameOver");

    SetMousePointer(kOwnPointer);
    hide();
    setEnabled(false);
}

// ---- Elements ---------------------------------------------------------------------

bool WellView::BranchOption() const { return logic_ && IsBranchStyle(logic_->BlockType()); }

void WellView::Assign(WellImage& image, std::string_view picture) {
    if (image.picture == picture && image.pixmap) return;
    if (image.visible) Dirty(image.rect);
    image.picture = picture;
    image.pixmap = &assets::Pixmap(picture);
    // An image takes the size of its picture.
    if (!image.pixmap->isNull()) image.rect.setSize(image.pixmap->deviceIndependentSize().toSize());
    if (image.visible) Dirty(image.rect);
}

void WellView::Show(WellImage& image, bool visible) {
    if (image.visible == visible) return;
    image.visible = visible;
    Dirty(image.rect);
}

void WellView::Dirty(const QRect& area) { dirty_ = dirty_.united(area); }

void WellView::Pump() {
    if (!dirty_.isEmpty()) pacer_.ShowSoon();
    platform_.PumpEvents();
}

void WellView::Later() {
    if (!dirty_.isEmpty()) pacer_.ShowLater();
}

bool WellView::PaintDirty() {
    if (dirty_.isEmpty()) return false;
    const QRect area = dirty_;
    dirty_ = QRect();
    repaint(area);
    return true;
}

void WellView::SignControl::SetVisible(bool visible) {
    well_.Show(image_, visible);
    well_.Later();
}

const std::string& WellView::CellStyleTag(int16_t iY, int16_t iX) const {
    return box1_.at(CellBase(iY, iX) + 1).Tag;
}

// ---- Set-up and the well's own properties --------------------------------------------

void WellView::InitCells() {
    for (int16_t iY = 1; iY <= kBoardRows; ++iY) {
        for (int16_t iX = 1; iX <= kBoardColumns; ++iX) {
            const int16_t base = CellBase(iY, iX);
            for (int q = 1; q <= 4; ++q) box1_[base + q] = WellImage{QuadrantRect(iY, iX, q), {}, nullptr, false, true, {}};
            const bool branch = BranchOption();
            for (int16_t n = 1; n <= 4; ++n) {
                WellImage& piece = laser_[base + n];
                piece = laser_[0];
                piece.rect = LaserRect(iY, iX, n);
                Assign(piece, LaserPicture(branch, n));
            }
            box1_[base + 1].Tag = std::to_string(logic_ ? logic_->BlockType() : 0);
        }
    }
    // Paint every sprite now, so that the first block of a game costs no painting.
    for (bool branch : {false, true}) {
        for (int16_t h = 1; h <= 3; ++h) {
            for (int16_t v = 1; v <= 3; ++v) assets::Pixmap(QuadrantPicture(branch, h, v));
        }
        for (int16_t kind = 1; kind <= 11; ++kind) assets::Pixmap(KindPicture(branch, kind));
    }
}

void WellView::SetVisible(bool visible) {
    setVisible(visible);
    ShowPointerNow();
}

void WellView::SetEnabled(bool enabled) {
    setEnabled(enabled);
    if (!enabled) captured_ = false;
    ShowPointerNow();
}

void WellView::SetMousePointer(int16_t pointer) {
    // Read on every mouse move under mouse control: only a change goes to the window.
    if (pointer == mousePointer_ && testAttribute(Qt::WA_SetCursor)) return;
    mousePointer_ = pointer;
    if (pointer == kOwnPointer) {
        setCursor(assets::GameCursor("cursor-well"));
    } else {
        setCursor(Qt::ArrowCursor);
    }
    ShowPointerNow();
}

// Qt picks a widget's pointer when the mouse enters it, and a disabled widget lends the
// choice to its window. So a well shown and then enabled under a resting pointer, as a
// new game does it, kept the main window's arrow until the mouse left the well and came
// back, and a change of its pointer went to that arrow as well. The pointer the well
// should show is put on its window at once instead, when the well is what lies under it.
void WellView::ShowPointerNow() {
    if (!isVisible()) return;
    QWindow* const handle = window()->windowHandle();
    if (!handle || QApplication::widgetAt(QCursor::pos()) != this) return;
    const QWidget* owner = this;  // disabled, the well shows its window's pointer
    while (!owner->isWindow() && !owner->isEnabled()) owner = owner->parentWidget();
    handle->setCursor(owner->cursor());
}

void WellView::SetPicture(Photo photo) {
    photoName_ = PhotoName(photo);
    photo_ = &assets::Pixmap(photoName_);
    dirty_ = QRect();
    update();
}

// ---- Cells ------------------------------------------------------------------------

void WellView::PaintChange(int16_t iY, int16_t iX, int16_t iUp, int16_t iDown, int16_t iLeft, int16_t iRight) {
    if (OnBoard(iY, iX)) {
        const int16_t base = CellBase(iY, iX);
        // The style the cell was last drawn in, not the option: a block keeps its look.
        const bool branch = IsBranchStyle(TagValue(box1_[base + 1].Tag));
        Assign(box1_[base + 1], QuadrantPicture(branch, iUp, iLeft));
        Assign(box1_[base + 2], QuadrantPicture(branch, iUp, iRight));
        Assign(box1_[base + 3], QuadrantPicture(branch, iDown, iLeft));
        Assign(box1_[base + 4], QuadrantPicture(branch, iDown, iRight));
        for (int q = 1; q <= 4; ++q) Show(box1_[base + q], true);
    }
    Pump();
}

void WellView::SaveTemp(int16_t iY, int16_t iX) {
    if (OnBoard(iY, iX)) {
        const int16_t base = CellBase(iY, iX);
        const bool branch = BranchOption();
        const int16_t kind = static_cast<int16_t>(TagValue(boxtemp1_.Tag));
        if (kind >= 1 && kind <= 11) {
            // Exactly the quadrants a repaint of the kind's sections would choose.
            const auto [up, down, left, right] = KindSections(kind);
            Assign(box1_[base + 1], QuadrantPicture(branch, up, left));
            Assign(box1_[base + 2], QuadrantPicture(branch, up, right));
            Assign(box1_[base + 3], QuadrantPicture(branch, down, left));
            Assign(box1_[base + 4], QuadrantPicture(branch, down, right));
        }
        box1_[base + 1].Tag = std::to_string(logic_ ? logic_->BlockType() : 0);
        for (int q = 1; q <= 4; ++q) Show(box1_[base + q], true);
    }
    Pump();
}

void WellView::HideCell(int16_t iY, int16_t iX) {
    const int16_t base = CellBase(iY, iX);
    for (int q = 1; q <= 4; ++q) Show(box1_[base + q], false);
}

void WellView::Remove(int16_t iY, int16_t iX) {
    if (OnBoard(iY, iX)) HideCell(iY, iX);
    Pump();
}

void WellView::ClearBoxes() {
    for (int16_t iY = 1; iY <= kBoardRows; ++iY) {
        for (int16_t iX = 1; iX <= kBoardColumns; ++iX) HideCell(iY, iX);
    }
    Later();
}

// ---- The falling block ------------------------------------------------------------

void WellView::PaintTemp(int16_t iY, int16_t iX, int16_t iUp, int16_t iDown, int16_t iLeft, int16_t iRight) {
    const int16_t kind = KindOf(iUp, iDown, iLeft, iRight);
    if (kind != 0) {
        Assign(boxtemp1_, KindPicture(BranchOption(), kind));
        boxtemp1_.Tag = std::to_string(kind);
    }
    MoveTemp(iY, iX);
    Show(boxtemp1_, true);
    Pump();
}

void WellView::MoveTemp(int16_t iY, int16_t iX) {
    const QPoint corner(CellLeft(iX), CellTop(iY));
    if (boxtemp1_.rect.topLeft() != corner) {
        if (boxtemp1_.visible) Dirty(boxtemp1_.rect);
        boxtemp1_.rect.moveTopLeft(corner);
        if (boxtemp1_.visible) Dirty(boxtemp1_.rect);
    }
    Pump();
}

void WellView::RemoveTemp() {
    Show(boxtemp1_, false);
    Pump();
}

// ---- Laser pieces -----------------------------------------------------------------

void WellView::PaintLaserCorr(int16_t iY, int16_t iX, int16_t iNr) {
    if (OnBoard(iY, iX) && iNr >= 1 && iNr <= 4) Show(laser_[CellBase(iY, iX) + iNr], true);
    Pump();
}

void WellView::ClearLaserCorr(int16_t iY, int16_t iX, int16_t iNr) {
    if (OnBoard(iY, iX) && iNr >= 1 && iNr <= 4) Show(laser_[CellBase(iY, iX) + iNr], false);
    Pump();
}

void WellView::ClearBugLasers() {
    for (int i = CellBase(1, 1) + 1; i <= kLastIndex; ++i) Show(laser_[i], false);
    Later();
}

void WellView::ReInitSmallLasers() {
    for (int16_t iY = 1; iY <= kBoardRows; ++iY) {
        for (int16_t iX = 1; iX <= kBoardColumns; ++iX) {
            const bool branch = BranchOption();
            const int16_t base = CellBase(iY, iX);
            for (int16_t n = 1; n <= 4; ++n) Assign(laser_[base + n], LaserPicture(branch, n));
        }
    }
    Later();
}

// ---- Painting ---------------------------------------------------------------------

void WellView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRegion& region = event->region();
    const QRect bounds = region.boundingRect();
    const bool photoCovers = photo_ && photo_->width() >= kWidth && photo_->height() >= kHeight;
    if (!photoCovers) {
        // The system's window-background colour, as the well shows without a picture.
        p.fillRect(bounds, QApplication::palette().color(QPalette::Base));
    }
    if (photo_ && !photo_->isNull()) {
        for (const QRect& r : region) p.drawPixmap(r.topLeft(), *photo_, r);
    }
    const auto draw = [&](const WellImage& image) {
        if (image.visible && image.pixmap && image.rect.intersects(bounds)) p.drawPixmap(image.rect.topLeft(), *image.pixmap);
    };
    // Only the cells whose 42-pixel squares (the cell with the gaps below and to its
    // right, where its laser pieces lie) meet the area. Quadrants and laser pieces never
    // overlap; the falling block comes above them and the signs above everything.
    const auto floorDiv = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    const int firstCol = std::max(1, floorDiv(bounds.left() - 2, kPitch) + 1);
    const int lastCol = std::min<int>(kBoardColumns, floorDiv(bounds.right() - 2, kPitch) + 1);
    const int firstRow = std::max(1, kBoardRows - floorDiv(bounds.bottom() - 4, kPitch));
    const int lastRow = std::min<int>(kBoardRows, kBoardRows - floorDiv(bounds.top() - 4, kPitch));
    for (int iY = firstRow; iY <= lastRow; ++iY) {
        for (int iX = firstCol; iX <= lastCol; ++iX) {
            const int base = CellBase(static_cast<int16_t>(iY), static_cast<int16_t>(iX));
            for (int n = 1; n <= 4; ++n) {
                draw(box1_[base + n]);
                draw(laser_[base + n]);
            }
        }
    }
    draw(boxtemp1_);
    draw(gameOver_);
    draw(pause_);
}

}  // namespace zk
