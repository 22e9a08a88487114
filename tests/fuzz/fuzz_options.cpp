// Any bytes as OPTIONS.TXT: the reader never crashes or reads out of bounds, a file it
// rejects gives exactly the defaults, and what it accepts is written so that it reads back
// the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "datafiles/OptionsFile.h"

using namespace zk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const bool cut : {false, true}) {  // the whole file, or the start of a longer one
        const files::OptionsRead read = files::ParseOptions(bytes, cut);
        if (read.state == files::OptionsState::Bad && read.options != files::GameOptions{}) std::abort();
        // Only the file reader tells a missing or unreadable file.
        if (read.state == files::OptionsState::Missing || read.state == files::OptionsState::Unreadable) std::abort();
        if (read.state == files::OptionsState::Ok) {
            const files::OptionsRead again = files::ParseOptions(files::FormatOptions(read.options));
            if (again.state != files::OptionsState::Ok || again.options != read.options) std::abort();
        }
    }
    return 0;
}
