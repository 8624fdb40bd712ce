/*
 * Computes SHA-1 in steps over a context that the caller owns. sha1Init sets the starting words,
 * sha1Update collects bytes into a block and counts their bits, and sha1Final pads, adds the count
 * and writes the digest. Each full block goes through sha1Transform, which changes only the
 * chaining words. sha1Digest runs the whole sequence for one buffer.
 */
#include "common/Sha1.h"

#include <QtEndian>

#include <algorithm>
#include <bit>

namespace {

constexpr int roundCount = 80;
constexpr int roundsPerStage = 20;
constexpr int wordsPerBlock = 16;
constexpr int bitsPerByte = 8;
constexpr int longestHexInput = 31;

/// The standard's function f(b, c, d) plus its constant K for a round.
std::uint32_t roundTerm(int round, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    // Rounds 0 to 19 choose between c and d by the bits of b, 40 to 59 take the majority, and the
    // other two stages take the parity.
    switch (round / roundsPerStage) {
    case 0:
        return ((b & c) | (~b & d)) + 0x5A827999;
    case 1:
        return (b ^ c ^ d) + 0x6ED9EBA1;
    case 2:
        return ((b & c) | (b & d) | (c & d)) + 0x8F1BBCDC;
    default:
        return (b ^ c ^ d) + 0xCA62C1D6;
    }
}

void appendByte(Sha1Context& context, unsigned char byte)
{
    // A full block is worked in at once, so between calls waitingBytes stays below 64 and there is
    // room for one more byte.
    context.block[context.waitingBytes++] = byte;
    if (context.waitingBytes == sha1BlockSize) {
        sha1Transform(context.block.data(), context.words);
        context.waitingBytes = 0;
    }
}

} // namespace

void sha1Init(Sha1Context& context)
{
    context = {.words = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0}};
}

void sha1Update(Sha1Context& context, const unsigned char* data, int length)
{
    for (int index = 0; index < length; ++index) {
        appendByte(context, data[index]);
        // Counted here and not in appendByte, so that the padding does not enter the message
        // length.
        context.bitCount += bitsPerByte;
    }
}

void sha1Final(Sha1Context& context, unsigned char digest[sha1DigestSize])
{
    constexpr unsigned char endMark = 0x80;
    // 64 - 8 = 56: the bit count fills the last eight bytes of the final block.
    constexpr int lengthPosition = sha1BlockSize - sizeof context.bitCount;

    appendByte(context, endMark);
    // For "abc" the mark is byte 4 and 52 zeros follow. With 60 bytes waiting, the mark and three
    // zeros complete that block, and 56 zeros start another.
    while (context.waitingBytes != lengthPosition)
        appendByte(context, 0);
    qToBigEndian<quint64>(context.bitCount, &context.block[lengthPosition]);
    sha1Transform(context.block.data(), context.words);
    context.waitingBytes = 0;

    // The words now hold the finished hash, so the context needs sha1Init before it takes another
    // message.
    qToBigEndian<quint32>(context.words.data(), std::ssize(context.words), digest);
}

void sha1Transform(const unsigned char block[sha1BlockSize], Sha1Words& words)
{
    std::array<std::uint32_t, roundCount> schedule{};
    qFromBigEndian<quint32>(block, wordsPerBlock, schedule.data());
    for (int t = wordsPerBlock; t < roundCount; ++t)
        schedule[t] = std::rotl(schedule[t - 3] ^ schedule[t - 8] ^ schedule[t - 14] ^ schedule[t - 16], 1);

    Sha1Words state = words;
    for (int t = 0; t < roundCount; ++t) {
        // A copy, so the new state is made wholly from the old values.
        const auto [a, b, c, d, e] = state;
        state = {std::rotl(a, 5) + roundTerm(t, b, c, d) + e + schedule[t], a, std::rotl(b, 30), c, d};
    }
    // The block's result is added to the words it started from, which chains the blocks.
    std::ranges::transform(words, state, words.begin(), std::plus());
}

void sha1Digest(const unsigned char* data, int length, unsigned char digest[sha1DigestSize])
{
    Sha1Context context;
    sha1Init(context);
    sha1Update(context, data, length);
    sha1Final(context, digest);
}

char hexDigit(int value)
{
    // The mask keeps the index within 0 to 15 for any value.
    return "0123456789abcdef"[value & 0xF];
}

const char* hexText(const unsigned char* data, int length)
{
    // Shared by all calls: copy the text before calling again, and don't call from two threads at
    // once. A 20-byte digest gives 40 digits, and a length of zero an empty text.
    static std::array<char, 2 * longestHexInput + 1> text;
    auto digit = text.begin();
    for (int index = 0; index < std::min(length, longestHexInput); ++index) {
        *digit++ = hexDigit(data[index] >> 4);
        *digit++ = hexDigit(data[index]);
    }
    *digit = '\0';
    return text.data();
}
