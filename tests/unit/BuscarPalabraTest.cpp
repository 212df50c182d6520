#include <gtest/gtest.h>

#include "common/FixtureDictionary.h"
#include "dictionary/DataPacket.h"
#include "dictionary/Tabla.h"
#include "translation/BuscarPalabra.h"

namespace vocablix {
namespace {

// Passes searches to a real table and writes each one down, e.g. "exact walke".
class RecordingSearch : public KeySearch {
public:
    explicit RecordingSearch(Tabla& tabla) : tabla_(tabla) {}
    bool FindKey(std::string_view key) override {
        searches.push_back("exact " + std::string(key));
        return tabla_.FindKey(key);
    }
    void FindNearest(std::string_view key) override {
        searches.push_back("nearest " + std::string(key));
        tabla_.FindNearest(key);
    }
    std::string_view CurrentTranslation() override { return tabla_.CurrentTranslation(); }
    std::vector<std::string> searches;

private:
    Tabla& tabla_;
};

class NoteCapture : public SuffixNoteSink {
public:
    void SetNote(std::string_view note) override {
        caption = note;
        ++writes;
    }
    std::string caption = "stale";
    int writes = 0;
};

struct LookupCase {
    std::string word;
    std::vector<std::string> searches;
    std::string current;
    std::string_view note;
};

// The word with its control and non-ASCII bytes written as \xNN.
void PrintTo(const LookupCase& c, std::ostream* os) {
    static constexpr char kHex[] = "0123456789abcdef";
    *os << '"';
    for (const char ch : c.word) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x20 && byte < 0x7f) {
            *os << ch;
        } else {
            *os << "\\x" << kHex[byte >> 4] << kHex[byte & 15];
        }
    }
    *os << '"';
}

// Looks the case's word up, starting from the entry `start`, and checks the
// searches made, the entry left current and the note.
void ExpectLookup(Tabla& tabla, std::string_view start, const LookupCase& c) {
    ASSERT_TRUE(tabla.FindKey(start));
    RecordingSearch search(tabla);
    NoteCapture note;
    const std::string word = c.word;

    BuscarPalabra(search, word, note);

    EXPECT_EQ(search.searches, c.searches);
    EXPECT_EQ(tabla.TablaINGLES.AsString(), c.current);
    EXPECT_EQ(note.caption, c.note);
    EXPECT_EQ(word, c.word);  // the caller's text is left alone
}

class BuscarPalabraTest : public testing::TestWithParam<LookupCase> {
protected:
    void SetUp() override { test::OpenOn(tabla, test::FixtureStoredValue()); }
    Tabla tabla;
};

TEST_P(BuscarPalabraTest, MakesTheseSearchesAndLeavesThisEntryAndNote) {
    ExpectLookup(tabla, "table", GetParam());  // some entry other than the first
}

const std::string_view kNone = "";

// A table of cases, aligned by hand. A gerund's stems and a plural's "-es"
// stem are searched exactly before any nearest search: "walking" and
// "kisses" keep their entry and note with one search more.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, BuscarPalabraTest,
    testing::Values(
        LookupCase{"walked", {"exact walked", "exact walke", "exact walk"}, "Walk", kNotaParticipio},
        LookupCase{"loved", {"exact loved", "exact love"}, "Love", kNotaParticipio},
        LookupCase{"houses", {"exact houses", "exact house"}, "House", kNotaPlural},
        LookupCase{"walking", {"exact walking", "exact walke", "exact walk"}, "Walk", kNotaGerundio},
        LookupCase{"quickly", {"exact quickly"}, "Quickly", kNone},
        LookupCase{"house.", {"exact house"}, "House", kNone},
        LookupCase{"kisses", {"exact kisses", "exact kisse", "exact kiss", "nearest kisses"}, "Love", kNone}));
// clang-format on

