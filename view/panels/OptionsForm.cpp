/*
 * Builds the options panel and passes the player's choices to the controller at once. The
 * constructor makes the controls, connects them and then sets the tab order. SetLogic must come
 * before InitControls, which loads the controller's values by clicking the matching buttons, so
 * that the same handlers run as for the player. Captions come from the table row of
 * Startup::Language, which the language buttons change. Until a controller is set, the handlers
 * leave out their calls to it.
 */
#include "view/panels/OptionsForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <numeric>
#include <string>

#include "app/Startup.h"
#include "app/logic.h"
#include "assets/Cursors.h"
#include "assets/Fonts.h"
#include "texts/Languages.h"
#include "view/panels/ClickImage.h"
#include "view/panels/OptionButton.h"

namespace zk {

namespace {
const QColor kFrameText(255, 255, 192);
const QColor kOptionText(255, 255, 0);
}  // namespace

OptionsForm::OptionsForm(QWidget* mainWindow, Platform& platform)
    : PanelForm(mainWindow, platform, 297, 422, kNavy) {
    // Set on the panel so that the controls made below inherit it; the Return button sets a font
    // of its own.
    setFont(assets::ComicFont(15, true));

    Frame1_ = MakeFrame("Frame1", 11, 7, 272, 50);
    // Qt makes option buttons with the same parent exclude one another, so each group needs its
    // own frame as parent: choosing a sound button leaves the control and style buttons alone.
    soundOn_ = MakeOption(Frame1_, "soundOn", 26, 20, 125, 25);
    soundOff_ = MakeOption(Frame1_, "soundOff", 150, 20, 120, 24);

    Frame2_ = MakeFrame("Frame2", 11, 62, 272, 52);
    StartLevel_ = new QScrollBar(Qt::Horizontal, Frame2_);
    StartLevel_->setObjectName(QStringLiteral("StartLevel"));
    StartLevel_->setStyle(ClassicStyle());
    StartLevel_->setPalette(ClassicPalette());
    StartLevel_->setGeometry(9, 26, 226, 18);
    StartLevel_->setRange(1, 10);
    StartLevel_->setSingleStep(1);
    StartLevel_->setPageStep(1);  // a click on the track moves one level, like the arrows
    StartLevel_->setValue(1);
    StartLevel_->setFocusPolicy(Qt::StrongFocus);
    StartLevel_->setCursor(assets::GameCursor("cursor-panel"));
    StartLevelEdit_ = new QLabel(Frame2_);
    StartLevelEdit_->setObjectName(QStringLiteral("StartLevelEdit"));
    StartLevelEdit_->setGeometry(243, 22, 19, 26);
    StartLevelEdit_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetColors(StartLevelEdit_, kOptionText, kNavy);
    StartLevelEdit_->setAutoFillBackground(true);

    Frame3_ = MakeFrame("Frame3", 11, 117, 273, 51);
    KeyBoard_ = MakeOption(Frame3_, "KeyBoard", 25, 22, 126, 25);
    Mouse_ = MakeOption(Frame3_, "Mouse", 150, 24, 122, 22);

    Frame4_ = MakeFrame("Frame4", 12, 173, 273, 93);
    Iron_ = MakeOption(Frame4_, "Iron", 23, 22, 125, 26);
    Wood_ = MakeOption(Frame4_, "Wood", 150, 23, 121, 22);
    IronPict_ = new ClickImage(Frame4_, "IronPict", 46, 46, 40);
    IronPict_->setObjectName(QStringLiteral("IronPict"));
    WoodPict_ = new ClickImage(Frame4_, "WoodPict", 173, 47, 40);
    WoodPict_->setObjectName(QStringLiteral("WoodPict"));

    Frame5_ = MakeFrame("Frame5", 11, 273, 273, 80);
    // Each language's button, and under it its flag, where the language's row puts them.
    for (const texts::Language& language : texts::Languages()) {
        const texts::OptionPlace& place = language.place;
        const std::string name = std::string("button") + language.letter;
        QRadioButton* button = MakeOption(Frame5_, name.c_str(), place.buttonLeft, 21, place.buttonWidth, 21);
        // Kept in the order of texts::Languages(), because InitControls and the tab order below
        // find a button by its row's index.
        languageButtons_.push_back(button);
        const char letter = language.letter;
        connect(button, &QRadioButton::clicked, this, [this, letter] { LanguageButton_Click(letter); });

        auto* flag = new ClickImage(Frame5_, language.flag, place.flagLeft, place.flagTop, 32);
        flag->setObjectName(PanelText(place.flagControl));
        flag->onClick = [this, button] { Flag_Click(button); };
    }

    Command1_ = MakeReturnButton(205, 367);
    SetDefaultButton(Command1_);

    // Connected only now, when every control exists: setting the range and first value of the bar
    // above would otherwise already run StartLevel_Change, which writes to StartLevelEdit_.
    connect(soundOn_, &QRadioButton::clicked, this, [this] { soundOn_Click(); });
    connect(soundOff_, &QRadioButton::clicked, this, [this] { soundOff_Click(); });
    connect(KeyBoard_, &QRadioButton::clicked, this, [this] { KeyBoard_Click(); });
    connect(Mouse_, &QRadioButton::clicked, this, [this] { Mouse_Click(); });
    connect(StartLevel_, &QScrollBar::valueChanged, this, [this] { StartLevel_Change(); });
    connect(Iron_, &QRadioButton::clicked, this, [this] { Iron_Click(); });
    connect(Wood_, &QRadioButton::clicked, this, [this] { Wood_Click(); });
    IronPict_->onClick = [this] { IronPict_Click(); };
    WoodPict_->onClick = [this] { WoodPict_Click(); };
    connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // The language buttons come last, in the order their rows give.
    std::vector<QWidget*> order = {Command1_, soundOn_, soundOff_, StartLevel_, KeyBoard_, Mouse_, Iron_, Wood_};
    const auto languages = texts::Languages();
    // Sorts row indices instead of the rows, so that they still match languageButtons_. With
    // focusOrder 2, 0, 1 in three rows, byFocus becomes 1, 2, 0, and the second row's button comes
    // first.
    std::vector<size_t> byFocus(languages.size());
    std::iota(byFocus.begin(), byFocus.end(), size_t{0});
    std::ranges::sort(byFocus, {}, [&](size_t i) { return languages[i].place.focusOrder; });
    for (size_t i : byFocus) order.push_back(languageButtons_[i]);
    // Each call links one neighbouring pair, so the pairs must be made from front to back to form
    // one chain.
    for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    Command1_->setFocus();

    ShowTexts(texts::Languages().front().options);  // the design captions are the English ones
}

QGroupBox* OptionsForm::MakeFrame(const char* name, int left, int top, int width, int height) {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QString::fromLatin1(name));
    SetClassicLook(frame, kFrameText, kNavy);
    frame->setGeometry(left, top, width, height);
    return frame;
}

