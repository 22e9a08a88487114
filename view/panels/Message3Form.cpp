/*
 * Builds the credits panel and handles its one button, which either just hides the panel or also
 * ends the game. Only the header and the button follow the language; the rows between are fixed.
 * The same object serves as the exit screen, and the click tells the two uses apart by whether the
 * main window is still visible.
 */
#include "view/panels/Message3Form.h"

#include <QLabel>
#include <QPushButton>

#include "app/Startup.h"
#include "app/logic.h"
#include "assets/Fonts.h"
#include "texts/Languages.h"

namespace zk {

namespace {
const QColor kYellow(255, 255, 0);
}  // namespace

Message3Form::Message3Form(QWidget* mainWindow, Platform& platform) : PanelForm(mainWindow, platform, 297, 422, kNavy) {
    Header_ = MakeLabel("Header", 2, 5, 295, 31, 21, kYellow, true, "ZIRNA KOVEL 2.3");
    MakeLabel("Row1", 2, 52, 292, 19, 13, kYellow, true, "Morvane Entertainment");
    MakeLabel("Row2", 1, 69, 295, 17, 11, Qt::white, true, "Design, implementation and graphics");
    // Not opaque, because it overlaps the row above: Row2 reaches down to 69 + 17 = 86 and this
    // one starts at 83, so a filled background would cover Row2's last three pixel rows.
    MakeLabel("Row3", 2, 83, 295, 21, 11, Qt::white, false, "by Ansel Vurm");
    Command1_ = MakeReturnButton(207, 366);
    SetDefaultButton(Command1_);
    connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Command1_->setFocus();
}

QLabel* Message3Form::MakeLabel(const char* name, int left, int top, int width, int height, int pixelSize,
                                QColor color, bool opaque, const char* caption) {
    auto* label = new QLabel(QString::fromLatin1(caption), this);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(assets::ComicFont(pixelSize, true));
    label->setGeometry(left, top, width, height);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetColors(label, color, kNavy);
    label->setAutoFillBackground(opaque);
    return label;
}

void Message3Form::SetTexts() {
    const texts::Language* language = texts::FindLanguage(Startup::Language);
    if (!language) return;
    Header_->setText(PanelText(language->info.Header));
    Command1_->setText(PanelText(language->info.Command1));
}

// Replaces only the button's caption. SetTexts writes the ordinary caption back, so this must come
// after it to last.
void Message3Form::SetExitText() {
    if (const texts::Language* language = texts::FindLanguage(Startup::Language)) {
        Command1_->setText(PanelText(language->exitWord));
    }
}

// On the exit screen the main window is gone, and the button ends the program.
void Message3Form::Command1_Click() {
    Hide();
    const QWidget* main = parentWidget();
    // Qt counts a minimised window as visible, so only a hidden main window lets the game end
    // here.
    if (main && !main->isVisible() && logic_) logic_->EndGame();
}

}  // namespace zk
