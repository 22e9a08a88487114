/*
 * Builds the rules panel from sixteen labels and a Return button, and fills them from the table
 * row of the current language. The constructor leaves the labels empty; SetTexts writes them, so
 * it has to run before the panel has anything to read and again after a change of language.
 */
#include "view/panels/Message2Form.h"

#include <QLabel>
#include <QPushButton>

#include "app/Startup.h"
#include "assets/Fonts.h"
#include "texts/Languages.h"

namespace zk {

namespace {
// Where Label1 to Label16 stand; the second eight start one pixel further left.
constexpr int kLineTops[16] = {24, 44, 65, 86, 106, 127, 148, 169, 190, 211, 232, 253, 273, 294, 315, 336};
}  // namespace

Message2Form::Message2Form(QWidget* mainWindow, Platform& platform) : PanelForm(mainWindow, platform, 297, 422, kNavy) {
    const QFont font = assets::ComicFont(12, false);
    for (int i = 0; i < 16; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setTextFormat(Qt::PlainText);
        label->setFont(font);
        // The tops step by 20 or 21 and each label is 21 high, so the lines leave no gap. From 24
        // to 44 the step is 20, and the later label covers the last pixel row of the earlier one.
        label->setGeometry(i < 8 ? 13 : 12, kLineTops[i], 273, 21);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        SetColors(label, Qt::white, kNavy);
        label->setAutoFillBackground(true);
        Label_[i] = label;
    }
    Command1_ = MakeReturnButton(206, 369);
    SetDefaultButton(Command1_);
    connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Command1_->setFocus();
}

void Message2Form::SetTexts() {
    const texts::Language* language = texts::FindLanguage(Startup::Language);
    // An unknown language leaves the captions as they were.
    if (!language) return;
    const texts::RulesTexts& t = language->rules;
    Command1_->setText(PanelText(t.Command1));
    for (int i = 0; i < 16; ++i) Label_[i]->setText(PanelText(t.Label[i]));
}

}  // namespace zk