// A table of cases, aligned by hand.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Trimming, BuscarPalabraTest,
    testing::Values(LookupCase{"house.)", {"exact house"}, "House", kNone},
                    LookupCase{"house...", {"exact house"}, "House", kNone},
                    LookupCase{"house!)", {"exact house"}, "House", kNone},
                    LookupCase{"(house)", {"exact house"}, "House", kNone},
                    LookupCase{")))", {"exact ))", "nearest ))"}, "Abandoned", kNone},
                    LookupCase{"a.", {"exact a.", "nearest a."}, "Abandoned", kNone},
                    LookupCase{"ab,", {"exact ab", "nearest ab"}, "Abandoned", kNone},
                    LookupCase{"zoo\"'-_", {"exact zoo"}, "Zoo", kNone},
                    LookupCase{"walk\t", {"exact walk"}, "Walk", kNone},
                    LookupCase{"house\n", {"exact house"}, "House", kNone}));
// clang-format on

// A compound spelt otherwise than the dictionary spells it: with hyphens,
// solid or spaced, each searched exactly, and no other word made up.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    CompoundSpellings, BuscarPalabraTest,
    testing::Values(
        LookupCase{"ad lib", {"exact ad lib", "exact ad-lib"}, "Ad-lib", kNone},
        LookupCase{"far sighted.", {"exact far sighted", "exact far sighted.", "exact far-sighted"}, "Far-sighted", kNone},
        LookupCase{"far-away", {"exact far-away", "exact faraway"}, "Faraway", kNone},
        LookupCase{"audio-frequency", {"exact audio-frequency", "exact audiofrequency", "exact audio frequency"},
                   "Audio frequency", kNone},
        LookupCase{"audio visual", {"exact audio visual", "exact audio-visual"}, "Audio-visual", kNone},
        // none of them an entry: on to the rules
        LookupCase{"walk-ins", {"exact walk-ins", "exact walkins", "exact walk ins", "exact walk-in",
                                "nearest walk-ins"}, "Zoo", kNone}));
// clang-format on

// A table of cases, aligned by hand.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ShortWordsAndCase, BuscarPalabraTest,
    testing::Values(
        LookupCase{"", {"exact ", "nearest "}, "Abandoned", kNone},
        LookupCase{"s", {"exact s", "exact ", "nearest s"}, "Stammering", kNone},
        LookupCase{"is", {"exact is", "exact i"}, "I", kNotaPlural},
        LookupCase{"ly", {"exact ly", "nearest ly"}, "Quick", kNone},
        LookupCase{"ed", {"exact ed", "nearest ed"}, "Far-sighted", kNone},
        LookupCase{"fly", {"exact fly", "nearest f"}, "Far-sighted", kNotaMente},
        LookupCase{"zed", {"exact zed", "exact ze", "exact z", "nearest z"}, "Zoo", kNotaParticipio},
        LookupCase{"bing", {"exact bing", "nearest b"}, "Counterrevolutionary", kNotaGerundio},
        LookupCase{"ing", {"exact ing", "nearest ing"}, "Love", kNone},
        LookupCase{"Walking", {"exact Walking", "exact Walke", "exact Walk"}, "Walk", kNotaGerundio},
        LookupCase{"WALKING", {"exact WALKING", "nearest WALKING"}, "Zoo", kNone},
        LookupCase{"HOUSES", {"exact HOUSES", "nearest HOUSES"}, "I", kNone},
        LookupCase{"abatement", {"exact abatement"}, "Abatement", kNone}));
// clang-format on

// Copied text as programs hand it over, in Windows-1252, over a small
// dictionary with the words it needs, the contractions It's and Let's
// beside It and Let, and abbreviations with a full stop.
class CopiedTextTest : public testing::TestWithParam<LookupCase> {
protected:
    void SetUp() override {
        static const std::vector<std::uint8_t> stored = WriteStoredDictionary({
            {"Dog", "s. perro."},
            {"Et seq.", "adv. y ss."},
            {"Etc", "adv. etc."},
            {"Etc.", "adv. etc."},
            {"House", "s. casa."},
            {"It", "pron. ello."},
            {"It's", "contr. de it is: es, est\xe1."},
            {"Let", "v. dejar."},
            {"Let's", "contr. de let us: vamos a."},
            {"Man", "s. hombre."},
            {"Qu\xe9", "adj. what."},
            {"Stop", "v. parar."},
            {"Wait", "v. esperar."},
            {"Walk", "v. andar."},
            {"Why", "adv. por qu\xe9."},
        });
        test::OpenOn(tabla, stored);
    }
    Tabla tabla;
};

