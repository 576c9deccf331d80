/*
 * Compresses a whole answer in memory with one zlib call; even empty input yields a complete gzip
 * member.
 */
#include "gzip_body.h"

#include <zlib.h>
#include <stdexcept>

namespace tarnwell::devserver {

std::string gzipped(const std::string& bytes) {
    z_stream stream{};
    // Adding 16 makes zlib write a gzip header and trailer instead of its own.
    constexpr int gzipWindowBits = 16 + MAX_WBITS;
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzipWindowBits, 8,
                     Z_DEFAULT_STRATEGY)
        != Z_OK) {
        throw std::runtime_error("zlib could not start a gzip stream");
    }
    // The bound leaves room for everything, so the single Z_FINISH call can reach Z_STREAM_END.
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END) {
        throw std::runtime_error("zlib could not gzip an answer");
    }
    return out;
}

}  // namespace tarnwell::devserver
