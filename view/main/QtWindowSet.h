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
    std::unique_ptr<BlackForm> black_;
    std::unique_ptr<VisualForm> visual_;
    std::unique_ptr<OptionsForm> options_;
    std::unique_ptr<TopTenForm> topTen_;
    std::unique_ptr<Message2Form> message2_;
    std::unique_ptr<Message3Form> message3_;
};

}  // namespace zk
