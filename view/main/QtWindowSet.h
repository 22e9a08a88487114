#pragma once

#include <memory>

#include "app/Windows.h"

namespace zk {

class Platform;
class BlackForm;
class VisualForm;
class OptionsForm;
class TopTenForm;
class Message2Form;
class Message3Form;

// The six windows on Qt, each created on first use, running its load handler then.
class QtWindowSet : public WindowSet {
public:
    explicit QtWindowSet(Platform& platform);
    ~QtWindowSet() override;

    BlackWindow& black() override;
    VisualWindow& visual() override;
    OptionsWindow& options() override;
    TopTenWindow& topTen() override;
    Message2Window& Message2() override;
    Message3Window& Message3() override;

    // The same windows as the Qt forms they are.
    BlackForm& blackForm();
    VisualForm& visualForm();
    OptionsForm& optionsForm();
    TopTenForm& topTenForm();
    Message2Form& message2Form();
    Message3Form& message3Form();

private:
    Platform& platform_;
    // The set owns the two top-level windows. The panels are Qt children of the main
    // window, which they must be to stay above it and give it the keys back, so the main
    // window owns them and takes them along when it goes; the set only points at them.
    std::unique_ptr<BlackForm> black_;
    std::unique_ptr<VisualForm> visual_;
    OptionsForm* options_ = nullptr;
    TopTenForm* topTen_ = nullptr;
    Message2Form* message2_ = nullptr;
    Message3Form* message3_ = nullptr;
};

}  // namespace zk
