/*
 * Turns arguments into dictionary output: parses the options, opens one table from a file or from
 * the embedded bytes, then dumps it or answers each word or input line. Text comes in as UTF-8, is
 * looked up as Windows-1252 and becomes UTF-8 again only when printed. The table's current record
 * is shared state: a look-up moves it, and the printing code then reads the position from it, so
 * the look-up must come first. Bad arguments, bad data and overlong lines end in the exit status,
 * with a message on the error stream.
 */
#include "tools/lookup/LookupCommand.h"

#include <istream>
#include <ostream>
#include <string>

#include "VocablixVersion.h"
#include "dictionary/StoredValueFile.h"
#include "dictionary/Tabla.h"
#include "dictionary/TablaError.h"
#include "dictionary/Windows1252.h"
#include "translation/CopiedText.h"
#include "translation/ProbedLookup.h"
#include "translation/BuscarPalabra.h"
#include "translation/TipText.h"
#include "translation/WordAnswer.h"
#ifdef _WIN32
#include "tools/lookup/WindowsEdge.h"
#endif

namespace vocablix {
namespace {

// The usage text states both limits in words.
static_assert(kLookupLineLimit == 4096);
static_assert(kStoredValueLimit == 64u * 1024 * 1024);

// Non-ASCII letters are written as UTF-8 bytes in hex escapes. Such an escape takes in every hex
// digit that follows it, so a letter a to f directly after one would need a split literal.
constexpr const char* kUsage =
    "usage: vocablix-lookup [--data FILE] [--copied] [--landing] [--] [WORD ...]\n"
    "       vocablix-lookup [--data FILE] --dump\n"
    "Looks up each WORD, or each line of standard input when no WORD is given,\n"
    "as the search box does, and prints: position TAB headword TAB translation\n"
    "TAB suffix note. For a text that is no entry nor a form of one, that is\n"
    "the nearest entry, where the grid opens, with a note naming the entry a\n"
    "misspelling means (\"\xc2\xbfReceive?\") or \"No est\xc3\xa1\". Input lines may end\n"
    "in LF or CR LF; a line longer than 4096 bytes is skipped with a message.\n"
    "  --data FILE  read the stored dictionary (at most 64 MiB) from FILE instead\n"
    "               of the built-in one\n"
    "  --copied     answer as the tip does: lower-case A-Z first; a misspelling\n"
    "               gives the entry it means with a correction note; a word\n"
    "               the dictionary lacks gives position 0, the word and \"no\n"
    "               est\xc3\xa1 en el diccionario\"; a text that gets no tip (one\n"
    "               that cannot be a dictionary word or phrase) an empty line\n"
    "  --landing    add a column: \"own\" when the entry is the word itself, a\n"
    "               form of it or the word without its diacritics,\n"
    "               \"suggested\" for a correction, \"missing\" for neither\n"
    "  --dump       print every entry in key order: headword TAB translation\n"
    "  --help       print this text\n"
    "  --version    print the program's version\n";

struct Options {
    // Unset means the embedded dictionary. "--data=" sets it to an empty name, which still counts
    // as a file.
    std::optional<std::string> dataFile;
    bool copied = false;
    bool landing = false;
    bool dump = false;
    bool help = false;
    bool version = false;
    // Kept in UTF-8 as given. When empty, and without dump, the words come from the input stream.
    std::vector<std::string> words;
};

// Not a std::exception, so only the handler around ParseArguments in RunLookup takes it.
struct UsageError {
    std::string message;
};

// One pass from left to right, so options and words may be mixed and the last --data wins. The
// whole list is parsed before any option acts: an unknown option is an error even after --help.
Options ParseArguments(const std::vector<std::string>& args) {
    Options options;
    bool wordsOnly = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" and an empty argument count as words. After "--" everything does, so "-- -ed"
        // looks up "-ed".
        if (wordsOnly || arg.empty() || arg[0] != '-' || arg == "-") {
            options.words.push_back(arg);
        } else if (arg == "--") {
            wordsOnly = true;
        } else if (arg == "--copied") {
            options.copied = true;
        } else if (arg == "--landing") {
            options.landing = true;
        } else if (arg == "--dump") {
            options.dump = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--data") {
            // The next argument is the name whatever it looks like: "--data --dump" names a file
            // "--dump" and dumps nothing.
            if (++i == args.size()) throw UsageError{"--data needs a file name"};
            options.dataFile = args[i];
        } else if (arg.starts_with("--data=")) {
            options.dataFile = arg.substr(7);
        } else {
            throw UsageError{"unknown option " + arg};
        }
    }
    // Tested after the loop so that the order of words and --dump makes no difference.
    if (options.dump && !options.words.empty()) throw UsageError{"--dump takes no words"};
    return options;
}

const char* KindName(WordAnswer::Kind kind) {
    switch (kind) {
        case WordAnswer::Kind::Own: return "own";
        case WordAnswer::Kind::Suggested: return "suggested";
        case WordAnswer::Kind::Missing: break;
    }
    return "missing";
}

// Takes the texts in Windows-1252 and converts them here; a caller passing UTF-8 would have it
// converted twice.
void PrintLine(std::ostream& out, int position, std::string_view headword, std::string_view translation,
               std::string_view note, const Options& options, WordAnswer::Kind kind) {
    out << position << '\t' << Windows1252ToUtf8(headword) << '\t' << Windows1252ToUtf8(translation) << '\t'
        << Windows1252ToUtf8(note);
    if (options.landing) out << '\t' << KindName(kind);
    out << '\n';
}

// As the tip answers a copied text.
void PrintCopied(Tabla& tabla, const std::string& word, const Options& options, std::ostream& out) {
    // The lower-cased text is carried on from here, so it is also what a missing word's line
    // shows.
    const std::optional<std::string> forTip = TextForTip(tabla, LowerAscii(word));
    if (!forTip) {
        out << '\n';  // no tip for this text
        return;
    }
    const WordAnswer answer = AnswerFor(tabla, *forTip, EnglishWordRanks());
    if (answer.kind == WordAnswer::Kind::Missing) {
        // Table positions start at 1, which leaves 0 free to mean no entry. The message stands in
        // the translation column and the note stays empty.
        PrintLine(out, 0, TrimWord(*forTip), kNoEstaEnElDiccionario, "", options, answer.kind);
        return;
    }
    // Looks up what the answer names, which for a correction is not the copied text. This also
    // moves the table, so RecNo below gives that entry's position.
    const Landing landing = LookUp(tabla, answer.lookUp);
    const std::string note =
        answer.kind == WordAnswer::Kind::Suggested ? CorrectionNote(landing.note) : landing.note;
    PrintLine(out, tabla.RecNo(), landing.headword, landing.translation, note, options, answer.kind);
}

// As the search box answers a typed text.
void PrintTyped(Tabla& tabla, const std::string& word, const Options& options, std::ostream& out) {
    const Landing landing = LookUp(tabla, word);
    if (landing.own) {
        PrintLine(out, tabla.RecNo(), landing.headword, landing.translation, landing.note, options,
                  WordAnswer::Kind::Own);
        return;
    }
    // Headword and translation stay those of the nearest entry; the answer adds only the note and
    // the kind. The position is read after this call, so the table must still be on the landing's
    // record.
    const WordAnswer answer = AnswerFor(tabla, word, EnglishWordRanks());
    PrintLine(out, tabla.RecNo(), landing.headword, landing.translation, TypedTextNote(tabla, answer), options,
              answer.kind);
}

void PrintLookup(Tabla& tabla, const std::string& utf8Word, const Options& options, std::ostream& out) {
    const std::string word = CopiedUtf8ToWindows1252(utf8Word);
    if (options.copied) {
        PrintCopied(tabla, word, options, out);
    } else {
        PrintTyped(tabla, word, options, out);
    }
}

// End means that not one byte was left; an empty line is a Line.
enum class LineRead { Line, TooLong, End };

// One line of input without its line ending, "\n" or the "\r\n" of Windows.
// A line longer than kLookupLineLimit is read to its end but not kept, so a
// line without end costs no memory.
LineRead ReadLine(std::istream& in, std::string& line) {
    using Traits = std::char_traits<char>;
    // Reading the buffer directly leaves the stream's eof and fail bits unset, so callers must go
    // by the returned value.
    std::streambuf& input = *in.rdbuf();
    line.clear();
    Traits::int_type c = input.sbumpc();
    // Only the first byte decides this. A last line without a line ending is still returned, and
    // the next call gives End.
    if (Traits::eq_int_type(c, Traits::eof())) return LineRead::End;
    bool tooLong = false;
    for (; !Traits::eq_int_type(c, Traits::eof()) && Traits::to_char_type(c) != '\n'; c = input.sbumpc()) {
        if (line.size() <= kLookupLineLimit) {  // one more than the limit, for a CR
            line.push_back(Traits::to_char_type(c));
        } else {
            tooLong = true;
        }
    }
    if (line.ends_with('\r')) line.pop_back();
    // With 4096 bytes and CR LF, 4097 are stored, the CR goes and the line passes. With 4097 bytes
    // and a bare LF the size test rejects it; from 4098 on, tooLong does.
    return tooLong || line.size() > kLookupLineLimit ? LineRead::TooLong : LineRead::Line;
}

// Looks up every line of the input; false when some line was too long.
bool LookUpLines(Tabla& tabla, const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
    bool allTaken = true;
    std::string line;
    // Skipped lines are counted too, so the number in a message matches the input.
    for (int number = 1;; ++number) {
        const LineRead read = ReadLine(in, line);
        if (read == LineRead::End) return allTaken;
        if (read == LineRead::TooLong) {
            err << "vocablix-lookup: line " << number << " is longer than " << kLookupLineLimit << " bytes; skipped\n";
            allTaken = false;
        } else {
            PrintLookup(tabla, line, options, out);
        }
    }
}

// The dictionary file named by --data, in UTF-8.
std::vector<std::uint8_t> ReadDataFile(const std::string& path) {
#ifdef _WIN32
    // The temporary from OpenForReading lives until the end of this statement, so what get()
    // returns stays valid throughout the read.
    return ReadStoredValue(OpenForReading(path).get(), path);  // by its wide name
#else
    return ReadStoredValueFile(path);
#endif
}

void PrintDump(const Tabla& tabla, std::ostream& out) {
    for (int position = 1; position <= tabla.RecordCount(); ++position) {
        const TablaEntry& entry = tabla.EntryAt(position);
        out << Windows1252ToUtf8(entry.ingles) << '\t' << Windows1252ToUtf8(entry.espanol) << '\n';
    }
}

}  // namespace

