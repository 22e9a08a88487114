#include "view/panels/PanelForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>

#include "app/Windows.h"
#include "assets/Cursors.h"
#include "assets/Fonts.h"
#include "platform/Controls.h"

namespace zk {

PanelForm::PanelForm(QWidget* mainWindow, Platform& platform, int width, int height, QColor background)
    : QWidget(mainWindow, Qt::Tool | Qt::FramelessWindowHint), platform_(platform) {
    resize(width, height);
    QPalette p = palette();
    p.setColor(QPalette::Window, background);
    setPalette(p);
    setAutoFillBackground(true);
}

void PanelForm::SetLeftTwips(int32_t twips) { move(PixelsX(twips), y()); }
void PanelForm::SetTopTwips(int32_t twips) { move(x(), PixelsY(twips)); }

void PanelForm::HoldKeys() {
    activateWindow();
    const QWindow* const handle = windowHandle();
    if (!handle || QGuiApplication::focusWindow() == handle) return;
    QEventLoop wait;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &wait, &QEventLoop::quit);
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &wait, [&wait, handle](QWindow* focus) {
        if (focus == handle) wait.quit();
    });
    limit.start(1000);
    // Held input stays queued and goes, once this returns, to the window that has the
    // keys by then.
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

QStyle* PanelForm::ClassicStyle() {
    static QStyle* const style = [] {
        QStyle* s = QStyleFactory::create(QStringLiteral("Windows"));
        s->setParent(qApp);  // goes with the application, after every window
        return s;
    }();
    return style;
}

QPalette PanelForm::ClassicPalette() { return ClassicStyle()->standardPalette(); }

void PanelForm::SetClassicLook(QWidget* control, const QColor& text, const QColor& back) {
    control->setStyle(ClassicStyle());
    control->setPalette(ClassicPalette());
    SetColors(control, text, back);
}

void PanelForm::SetColors(QWidget* control, const QColor& text, const QColor& back) {
    QPalette p = control->palette();
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Window, back);
    control->setPalette(p);
}

VisualWindow* PanelForm::MainWindow() const { return dynamic_cast<VisualWindow*>(parentWidget()); }

QPushButton* PanelForm::MakeReturnButton(int left, int top) {
    auto* button = new QPushButton(QStringLiteral("Return"), this);
    button->setObjectName(QStringLiteral("Command1"));
    button->setStyle(ClassicStyle());
    button->setPalette(ClassicPalette());
    button->setFont(assets::ComicFont(16, false));
    button->setCursor(assets::GameCursor("cursor-panel"));
    button->setGeometry(left, top, 79, 41);
    returnButton_ = button;
    return button;
}

void PanelForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    // Without a window manager nothing gives a new window the keyboard or puts it on top.
    raise();
    activateWindow();
}

void PanelForm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous()) return;
    QWidget* main = parentWidget();
    if (main && main->isVisible()) main->activateWindow();
}

void PanelForm::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    QPushButton* button = nullptr;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) button = defaultButton_;
    if (key == Qt::Key_Escape) button = cancelButton_;
    if (button) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Closed by the window manager, a panel would hide behind the game's back (on the exit
// screen nothing could end the program then); its button is pressed instead.
void PanelForm::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (isVisible() && returnButton_) returnButton_->click();
}

}  // namespace zk