QRadioButton* OptionsForm::MakeOption(QWidget* frame, const char* name, int left, int top, int width, int height) {
    auto* button = new OptionButton(frame);
    button->setObjectName(QString::fromLatin1(name));
    SetClassicLook(button, kOptionText, kNavy);
    button->setGeometry(left, top, width, height);
    button->setCursor(assets::GameCursor("cursor-panel"));
    return button;
}

// Unlike setChecked, click() emits clicked, and does so even for a button already checked, so the
// connected handler runs each time.
void OptionsForm::Select(QRadioButton* button) { button->click(); }

// Brings the panel in line with the controller's present values. The captions are set even without
// a controller; the rest needs one.
void OptionsForm::InitControls() {
    SetTexts();
    if (!logic_) return;

    // Any value but 0 selects "on", and the click then writes 1 back through soundOn_Click.
    // Control and block style below work the same way.
    Select(logic_->Sound() == 0 ? soundOff_ : soundOn_);

    // The bar holds only 1 to 10: a level outside shows the nearest end, with its own
    // number beside it, and stays as it is until the player moves the bar.
    const int16_t level = logic_->StartLevel();
    {
        // Without the blocker StartLevel_Change would write the clamped value back: at level 12
        // the bar goes to 10, and the controller would lose its 12.
        const QSignalBlocker quiet(StartLevel_);
        StartLevel_->setValue(std::clamp<int>(level, 1, 10));
    }
    // Written by hand, since the blocked signal did not do it; at level 12 it shows 12 beside a
    // bar standing at 10.
    StartLevelEdit_->setText(QString::number(level));

    Select(logic_->Control() == 0 ? KeyBoard_ : Mouse_);
    Select(logic_->BlockType() == 0 ? Iron_ : Wood_);

    if (const texts::Language* language = texts::FindLanguage(Startup::Language)) {
        // The distance from the start of the table is the row's index, which is also the button's.
        // This holds only while FindLanguage returns a pointer into that same table.
        Select(languageButtons_[language - texts::Languages().data()]);
    }
}

