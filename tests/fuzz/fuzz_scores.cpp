// Any bytes as HI.SCO: the reader never crashes or reads out of bounds and always gives ten
// rows, a fresh list unless it accepts the file. The same bytes also make a list of any
// names and numbers, which the writer must turn into a file that reads back as the list.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "view/panels/files/ScoreFile.h"

namespace {

// What reading a written list gives: the names as written.
files::ScoreRows AsWritten(files::ScoreRows rows) {
    for (files::ScoreRow& row : rows) row.name = files::NameAsWritten(row.name);
    return rows;
}

void ExpectReadsBack(const files::ScoreRows& rows) {
    const files::ScoresRead back = files::ParseScores(files::FormatScores(rows));
    if (back.state != files::ScoresState::Ok || back.rows != AsWritten(rows)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const files::ScoresRead read = files::ParseScores(bytes);
    if (read.state == files::ScoresState::Ok) {
        ExpectReadsBack(read.rows);
    } else if (read.rows != files::FreshRows() || read.state == files::ScoresState::Missing) {
        std::abort();
    }

    FuzzedDataProvider provider(data, size);
    files::ScoreRows rows;
    for (files::ScoreRow& row : rows) {
        row.name = provider.ConsumeRandomLengthString(8);
        row.startLevel = provider.ConsumeIntegral<int16_t>();
        row.endLevel = provider.ConsumeIntegral<int16_t>();
        row.score = provider.ConsumeIntegral<int32_t>();
    }
    ExpectReadsBack(rows);
    return 0;
}
