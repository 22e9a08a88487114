/*
 * Builds the windows on demand and hands them out both as Qt forms and through their interfaces. A
 * panel's getter passes visualForm() as the parent, so asking for a panel also builds and loads
 * the main window if it isn't there yet. Loads can call back into this set, so a getter stores its
 * pointer before running Form_Load.
 */
#include "view/main/QtWindowSet.h"

#include "view/main/BlackForm.h"
#include "view/main/VisualForm.h"
#include "view/panels/Message2Form.h"
#include "view/panels/Message3Form.h"
#include "view/panels/OptionsForm.h"
#include "view/panels/TopTenForm.h"

namespace zk {

QtWindowSet::QtWindowSet(Platform& platform) : platform_(platform) {}

// The main window goes first, taking its panels along; then the backdrop.
QtWindowSet::~QtWindowSet() {
    visual_.reset();
    black_.reset();
}

BlackForm& QtWindowSet::blackForm() {
    if (!black_) {
        black_ = std::make_unique<BlackForm>();
        // On the exit screen, closing the backdrop is closing the program, as the exit
        // screen's button does; elsewhere the backdrop ignores it.
        black_->onCloseRequest = [this] {
            // The pointers are tested directly, since calling the getters here would build windows
            // just to answer a close request. A hidden main window with a visible Message3 panel
            // is what marks the exit screen.
            if (visual_ && message3_ && !visual_->isVisible() && message3_->isVisible()) message3_->close();
        };
    }
    return *black_;
}

VisualForm& QtWindowSet::visualForm() {
    if (!visual_) {
        visual_ = std::make_unique<VisualForm>(*this, platform_);
        // This load asks for message3Form(), which calls visualForm() again; visual_ is already
        // set, so the inner call returns this window instead of building another.
        visual_->Form_Load();
    }
    return *visual_;
}

OptionsForm& QtWindowSet::optionsForm() {
    if (!options_) {
        options_ = new OptionsForm(&visualForm(), platform_);
        options_->Form_Load();
    }
    return *options_;
}

TopTenForm& QtWindowSet::topTenForm() {
    if (!topTen_) {
        topTen_ = new TopTenForm(&visualForm(), platform_);
        topTen_->Form_Load();
    }
    return *topTen_;
}

Message2Form& QtWindowSet::message2Form() {
    if (!message2_) {
        message2_ = new Message2Form(&visualForm(), platform_);
        message2_->Form_Load();
    }
    return *message2_;
}

Message3Form& QtWindowSet::message3Form() {
    if (!message3_) {
        message3_ = new Message3Form(&visualForm(), platform_);
        message3_->Form_Load();
    }
    return *message3_;
}

// The interface getters go through the form getters, so either route can trigger the first build.
BlackWindow& QtWindowSet::black() { return blackForm(); }
VisualWindow& QtWindowSet::visual() { return visualForm(); }
OptionsWindow& QtWindowSet::options() { return optionsForm(); }
TopTenWindow& QtWindowSet::topTen() { return topTenForm(); }
Message2Window& QtWindowSet::Message2() { return message2Form(); }
Message3Window& QtWindowSet::Message3() { return message3Form(); }

}  // namespace zk
