#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

// WAVE files as bytes, as other programs write them, and as a broken or hostile file
// might claim to be: each field of the format can be set on its own.
namespace zk::wave_bytes {

inline void PutLe(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

struct WaveSpec {
    uint16_t tag = 1, channels = 1, bits = 16;
    uint32_t rate = 44100;
    std::string data;
    bool extensible = false;
    std::string extraChunk;              // an odd-sized "LIST" chunk before the format, when set
    std::optional<uint16_t> frameBytes;  // else channels * bits / 8
    std::optional<uint32_t> dataClaim;   // else the data's own size

    WaveSpec& Tag(uint16_t v) { return tag = v, *this; }
    WaveSpec& Channels(uint16_t v) { return channels = v, *this; }
    WaveSpec& Bits(uint16_t v) { return bits = v, *this; }
    WaveSpec& Rate(uint32_t v) { return rate = v, *this; }
    WaveSpec& Extensible() { return extensible = true, *this; }
    WaveSpec& Extra(std::string v) { return extraChunk = std::move(v), *this; }
    WaveSpec& FrameBytes(uint16_t v) { return frameBytes = v, *this; }
    WaveSpec& DataClaim(uint32_t v) { return dataClaim = v, *this; }
};

inline WaveSpec Wave(std::string data) {
    WaveSpec w;
    w.data = std::move(data);
    return w;
}

inline std::string Chunk(const std::string& id, const std::string& body) {
    std::string out = id;
    PutLe(out, static_cast<uint32_t>(body.size()), 4);
    out += body;
    if (body.size() % 2) out.push_back('\0');
    return out;
}

inline std::string FormatChunk(const WaveSpec& w) {
    const uint16_t frame = w.frameBytes.value_or(static_cast<uint16_t>(w.channels * (w.bits / 8)));
    std::string body;
    PutLe(body, w.extensible ? 0xFFFE : w.tag, 2);
    PutLe(body, w.channels, 2);
    PutLe(body, w.rate, 4);
    PutLe(body, w.rate * frame, 4);
    PutLe(body, frame, 2);
    PutLe(body, w.bits, 2);
    if (w.extensible) {
        PutLe(body, 22, 2);
        PutLe(body, w.bits, 2);
        PutLe(body, 0, 4);
        PutLe(body, w.tag, 2);  // the sub-format's first two bytes carry the tag
        body += std::string(14, '\x01');
    }
    return Chunk("fmt ", body);
}

// "RIFF", its size, "WAVE", then the chunks as given.
inline std::string Riff(const std::string& chunks) {
    std::string out = "RIFF";
    PutLe(out, static_cast<uint32_t>(4 + chunks.size()), 4);
    return out + "WAVE" + chunks;
}

inline std::string MakeWave(const WaveSpec& w) {
    std::string chunks;
    if (!w.extraChunk.empty()) chunks += Chunk("LIST", w.extraChunk);
    chunks += FormatChunk(w);
    chunks += "data";
    PutLe(chunks, w.dataClaim.value_or(static_cast<uint32_t>(w.data.size())), 4);
    chunks += w.data;
    return Riff(chunks);
}

inline std::string Int16s(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) PutLe(out, static_cast<uint16_t>(static_cast<int16_t>(v)), 2);
    return out;
}

inline std::string Floats(std::initializer_list<float> values) {
    std::string out;
    for (float v : values) {
        uint32_t raw;
        std::memcpy(&raw, &v, 4);
        PutLe(out, raw, 4);
    }
    return out;
}

}  // namespace zk::wave_bytes
