#include <gtest/gtest.h>

#include <string>

#include "datafiles/ScoreFile.h"

namespace zk {

using files::ScoreRow;
using files::ScoreRows;
using files::ScoresState;

namespace {

// Every field differs from row to row, so a swapped or shifted row cannot pass for another: row 0
// is "ax", 1, 3, 5000 and row 9 is "jx", 10, 12, 1400.
ScoreRows SomeRows() {
    ScoreRows rows;
    for (int i = 0; i < 10; ++i) {
        rows[i] = {std::string(1, static_cast<char>('a' + i)) + "x", static_cast<int16_t>(i + 1),
                   static_cast<int16_t>(i + 3), 5000 - 400 * i};
    }
    return rows;
}

}  // namespace

TEST(ScoresFileTest, AFreshListIsWrittenAsTenKqzLinesAndItsCheckValue) {
    const std::string text = files::FormatScores(files::FreshRows());
    std::string expected;
    for (int i = 0; i < 10; ++i) expected += "\"Kqz\",1,1,100\r\n";
    // The row lines above are spelled out by hand, which pins the format itself; only the check
    // value is taken from the code under test.
    expected += std::to_string(files::CheckValue(files::FreshRows())) + "\r\n";
    EXPECT_EQ(text, expected);
    EXPECT_EQ(files::ParseScores(text).state, ScoresState::Ok);
}

TEST(ScoresFileTest, CheckValueIgnoresStartLevelsButNotScoresLevelsFirstLettersOrOrder) {
    const ScoreRows rows = SomeRows();
    const int32_t check = files::CheckValue(rows);
    ScoreRows changed = rows;
    changed[4].startLevel = 9;
    // Row 7 goes from "hx" to "hzzz", so both its length and its tail change while the "h" stays.
    changed[7].name = rows[7].name.substr(0, 1) + "zzz";  // only the first character counts
    EXPECT_EQ(files::CheckValue(changed), check);

    // Each change is made on a fresh copy of the rows, so one change cannot hide or cancel
    // another.
    const auto differs = [&](auto change) {
        ScoreRows r = rows;
        change(r);
        return files::CheckValue(r) != check;
    };
    // Done for each row, because a row left out of the sum would otherwise go unnoticed. The
    // values include the awkward ends: the lowest 32-bit score, a negative level, a letter above
    // 127 and a name with no first character at all.
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(differs([i](ScoreRows& r) { r[i].score += 1; })) << i;
        EXPECT_TRUE(differs([i](ScoreRows& r) { r[i].score = INT32_MIN; })) << i;
        EXPECT_TRUE(differs([i](ScoreRows& r) { r[i].endLevel = -1; })) << i;
        EXPECT_TRUE(differs([i](ScoreRows& r) { r[i].name = "\xE9"; })) << i;
        EXPECT_TRUE(differs([i](ScoreRows& r) { r[i].name.clear(); })) << i;
    }
    // The same ten rows in another order must give another value, so a row's position has to count
    // as well as its contents.
    EXPECT_TRUE(differs([](ScoreRows& r) { std::swap(r[2], r[3]); }));
}

// One of the names holds a NUL; its explicit length of 2 keeps the character after it, where a
// plain literal would end.
TEST(ScoresFileTest, AwkwardNamesReadBackAsWritten) {
    // Names take any 8-bit code; the numbers are read from the right, so quotes and commas
    // in a name survive, and only a line end becomes a blank.
    for (const std::string& name : std::initializer_list<std::string>{"", "   ", "\"", "\"\"", "a\"b", "\",1,", "a,b", "\xE9\xF0\xFE", std::string("\0x", 2),
                                   "\x7f\x1a\t"}) {
        ScoreRows rows = SomeRows();
        // With the name ",1, put between its quotes, row 3 is written as "",1,",4,6,3800. Read
        // from the left, that looks like an empty name followed by a 1. Row 9 gets the name too,
        // as the last row before the check value.
        rows[3].name = name;
        rows[9].name = name;
        const files::ScoresRead read = files::ParseScores(files::FormatScores(rows));
        ASSERT_EQ(read.state, ScoresState::Ok) << name << ": " << read.problem;
        EXPECT_EQ(read.rows, rows) << name;
    }
    for (int code = 0; code < 256; ++code) {
        ScoreRows rows = SomeRows();
        rows[0].name = std::string(1, static_cast<char>(code)) + "\r\n";
        const files::ScoresRead read = files::ParseScores(files::FormatScores(rows));
        ASSERT_EQ(read.state, ScoresState::Ok) << code << ": " << read.problem;
        // The name is replaced only after the text was made, so the writer still gets the raw line
        // ends. Code 65 comes back as "A" and two blanks, code 10 as three blanks.
        rows[0].name = files::NameAsWritten(rows[0].name);
        EXPECT_EQ(read.rows, rows) << code;
    }
    // The loop above uses NameAsWritten for its own expectation, so the function is pinned here by
    // a literal: one blank for each CR or LF, with the length kept.
    EXPECT_EQ(files::NameAsWritten("a\rb\n"), "a b ");
}

