#pragma once

#include <cstdint>

#include "app/Vocabulary.h"

namespace zk {

// The mouse events of the well and of the pictures in it, as the main window handles
// them. The well decides which element lies under the pointer (a shown picture takes the
// events over its own area; the bare well gets the rest) and calls the matching handler.
// Buttons: kLeftButton, kRightButton, kMiddleButton. X and Y are twips from the well's
// top-left corner; while a button pressed over the well is held, MouseMove goes on with X
// possibly outside it.
class WellMouse {
public:
    virtual ~WellMouse() = default;
    virtual void center_MouseDown(int16_t button, int32_t x, int32_t y) = 0;
    virtual void center_MouseMove(int16_t button, int32_t x, int32_t y) = 0;
    virtual void center_DblClick() = 0;
    virtual void boxtemp1_MouseDown(int16_t button) = 0;
    virtual void boxtemp1_DblClick() = 0;
    // index: the Quadrant's index in `box1`, 33 to 312; left: its Left in twips in the well.
    virtual void box1_MouseDown(int16_t index, int16_t button) = 0;
    virtual void box1_MouseMove(int16_t index, int32_t left) = 0;
    virtual void box1_DblClick(int16_t index) = 0;
    virtual void pause_Click() = 0;
};

}  // namespace zk