TEST_P(CopiedTextTest, FindsTheWordInsideIt) { ExpectLookup(tabla, "stop", GetParam()); }

// A table of cases, aligned by hand.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Trimming, CopiedTextTest,
    testing::Values(
        // a spreadsheet cell, a line of a terminal or an editor
        LookupCase{"walking\n", {"exact walking", "exact walke", "exact walk"}, "Walk", kNotaGerundio},
        LookupCase{"walking\r\n", {"exact walking", "exact walke", "exact walk"}, "Walk", kNotaGerundio},
        LookupCase{"walking\t", {"exact walking", "exact walke", "exact walk"}, "Walk", kNotaGerundio},
        LookupCase{"\r\n\twalk \xa0\r\n", {"exact walk"}, "Walk", kNone},
        // punctuation dragged over
        LookupCase{"why?", {"exact why"}, "Why", kNone},
        LookupCase{"stop!", {"exact stop"}, "Stop", kNone},
        LookupCase{"wait\x85", {"exact wait"}, "Wait", kNone},
        LookupCase{"\xbfqu\xe9?", {"exact qu\xe9"}, "Qu\xe9", kNone},
        LookupCase{"\xa1stop!", {"exact stop"}, "Stop", kNone},
        // quotes and brackets
        LookupCase{"\x93house\x94", {"exact house"}, "House", kNone},
        LookupCase{"\x91house\x92", {"exact house"}, "House", kNone},
        LookupCase{"\"house\"", {"exact house"}, "House", kNone},
        LookupCase{"'house'", {"exact house"}, "House", kNone},
        LookupCase{"\xabhouse\xbb", {"exact house"}, "House", kNone},
        LookupCase{"(house)", {"exact house"}, "House", kNone},
        LookupCase{"[house]", {"exact house"}, "House", kNone},
        LookupCase{"{house}", {"exact house"}, "House", kNone},
        // a selection that starts or ends with white space, and mixes
        LookupCase{" house", {"exact house"}, "House", kNone},
        LookupCase{"\xa0house", {"exact house"}, "House", kNone},
        LookupCase{"house?\x94\r\n", {"exact house"}, "House", kNone},
        LookupCase{"(\x93house!\x94).\r\n", {"exact house"}, "House", kNone},
        LookupCase{" \xab\xbfhouse?\xbb, ", {"exact house"}, "House", kNone},
        // an abbreviation's full stop, kept where the word without it is no entry
        LookupCase{"et seq.", {"exact et seq", "exact et seq."}, "Et seq.", kNone},
        LookupCase{"(et seq.)", {"exact et seq", "exact et seq."}, "Et seq.", kNone},
        LookupCase{"etc.", {"exact etc"}, "Etc", kNone},
        LookupCase{"stops.", {"exact stops", "exact stops.", "exact stop"}, "Stop", kNotaTerceraPersona},
        // inner punctuation and white space stay
        LookupCase{"(walk, house)", {"exact walk, house", "exact walk,-house", "exact walk,house", "nearest walk, house"},
                   "Why", kNone}));
// clang-format on

// A table of cases, aligned by hand.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Possessives, CopiedTextTest,
    testing::Values(
        LookupCase{"man's", {"exact man's", "exact man"}, "Man", kNone},
        LookupCase{"man\x92s", {"exact man\x92s", "exact man's", "exact man"}, "Man", kNone},
        LookupCase{"\x93man\x92s\x94\r\n", {"exact man\x92s", "exact man's", "exact man"}, "Man", kNone},
        // contractions that are entries, however the apostrophe is written
        LookupCase{"it's", {"exact it's"}, "It's", kNone},
        LookupCase{"let's", {"exact let's"}, "Let's", kNone},
        LookupCase{"it\x92s", {"exact it\x92s", "exact it's"}, "It's", kNone},
        LookupCase{"let\x92s.", {"exact let\x92s", "exact let\x92s.", "exact let's"}, "Let's", kNone},
        // a plural's possessive loses its apostrophe with the trimming
        LookupCase{"dogs'", {"exact dogs", "exact dog"}, "Dog", kNotaPlural},
        LookupCase{"dogs\x92", {"exact dogs", "exact dog"}, "Dog", kNotaPlural},
        // an owner that is no entry: looked up by the suffix rules, then nearest
        LookupCase{"walking\x92s", {"exact walking\x92s", "exact walking's", "exact walking", "exact walke",
                                         "exact walk"},
                   "Walk", kNotaGerundio},
        LookupCase{"bob's", {"exact bob's", "exact bob", "nearest bob"}, "Dog", kNone},
        LookupCase{"'s", {"exact 's", "exact '", "nearest 's"}, "Dog", kNone},
        LookupCase{"dog'S", {"exact dog'S", "nearest dog'S"}, "Et seq.", kNone}));
