#include "view/panels/OptionsForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>

#include "app/Startup.h"
#include "app/logic.h"
#include "assets/Cursors.h"
#include "assets/Fonts.h"
#include "assets/PanelTexts.h"
#include "view/panels/ClickImage.h"
#include "view/panels/OptionButton.h"

namespace zk {

namespace {
const QColor kFrameText(255, 255, 192);
const QColor kOptionText(255, 255, 0);
}  // namespace

OptionsForm::OptionsForm(QWidget* mainWindow, Platform& platform)
    : PanelForm(mainWindow, platform, 297, 422, kNavy) {
    setFont(assets::ComicFont(15, true));

    Frame1_ = MakeFrame("Frame1", 11, 7, 272, 50);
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
    buttonE_ = MakeOption(Frame5_, "buttonE", 15, 21, 21, 21);
    buttonG_ = MakeOption(Frame5_, "buttonG", 52, 21, 24, 21);
    buttonF_ = MakeOption(Frame5_, "buttonF", 90, 21, 16, 21);
    buttonS_ = MakeOption(Frame5_, "buttonS", 129, 21, 15, 21);
    buttonI_ = MakeOption(Frame5_, "buttonI", 166, 21, 15, 21);
    buttonW_ = MakeOption(Frame5_, "buttonW", 204, 21, 17, 21);
    buttonC_ = MakeOption(Frame5_, "buttonC", 242, 21, 18, 21);
    // Each flag stands under its button; Iceland's picture holds its flag six rows
    // higher, so it sits six pixels lower and all seven line up.
    const struct {
        const char* name;
        const char* picture;
        int left, top;
        QRadioButton* button;
    } flags[] = {
        {"Image2", "flag-us", 6, 41, buttonE_},   {"Image1", "flag-de", 45, 41, buttonG_},
        {"Image3", "flag-fr", 82, 41, buttonF_},  {"Image4", "flag-es", 122, 41, buttonS_},
        {"Image5", "flag-it", 159, 41, buttonI_}, {"Image6", "flag-se", 197, 41, buttonW_},
        {"Image7", "flag-is", 235, 47, buttonC_},
    };
    for (const auto& flag : flags) {
        auto* image = new ClickImage(Frame5_, flag.picture, flag.left, flag.top, 32);
        image->setObjectName(QString::fromLatin1(flag.name));
        QRadioButton* button = flag.button;
        image->onClick = [this, button] { Flag_Click(button); };
    }

    Command1_ = MakeReturnButton(205, 367);
    SetDefaultButton(Command1_);

    connect(soundOn_, &QRadioButton::clicked, this, [this] { soundOn_Click(); });
    connect(soundOff_, &QRadioButton::clicked, this, [this] { soundOff_Click(); });
    connect(KeyBoard_, &QRadioButton::clicked, this, [this] { KeyBoard_Click(); });
    connect(Mouse_, &QRadioButton::clicked, this, [this] { Mouse_Click(); });
    connect(StartLevel_, &QScrollBar::valueChanged, this, [this] { StartLevel_Change(); });
    connect(Iron_, &QRadioButton::clicked, this, [this] { Iron_Click(); });
    connect(Wood_, &QRadioButton::clicked, this, [this] { Wood_Click(); });
    IronPict_->onClick = [this] { IronPict_Click(); };
    WoodPict_->onClick = [this] { WoodPict_Click(); };
    const std::pair<QRadioButton*, const char*> languages[] = {
        {buttonE_, "E"}, {buttonW_, "W"}, {buttonC_, "C"}, {buttonG_, "G"},
        {buttonF_, "F"}, {buttonS_, "S"}, {buttonI_, "I"},
    };
    for (const auto& [button, letter] : languages) {
        const char* l = letter;
        connect(button, &QRadioButton::clicked, this, [this, l] { LanguageButton_Click(l); });
    }
    connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });

    QWidget* order[] = {Command1_, soundOn_, soundOff_, StartLevel_, KeyBoard_, Mouse_, Iron_, Wood_,
                        buttonG_,  buttonE_, buttonW_,  buttonF_,    buttonI_,  buttonS_, buttonC_};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    Command1_->setFocus();

    ShowTexts(*assets::OptionsTextsFor("E"));  // the design captions are the English ones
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

void OptionsForm::Select(QRadioButton* button) { button->click(); }

void OptionsForm::InitControls() {
    SetTexts();
    if (!logic_) return;

    Select(logic_->Sound() == 0 ? soundOff_ : soundOn_);

    // The bar holds only 1 to 10: a level outside shows the nearest end, with its own
    // number beside it, and stays as it is until the player moves the bar.
    const int16_t level = logic_->StartLevel();
    {
        const QSignalBlocker quiet(StartLevel_);
        StartLevel_->setValue(std::clamp<int>(level, 1, 10));
    }
    StartLevelEdit_->setText(QString::number(level));

    Select(logic_->Control() == 0 ? KeyBoard_ : Mouse_);
    Select(logic_->BlockType() == 0 ? Iron_ : Wood_);

    const std::pair<const char*, QRadioButton*> languages[] = {
        {"E", buttonE_}, {"G", buttonG_}, {"F", buttonF_}, {"S", buttonS_},
        {"I", buttonI_}, {"W", buttonW_}, {"C", buttonC_},
    };
    for (const auto& [letter, button] : languages) {
        if (Startup::Language == letter) {
            Select(button);
            break;
        }
    }
}

void OptionsForm::SetTexts() {
    if (const assets::OptionsTexts* t = assets::OptionsTextsFor(Startup::Language)) ShowTexts(*t);
}

void OptionsForm::ShowTexts(const assets::OptionsTexts& t) {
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

void OptionsForm::StartLevel_Change() {
    const int value = StartLevel_->value();
    StartLevelEdit_->setText(QString::number(value));
    if (logic_) logic_->StartLevel(static_cast<int16_t>(value));
}

void OptionsForm::Iron_Click() {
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
    Select(Iron_);
    ReInitSmallLasers();
}

void OptionsForm::WoodPict_Click() {
    if (logic_) logic_->BlockType(1);
    Select(Wood_);
    ReInitSmallLasers();
}

void OptionsForm::LanguageButton_Click(const char* letter) {
    Startup::Language = letter;
    if (logic_) logic_->SetTexts();
}

void OptionsForm::Flag_Click(QRadioButton* button) {
    Select(button);
    if (logic_) logic_->SetTexts();
}

void OptionsForm::Command1_Click() {
    if (logic_) logic_->ReturnPressedInOptions();
}

void OptionsForm::ReInitSmallLasers() {
    if (VisualWindow* main = MainWindow()) main->ReInitSmallLasers();
}

}  // namespace zk
