// Sounds never hold the game up and never speak: not for a missing file, not without
// an audio output (the usual case on a build server); a file that is no sound is named
// once. What reaches an output: the sound files as read, and the mix of those sounding
// at once.
#include <gtest/gtest.h>

#include <QAudioFormat>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Sound.h"
#include "platform/SoundFiles.h"
#include "platform/SoundMixer.h"
#include "platform/WaveData.h"
#include "tests/fakes/WaveBytes.h"

namespace zk {

namespace {

std::vector<QString> captured;

void Capture(QtMsgType, const QMessageLogContext&, const QString& message) { captured.push_back(message); }

// Collects whatever Qt says on stderr while it lives.
class MessageCatcher {
public:
    MessageCatcher() {
        captured.clear();
        previous_ = qInstallMessageHandler(Capture);
    }
    ~MessageCatcher() { qInstallMessageHandler(previous_); }
    MessageCatcher(const MessageCatcher&) = delete;
    MessageCatcher& operator=(const MessageCatcher&) = delete;

private:
    QtMessageHandler previous_;
};

std::string Beside(const char* name) { return QCoreApplication::applicationDirPath().toStdString() + "/" + name; }

}  // namespace

TEST(PlatformSound, PlaysWithoutWaitingAndSaysNothing) {
    MessageCatcher catcher;
    SoundPlayer player;  // the first look at the outputs is where Qt would complain
    const std::string files[] = {Beside("box.wav"), Beside("line.wav"), Beside("down.wav"),
                                 Beside("no-such-sound.wav"), "/nonexistent/folder/box.wav", Beside("")};
    // Twice over: the same sound again, and a missing file looked for again.
    for (int round = 0; round < 2; ++round) {
        for (const std::string& file : files) {
            QElapsedTimer clock;
            clock.start();
            player.Play(file);
            // "At once" here means no waiting for the sound or for a device; a hang
            // would show as seconds.
            EXPECT_LT(clock.elapsed(), 250) << file;
        }
    }
    QTest::qWait(300);  // loading and playing finish, or fail, in the background
    EXPECT_TRUE(captured.empty()) << captured.front().toStdString();
}

namespace {

// Whatever is written to std::cerr while it lives.
class CerrCatcher {
public:
    CerrCatcher() : previous_(std::cerr.rdbuf(text_.rdbuf())) {}
    ~CerrCatcher() { std::cerr.rdbuf(previous_); }
    CerrCatcher(const CerrCatcher&) = delete;
    CerrCatcher& operator=(const CerrCatcher&) = delete;
    std::string Text() const { return text_.str(); }

private:
    std::ostringstream text_;
    std::streambuf* previous_;
};

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
}

}  // namespace

TEST(PlatformSoundFiles, AFileThatIsNoSoundIsNamedOnceAndAMissingOneNever) {
    using namespace wave_bytes;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = QFile::encodeName(dir.path()).toStdString();
    const std::string good = folder + "/box.wav", slow = folder + "/down.wav", huge = folder + "/line.wav",
                      missing = folder + "/later.wav", aFolder = folder + "/folder.wav", pipe = folder + "/pipe.wav";
    Write(good, MakeWave(Wave(std::string(2 * 441, '\0'))));
    Write(slow, MakeWave(Wave(std::string(10000, '\0')).Rate(1)));  // what once froze the game
    Write(huge, MakeWave(Wave(std::string(kLargestWaveFile, '\0'))));
    ASSERT_EQ(::mkdir(aFolder.c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);  // opening it could wait for a writer

    CerrCatcher cerr;
    SoundFiles files;
    for (const int rate : {44100, 44100, 22050}) {  // then another output
        const SoundMixer::Sound sound = files.Load(good, rate);
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->size(), rate == 44100 ? 441u : 221u);
        for (const std::string& silent : {slow, huge, missing, aFolder, pipe}) EXPECT_FALSE(files.Load(silent, rate)) << silent;
    }
    EXPECT_EQ(cerr.Text(), "zirna-kovel: " + slow + ": its sample rate, 1 Hz, is outside 4000 to 192000 Hz; it plays no sound\n"
                           "zirna-kovel: " + huge + ": the file is larger than 2 MiB; it plays no sound\n");

    // A missing file is looked for again; one that was no sound is not read again.
    Write(missing, MakeWave(Wave(Int16s({8192}))));
    Write(slow, MakeWave(Wave(Int16s({8192}))));
    EXPECT_TRUE(files.Load(missing, 22050));
    EXPECT_FALSE(files.Load(slow, 22050));
}