// clang-format on

// Trimming never leaves fewer than 2 characters: a one-letter word, or a
// text of nothing but these characters, keeps its old trimming (trailing
// delimiters only).
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    TooShortToTrim, CopiedTextTest,
    testing::Values(
        LookupCase{"\"a\"", {"exact \"a", "nearest \"a"}, "Dog", kNone},
        LookupCase{"(x)", {"exact (x", "nearest (x"}, "Dog", kNone},
        LookupCase{"a\n", {"exact a\n", "nearest a\n"}, "Dog", kNone},
        LookupCase{" x", {"exact  x", "exact -x", "exact x", "nearest  x"}, "Dog", kNone},
        LookupCase{"?!?", {"exact ?!?", "nearest ?!?"}, "Dog", kNone},
        LookupCase{"\r\n\r\n", {"exact \r\n\r\n", "nearest \r\n\r\n"}, "Dog", kNone},
        LookupCase{"\x93\x94", {"exact \x93\x94", "nearest \x93\x94"}, "Why", kNone}));
// clang-format on

// Regular forms over a small dictionary of their stems, with the stems a
// wrong spelling rule would reach instead: Hat beside Hate, Ad beside Add,
// Sing beside Single, Dye beside Die, His, Cap, Be and Big.
class RegularFormsTest : public testing::TestWithParam<LookupCase> {
protected:
    void SetUp() override {
        static const std::vector<std::uint8_t> stored = WriteStoredDictionary({
            {"Ad", "s. anuncio."},       {"Add", "v. sumar."},       {"Basic", "adj. b\xe1sico."},
            {"Be", "v. ser."},           {"Big", "adj. grande."},    {"Box", "s. caja."},
            {"Bus", "s. autob\xfas."},   {"Cap", "s. gorra."},       {"Church", "s. iglesia."},
            {"City", "s. ciudad."},      {"Die", "v. morir."},       {"Dye", "v. te\xf1ir."},
            {"Gentle", "adj. suave."},   {"Happy", "adj. feliz."},   {"Hat", "s. sombrero."},
            {"Hate", "v. odiar."},       {"Hero", "s. h\xe9roe."},   {"His", "pron. su."},
            {"Panic", "s. p\xe1nico."},  {"Permit", "v. permitir."}, {"Rotate", "v. girar."},
            {"Simple", "adj. simple."},  {"Sing", "v. cantar."},     {"Single", "adj. solo."},
            {"Snore", "v. roncar."},     {"Spit", "v. escupir."},    {"Stop", "v. parar."},
            {"True", "adj. verdadero."}, {"Try", "v. intentar."},    {"Walk", "v. andar."},
            {"Wish", "s. deseo."},
        });
        test::OpenOn(tabla, stored);
    }
    Tabla tabla;
};

TEST_P(RegularFormsTest, LandOnTheirStemWithTheNote) { ExpectLookup(tabla, "walk", GetParam()); }

