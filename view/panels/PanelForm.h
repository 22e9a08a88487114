#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <string_view>

class QPushButton;
class QStyle;

namespace zk {

class Platform;
class VisualWindow;

// What the four panels share: a borderless, modeless window laid over the main window's
// well, placed in screen twips. A panel takes the keyboard while it shows and gives it
// back to the main window when it hides, also where no window manager does that. A close
// request from a window manager does what the panel's button does.
class PanelForm : public QWidget {
public:
    PanelForm(QWidget* mainWindow, Platform& platform, int width, int height, QColor background);

    void SetLeftTwips(int32_t twips);
    void SetTopTwips(int32_t twips);

    // Asks for the keyboard and waits, handling everything but input, until the window
    // system has given it (a second at most). Input that comes meanwhile then goes to
    // the panel, wherever the window system sent it.
    void HoldKeys();

    // The small-desktop-form look of frames, option buttons, scroll bars and command
    // buttons: Qt's "Windows" style with its standard palette, for the panels' own
    // controls only. Shared by all panels, alive as long as the application.
    static QStyle* ClassicStyle();
    static QPalette ClassicPalette();
    // The classic look for one control, with its own text and background colours.
    static void SetClassicLook(QWidget* control, const QColor& text, const QColor& back);
    // The text and background colours of a control in the window's own look.
    static void SetColors(QWidget* control, const QColor& text, const QColor& back);

protected:
    // The main window the panel stands over (null when it has another parent).
    VisualWindow* MainWindow() const;

    // The panel's Return button, in the classic look with the panel's arrow pointer; a
    // close request clicks it.
    QPushButton* MakeReturnButton(int left, int top);

    // Enter or Escape anywhere in the panel clicks this button, as a desktop form's
    // default or cancel button does.
    void SetDefaultButton(QPushButton* button) { defaultButton_ = button; }
    void SetCancelButton(QPushButton* button) { cancelButton_ = button; }

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    Platform& platform_;

private:
    QPushButton* returnButton_ = nullptr;
    QPushButton* defaultButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

// The ground of the options, rules and information panels.
inline constexpr QColor kNavy(0, 0, 128);

// A caption from the languages' table, which holds UTF-8; the main window's too.
inline QString PanelText(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace zk