namespace {

QAudioFormat Format(int channels, QAudioFormat::SampleFormat sampleFormat) {
    QAudioFormat f;
    f.setSampleRate(44100);
    f.setChannelCount(channels);
    f.setSampleFormat(sampleFormat);
    return f;
}

SoundMixer::Sound SoundOf(std::vector<float> samples) { return std::make_shared<const std::vector<float>>(std::move(samples)); }

std::vector<int16_t> Take(SoundMixer& mixer, size_t frames) {
    std::vector<int16_t> out(frames);
    EXPECT_EQ(mixer.Fill(reinterpret_cast<char*>(out.data()), static_cast<qint64>(frames * 2)), static_cast<qint64>(frames * 2));
    return out;
}

}  // namespace

TEST(PlatformMixer, SoundsPlayAlongsideEachOtherAndSilenceFillsTheRest) {
    SoundMixer mixer(Format(1, QAudioFormat::Int16));
    EXPECT_TRUE(mixer.Silent());
    EXPECT_EQ(Take(mixer, 3), (std::vector<int16_t>{0, 0, 0}));

    const auto blip = SoundOf({0.25f, 0.25f, 0.25f, 0.25f});
    mixer.Add(blip);
    EXPECT_FALSE(mixer.Silent());
    EXPECT_EQ(Take(mixer, 2), (std::vector<int16_t>{8192, 8192}));
    mixer.Add(blip);  // the same sound again, while the first still sounds
    mixer.Add(SoundOf({-0.125f}));
    EXPECT_EQ(Take(mixer, 5), (std::vector<int16_t>{12288, 16384, 8192, 8192, 0}));
    EXPECT_TRUE(mixer.Silent());
}

TEST(PlatformMixer, LoudMomentsBendBelowFullScaleAndQuietOnesStayExact) {
    SoundMixer mixer(Format(1, QAudioFormat::Int16));
    for (int i = 0; i < 3; ++i) mixer.Add(SoundOf({0.7f, 0.5f, -0.7f, 0.2f}));
    mixer.Add(SoundOf({0.0f, 0.0f, 0.0f, 0.0f, 0.7f}));
    const std::vector<int16_t> out = Take(mixer, 5);
    EXPECT_GT(out[0], 30000);  // 2.1 in all
    EXPECT_LE(out[0], 32767);
    EXPECT_GT(out[0], out[1]);  // 1.5: still in order
    EXPECT_LT(out[2], -30000);
    EXPECT_EQ(out[3], std::lround(0.6 * 32767));  // under the bend nothing changes
    EXPECT_EQ(out[4], std::lround(0.7 * 32767));
}

TEST(PlatformMixer, ThePlayersVoicesAreLimitedAndTheOldestGivesWay) {
    SoundMixer mixer(Format(1, QAudioFormat::Int16));
    mixer.Add(SoundOf({0.5f, 0.5f}));
    for (size_t i = 1; i < SoundMixer::kMaxVoices; ++i) mixer.Add(SoundOf({0.0f, 0.0f}));
    EXPECT_EQ(Take(mixer, 1), (std::vector<int16_t>{16384}));
    mixer.Add(SoundOf({0.0f}));  // one more: the loud first one stops
    EXPECT_EQ(Take(mixer, 1), (std::vector<int16_t>{0}));
}

TEST(PlatformMixer, WritesWholeFramesInTheOutputsOwnFormat) {
    SoundMixer stereo(Format(2, QAudioFormat::Float));
    stereo.Add(SoundOf({0.5f, -0.25f}));
    std::vector<float> out(5, 9.0f);
    // Room for two frames and a half: only whole frames are written.
    EXPECT_EQ(stereo.Fill(reinterpret_cast<char*>(out.data()), 20), 16);
    EXPECT_EQ(out, (std::vector<float>{0.5f, 0.5f, -0.25f, -0.25f, 9.0f}));

    SoundMixer bytes(Format(1, QAudioFormat::UInt8));
    bytes.Add(SoundOf({-0.5f, 0.0f, 0.5f}));
    std::vector<uint8_t> b(3);
    EXPECT_EQ(bytes.Fill(reinterpret_cast<char*>(b.data()), 3), 3);
    EXPECT_EQ(b, (std::vector<uint8_t>{64, 128, 192}));

    EXPECT_TRUE(SoundMixer::CanWrite(Format(6, QAudioFormat::Int32)));
    EXPECT_FALSE(SoundMixer::CanWrite(QAudioFormat()));
}

}  // namespace zk
