// SHA-1 (FIPS 180-1) over plain byte buffers, and the hex text of a digest.
#pragma once

#include <array>
#include <cstdint>

constexpr int sha1BlockSize = 64;
constexpr int sha1DigestSize = 20;

using Sha1Words = std::array<std::uint32_t, 5>;

struct Sha1Context
{
    Sha1Words words{};
    std::array<unsigned char, sha1BlockSize> block{};
    int waitingBytes = 0;
    std::uint64_t bitCount = 0;
};

void sha1Init(Sha1Context& context);
void sha1Update(Sha1Context& context, const unsigned char* data, int length);
void sha1Final(Sha1Context& context, unsigned char digest[sha1DigestSize]);
/// The compression function: works one block into the chaining words.
void sha1Transform(const unsigned char block[sha1BlockSize], Sha1Words& words);
void sha1Digest(const unsigned char* data, int length, unsigned char digest[sha1DigestSize]);

/// The lower-case digit of the value's low four bits.
char hexDigit(int value);

/// Two digits for each of at most 31 bytes, in a buffer that the next call overwrites.
const char* hexText(const unsigned char* data, int length);
