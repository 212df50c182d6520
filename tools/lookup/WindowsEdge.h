#pragma once
// The look-up command's edge on Windows. The command works in UTF-8 as on
// other systems; here the arguments come from the wide (UTF-16) command line,
// a file name is opened by its wide form, and text for a console is handed
// to it as UTF-16 (WriteConsoleW), so that accents show whatever the
// console's code page. A pipe or a file still gets the UTF-8 bytes.
#include <cstdio>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace vocablix {

std::string Utf16ToUtf8(const std::wstring& text);
std::wstring Utf8ToUtf16(const std::string& text);

// The program's arguments, without its name, in UTF-8.
std::vector<std::string> Utf8Arguments(int argc, wchar_t** argv);

// Opens a file named in UTF-8 for binary reading; null (errno set) on failure.
struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
std::unique_ptr<std::FILE, CloseFile> OpenForReading(const std::string& utf8Path);

// While it lives, `stream` writes to the console when the standard handle
// `which` (STD_OUTPUT_HANDLE, STD_ERROR_HANDLE) is one; otherwise `stream`
// is left as it is.
class ConsoleWriter : public std::streambuf {
public:
    ConsoleWriter(std::ostream& stream, unsigned long which);
    ~ConsoleWriter() override;
    ConsoleWriter(const ConsoleWriter&) = delete;
    ConsoleWriter& operator=(const ConsoleWriter&) = delete;

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    void WriteComplete();

    std::ostream& stream_;
    void* console_ = nullptr;
    std::streambuf* previous_ = nullptr;
    std::string pending_;  // UTF-8 not yet written, at most a partial character at the end
};

}  // namespace vocablix