// A table of cases, aligned by hand.
// clang-format off
// The "-s" of an entry that is a verb and no noun is the third person's:
// Try and Walk are only verbs here, Wish only a noun.
INSTANTIATE_TEST_SUITE_P(
    PluralsAndThirdPersons, RegularFormsTest,
    testing::Values(
        LookupCase{"walks", {"exact walks", "exact walk"}, "Walk", kNotaTerceraPersona},
        LookupCase{"boxes", {"exact boxes", "exact boxe", "exact box"}, "Box", kNotaPlural},
        LookupCase{"buses", {"exact buses", "exact buse", "exact bus"}, "Bus", kNotaPlural},
        LookupCase{"churches", {"exact churches", "exact churche", "exact church"}, "Church", kNotaPlural},
        LookupCase{"wishes", {"exact wishes", "exact wishe", "exact wish"}, "Wish", kNotaPlural},
        LookupCase{"heroes", {"exact heroes", "exact heroe", "exact hero"}, "Hero", kNotaPlural},
        LookupCase{"cities", {"exact cities", "exact citie", "exact city"}, "City", kNotaPlural},
        LookupCase{"tries", {"exact tries", "exact trie", "exact try"}, "Try", kNotaTerceraPersona},
        LookupCase{"hats", {"exact hats", "exact hat"}, "Hat", kNotaPlural}));

INSTANTIATE_TEST_SUITE_P(
    Pasts, RegularFormsTest,
    testing::Values(
        LookupCase{"tried", {"exact tried", "exact trie", "exact tri", "exact try"}, "Try", kNotaParticipio},
        LookupCase{"stopped", {"exact stopped", "exact stoppe", "exact stopp", "exact stop"}, "Stop", kNotaParticipio},
        LookupCase{"permitted", {"exact permitted", "exact permitte", "exact permitt", "exact permit"}, "Permit",
                   kNotaParticipio},
        LookupCase{"panicked", {"exact panicked", "exact panicke", "exact panick", "exact panic"}, "Panic",
                   kNotaParticipio}));

INSTANTIATE_TEST_SUITE_P(
    Gerunds, RegularFormsTest,
    testing::Values(
        LookupCase{"rotating", {"exact rotating", "exact rotate"}, "Rotate", kNotaGerundio},
        LookupCase{"snoring", {"exact snoring", "exact snore"}, "Snore", kNotaGerundio},
        LookupCase{"spitting", {"exact spitting", "exact spitte", "exact spitt", "exact spit"}, "Spit", kNotaGerundio},
        LookupCase{"panicking", {"exact panicking", "exact panicke", "exact panick", "exact panic"}, "Panic",
                   kNotaGerundio},
        LookupCase{"dying", {"exact dying", "exact die"}, "Die", kNotaGerundio},
        LookupCase{"singing", {"exact singing", "exact singe", "exact sing"}, "Sing", kNotaGerundio}));

INSTANTIATE_TEST_SUITE_P(
    Adverbs, RegularFormsTest,
    testing::Values(
        LookupCase{"happily", {"exact happily", "exact happi", "exact happy"}, "Happy", kNotaMente},
        LookupCase{"gently", {"exact gently", "exact gentle"}, "Gentle", kNotaMente},
        LookupCase{"simply", {"exact simply", "exact simple"}, "Simple", kNotaMente},
        LookupCase{"basically", {"exact basically", "exact basical", "exact basic"}, "Basic", kNotaMente},
        LookupCase{"truly", {"exact truly", "exact tru", "exact true"}, "True", kNotaMente}));

// Stems that a looser rule would take for the form's.
INSTANTIATE_TEST_SUITE_P(
    FalseStems, RegularFormsTest,
    testing::Values(
        // the silent e before the shorter stem, as "-ed" always did
        LookupCase{"hating", {"exact hating", "exact hate"}, "Hate", kNotaGerundio},
        LookupCase{"hated", {"exact hated", "exact hate"}, "Hate", kNotaParticipio},
        // the bare stem before the undoubled one; a double s stays
        LookupCase{"adding", {"exact adding", "exact adde", "exact add"}, "Add", kNotaGerundio},
        LookupCase{"added", {"exact added", "exact adde", "exact add"}, "Add", kNotaParticipio},
        LookupCase{"hissing", {"exact hissing", "exact hisse", "exact hiss", "nearest hiss"}, "Panic", kNotaGerundio},
        // "-le" before the bare stem
        LookupCase{"singly", {"exact singly", "exact single"}, "Single", kNotaMente},
        // "-es" comes off only after s, x, z, ch, sh and o
        LookupCase{"capes", {"exact capes", "exact cape", "nearest capes"}, "Church", kNone},
        // no stem of 1 or 2 letters: "be", "b"
        LookupCase{"bing", {"exact bing", "nearest b"}, "Basic", kNotaGerundio},
        // no rule for comparatives: "-er" ends too many nouns (gutter, broker)
        LookupCase{"bigger", {"exact bigger", "nearest bigger"}, "Box", kNone},
        LookupCase{"biggest", {"exact biggest", "nearest biggest"}, "Box", kNone}));
