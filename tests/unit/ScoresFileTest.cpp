#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "view/panels/files/OptionsFile.h"
#include "view/panels/files/SafeWrite.h"
#include "view/panels/files/ScoreFile.h"

using files::ScoreRow;
using files::ScoreRows;
using files::ScoresState;

namespace {

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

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
    expected += std::to_string(files::CheckValue(files::FreshRows())) + "\r\n";
    EXPECT_EQ(text, expected);
    EXPECT_EQ(files::ParseScores(text).state, ScoresState::Ok);
}

TEST(ScoresFileTest, CheckValueIgnoresStartLevelsButNotScoresLevelsFirstLettersOrOrder) {
    const ScoreRows rows = SomeRows();
    const int32_t check = files::CheckValue(rows);
    ScoreRows changed = rows;
    changed[4].startLevel = 9;
    changed[7].name = rows[7].name.substr(0, 1) + "zzz";  // only the first character counts
    EXPECT_EQ(files::CheckValue(changed), check);

    const auto differs = [&](auto change) {
        ScoreRows r = rows;
        change(r);
        return files::CheckValue(r) != check;
    };
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(differs([i](ScoreRows& r) { r[i].score += 1; })) << i;
        EXPECT_TRUE(differs([i](ScoreRows& r) { r[i].score = INT32_MIN; })) << i;
        EXPECT_TRUE(differs([i](ScoreRows& r) { r[i].endLevel = -1; })) << i;
        EXPECT_TRUE(differs([i](ScoreRows& r) { r[i].name = "\xE9"; })) << i;
        EXPECT_TRUE(differs([i](ScoreRows& r) { r[i].name.clear(); })) << i;
    }
    EXPECT_TRUE(differs([](ScoreRows& r) { std::swap(r[2], r[3]); }));
}

TEST(ScoresFileTest, AwkwardNamesReadBackAsWritten) {
    // Names take any 8-bit code; the numbers are read from the right, so quotes and commas
    // in a name survive, and only a line end becomes a blank.
    for (const std::string& name : std::initializer_list<std::string>{"", "   ", "\"", "\"\"", "a\"b", "\",1,", "a,b", "\xE9\xF0\xFE", std::string("\0x", 2),
                                   "\x7f\x1a\t"}) {
        ScoreRows rows = SomeRows();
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
        rows[0].name = files::NameAsWritten(rows[0].name);
        EXPECT_EQ(read.rows, rows) << code;
    }
    EXPECT_EQ(files::NameAsWritten("a\rb\n"), "a b ");
}

TEST(ScoresFileTest, AcceptsBlanksAroundFieldsBareLfAndNoFinalLineEndAndIgnoresWhatFollows) {
    const ScoreRows rows = SomeRows();
    std::string loose;
    for (const ScoreRow& row : rows) {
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
             Case{replaceLine(11, "99999999999"), "line 11 is not"},
             Case{replaceLine(11, "12x"), "line 11 is not"},
             Case{replaceLine(11, "0"), "the check value"},
             Case{" 0 \r\n\r\n", "line 1 is not"},
         }) {
        const files::ScoresRead read = files::ParseScores(c.text);
        EXPECT_EQ(read.state, ScoresState::Bad) << c.text.substr(0, 60);
        EXPECT_EQ(read.rows, files::FreshRows());
        EXPECT_EQ(read.problem.rfind(c.problemStart, 0), 0u) << read.problem;
    }
    for (const std::string text : {" 0 \r\n", "0", " 0\n"}) {
        EXPECT_EQ(files::ParseScores(text).state, ScoresState::Reset) << text;
    }
}

// ---- Files on disk -------------------------------------------------------------------

class SafeWriteTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    void SetUp() override {
        char pattern[] = "/tmp/zk-files-XXXXXX";
        dir = mkdtemp(pattern);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir, ec);
    }
    int Entries() const {
        return static_cast<int>(std::distance(std::filesystem::directory_iterator(dir), {}));
    }
};

TEST_F(SafeWriteTest, AWriteThatFailsHalfWayLeavesTheOldFileAsItWas) {
    const std::string path = dir / "HI.SCO";
    const std::string old = files::FormatScores(SomeRows());
    ASSERT_FALSE(files::WriteFileSafely(path, old));
    const std::string fresh = files::FormatScores(files::FreshRows());

    // A disk that fills up after half of the bytes, and a program killed at the same point
    // (the writer never returns to finish the file).
    const files::StreamWriter fullDisk = [](std::ostream& out, std::string_view bytes) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2));
        out.flush();
        out.setstate(std::ios::badbit);
    };
    const auto error = files::WriteFileSafely(path, fresh, fullDisk);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(path), std::string::npos) << *error;
    EXPECT_EQ(Slurp(path), old);
    EXPECT_EQ(Entries(), 1) << "the temporary file is removed";

    const files::StreamWriter killed = [](std::ostream& out, std::string_view bytes) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2));
        out.flush();
        throw std::runtime_error("killed");
    };
    EXPECT_THROW(files::WriteFileSafely(path, fresh, killed), std::runtime_error);
    EXPECT_EQ(Slurp(path), old);
    EXPECT_EQ(files::ReadScoreFile(path).rows, SomeRows());

    ASSERT_FALSE(files::WriteFileSafely(path, fresh));
    EXPECT_EQ(Slurp(path), fresh);
}

TEST_F(SafeWriteTest, ReplacesTheFileKeepingItsPermissions) {
    const std::filesystem::path path = dir / "OPTIONS.TXT";
    ASSERT_FALSE(files::WriteFileSafely(path, "old"));
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_FALSE(files::WriteFileSafely(path, "new"));
    EXPECT_EQ(Slurp(path), "new");
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(Entries(), 1);
}

TEST_F(SafeWriteTest, AFolderThatCannotTakeTheFileGivesAnErrorAndNoFile) {
    // A name taken by a folder, and a folder that does not exist.
    std::filesystem::create_directory(dir / "HI.SCO");
    for (const std::filesystem::path& path : {dir / "HI.SCO", dir / "gone" / "HI.SCO"}) {
        const auto error = files::WriteFileSafely(path, files::kResetLine);
        ASSERT_TRUE(error) << path;
        EXPECT_EQ(error->find('\n'), std::string::npos);
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "HI.SCO"));
    EXPECT_EQ(Entries(), 1);
}

TEST_F(SafeWriteTest, ReadersTellAMissingFileFromOneThatCannotBeRead) {
    EXPECT_EQ(files::ReadScoreFile(dir / "HI.SCO").state, ScoresState::Missing);
    EXPECT_EQ(files::ReadOptionsFile(dir / "OPTIONS.TXT").state, files::OptionsState::Missing);
    std::filesystem::create_directory(dir / "HI.SCO");
    std::filesystem::create_directory(dir / "OPTIONS.TXT");
    EXPECT_EQ(files::ReadScoreFile(dir / "HI.SCO").state, ScoresState::Bad);
    EXPECT_EQ(files::ReadOptionsFile(dir / "OPTIONS.TXT").state, files::OptionsState::Bad);
    // A name of other case is another file.
    std::ofstream(dir / "hi.sco") << files::FormatScores(SomeRows());
    EXPECT_EQ(files::ReadScoreFile(dir / "Hi.Sco").state, ScoresState::Missing);
}