// A probed position of 0 moves nothing, and the fields are then those of the record already
// current. MoveTo must come before the fields are read; the result holds its own strings, which
// later moves don't change.
Landing LookUp(Tabla& tabla, std::string_view word) {
    const ProbedLookup probed = ProbeLookUp(tabla, word);
    if (probed.position != 0) tabla.MoveTo(probed.position);
    return {tabla.TablaINGLES.AsString(), tabla.TablaESPANOL.AsString(), probed.note, probed.own};
}

int RunLookup(const std::vector<std::string>& args, std::optional<Bytes> embedded, std::istream& in, std::ostream& out,
              std::ostream& err) {
    Options options;
    try {
        options = ParseArguments(args);
    } catch (const UsageError& e) {
        err << "vocablix-lookup: " << e.message << '\n' << kUsage;
        return kLookupUsageError;
    }
    if (options.help) {
        out << kUsage;
        return kLookupOk;
    }
    if (options.version) {
        out << "vocablix-lookup " << kVersion << '\n';
        return kLookupOk;
    }

    // Comes after --help and --version, which work without any dictionary.
    if (!options.dataFile && !embedded) {
        err << "vocablix-lookup: no built-in dictionary; give one with --data FILE\n" << kUsage;
        return kLookupUsageError;
    }

    int status = kLookupOk;
    try {
        Tabla tabla;
        if (options.dataFile) {
            tabla.SetData(ReadDataFile(*options.dataFile));  // the table keeps the bytes
        } else {
            tabla.SetData(*embedded);
        }
        tabla.Open();
        if (options.dump) {
            PrintDump(tabla, out);
        } else if (!options.words.empty()) {
            for (const auto& word : options.words) PrintLookup(tabla, word, options, out);
        } else if (!LookUpLines(tabla, options, in, out, err)) {
            // The other lines have been answered by now; the status only tells that at least one
            // was skipped.
            status = kLookupDataError;
        }
    } catch (const TablaError& e) {
        err << e.what() << '\n';
        return kLookupDataError;
    } catch (const std::exception& e) {
        err << "vocablix-lookup: " << e.what() << '\n';
        return kLookupDataError;
    }
    out.flush();
    return status;
}

}  // namespace vocablix
