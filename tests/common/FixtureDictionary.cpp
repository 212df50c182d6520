#include "common/FixtureDictionary.h"

#include <algorithm>

namespace vocablix::test {

std::vector<PacketEntry> FixtureEntries() {
    return {
        {"Abandoned", "adj. abandonado."},
        {"Abate", "v. bajar, rebajar."},
        {"Abatement", "s. rebaja."},
        {"Abbot", "s. abad."},
        {"Abdicate", "v. abdicar."},
        {"Ad-lib", "v. improvisar."},
        {"Adamant", "adj. firme."},
        {"Audio frequency", "s. audiofrecuencia."},
        {"Audio-visual", "adj. audiovisual."},
        {"Counterrevolutionary", "adj. contrarrevolucionario."},
        {"Far-sighted", "adj. previsor."},
        {"Faraway", "adj. lejano."},
        {"Farther", "adv. m\xe1s lejos."},
        {"House", "s. casa; v. albergar."},
        {"I", "pron. yo."},
        {"Iberian", "adj. ib\xe9rico."},
        {"Love", "s. amor; v. amar."},
        {"Quick", "adj. r\xe1pido."},
        {"Quickly", "adv. r\xe1pidamente."},
        {"Stammering", "s. tartamudeo."},
        {"STamp", "s. sello."},
        {"STress", "s. tensi\xf3n."},
        {"Stress", "v. recalcar."},
        {"Table", "s. mesa."},
        {"Uttermost", std::nullopt},
        {"Uunerring", "adj. infalible."},
        {"Vise", "= visa."},
        {"Vise", "s. tornillo de banco."},
        {"Walk", "s. paseo; v. andar."},
        {"Zoo", "s. zool\xf3gico."},
        {"Zoom", "v. zumbar."},
    };
}

const std::vector<std::uint8_t>& FixtureStoredValue() {
    static const std::vector<std::uint8_t> value = WriteStoredDictionary(FixtureEntries());
    return value;
}

std::vector<std::uint8_t> StoredValueOf(const std::vector<std::uint8_t>& packet) {
    const auto length = static_cast<std::uint32_t>(packet.size());
    std::vector<std::uint8_t> stored(4 + packet.size());
    for (int i = 0; i < 4; ++i) stored[i] = static_cast<std::uint8_t>(length >> (8 * i));
    std::copy(packet.begin(), packet.end(), stored.begin() + 4);
    return stored;
}

void OpenOn(Tabla& tabla, const std::vector<std::uint8_t>& storedValue) {
    tabla.SetData(storedValue);
    tabla.Open();
}

}  // namespace vocablix::test
