#include "base/lzma_pack.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <lzma.h>

#include "base/byte_stream.h"
#include "base/files.h"

namespace {

// The output grows as it is decoded, so that a header alone cannot claim gigabytes.
std::optional<Bytes> Decode(lzma_stream& stream, std::size_t size) {
    constexpr std::size_t Step = 1 << 16;
    Bytes unpacked;
    while (unpacked.size() < size) {
        const std::size_t done = unpacked.size();
        unpacked.resize(std::min(size, done + Step));
        stream.next_out = unpacked.data() + done;
        stream.avail_out = unpacked.size() - done;
        const lzma_ret result = lzma_code(&stream, LZMA_RUN);
        if (stream.avail_out > 0 || (result != LZMA_OK && unpacked.size() < size))
            return std::nullopt;
    }
    return unpacked;
}

}  // namespace

std::optional<Bytes> LZMA::Decompress(ByteView pack) {
    ByteReader reader(pack);
    const ByteView properties = reader.ReadBytes(5);
    const i32 size = reader.Read<i32>();
    lzma_filter filters[] = {{LZMA_FILTER_LZMA1, nullptr}, {LZMA_VLI_UNKNOWN, nullptr}};
    if (!reader.Ok() || size < 0 ||
        lzma_properties_decode(filters, nullptr, properties.data(), properties.size()) != LZMA_OK)
        return std::nullopt;
    const std::unique_ptr<lzma_options_lzma, decltype(&std::free)> options(
        static_cast<lzma_options_lzma*>(filters[0].options), &std::free);
    options->dict_size = std::min(options->dict_size, std::max<u32>(static_cast<u32>(size), LZMA_DICT_SIZE_MIN));

    lzma_stream stream = LZMA_STREAM_INIT;
    const std::unique_ptr<lzma_stream, decltype(&lzma_end)> closer(&stream, &lzma_end);
    if (lzma_raw_decoder(&stream, filters) != LZMA_OK)
        return std::nullopt;
    stream.avail_in = reader.Remaining();
    stream.next_in = reader.ReadBytes(reader.Remaining()).data();
    return Decode(stream, static_cast<std::size_t>(size));
}

bool LZMA::DecompressFile(const std::filesystem::path& input, const std::filesystem::path& output) {
    const auto pack = ReadFile(input);
    const auto unpacked = pack ? Decompress(*pack) : std::nullopt;
    return unpacked && WriteFileAtomic(output, *unpacked);
}
