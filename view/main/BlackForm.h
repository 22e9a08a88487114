#pragma once

#include <QLabel>
#include <QWidget>

#include <functional>

#include "app/Windows.h"

namespace zk {

// The start-up backdrop: black over the whole screen, the logo in its middle while the
// game starts, then black and empty behind everything. It takes no input.
class BlackForm : public QWidget, public BlackWindow {
public:
    BlackForm();

    bool Visible() const override { return isVisible(); }
    void Show() override;
    void Hide() override { hide(); }
    void SetLeft(int32_t twips) override;
    void SetTop(int32_t twips) override;
    void SetWidth(int32_t twips) override;
    void SetHeight(int32_t twips) override;
    int32_t LogoWidth() const override;
    int32_t LogoHeight() const override;
    void SetLogoLeft(int32_t twips) override;
    void SetLogoTop(int32_t twips) override;
    void SetLogoVisible(bool visible) override { zkLogo_->setVisible(visible); }

    QLabel& zkLogo() { return *zkLogo_; }

    // A close request from a window manager; the backdrop itself never closes.
    std::function<void()> onCloseRequest;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* zkLogo_;
};

}  // namespace zk
