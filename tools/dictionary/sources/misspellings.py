"""Headwords a source misspells, and their spelling: the sources' entries
are read under the right headword."""

MISSPELT_HEADWORDS = {
    "castillian": "castilian",  # FreeDict
    "wihout making a fuss": "without making a fuss",  # Apertium's lexicon (too long for a headword once right)
}


def spelled(headword):
    """The headword (lower case) as it is spelled."""
    return MISSPELT_HEADWORDS.get(headword, headword)
