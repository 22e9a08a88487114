#include "view/panels/TopTenForm.h"

TopTenForm::TopTenForm(QWidget* mainWindow, Platform& platform)
    : PanelForm(mainWindow, platform, 297, 424, QColor(64, 0, 64)),
      EnterYourName_(new LabelControl(this)),
      cursorBig_(new BoxControl(this, QColor(0, 192, 0), true)),
      cursorSmall_(new BoxControl(this, QColor(0, 192, 0), true)) {
    for (int i = 0; i < 10; ++i) {
        topName_[i] = new LabelControl(this);
        startLevel_[i] = new LabelControl(this);
        topLevel_[i] = new LabelControl(this);
        topScore_[i] = new LabelControl(this);
        topName_[i]->setGeometry(6, 57 + 27 * i, 36, 22);
        startLevel_[i]->setGeometry(85, 57 + 27 * i, 38, 22);
        topLevel_[i]->setGeometry(151, 57 + 27 * i, 38, 22);
        topScore_[i]->setGeometry(171, 57 + 27 * i, 97, 22);
    }
    EnterYourName_->setGeometry(11, 335, 258, 23);
    EnterYourName_->hide();
    cursorBig_->hide();
    cursorSmall_->hide();
}

void TopTenForm::SetTexts() {}
