// Every translation in the built-in dictionary opens with the abbreviation of
// its part of speech ("s.", "v.", ...) or, for a form or contraction, with
// what it is a form of ("pret. de to go: ir."), so the reader always knows
// how the word is used.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "dictionary/EmbeddedDictionary.h"
#include "dictionary/Tabla.h"
#include "dictionary/Windows1252.h"

namespace vocablix {
namespace {

constexpr std::array<std::string_view, 18> kLabels = {"s. ",    "v. ",   "adj. ",    "adv. ",  "prep. ",  "conj. ",
                                                      "pron. ", "num. ", "interj. ", "art. ",  "contr. ", "pret. ",
                                                      "p.p. ",  "pl. ",  "ger. ",    "pres. ", "comp. ",  "superl. "};

bool OpensWithALabel(std::string_view translation) {
    for (std::string_view label : kLabels) {
        if (translation.substr(0, label.size()) == label) return true;
    }
    return false;
}

TEST(DictionaryLabels, RecogniseTheAbbreviationsOnlyAtTheStart) {
    EXPECT_TRUE(OpensWithALabel("s. cuerpo."));
    EXPECT_TRUE(OpensWithALabel("pret. y p.p. de to find: encontrar; v. fundar."));
    EXPECT_FALSE(OpensWithALabel("cavar."));
    EXPECT_FALSE(OpensWithALabel("sobre."));  // a sense that merely starts with "s"
    EXPECT_FALSE(OpensWithALabel("des aprender."));
}

TEST(DictionaryLabels, EveryBuiltInTranslationOpensWithOne) {
    Tabla tabla;
    tabla.SetData(EmbeddedDictionary());
    tabla.Open();
    ASSERT_GT(tabla.RecordCount(), 0);
    int unlabelled = 0;
    std::string examples;
    for (int position = 1; position <= tabla.RecordCount(); ++position) {
        const TablaEntry& entry = tabla.EntryAt(position);
        if (entry.espanol.empty() || OpensWithALabel(entry.espanol)) continue;
        if (++unlabelled <= 10) {
            examples += "\n  " + Windows1252ToUtf8(std::string(entry.ingles)) + ": " +
                        Windows1252ToUtf8(std::string(entry.espanol));
        }
    }
    EXPECT_EQ(unlabelled, 0) << "translations without a part-of-speech label, among them:" << examples;
}

}  // namespace
}  // namespace vocablix
