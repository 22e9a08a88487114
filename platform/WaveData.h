#pragma once

#include <string>
#include <vector>

// Reads the sound of a WAVE file (PCM of 8, 16, 24 or 32 bits, or 32-bit float, any
// number of channels, any rate) as mono samples in [-1, 1] at `rate` samples a second.
// Anything it cannot read gives no samples: a broken sound file plays nothing.
std::vector<float> DecodeWave(const std::string& bytes, int rate);
