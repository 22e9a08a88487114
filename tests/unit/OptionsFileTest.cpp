/*
 * Checks the text form of the options: FormatOptions writes four numbers and a language letter on
 * five lines, and ParseOptions reads them back with a state and a problem text. Reading is all or
 * nothing, so one bad line gives the defaults for the whole set. The parser's second argument says
 * that the text was cut at the reader's limit, which changes how an unfinished line is judged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "datafiles/OptionsFile.h"

namespace zk {

using files::GameOptions;
using files::OptionsState;

TEST(OptionsFileTest, WritesFiveCrLfLinesWithPrintedNumbersAndTheBareLetter) {
    // A number that is not negative gets a blank where the minus would stand, and a blank follows
    // each number: 10 becomes " 10 ", -1 becomes "-1 ".
    EXPECT_EQ(files::FormatOptions(GameOptions{}), " 1 \r\n 1 \r\n 0 \r\n 0 \r\nE\r\n");
    EXPECT_EQ(files::FormatOptions(GameOptions{0, 10, 1, -1, "W"}), " 0 \r\n 10 \r\n 1 \r\n-1 \r\nW\r\n");
    EXPECT_EQ(files::PrintedNumber(-32768), "-32768 ");
    EXPECT_EQ(files::PrintedNumber(32767), " 32767 ");
}

TEST(OptionsFileTest, ValuesWrittenReadBackTheSame) {
    // The last set has an empty language. It still writes a fifth line, an empty one, and that
    // reads back as Ok, unlike a fifth line that is absent.
    for (const GameOptions& options : {GameOptions{}, GameOptions{0, 10, 1, 1, "I"}, GameOptions{-32768, 32767, -1, 7, "e"},
                                       GameOptions{1, 1, 0, 0, ""}}) {
        const files::OptionsRead read = files::ParseOptions(files::FormatOptions(options));
        EXPECT_EQ(read.state, OptionsState::Ok);
        EXPECT_EQ(read.options, options);
    }
}

TEST(OptionsFileTest, AcceptsOtherBlanksLineEndsAndTrailingLines) {
    const GameOptions expected{0, 7, 1, 1, "G"};
    for (const char* text : {
             "0\r\n7\r\n1\r\n1\r\nG",                 // no blanks, no final line end
             "0\n7\n1\n1\nG\n",                       // bare LF
             "\t 0\t\r\n+7  \r\n 01 \r\n 1 \r\nG\r\n",  // tabs, a plus sign, a leading zero
             " 0 \r\n 7 \r\n 1 \r\n 1 \r\nG\r\nmore\r\nlines\r\n",
         }) {
        const files::OptionsRead read = files::ParseOptions(text);
        EXPECT_EQ(read.state, OptionsState::Ok) << text;
        EXPECT_EQ(read.options, expected) << text;
    }
    // The fifth line is the letter exactly as it stands: "e" is no known letter.
    EXPECT_EQ(files::ParseOptions(" 1 \r\n 1 \r\n 0 \r\n 0 \r\ne\r\n").options.language, "e");
}

TEST(OptionsFileTest, AnythingElseGivesTheDefaultsAndSaysWhichLine) {
    struct Case {
        std::string text;
        const char* problemStart;
    };
    for (const Case& c : {
             Case{"", "line 1 is missing"},
             Case{" 1 \r\n 1 \r\n 0 \r\n 0 \r\n", "line 5 is missing"},
             Case{" 1 \r\n 32768 \r\n 0 \r\n 0 \r\nE\r\n", "line 2 is not"},
             Case{" 1 \r\n 1 \r\n-32769\r\n 0 \r\nE\r\n", "line 3 is not"},
             Case{" 1 \r\n 1 \r\n 0 \r\n 1.0 \r\nE\r\n", "line 4 is not"},
             Case{"1 2\r\n 1 \r\n 0 \r\n 0 \r\nE\r\n", "line 1 is not"},
             Case{"-\r\n 1 \r\n 0 \r\n 0 \r\nE\r\n", "line 1 is not"},
             Case{"+-1\r\n 1 \r\n 0 \r\n 0 \r\nE\r\n", "line 1 is not"},
             Case{"\r\n 1 \r\n 0 \r\n 0 \r\nE\r\n", "line 1 is not"},
             Case{std::string("\0\xff\x01\r\n", 5) + std::string(100000, 'x'), "line 3 is missing"},
             Case{std::string(200000, '7') + "\r\n1\r\n1\r\n1\r\nE\r\n", "line 1 is not"},
         }) {
        const files::OptionsRead read = files::ParseOptions(c.text);
        EXPECT_EQ(read.state, OptionsState::Bad) << c.text.substr(0, 40);
        EXPECT_EQ(read.options, GameOptions{}) << c.text.substr(0, 40);
        // rfind with position 0 can match at the start only, so this tests for a prefix and leaves
        // the rest of the message free.
        EXPECT_EQ(read.problem.rfind(c.problemStart, 0), 0u) << read.problem;
    }
}

TEST(OptionsFileTest, ALineCutShortByTheReadLimitIsSaidSo) {
    struct Case {
        std::string start;
        const char* problemStart;
    };
    for (const Case& c : {
             Case{std::string(5000, ' '), "line 1 goes on past the first 65536 bytes, more than the reader takes"},
             Case{" 1 \r\n 1 \r\n", "line 3 goes on past"},
             Case{" 1 \r\n 1 \r\n 0 \r\n 0 \r\nE", "line 5 goes on past"},
         }) {
        const files::OptionsRead read = files::ParseOptions(c.start, true);
        EXPECT_EQ(read.state, OptionsState::Bad) << c.start.substr(0, 40);
        EXPECT_EQ(read.problem.rfind(c.problemStart, 0), 0u) << read.problem;
    }
    // The cut falls into a sixth line. The five that count have their line ends, so the options
    // are accepted.
    const files::OptionsRead read = files::ParseOptions(" 0 \r\n 7 \r\n 1 \r\n 1 \r\nG\r\nmo", true);
    EXPECT_EQ(read.state, OptionsState::Ok) << read.problem;
    EXPECT_EQ(read.options, (GameOptions{0, 7, 1, 1, "G"}));
}

}  // namespace zk