TEST(ScoresFileTest, AcceptsBlanksAroundFieldsBareLfAndNoFinalLineEndAndIgnoresWhatFollows) {
    const ScoreRows rows = SomeRows();
    std::string loose;
    for (const ScoreRow& row : rows) {
        // Row 0 becomes two blanks, "ax" in quotes, a blank, a comma, " 1", a tab, ",+3, 5000 "
        // and a bare LF: blanks, a tab and a plus sign around the numbers must all be accepted.
        loose += "  \"" + row.name + "\" , " + std::to_string(row.startLevel) + "\t,+" + std::to_string(row.endLevel) +
                 ", " + std::to_string(row.score) + " \n";
    }
    loose += " " + std::to_string(files::CheckValue(rows));
    for (const std::string& text : {loose, files::FormatScores(rows) + "junk\r\n\"x\",1,1,1\r\n\xff"}) {
        const files::ScoresRead read = files::ParseScores(text);
        EXPECT_EQ(read.state, ScoresState::Ok) << read.problem;
        EXPECT_EQ(read.rows, rows);
    }
}

TEST(ScoresFileTest, GarbageGivesAFreshListAndSaysWhichLine) {
    const std::string good = files::FormatScores(SomeRows());
    const auto replaceLine = [&](int line, const std::string& with) {
        std::string text;
        int n = 1;
        for (std::size_t pos = 0; pos < good.size(); ++n) {
            // The + 2 takes in the CR LF. The search has to succeed every time, which holds
            // because the text ends with CR LF; a failed one would wrap round to position 1.
            const std::size_t end = good.find("\r\n", pos) + 2;
            text += n == line ? with + "\r\n" : good.substr(pos, end - pos);
            pos = end;
        }
        return text;
    };
    struct Case {
        std::string text;
        const char* problemStart;
    };
    for (const Case& c : {
             Case{"", "line 1 is missing"},
             Case{std::string(5000, '\0'), "line 1 is not"},
             Case{good.substr(0, good.find("\r\n") + 2), "line 2 is missing"},
             Case{good.substr(0, good.rfind("\r\n", good.size() - 3) + 2), "line 11, the check value, is missing"},
             Case{replaceLine(3, "\"ab\",1,1"), "line 3 is not"},
             Case{replaceLine(3, "ab,1,1,1"), "line 3 is not"},
             Case{replaceLine(3, "\"ab,1,1,1"), "line 3 is not"},
             Case{replaceLine(3, "\"ab\",1,32768,1"), "line 3 is not"},
             Case{replaceLine(3, "\"ab\",-32769,1,1"), "line 3 is not"},
             Case{replaceLine(3, "\"ab\",1,1,2147483648"), "line 3 is not"},
             Case{replaceLine(3, "\"ab\",1,1,1.5"), "line 3 is not"},
             Case{replaceLine(3, "\"ab\",1,1,"), "line 3 is not"},
             Case{replaceLine(3, ",,,"), "line 3 is not"},
             Case{replaceLine(3, std::string(300000, ',')), "line 3 is not"},
             Case{replaceLine(11, "99999999999"), "line 11 does not begin"},
             Case{replaceLine(11, "12x"), "the check value"},
             Case{replaceLine(11, "0"), "the check value"},
             Case{" 0 \r\n\r\n", "line 1 is not"},
         }) {
        const files::ScoresRead read = files::ParseScores(c.text);
        EXPECT_EQ(read.state, ScoresState::Bad) << c.text.substr(0, 60);
        EXPECT_EQ(read.rows, files::FreshRows());
        // Searching backwards from position 0 can only match at the start, so this is a test for a
        // prefix; the rest of the message is left open.
        EXPECT_EQ(read.problem.rfind(c.problemStart, 0), 0u) << read.problem;
    }
    // A lone 0 is a state of its own, not an error, with or without blanks and with CR LF, LF or
    // no line end.
    for (const std::string text : {" 0 \r\n", "0", " 0\n"}) {
        EXPECT_EQ(files::ParseScores(text).state, ScoresState::Reset) << text;
    }
}