// clang-format on

// Phrases whose first word is a form, over a small dictionary of phrases.
class PhraseFormsTest : public testing::TestWithParam<LookupCase> {
protected:
    void SetUp() override {
        static const std::vector<std::uint8_t> stored = WriteStoredDictionary({
            {"Be born", "v. nacer."},
            {"Carry out", "v. llevar a cabo."},
            {"Gay", "adj. alegre."},
            {"Give up", "v. rendirse."},
            {"Go along", "v. avanzar."},
            {"Ice cream", "s. helado."},
            {"Look after", "v. cuidar."},
            {"Walking stick", "s. bast\xf3n."},
        });
        test::OpenOn(tabla, stored);
    }
    Tabla tabla;
};

TEST_P(PhraseFormsTest, LandOnThePhrase) { ExpectLookup(tabla, "ice cream", GetParam()); }

// A table of cases, aligned by hand.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    FirstWordAForm, PhraseFormsTest,
    testing::Values(
        LookupCase{"giving up", {"exact giving up", "exact giving-up", "exact givingup", "exact give up"}, "Give up", kNotaGerundio},
        LookupCase{"gives up", {"exact gives up", "exact gives-up", "exact givesup", "exact give up"}, "Give up", kNotaTerceraPersona},
        LookupCase{"looked after", {"exact looked after", "exact looked-after", "exact lookedafter", "exact looke after", "exact look after"}, "Look after",
                   kNotaParticipio},
        LookupCase{"carried out", {"exact carried out", "exact carried-out", "exact carriedout", "exact carrie out", "exact carri out", "exact carry out"},
                   "Carry out", kNotaParticipio},
        // a stem of 2 letters is searched with the rest of the phrase
        LookupCase{"goes along", {"exact goes along", "exact goes-along", "exact goesalong", "exact goe along", "exact go along"}, "Go along", kNotaTerceraPersona},
        LookupCase{"being born", {"exact being born", "exact being-born", "exact beingborn", "exact bee born", "exact be born"}, "Be born", kNotaGerundio}));

INSTANTIATE_TEST_SUITE_P(
    WholePhraseFirst, PhraseFormsTest,
    testing::Values(
        // the plural of the whole phrase comes before its first word's form
        LookupCase{"ice creams", {"exact ice creams", "exact ice-creams", "exact icecreams", "exact ice cream"}, "Ice cream", kNotaPlural},
        LookupCase{"walking sticks", {"exact walking sticks", "exact walking-sticks", "exact walkingsticks", "exact walking stick"}, "Walking stick", kNotaPlural},
        // no phrase of the stem: the whole phrase's ending, here none, decides
        LookupCase{"looked ahead", {"exact looked ahead", "exact looked-ahead", "exact lookedahead", "exact looke ahead", "exact look ahead",
                                    "nearest looked ahead"}, "Walking stick", kNone},
        // an irregular past is no regular form
        LookupCase{"gave up", {"exact gave up", "exact gave-up", "exact gaveup", "nearest gave up"}, "Gay", kNone}));
// clang-format on

TEST(TrimTrailingDelimiters, NeverLeavesFewerThanTwoCharacters) {
    EXPECT_EQ(TrimTrailingDelimiters("..."), "..");
    EXPECT_EQ(TrimTrailingDelimiters("x)"), "x)");
    EXPECT_EQ(TrimTrailingDelimiters("ab[]{}"), "ab");
    EXPECT_EQ(TrimTrailingDelimiters("a?."), "a?");
}

TEST(BuscarPalabraErrors, PassTableErrorsToTheCallerAfterClearingTheNote) {
    Tabla closed;
    NoteCapture note;
    EXPECT_THROW(BuscarPalabra(closed, "walked", note), std::runtime_error);
    EXPECT_EQ(note.caption, "");
}

}  // namespace
}  // namespace vocablix
