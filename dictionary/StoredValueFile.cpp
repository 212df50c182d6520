#include "dictionary/StoredValueFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "dictionary/TablaError.h"

namespace vocablix {
namespace {

// C stdio rather than a file stream: it reports why a read failed (errno), and
// a failed read is an error code, not an exception from inside the stream.
struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Reports the error of the last failed call, by errno.
[[noreturn]] void CannotRead(const std::string& path) {
    throw std::runtime_error("cannot read " + path + ": " + std::strerror(errno != 0 ? errno : EIO));
}

}  // namespace

std::vector<std::uint8_t> ReadStoredValueFile(const std::string& path, std::size_t limit) {
    errno = 0;
    const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "rb"));
    return ReadStoredValue(file.get(), path, limit);
}

std::vector<std::uint8_t> ReadStoredValue(std::FILE* file, const std::string& path, std::size_t limit) {
    if (file == nullptr) CannotRead(path);

    constexpr std::size_t kChunk = 64 * 1024;
    std::vector<std::uint8_t> bytes;
    for (;;) {
        const std::size_t room = limit - bytes.size();
        if (room == 0) {
            // One byte past the limit shows the file is too large; it is not kept.
            errno = 0;
            if (std::fgetc(file) != EOF) {
                throw TablaError("Stored dictionary larger than the limit of " + std::to_string(limit) + " bytes");
            }
            if (std::ferror(file)) CannotRead(path);
            return bytes;
        }
        const std::size_t wanted = std::min(kChunk, room);
        const std::size_t old = bytes.size();
        bytes.resize(old + wanted);
        errno = 0;
        const std::size_t got = std::fread(bytes.data() + old, 1, wanted, file);
        bytes.resize(old + got);
        if (got < wanted) {
            if (std::ferror(file)) CannotRead(path);
            return bytes;  // the end of the file
        }
    }
}

}  // namespace vocablix
