// The main window: its controls and their layout, its load, the well's set-up and the
// texts of the current language.
#include "view/main/VisualForm.h"

#include <QCloseEvent>
#include <QPainter>

#include <cmath>

#include "app/Platform.h"
#include "app/Startup.h"
#include "app/logic.h"
#include "assets/Cursors.h"
#include "assets/Fonts.h"
#include "assets/Pictures.h"
#include "view/main/QtWindowSet.h"
#include "view/panels/Message2Form.h"
#include "view/panels/Message3Form.h"
#include "view/panels/OptionsForm.h"
#include "view/panels/PanelForm.h"
#include "view/panels/TopTenForm.h"
#include "view/playfield/WellView.h"

namespace zk {

using texts::MenuItem;

namespace {

// The window's own unit: one unit is this many twips across and down.
constexpr double UnitTwipsX = 0.711791;
constexpr double UnitTwipsY = 0.779027;

// The window's size once loaded, in pixels.
constexpr int WidthPixels = 640;
constexpr int HeightPixels = 480;

// Where the panels lie over the well, from the window's top-left corner, in twips: 165.2
// and 26 pixels, the well's own corner (2475 and 390 twips) in whole pixels.
constexpr int32_t PanelLeftTwips = 2478;
constexpr int32_t PanelTopTwips = 390;
// The information panel's first place, in screen twips: it lies there, unseen, from this
// window's load until Init lays it over the well.
constexpr int32_t InfoFirstLeftTwips = 3478;
constexpr int32_t InfoFirstTopTwips = 481;

constexpr uint32_t NumberColour = 0xFFFFC0;
constexpr int HeadingPixels = 29;  // 21.75 points
constexpr int NumberPixels = 21;   // 15.75 points
constexpr int CaptionPixels = 16;  // 12 points

// The places that depend on the language, in the window's own unit.
constexpr int TitleUpperTopUnits = 36 * 15;
constexpr int TitleLowerTopUnits = 81 * 15;
constexpr int HiScoreHeadingLeftUnits = 665 * 15;
constexpr int HiScoreHeadingLeftLoweredUnits = (665 + 5) * 15;
constexpr int HiScoreValueTopUnits = 362 * 15;
constexpr int HiScoreValueTopLoweredUnits = (362 + 40) * 15;

struct MenuLayout {
    const char* captionName;
    QRect captionBox;
    const char* designCaption;
    const char* hotSpotName;
    QRect hotSpotBox;
    const char* ballName;
    QRect ballBox;
};

constexpr std::array<MenuLayout, texts::MenuItemCount> menuLayout{{
    {"txtStart", {57, 178, 97, 27}, "&START", "Image1", {18, 174, 38, 36}, "start0", {8, 167, 49, 51}},
    {"txtOptions", {57, 237, 99, 27}, "&OPTIONS", "Image2", {18, 232, 38, 36}, "options0", {12, 226, 45, 50}},
    {"txtInfo", {57, 292, 101, 27}, "&INFO", "Image3", {18, 285, 37, 36}, "info0", {8, 280, 51, 51}},
    {"txtScores", {57, 348, 101, 27}, "S&CORES", "Image4", {18, 342, 38, 36}, "scores0", {8, 336, 49, 51}},
    {"txtExit", {57, 405, 98, 27}, "&EXIT", "Image5", {17, 399, 40, 36}, "exit0", {8, 393, 51, 51}},
    // Its box reaches past the window's right edge; the left-aligned text stays inside.
    {"txtHelp", {543, 409, 103, 27}, "&HELP", "Image6", {502, 403, 39, 36}, "help0", {497, 397, 45, 50}},
}};

}  // namespace

int UnitsToPixelsX(int units) { return static_cast<int>(std::lround(units * UnitTwipsX / Startup::TwipsX)); }
int UnitsToPixelsY(int units) { return static_cast<int>(std::lround(units * UnitTwipsY / Startup::TwipsY)); }
int PointsToPixels(double points) { return static_cast<int>(std::lround(points * 20.0 / Startup::TwipsY)); }

VisualForm::VisualForm(QtWindowSet& windows, Platform& platform)
    : windows_(windows),
      platform_(platform),
      center_(new WellView(this, platform)),
      Timer1_(this, 300, GameTimer::Nested::Drop, [this] { Timer1_Timer(); }),
      CursorTimer_(this, 1000, GameTimer::Nested::Defer, [this] { CursorTimer_Timer(); }),
      gameOverTimer_(this, 2000, GameTimer::Nested::Defer, [this] { gameOverTimer_Timer(); }) {
    setObjectName(QStringLiteral("visual"));
    setWindowFlags(Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Zirna Kovel"));
    setWindowIcon(QIcon(assets::Pixmap("icon")));
    setCursor(assets::GameCursor("cursor-main"));
    // The window itself takes every key; none of its controls can hold the keyboard.
    setFocusPolicy(Qt::StrongFocus);
    center_->setFocusPolicy(Qt::NoFocus);
    center_->SetMouseHandler(this);
    resize(632, 425);
    CreateMenu();
    CreateLabels();
}

LabelControl* VisualForm::AddLabel(const char* name, QRect box, const char* text, int pixelSize, uint32_t rgb) {
    auto* label = new LabelControl(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(box);
    label->setText(QString::fromUtf8(text));
    label->setFont(assets::ComicFont(pixelSize, true));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->SetForeColor(rgb);
    // A press on a label is the label's, not the window background's.
    label->setAttribute(Qt::WA_NoMousePropagation);
    return label;
}

void VisualForm::CreateLabels() {
    txtZirna_ = AddLabel("txtZirna", {9, 28, 140, 40}, "ZIRNA", HeadingPixels, 0xC00000);
    txtKovel_ = AddLabel("txtKovel", {6, 63, 148, 40}, "KOVEL", HeadingPixels, 0x000080);
    Txtscore_ = AddLabel("Txtscore", {473, 62, 160, 40}, "SCORE", HeadingPixels, 0xC0C0FF);
    score_ = AddLabel("score", {500, 100, 107, 41}, "0", NumberPixels, NumberColour);
    txtLevel_ = AddLabel("txtLevel", {473, 158, 160, 40}, "LEVEL", HeadingPixels, 0xC00000);
    level_ = AddLabel("level", {500, 195, 107, 41}, "0", NumberPixels, NumberColour);
    txtHiScore_ = AddLabel("txtHiScore", {474, 246, 160, 54}, "HISCORE", HeadingPixels, 0xFF8000);
    hiscore_ = AddLabel("hiscore", {500, 282, 107, 41}, "0", NumberPixels, NumberColour);
    for (LabelControl* number : {score_, level_, hiscore_}) number->SetPaced(true);
}

void VisualForm::CreateMenu() {
    using Action = void (VisualForm::*)();
    struct Wiring {
        Action command;
        Action highlight;
        bool ballOnMouseDown;  // Options, Scores and Help: their lit balls act on any button's press
    };
    static constexpr std::array<Wiring, texts::MenuItemCount> wiring{{
        {&VisualForm::StartClick, &VisualForm::HighlightStart, false},
        {&VisualForm::OptionsMouseDown, &VisualForm::HighlightOptions, true},
        {&VisualForm::InfoClick, &VisualForm::HighlightInfo, false},
        {&VisualForm::ScoresClicked, &VisualForm::HighlightScores, true},
        {&VisualForm::ExitClicked, &VisualForm::HighlightExit, false},
        {&VisualForm::HelpClicked, &VisualForm::HighlightHelp, true},
    }};
    const QCursor hand = assets::GameCursor("cursor-hand");
    const auto make = [this, &hand](const char* name, QRect box) {
        auto* control = new MenuControl(this);
        control->setObjectName(QString::fromLatin1(name));
        control->setGeometry(box);
        control->setCursor(hand);
        return control;
    };
    // Created bottom up: the lit balls lie under the captions, the captions under the
    // hot spots.
    for (int i = 0; i < texts::MenuItemCount; ++i) {
        MenuControl* ball = make(menuLayout[i].ballName, menuLayout[i].ballBox);
        ball->setPixmap(assets::Pixmap(menuLayout[i].ballName));
        ball->hide();
        menu_[i].ball = ball;
    }
    for (int i = 0; i < texts::MenuItemCount; ++i) {
        MenuControl* caption = make(menuLayout[i].captionName, menuLayout[i].captionBox);
        caption->setFont(assets::ComicFont(CaptionPixels, false));
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QPalette p = caption->palette();
        p.setColor(QPalette::WindowText, ColorFromRgb(NumberColour));
        caption->setPalette(p);
        caption->SetCaption(QString::fromLatin1(menuLayout[i].designCaption));
        menu_[i].caption = caption;
    }
    for (int i = 0; i < texts::MenuItemCount; ++i) {
        menu_[i].hotSpot = make(menuLayout[i].hotSpotName, menuLayout[i].hotSpotBox);
    }
    for (int i = 0; i < texts::MenuItemCount; ++i) {
        const Action command = wiring[i].command;
        const Action highlight = wiring[i].highlight;
        for (MenuControl* control : {menu_[i].caption, menu_[i].hotSpot, menu_[i].ball}) {
            control->onMouseMove = [this, highlight] { (this->*highlight)(); };
            if (control == menu_[i].ball && wiring[i].ballOnMouseDown) {
                control->onMouseDown = [this, command] { (this->*command)(); };
            } else {
                control->onClick = [this, command] { (this->*command)(); };
            }
        }
    }
}

void VisualForm::Form_Load() {
    // The information panel's first place; Init moves it over the well shortly after.
    windows_.message3Form().SetLeftTwips(InfoFirstLeftTwips);
    windows_.message3Form().SetTopTwips(InfoFirstTopTwips);
    SetTexts();
    // Screen sizes in 32 bits: the window is centred on screens of any width.
    const double screenHeight = platform_.ScreenHeight();
    const int32_t screenWidth = platform_.ScreenWidth();
    resize(PixelsX(WidthPixels * Startup::TwipsX), PixelsY(HeightPixels * Startup::TwipsY));
    move(x(), PixelsY((screenHeight - HeightPixels * Startup::TwipsY) / 2));
    move(PixelsX((screenWidth - WidthPixels * Startup::TwipsX) / 2.0), y());
}

void VisualForm::Show() {
    show();
    TakeKeys();
}

// Only the way out hides this window, right after it has shown the information panel
// alone on the backdrop. The panel asked for the keys while the window system was still
// mapping it, and hiding this window sends them elsewhere until that is done: a key
// pressed then went to the backdrop and was lost, and Enter typed ahead came to this
// hidden window and closed the panel, leaving nothing to end the program. So the panel
// takes the keys here, and input waits until the window system has given them.
void VisualForm::Hide() {
    hide();
    Message3Form& info = windows_.message3Form();
    if (info.isVisible()) info.HoldKeys();
}

// Without a window manager nothing activates a window that is shown: keys would go to
// whatever window lies under the pointer. The main window claims them.
void VisualForm::TakeKeys() {
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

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
    const int32_t left = TwipsFromPixelsX(x()) + PanelLeftTwips, top = TwipsFromPixelsY(y()) + PanelTopTwips;
    for (PanelForm* panel : std::initializer_list<PanelForm*>{&options, &topTen, &rules, &info}) {
        panel->SetLeftTwips(left);
        panel->SetTopTwips(top);
    }
    center_->InitCells();
    platform_.PumpEvents();
}

void VisualForm::SetTexts() {
    const texts::Language* language = texts::FindLanguage(Startup::Language);
    if (!language) return;  // an unknown letter leaves every caption as it is
    const texts::MainTexts& captions = language->main;

    txtZirna_->setText(QStringLiteral("ZIRNA"));
    txtKovel_->setText(QStringLiteral("KOVEL"));
    const int upper = UnitsToPixelsY(TitleUpperTopUnits);
    const int lower = UnitsToPixelsY(TitleLowerTopUnits);
    txtZirna_->move(txtZirna_->x(), captions.titlesSwapped ? lower : upper);
    txtKovel_->move(txtKovel_->x(), captions.titlesSwapped ? upper : lower);

    for (int i = 0; i < texts::MenuItemCount; ++i) menu_[i].caption->SetCaption(PanelText(captions.menu[i]));

    Txtscore_->setText(PanelText(captions.score));
    txtLevel_->setText(PanelText(captions.level));
    txtHiScore_->setText(PanelText(captions.hiScore));
    const QFont heading = assets::ComicFont(PointsToPixels(captions.headingPoints), true);
    for (LabelControl* label : {Txtscore_, txtLevel_, txtHiScore_}) label->setFont(heading);

    const int hiScoreLeft = captions.hiScoreLowered ? HiScoreHeadingLeftLoweredUnits : HiScoreHeadingLeftUnits;
    txtHiScore_->move(UnitsToPixelsX(hiScoreLeft), txtHiScore_->y());
    hiscore_->move(hiscore_->x(),
                   UnitsToPixelsY(captions.hiScoreLowered ? HiScoreValueTopLoweredUnits : HiScoreValueTopUnits));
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

Well& VisualForm::center() { return *center_; }
Control& VisualForm::pause() { return center_->pause(); }
Control& VisualForm::gameOver() { return center_->gameOver(); }

void VisualForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPixmap& backdrop = assets::Pixmap("backdrop");
    if (backdrop.isNull()) {
        painter.fillRect(rect(), QColor(0, 102, 0));
    } else {
        painter.drawPixmap(0, 0, backdrop);  // unscaled: it is the window's size
    }
}

// A close request from a window manager takes the one way out, as the Exit command does.
void VisualForm::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (isVisible() && logic_) ExitClicked();
}

}  // namespace zk
