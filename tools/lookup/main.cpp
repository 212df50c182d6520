#include <iostream>

#include "dictionary/EmbeddedDictionary.h"
#include "tools/lookup/LookupCommand.h"
#ifdef _WIN32
#include <windows.h>

#include "tools/lookup/WindowsEdge.h"
#endif

#ifdef _WIN32
// The wide entry point (MinGW links it with -municode): the arguments in
// Unicode, not in the system's code page.
int wmain(int argc, wchar_t** argv) {
    std::ios::sync_with_stdio(false);
    vocablix::ConsoleWriter out(std::cout, STD_OUTPUT_HANDLE);
    vocablix::ConsoleWriter err(std::cerr, STD_ERROR_HANDLE);
    return vocablix::RunLookup(vocablix::Utf8Arguments(argc, argv), vocablix::EmbeddedDictionary(), std::cin, std::cout,
                               std::cerr);
}
#else
int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return vocablix::RunLookup(args, vocablix::EmbeddedDictionary(), std::cin, std::cout, std::cerr);
}
#endif
