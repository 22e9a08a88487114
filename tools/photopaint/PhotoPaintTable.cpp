/*
 * Pairs each picture's name with the function that paints it; the table is static, so the returned
 * span stays valid after the call.
 */
#include "tools/photopaint/PhotoPaint.h"

namespace zk::photopaint {

std::span<const PaintedPicture> PaintedPictures() {
    static const PaintedPicture table[] = {
        {"geysir0", PaintGeysir0},
        {"geysir1", PaintGeysir1},
        {"eldfell", PaintEldfell},
        {"sheep", PaintSheep},
        {"waterf", PaintWaterfall},
        {"backdrop", [] { return PaintBackdrop(PaintGeysir0()); }},
        {"zkLogo", PaintLogo},
    };
    return table;
}

}  // namespace zk::photopaint