void OptionsForm::SetTexts() {
    if (const texts::Language* language = texts::FindLanguage(Startup::Language)) ShowTexts(language->options);
}

// Frame5_ and the language buttons get no caption here.
void OptionsForm::ShowTexts(const texts::OptionsTexts& t) {
    Frame1_->setTitle(PanelText(t.Frame1));
    soundOn_->setText(PanelText(t.soundOn));
    soundOff_->setText(PanelText(t.soundOff));
    Frame2_->setTitle(PanelText(t.Frame2));
    Frame3_->setTitle(PanelText(t.Frame3));
    KeyBoard_->setText(PanelText(t.KeyBoard));
    Mouse_->setText(PanelText(t.Mouse));
    Frame4_->setTitle(PanelText(t.Frame4));
    Iron_->setText(PanelText(t.Iron));
    Wood_->setText(PanelText(t.Wood));
    Command1_->setText(PanelText(t.Command1));
}

void OptionsForm::soundOn_Click() {
    if (logic_) logic_->Sound(1);
}

void OptionsForm::soundOff_Click() {
    if (logic_) logic_->Sound(0);
}

void OptionsForm::KeyBoard_Click() {
    if (logic_) logic_->Control(0);
}

void OptionsForm::Mouse_Click() {
    if (logic_) logic_->Control(1);
}

// Runs for moves by the player, as InitControls blocks the signal. The bar's range keeps the value
// within 1 to 10, so it fits an int16_t.
void OptionsForm::StartLevel_Change() {
    const int value = StartLevel_->value();
    StartLevelEdit_->setText(QString::number(value));
    if (logic_) logic_->StartLevel(static_cast<int16_t>(value));
}

void OptionsForm::Iron_Click() {
    // The style is stored before the main window is told, so that it can already find the new one.
    if (logic_) logic_->BlockType(0);
    ReInitSmallLasers();
}

void OptionsForm::Wood_Click() {
    if (logic_) logic_->BlockType(1);
    ReInitSmallLasers();
}

// Selecting one style button clears the other: the two form one group.
void OptionsForm::IronPict_Click() {
    if (logic_) logic_->BlockType(0);
    // The click also runs Iron_Click, which the picture shares with its button.
    Select(Iron_);
    ReInitSmallLasers();
}

void OptionsForm::WoodPict_Click() {
    if (logic_) logic_->BlockType(1);
    Select(Wood_);
    ReInitSmallLasers();
}

void OptionsForm::LanguageButton_Click(char letter) {
    // Stored first, because the panels' SetTexts look their captions up by this one-letter string.
    Startup::Language = std::string(1, letter);
    if (logic_) logic_->SetTexts();
}

void OptionsForm::Flag_Click(QRadioButton* button) {
    // The button's click stores the letter through LanguageButton_Click, so a flag needs to know
    // only its button.
    Select(button);
    if (logic_) logic_->SetTexts();
}

// The panel does not hide itself here but leaves that to the controller. Enter and a close request
// from the window manager also end up here, since both click this button.
void OptionsForm::Command1_Click() {
    if (logic_) logic_->ReturnPressedInOptions();
}

void OptionsForm::ReInitSmallLasers() {
    // MainWindow() gives null when the parent is not a VisualWindow, and then nothing is redone.
    if (VisualWindow* main = MainWindow()) main->ReInitSmallLasers();
}

}  // namespace zk
