// Word lists copied one by one (the most frequent English words, and a sample
// of the words a learner looks up): each must land on its own entry (or its
// stem's) and show a first sense a bilingual reader accepts, unless the list
// marks it as a miss of today's dictionary.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <tuple>

#include "common/EmbeddedTabla.h"
#include "dictionary/Windows1252.h"
#include "tools/lookup/LookupCommand.h"

namespace vocablix {
namespace {

// A regression list: a file of words with their accepted first senses.
struct WordList {
    std::string name;
    std::string path;
};

const WordList kWordLists[] = {
    {"MostFrequent", VOCABLIX_FREQUENT_WORDS},
    {"Learner", VOCABLIX_LEARNER_WORDS},
};

void PrintTo(const WordList& list, std::ostream* os) { *os << list.name; }

struct ListedWord {
    int line;
    std::string word;                   // Windows-1252, lower case
    std::vector<std::string> accepted;  // Windows-1252
    bool knownMiss = false;
};

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

std::vector<ListedWord> ReadWords(const WordList& list) {
    std::ifstream in(list.path);
    std::vector<ListedWord> words;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const auto fields = Split(line, '\t');
        if (fields.size() < 2 || fields.size() > 3 || (fields.size() == 3 && fields[2] != "miss")) {
            ADD_FAILURE() << list.path << ":" << number << ": not word TAB senses [TAB miss]";
            continue;
        }
        ListedWord word{number, Utf8ToWindows1252(fields[0]), {}, fields.size() == 3};
        for (const auto& sense : Split(fields[1], '|')) word.accepted.push_back(Utf8ToWindows1252(sense));
        words.push_back(std::move(word));
    }
    return words;
}

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(" .");
    return first == std::string_view::npos || last < first ? "" : std::string(text.substr(first, last - first + 1));
}

// The first sense a reader meets: in the first part of speech, after a form's
// "pret. de to see:" or the abbreviations ("v.", "adj. &"), up to a comma,
// without a usage note in brackets that follows it.
std::string FirstSense(const std::string& translation) {
    std::string_view group = std::string_view(translation).substr(0, translation.find(';'));
    if (const auto colon = group.rfind(": "); colon != std::string_view::npos) {
        group.remove_prefix(colon + 2);
    } else {
        for (;;) {
            const auto space = group.find(' ');
            if (space == std::string_view::npos) break;
            const auto word = group.substr(0, space);
            if (word != "&" && !(word.size() > 1 && word.back() == '.')) break;
            group.remove_prefix(space + 1);
        }
    }
    // A usage note in brackets before the sense ("(lit.) acontecer", "(ojos)
    // nublado") is no part of it; a bracket that is the whole sense stays.
    if (group.starts_with('(')) {
        if (const auto close = group.find(") "); close != std::string_view::npos) group.remove_prefix(close + 2);
    }
    std::string sense = Trimmed(group.substr(0, group.find(',')));
    if (const auto note = sense.find(" ("); note != std::string::npos && sense.back() == ')') sense.resize(note);
    return sense;
}

TEST(FrequentWordsFirstSense, ReadsPastFormsAndAbbreviations) {
    EXPECT_EQ(FirstSense("pret. de to see: ver; v. serrar; s. sierra."), "ver");
    EXPECT_EQ(FirstSense("adj. & pron. estos, estas."), "estos");
    EXPECT_EQ(FirstSense("v. aux. (futuro); s. voluntad."), "(futuro)");
    EXPECT_EQ(FirstSense("s. cuerpo."), "cuerpo");
    EXPECT_EQ(FirstSense("comprender, entender."), "comprender");
    EXPECT_EQ(FirstSense("adv. a la izquierda."), "a la izquierda");
    EXPECT_EQ(FirstSense("v. poder (permiso o posibilidad); s. mayo."), "poder");
    EXPECT_EQ(FirstSense("v. (lit.) acontecer, suceder."), "acontecer");
    EXPECT_EQ(FirstSense("s. (tratamiento, tras el apellido) don, se\xf1or."), "don");
    EXPECT_EQ(FirstSense("adv. (taken aback) desconcertado."), "desconcertado");
}

// A way the words are copied: bare, or with what programs put around them.
struct CopiedForm {
    std::string name;
    std::string before;  // Windows-1252
    std::string after;
};

void PrintTo(const CopiedForm& form, std::ostream* os) { *os << form.name; }

const CopiedForm kCopiedForms[] = {
    {"Bare", "", ""},
    {"WithALineBreak", "", "\n"},
    {"InTypographicQuotes", "\x93", "\x94"},
};

class ListedWords : public testing::TestWithParam<std::tuple<WordList, CopiedForm>> {
protected:
    Tabla* tabla = &test::EmbeddedTabla();
};

// A listed word passes when it lands on its own entry and shows an accepted
// first sense; a word marked "miss" must still fail one of the two, so that
// the list is updated when the dictionary learns it.
TEST_P(ListedWords, LandOnTheirOwnEntryWithAnAcceptedFirstSense) {
    const auto& [list, form] = GetParam();
    const bool bare = form.before.empty() && form.after.empty();
    const auto words = ReadWords(list);
    ASSERT_FALSE(words.empty()) << "cannot read " << list.path;
    int ownCount = 0;
    int acceptedCount = 0;
    int checked = 0;
    std::string tooShort;
    for (const auto& word : words) {
        // Trimming keeps at least 2 characters, so "a\n" and "“i”" stay as copied.
        if (!bare && word.word.size() < 2) {
            tooShort.append(1, ' ').append(Windows1252ToUtf8(word.word));
            continue;
        }
        ++checked;
        const Landing landing = LookUp(*tabla, form.before + word.word + form.after);  // as copied: lower case
        const std::string sense = FirstSense(landing.translation);
        const bool accepted = std::find(word.accepted.begin(), word.accepted.end(), sense) != word.accepted.end();
        ownCount += landing.own;
        acceptedCount += landing.own && accepted;
        const std::string shown = Windows1252ToUtf8(word.word) + " -> " + Windows1252ToUtf8(landing.headword) + ": " +
                                  Windows1252ToUtf8(landing.translation) + " (" + list.path + ":" +
                                  std::to_string(word.line) + ")";
        if (!bare) {
            const Landing bareLanding = LookUp(*tabla, word.word);
            EXPECT_EQ(std::tie(landing.headword, landing.translation, landing.note),
                      std::tie(bareLanding.headword, bareLanding.translation, bareLanding.note))
                << "lands elsewhere than the bare word: " << shown;
        }
        if (word.knownMiss) {
            EXPECT_FALSE(landing.own && accepted)
                << "now lands on its own entry with an accepted first sense; drop its \"miss\": " << shown;
        } else {
            EXPECT_TRUE(landing.own) << "falls back to an unrelated entry: " << shown;
            EXPECT_TRUE(accepted) << "first sense \"" << Windows1252ToUtf8(sense) << "\" not accepted: " << shown;
        }
    }
    std::cout << "[ FIGURES  ] " << list.name << ", " << form.name << ": of " << checked << " words, " << ownCount
              << " land on their own entry, " << acceptedCount << " of them with an accepted first sense";
    if (!tooShort.empty()) std::cout << " (not taken, too short to trim:" << tooShort << ")";
    std::cout << "\n";
}

INSTANTIATE_TEST_SUITE_P(Copied, ListedWords,
                         testing::Combine(testing::ValuesIn(kWordLists), testing::ValuesIn(kCopiedForms)),
                         [](const testing::TestParamInfo<ListedWords::ParamType>& info) {
                             return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace vocablix
