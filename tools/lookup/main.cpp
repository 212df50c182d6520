#include <iostream>

#include "dictionary/EmbeddedDictionary.h"
#include "tools/lookup/LookupCommand.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return vocablix::RunLookup(args, vocablix::EmbeddedDictionary(), std::cin, std::cout, std::cerr);
}
