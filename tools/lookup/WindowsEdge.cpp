#include "tools/lookup/WindowsEdge.h"

#include <windows.h>

#include <cerrno>

namespace vocablix {

std::string Utf16ToUtf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    std::string utf8(WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr);
    return utf8;
}

std::wstring Utf8ToUtf16(const std::string& text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    std::wstring utf16(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, utf16.data(), static_cast<int>(utf16.size()));
    return utf16;
}

std::vector<std::string> Utf8Arguments(int argc, wchar_t** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(Utf16ToUtf8(argv[i]));
    return args;
}

std::unique_ptr<std::FILE, CloseFile> OpenForReading(const std::string& utf8Path) {
    errno = 0;
    return std::unique_ptr<std::FILE, CloseFile>(_wfopen(Utf8ToUtf16(utf8Path).c_str(), L"rb"));
}

ConsoleWriter::ConsoleWriter(std::ostream& stream, unsigned long which) : stream_(stream) {
    HANDLE handle = GetStdHandle(which);
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr || !GetConsoleMode(handle, &mode)) return;
    console_ = handle;
    stream_.flush();
    previous_ = stream_.rdbuf(this);
}

ConsoleWriter::~ConsoleWriter() {
    if (console_ == nullptr) return;
    sync();
    stream_.rdbuf(previous_);
}

ConsoleWriter::int_type ConsoleWriter::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    pending_.push_back(traits_type::to_char_type(c));
    if (c == '\n' || pending_.size() >= 4096) WriteComplete();
    return c;
}

int ConsoleWriter::sync() {
    WriteComplete();
    return 0;
}

// Writes every whole UTF-8 character held; a character cut by the end of
// what was written so far waits for its remaining bytes.
void ConsoleWriter::WriteComplete() {
    std::size_t end = pending_.size();
    for (std::size_t back = 1; back <= 3 && back <= pending_.size(); ++back) {
        const auto byte = static_cast<unsigned char>(pending_[pending_.size() - back]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        if (length > back) end = pending_.size() - back;
        break;
    }
    const std::wstring text = Utf8ToUtf16(pending_.substr(0, end));
    pending_.erase(0, end);
    for (std::size_t done = 0; done < text.size();) {
        DWORD written = 0;
        if (!WriteConsoleW(console_, text.data() + done, static_cast<DWORD>(text.size() - done), &written, nullptr) ||
            written == 0) {
            return;
        }
        done += written;
    }
}

}  // namespace vocablix
