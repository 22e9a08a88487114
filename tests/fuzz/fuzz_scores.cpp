// Any bytes as HI.SCO: the reader never crashes or reads out of bounds and always gives ten
// rows, a fresh list unless it accepts the file. The same bytes also make a list of any
// names and numbers, which the writer must turn into a file that reads back as the list,
// also with any text after the check value on its line.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "datafiles/ScoreFile.h"

using namespace zk;

namespace {

// What reading a written list gives: the names as written.
files::ScoreRows AsWritten(files::ScoreRows rows) {
    for (files::ScoreRow& row : rows) row.name = files::NameAsWritten(row.name);
    return rows;
}

void ExpectReadsBack(const files::ScoreRows& rows, std::string_view afterCheck = {}) {
    std::string text = files::FormatScores(rows);
    text.insert(text.size() - 2, afterCheck);
    const files::ScoresRead back = files::ParseScores(text);
    if (back.state != files::ScoresState::Ok || back.rows != AsWritten(rows)) std::abort();
}

void ExpectFreshUnlessOk(const files::ScoresRead& read) {
    if (read.state == files::ScoresState::Ok) {
        ExpectReadsBack(read.rows);
    } else if (read.rows != files::FreshRows() || read.state == files::ScoresState::Missing ||
               read.state == files::ScoresState::Unreadable) {
        std::abort();  // only the file reader tells a missing or unreadable file
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ExpectFreshUnlessOk(files::ParseScores(bytes));
    ExpectFreshUnlessOk(files::ParseScores(bytes, true));  // as the start of a longer file

    FuzzedDataProvider provider(data, size);
    files::ScoreRows rows;
    for (files::ScoreRow& row : rows) {
        row.name = provider.ConsumeRandomLengthString(8);
        row.startLevel = provider.ConsumeIntegral<int16_t>();
        row.endLevel = provider.ConsumeIntegral<int16_t>();
        row.score = provider.ConsumeIntegral<int32_t>();
    }
    ExpectReadsBack(rows);
    // Whatever follows the check value on its line is ignored, as long as it cannot be
    // taken for more of its digits.
    std::string tail = provider.ConsumeRemainingBytesAsString();
    if (tail.find_first_of("\r\n") != std::string::npos) tail.erase(tail.find_first_of("\r\n"));
    if (!tail.empty() && tail.front() >= '0' && tail.front() <= '9') tail.insert(0, ",");
    ExpectReadsBack(rows, tail);
    return 0;
}
