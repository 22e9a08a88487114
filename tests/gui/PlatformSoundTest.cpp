// Sounds never hold the game up and never speak: not for a missing file, not without
// an audio output (the usual case on a build server). What reaches an output: the
// sound files as read, and the mix of those sounding at once.
#include <gtest/gtest.h>

#include <QAudioFormat>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Sound.h"
#include "platform/SoundMixer.h"
#include "platform/WaveData.h"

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

void PutLe(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A WAVE file as other programs write them: the format, the sample data as raw bytes,
// and chunks of their own before the sound.
struct WaveSpec {
    uint16_t tag = 1, channels = 1, bits = 16;
    uint32_t rate = 44100;
    std::string data;
    bool extensible = false;
    std::string extraChunk;  // an odd-sized "LIST" chunk before the format, when set

    WaveSpec& Tag(uint16_t v) { return tag = v, *this; }
    WaveSpec& Channels(uint16_t v) { return channels = v, *this; }
    WaveSpec& Bits(uint16_t v) { return bits = v, *this; }
    WaveSpec& Rate(uint32_t v) { return rate = v, *this; }
    WaveSpec& Extensible() { return extensible = true, *this; }
    WaveSpec& Extra(std::string v) { return extraChunk = std::move(v), *this; }
};

WaveSpec Wave(std::string data) {
    WaveSpec w;
    w.data = std::move(data);
    return w;
}

std::string MakeWave(const WaveSpec& w) {
    std::string body = "WAVE";
    if (!w.extraChunk.empty()) {
        body += "LIST";
        PutLe(body, static_cast<uint32_t>(w.extraChunk.size()), 4);
        body += w.extraChunk;
        if (w.extraChunk.size() % 2) body.push_back('\0');
    }
    body += "fmt ";
    PutLe(body, w.extensible ? 40 : 16, 4);
    PutLe(body, w.extensible ? 0xFFFE : w.tag, 2);
    PutLe(body, w.channels, 2);
    PutLe(body, w.rate, 4);
    PutLe(body, w.rate * w.channels * (w.bits / 8), 4);
    PutLe(body, w.channels * (w.bits / 8), 2);
    PutLe(body, w.bits, 2);
    if (w.extensible) {
        PutLe(body, 22, 2);
        PutLe(body, w.bits, 2);
        PutLe(body, 0, 4);
        PutLe(body, w.tag, 2);  // the sub-format's first two bytes carry the tag
        body += std::string(14, '\x01');
    }
    body += "data";
    PutLe(body, static_cast<uint32_t>(w.data.size()), 4);
    body += w.data;
    return "RIFF" + [&] { std::string n; PutLe(n, static_cast<uint32_t>(body.size()), 4); return n; }() + body;
}

std::string Int16s(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) PutLe(out, static_cast<uint16_t>(static_cast<int16_t>(v)), 2);
    return out;
}

std::string Floats(std::initializer_list<float> values) {
    std::string out;
    for (float v : values) {
        uint32_t raw;
        std::memcpy(&raw, &v, 4);
        PutLe(out, raw, 4);
    }
    return out;
}

}  // namespace

TEST(PlatformWave, ReadsTheCommonKindsOfPcmAsMonoAtTheOutputsRate) {
    struct Case {
        const char* kind;
        WaveSpec wave;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {"16-bit mono", Wave(Int16s({0, 16384, -32768, 32767})), {0.0f, 0.5f, -1.0f, 32767 / 32768.0f}},
        {"8-bit unsigned", Wave(std::string("\x80\xC0\x00", 3)).Bits(8), {0.0f, 0.5f, -1.0f}},
        {"24-bit", Wave(std::string("\x00\x00\x40\x00\x00\xC0", 6)).Bits(24), {0.5f, -0.5f}},
        {"32-bit", Wave(Int16s({0, 0x4000})).Bits(32), {0.5f}},
        {"32-bit float", Wave(Floats({0.25f, -2.0f})).Tag(3).Bits(32), {0.25f, -1.0f}},
        {"stereo is averaged", Wave(Int16s({16384, 0, -16384, -16384})).Channels(2), {0.25f, -0.5f}},
        {"extensible PCM", Wave(Int16s({8192})).Extensible(), {0.25f}},
        {"other chunks first, odd-sized", Wave(Int16s({8192})).Extra("INFOabc"), {0.25f}},
        {"half the rate is doubled", Wave(Int16s({0, 16384, 0})).Rate(22050), {0.0f, 0.25f, 0.5f, 0.25f, 0.0f}},
    };
    for (const Case& c : cases) {
        const std::vector<float> got = DecodeWave(MakeWave(c.wave), 44100);
        ASSERT_EQ(got.size(), c.expected.size()) << c.kind;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-4) << c.kind << ", sample " << i;
    }
}

TEST(PlatformWave, AnythingElseIsNoSound) {
    std::string truncatedData = MakeWave(Wave(Int16s({100, 200, 300})));
    truncatedData.resize(truncatedData.size() - 3);  // the data chunk claims more than is there
    std::string badAlign = MakeWave(Wave(Int16s({100})));
    badAlign[32] = 3;  // bytes per frame no longer match the channels and bits
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"text", "this is not a sound file at all, just words"},
        {"RIFF but not WAVE", "RIFF\x04\x00\x00\x00" "AVI "},
        {"no format chunk", std::string("RIFF\x0c\x00\x00\x00WAVEdata\x00\x00\x00\x00", 20)},
        {"compressed", MakeWave(Wave("abcd").Tag(2).Bits(4))},
        {"no samples", MakeWave(Wave(""))},
        {"frame size wrong", badAlign},
    };
    for (const auto& [kind, bytes] : cases) EXPECT_TRUE(DecodeWave(bytes, 44100).empty()) << kind;
    // A file cut short keeps the whole frames it still has.
    EXPECT_EQ(DecodeWave(truncatedData, 44100).size(), 1u);
}

TEST(PlatformWave, OurOwnSoundsComeBackSampleForSample) {
    QFile file(QCoreApplication::applicationDirPath() + "/box.wav");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const std::vector<float> got = DecodeWave(bytes.toStdString(), 44100);
    ASSERT_EQ(got.size(), static_cast<size_t>(bytes.size() - 44) / 2);
    for (size_t i = 0; i < got.size(); i += 97) {
        const auto raw = static_cast<int16_t>(static_cast<uint8_t>(bytes[44 + 2 * i]) | (static_cast<uint8_t>(bytes[45 + 2 * i]) << 8));
        EXPECT_FLOAT_EQ(got[i], raw / 32768.0f) << "sample " << i;
    }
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
