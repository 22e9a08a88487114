// zk-xprobe: what the end-to-end tests need of the X server that the shell tools lack.
//
//   zk-xprobe cursor            the pointer's picture as the screen shows it now:
//                               "WIDTH HEIGHT XHOT YHOT HASH" (HASH: FNV-1a of its pixels)
//   zk-xprobe close WINDOW      asks the window to close, as a window manager does: a
//                               WM_DELETE_WINDOW message of the WM_PROTOCOLS kind
//
// WINDOW is a window id in decimal or 0x-hex, as xdotool and xwininfo print them.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: zk-xprobe cursor | close WINDOW\n");
    return 2;
}

int PrintCursor(Display* display) {
    int eventBase = 0, errorBase = 0;
    if (!XFixesQueryExtension(display, &eventBase, &errorBase)) {
        std::fprintf(stderr, "zk-xprobe: the X server has no XFixes\n");
        return 1;
    }
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (!image) {
        std::fprintf(stderr, "zk-xprobe: no cursor image\n");
        return 1;
    }
    // The pixels come as unsigned longs holding 32-bit ARGB each, whatever the width of long.
    uint32_t hash = 2166136261u;
    const size_t count = static_cast<size_t>(image->width) * image->height;
    for (size_t i = 0; i < count; ++i) {
        const auto argb = static_cast<uint32_t>(image->pixels[i]);
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (argb >> shift) & 0xFFu;
            hash *= 16777619u;
        }
    }
    std::printf("%d %d %d %d %08x\n", image->width, image->height, image->xhot, image->yhot, hash);
    XFree(image);
    return 0;
}

int SendClose(Display* display, const char* idText) {
    char* end = nullptr;
    const unsigned long id = std::strtoul(idText, &end, 0);
    if (!end || *end || id == 0) return Usage();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // Sent to the client window with no event mask, as the protocol has it.
    if (!XSendEvent(display, id, False, NoEventMask, &event)) {
        std::fprintf(stderr, "zk-xprobe: could not send to window %s\n", idText);
        return 1;
    }
    XSync(display, False);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "zk-xprobe: cannot open the display\n");
        return 1;
    }
    int rc = 0;
    if (std::strcmp(argv[1], "cursor") == 0 && argc == 2) {
        rc = PrintCursor(display);
    } else if (std::strcmp(argv[1], "close") == 0 && argc == 3) {
        rc = SendClose(display, argv[2]);
    } else {
        rc = Usage();
    }
    XCloseDisplay(display);
    return rc;
}