TEST(ScoresFileTest, TheCheckValueEndsAtTheFirstCharacterThatCannotContinueIt) {
    const ScoreRows rows = SomeRows();
    const std::string check = std::to_string(files::CheckValue(rows));
    std::string rowLines = files::FormatScores(rows);
    rowLines.resize(rowLines.size() - check.size() - 2);
    for (const std::string& line11 : {check + ",7", check + " junk", check + "junk", check + "\t", check + ".5",
                                      check + "-3", check + "+", "  " + check + " 0 ", "\t" + check + "\xff"}) {
        // If the check value were 57, then "57,7", "57.5" and "57-3" would all have to be read as
        // 57.
        const files::ScoresRead read = files::ParseScores(rowLines + line11 + "\r\nmore\r\n");
        EXPECT_EQ(read.state, ScoresState::Ok) << line11 << ": " << read.problem;
        EXPECT_EQ(read.rows, rows) << line11;
        EXPECT_EQ(files::ParseScores(rowLines + line11).state, ScoresState::Ok) << line11 << " as the last bytes";
    }
    // A line 11 that does not begin with a whole number in the 32-bit range.
    for (const std::string& line11 : {std::string(), std::string(" "), "x" + check, "," + check, "- " + check,
                                      "+-" + check, "--" + check, std::string("-"), std::string("2147483648"),
                                      std::string("-2147483649,") + check, std::string(40, '9') + " " + check}) {
        const files::ScoresRead read = files::ParseScores(rowLines + line11 + "\r\n");
        EXPECT_EQ(read.state, ScoresState::Bad) << line11;
        EXPECT_EQ(read.rows, files::FreshRows()) << line11;
        EXPECT_EQ(read.problem.rfind("line 11 does not begin with a whole number", 0), 0u) << line11 << ": " << read.problem;
    }
    // Both ends of the range are whole numbers; whether they match is the check's business.
    for (const char* line11 : {"2147483647,", "-2147483648x"}) {
        // These are the nearest neighbours of the refused 2147483648 and -2147483649 above, so the
        // message must move on from the form of the number to its value.
        EXPECT_EQ(files::ParseScores(rowLines + line11).problem, "the check value on line 11 does not match the rows");
    }
}

TEST(ScoresFileTest, ALineCutShortByTheReadLimitIsSaidSo) {
    // The reader hands the parser only the start of a long file; a line that runs to the
    // cut is not whole, whatever it looks like so far.
    const ScoreRows rows = SomeRows();
    const std::string good = files::FormatScores(rows);
    const std::string check = std::to_string(files::CheckValue(rows));
    const std::string rowLines = good.substr(0, good.size() - check.size() - 2);
    struct Case {
        std::string start;
        ScoresState state;
        const char* problemStart;
    };
    for (const Case& c : {
             Case{std::string(1000, 'x'), ScoresState::Bad, "line 1 goes on past the first 65536 bytes"},
             Case{good.substr(0, good.find('\n') + 1), ScoresState::Bad, "line 2 goes on past"},
             Case{good.substr(0, 40), ScoresState::Bad, "line 3 goes on past"},
             Case{rowLines, ScoresState::Bad, "line 11 goes on past"},
             Case{rowLines + "-", ScoresState::Bad, "line 11 goes on past"},
             Case{rowLines + check, ScoresState::Bad, "line 11 goes on past"},  // more digits may follow
             Case{rowLines + check + ",", ScoresState::Ok, ""},  // they cannot: the rest is ignored
             Case{rowLines + "x", ScoresState::Bad, "line 11 does not begin"},
             Case{good + "more", ScoresState::Ok, ""},
             Case{" 0 \r\n", ScoresState::Bad, "line 1 is not"},  // no reset line: more follows
         }) {
        // The second argument says that the text is only the start of a longer file. The 65536 in
        // the message is the read limit, not the length of these short texts.
        const files::ScoresRead read = files::ParseScores(c.start, true);
        EXPECT_EQ(read.state, c.state) << c.start.substr(0, 60);
        // An empty problemStart matches any message, so for the Ok cases the state is what
        // decides.
        EXPECT_EQ(read.problem.rfind(c.problemStart, 0), 0u) << read.problem;
    }
}

}  // namespace zk
