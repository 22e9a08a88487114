#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/logic.h"

// The start-up procedure and the program's globals, in their order of declaration.
namespace zk::Startup {

inline std::string Language = "E";  // the language letter, one of texts::Languages()
// The program folder followed by "/", as the file system's bytes; empty when the folder
// cannot be found, and then no file is read or written and no sound plays.
inline std::string AppPath;
inline std::string SoundPath;  // the same text, held apart for the sounds
inline int16_t TwipsX = 15;         // twips per pixel across
inline int16_t TwipsY = 15;         // twips per pixel down
inline std::unique_ptr<logic> TheLogic;  // keeps the one controller alive

// The first code that runs: checks the screen and creates the controller, which brings
// up the windows. Returns with the program waiting for events, or, after a refused
// screen, with Platform::Quit called and no window shown.
void Main(Platform& platform, WindowSet& windows);

}  // namespace zk::Startup
