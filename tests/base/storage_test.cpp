/*
 * Checks digests, ciphers, file saving, unpacking and queues against known answers and against bad
 * input. Failures are expected as empty results or false, not as exceptions. The save test runs
 * its failing halves in child processes, and the queue test runs a producer thread beside the
 * consumer.
 */
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "base/crc.h"
#include "base/digest.h"
#include "base/files.h"
#include "base/hmac.h"
#include "base/lzma_pack.h"
#include "base/new_rc4.h"
#include "base/safe_array.h"
#include "base/safe_list.h"
#include "base/text.h"
#include "tests/support/expected_errors.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(Digests, MatchThePublishedVectors) {
    EXPECT_EQ(Crc::Crc32(AsBytes("abc")), 0x352441C2u);
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(HmacSha1("what do ya want for nothing?", "Jefe")), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    EXPECT_EQ(Base64Encode(AsBytes("fooba")), "Zm9vYmE=");
    EXPECT_EQ(AsText(Base64Decode("Zm9vYg==").value()), "foob");
    // Padding in the middle is refused, although each half would decode by itself.
    EXPECT_FALSE(Base64Decode("Zm9=Yg=="));
}

TEST(Rc4, MatchesThePublishedVectorsAndChangesOnlyLowBytes) {
    EXPECT_EQ(ToHex(RC4Crypto::EncryptEx(AsBytes("Plaintext"), "Key").value()), "bbf316e8d940af0ad3");
    EXPECT_EQ(ToUtf16(NewRc4::EncryptRC4wq("pedia", "Wiki").value()), u"\x10\x21\xBF\x04\x20");

    // The length is given because the text holds a zero byte: 1 + 1 + 3 + 4 = 9 bytes in UTF-8.
    const std::string text("a\0鱼🐟", 9);
    const std::string hidden = NewRc4::EncryptRC4wq(text, "key").value();
    // Unit 2 is the fish character, after "a" and the zero. Its high byte has to come through
    // unchanged.
    EXPECT_EQ(ToUtf16(hidden)[2] >> 8, u'鱼' >> 8);
    EXPECT_EQ(NewRc4::DecryptRC4wq(hidden, "key"), text);
    EXPECT_FALSE(NewRc4::DecryptRC4wq(text, ""));
}

// The size limit stops a save part of the way through: with a signal that kills, or with an error.
TEST(Files, ASaveThatFailsOrIsKilledLeavesTheOldFileWhole) {
    const TempDir folder;
    const fs::path path = folder / "accounts.dat";
    ASSERT_TRUE(WriteFileAtomic(path, "old"));
    // Meant for the child process of EXPECT_EXIT: the limits and the signal setting would
    // otherwise stay with the rest of the tests. The limit of 1000 bytes stops a save of 5000.
    const auto saveTooMuch = [&](sighandler_t onLimit) {
        const ExpectedErrors errors{"cannot write"};
        std::signal(SIGXFSZ, onLimit);
        const rlimit size{1000, 1000};
        const rlimit none{0, 0};
        setrlimit(RLIMIT_FSIZE, &size);
        // Keeps the killed child from leaving a core dump.
        setrlimit(RLIMIT_CORE, &none);
        // Leaves at once without running destructors, with the result of the save as exit code: 1
        // for a save that failed.
        std::_Exit(WriteFileAtomic(path, Bytes(5000)) ? 0 : 1);
    };
    EXPECT_EXIT(saveTooMuch(SIG_IGN), testing::ExitedWithCode(1), "");
    EXPECT_EXIT(saveTooMuch(SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(ReadTextFile(path), "old");

    // An ordinary save still works after the two broken ones, and narrows the file's permissions.
    ASSERT_TRUE(WriteFileAtomic(path, "new", FileAccess::OwnerOnly));
    EXPECT_EQ(ReadTextFile(path), "new");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Lzma, UnpacksTheStatedSizeAndRefusesBadPacks) {
    const Bytes pack{0x5D, 0x00, 0x00, 0x04, 0x00, 0xE8, 0x03, 0x00, 0x00, 0x00, 0x33, 0x1A, 0x4A, 0xCD, 0x1E, 0xE8,
                     0x12, 0x61, 0xCC, 0x5B, 0x54, 0xEC, 0x24, 0xA0, 0xCE, 0x38, 0xFF, 0xFF, 0xDF, 0x70, 0x00, 0x00};
    const Bytes unpacked = LZMA::Decompress(pack).value();
    EXPECT_EQ(unpacked.size(), 1000u);
    EXPECT_TRUE(AsText(unpacked).ends_with("fish fish "));

    // The size reaches into byte 8, as the cases below show, so 8 bytes cut it short; 16 bytes
    // hold it but lack most of the data.
    EXPECT_FALSE(LZMA::Decompress(ByteView(pack).first(8)));
    EXPECT_FALSE(LZMA::Decompress(ByteView(pack).first(16)));
    for (const auto& [index, byte] : {std::pair(0, 0xFF), {8, 0x80}, {8, 0x7F}}) {  // Properties; negative; huge.
        // A fresh copy each time, so only one byte is wrong in each case.
        Bytes damaged = pack;
        damaged[index] = static_cast<u8>(byte);
        EXPECT_FALSE(LZMA::Decompress(damaged)) << index;
    }
}

TEST(Queues, AFullRingRefusesAndBothKeepOrderAcrossThreads) {
    SafeArray<int> ring(100);
    int held = 0;
    // Fills the ring until it refuses. A request for 100 holds 127, one less than the next power
    // of two.
    while (ring.AddItem(held))
        ++held;
    EXPECT_EQ(held, 127);
    EXPECT_EQ(ring.Count(), 127u);
    ring.Clear();

    constexpr int Total = 20000;
    SafeList<int> list;
    // Declared after both queues, so the thread is joined before they are destroyed.
    const std::jthread producer([&] {
        for (int i = 0; i < Total; ++i) {
            // The list comes first: once the ring shows item i, the list has it as well, so the
            // reader need only wait for the ring.
            list.AddItem(i);
            while (!ring.AddItem(i))
                std::this_thread::yield();
        }
    });
    int outOfOrder = 0;
    for (int i = 0; i < Total; ++i) {
        while (!ring.HasItem())
            std::this_thread::yield();
        outOfOrder += (ring.GetItem() != i) + (list.GetItem() != i);
    }
    EXPECT_EQ(outOfOrder, 0);
}

}  // namespace
