// The little-endian words that the transports put around and between commands.
#pragma once

#include "base/types.h"

constexpr std::size_t WordSize = 4;

constexpr u32 HeartbeatWord = 0xFFFFFFFF;
// Opens a hello. Anywhere else it counts as a heartbeat.
constexpr u32 PingWord = 0x8FFFFFFF;
// Set in a word that acknowledges a command, clear in one that numbers a command.
constexpr u32 AnswerBit = 0x80000000;

constexpr bool IsHeartbeat(u32 word) {
    return word == HeartbeatWord || word == PingWord;
}
constexpr bool IS_ANSWER(u32 word) {
    return (word & AnswerBit) != 0;
}
constexpr u32 SET_ANSWER(u32 id, u32 mask = AnswerBit) {
    return id | mask;
}
constexpr u32 RESET_ANSWER(u32 word) {
    return word & ~AnswerBit;
}

// The caller has checked that the word lies within the bytes.
template <class Word>
Word WordAt(ByteView bytes, std::size_t offset = 0) {
    Word word = 0;
    for (std::size_t i = 0; i < sizeof(Word); ++i) {
        word |= static_cast<Word>(Word{bytes[offset + i]} << 8 * i);
    }
    return word;
}

template <class Word>
void ToBytes(Word word, std::span<u8> bytes, std::size_t offset = 0) {
    for (std::size_t i = 0; i < sizeof(Word); ++i) {
        bytes[offset + i] = static_cast<u8>(word >> 8 * i);
    }
}

inline Bytes WordBytes(u32 word) {
    Bytes bytes(WordSize);
    ToBytes(word, bytes);
    return bytes;
}
