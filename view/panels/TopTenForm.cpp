#include "view/panels/TopTenForm.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "app/Startup.h"
#include "app/logic.h"
#include "assets/Fonts.h"
#include "texts/Languages.h"

namespace zk {

namespace {

constexpr uint32_t kGreen = 0x00C000;
constexpr uint32_t kLightYellow = 0xFFFFC0;
// The desktop's colours for window text and window backgrounds, which the list borrows
// for its rows through the prompt.
constexpr uint32_t kWindowText = 0x000000;
constexpr uint32_t kWindowBackground = 0xFFFFFF;

struct RowPlaces {
    int nameLeft, nameTop, startLeft, startTop, levelLeft, levelTop, scoreLeft, scoreTop;
};
constexpr RowPlaces kRows[10] = {
    {6, 57, 85, 57, 151, 56, 171, 56},     {6, 83, 85, 85, 151, 84, 171, 84},
    {5, 111, 84, 113, 150, 112, 170, 112}, {5, 138, 84, 140, 150, 139, 170, 139},
    {5, 165, 84, 167, 150, 166, 170, 166}, {5, 191, 84, 193, 150, 192, 170, 192},
    {5, 219, 84, 221, 150, 220, 170, 220}, {5, 245, 84, 247, 150, 246, 170, 246},
    {6, 272, 85, 274, 151, 273, 171, 273}, {6, 299, 85, 301, 151, 300, 171, 300},
};

void PlaceBox(BoxControl& box, int left, int top, int width, int height) {
    box.SetTop(TwipsFromPixelsY(top));
    box.SetLeft(TwipsFromPixelsX(left));
    box.SetHeight(TwipsFromPixelsY(height));
    box.SetWidth(TwipsFromPixelsX(width));
}

}  // namespace

TopTenForm::TopTenForm(QWidget* mainWindow, Platform& platform)
    : PanelForm(mainWindow, platform, 297, 424, QColor(64, 0, 64)) {
    setFont(assets::ComicFont(15, true));
    constexpr auto left = Qt::AlignLeft, centre = Qt::AlignHCenter, right = Qt::AlignRight;

    scoresName_ = MakeLabel("scoresName", 5, 1, 58, 22, kGreen, left, "NAME");
    ScoresStartLevel1_ = MakeLabel("ScoresStartLevel1", 67, 1, 73, 22, kGreen, centre, "START");
    ScoresStartLevel2_ = MakeLabel("ScoresStartLevel2", 62, 18, 85, 22, kGreen, centre, "LEVEL");
    ScoresEndLevel1_ = MakeLabel("ScoresEndLevel1", 142, 1, 55, 22, kGreen, centre, "LEVEL");
    ScoresScore_ = MakeLabel("ScoresScore", 197, 1, 97, 22, kGreen, centre, "SCORE");

    for (int i = 0; i < 10; ++i) {
        const RowPlaces& r = kRows[i];
        const std::string n = std::to_string(i);
        topName_[i] = MakeLabel(("topName" + n).c_str(), r.nameLeft, r.nameTop, 36, 22, kLightYellow, left, "Name");
        startLevel_[i] =
            MakeLabel(("startLevel" + n).c_str(), r.startLeft, r.startTop, 38, 22, kLightYellow, centre, "Level");
        topLevel_[i] =
            MakeLabel(("topLevel" + n).c_str(), r.levelLeft, r.levelTop, 38, 22, kLightYellow, centre, "Level");
        topScore_[i] =
            MakeLabel(("topScore" + n).c_str(), r.scoreLeft, r.scoreTop, 97, 22, kLightYellow, right, "Score");
        // The name starts right at the border that name entry gives it: the cursor
        // steps along from the label's own left edge.
        topName_[i]->setIndent(0);
    }

    EnterYourName_ = MakeLabel("EnterYourName", 11, 335, 258, 23, kWindowText, centre, " Enter your Name!");
    EnterYourName_->SetBackStyle(1);
    EnterYourName_->SetBorderStyle(1);
    EnterYourName_->hide();

    // After the rows, so that the cursor lies above the name it follows.
    cursorBig_ = new BoxControl(this, QColor(0, 192, 0), true);
    cursorBig_->setObjectName(QStringLiteral("cursorBig"));
    PlaceBox(*cursorBig_, 268, 335, 17, 24);
    cursorBig_->hide();
    cursorSmall_ = new BoxControl(this, QColor(0, 192, 0), true);
    cursorSmall_->setObjectName(QStringLiteral("cursorSmall"));
    PlaceBox(*cursorSmall_, 272, 345, 15, 10);
    cursorSmall_->hide();

    Command1_ = MakeReturnButton(191, 373);
    // Escape, not Enter: Enter typed during a name entry must stay a plain character.
    SetCancelButton(Command1_);
    connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Command1_->installEventFilter(this);
    Command1_->setFocus();
}

LabelControl* TopTenForm::MakeLabel(const char* name, int left, int top, int width, int height, uint32_t foreColor,
                                    Qt::Alignment alignment, const char* caption) {
    auto* label = new LabelControl(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);  // a name such as "<b>" is three characters
    label->setGeometry(left, top, width, height);
    label->setAlignment(alignment | Qt::AlignTop);
    label->SetForeColor(foreColor);
    label->SetBackColor(kWindowBackground);
    label->setText(QString::fromLatin1(caption));
    return label;
}

void TopTenForm::SetTexts() {
    const texts::Language* language = texts::FindLanguage(Startup::Language);
    if (!language) return;
    const texts::TopTenTexts& t = language->topTen;
    scoresName_->setText(PanelText(t.scoresName));
    ScoresStartLevel1_->setText(PanelText(t.ScoresStartLevel1));
    ScoresStartLevel2_->setText(PanelText(t.ScoresStartLevel2));
    ScoresEndLevel1_->setText(PanelText(t.ScoresEndLevel1));
    ScoresScore_->setText(PanelText(t.ScoresScore));
    EnterYourName_->setText(PanelText(t.EnterYourName));
    Command1_->setText(PanelText(t.Command1));
}

bool TopTenForm::Form_KeyPress(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Escape:  // the cancel button's key
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete:
            return false;
        default:
            break;
    }
    if (event.text().isEmpty() || (event.modifiers() & Qt::AltModifier)) return false;
    for (const char byte : ToCp1252(event.text())) {
        const int16_t KeyAscii = static_cast<unsigned char>(byte);
        if (logic_) logic_->KeyPressed(KeyAscii);
    }
    return true;
}

void TopTenForm::keyPressEvent(QKeyEvent* event) {
    if (Form_KeyPress(*event)) return;
    PanelForm::keyPressEvent(event);
}

// The button's own keys: a typed character goes to the controller and never clicks the
// button (a blank is a character of a name, not a press of Return).
bool TopTenForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Command1_ && event->type() == QEvent::KeyPress) {
        return Command1_KeyPress(static_cast<const QKeyEvent&>(*event));
    }
    return PanelForm::eventFilter(watched, event);
}

// A close request hides the list as its button does, and a name entry in progress ends
// there with the name typed so far, as Enter on the main window ends it: with its list
// closed by the window manager it would go on unseen, taking the next hot keys as letters.
void TopTenForm::closeEvent(QCloseEvent* event) {
    const bool entering = isVisible() && logic_ && logic_->GameState == NameEntry;
    PanelForm::closeEvent(event);
    if (!entering) return;
    logic_->LeaveEditMode();
    logic_->GiveUpNameEntry();
}

}  // namespace zk
