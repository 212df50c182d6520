#pragma once
// Reading a stored dictionary (32-bit length, then the data packet) from a
// file, for tools that take a dictionary other than the one the program
// carries. The read is bounded, so a huge file, a device or a pipe that never
// ends costs at most the limit in memory.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace vocablix {

// The largest stored dictionary taken from a file: 64 MiB, about eighty times
// the dictionary the program carries.
inline constexpr std::size_t kStoredValueLimit = 64u * 1024 * 1024;

// The whole content of the file at `path`, reading at most limit + 1 bytes.
// Throws TablaError when the file holds more than `limit` bytes, and
// std::runtime_error "cannot read PATH: REASON" when it cannot be opened or
// read (a directory, a missing file, no permission).
std::vector<std::uint8_t> ReadStoredValueFile(const std::string& path, std::size_t limit = kStoredValueLimit);

// The same for a file the caller opened (in binary mode) and still owns, with
// `path` naming it in messages. A null `file` is an open that failed, reported
// by errno as above; the caller may open it by a means of its system's own
// (a wide file name on Windows).
std::vector<std::uint8_t> ReadStoredValue(std::FILE* file, const std::string& path,
                                          std::size_t limit = kStoredValueLimit);

}  // namespace vocablix
