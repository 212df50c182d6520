// libFuzzer target: any bytes as the table's stored value. Opening must either
// succeed or throw TablaError; it must never crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>

#include "dictionary/Tabla.h"
#include "dictionary/TablaError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vocablix::Tabla tabla;
    tabla.SetData({data, size});
    try {
        tabla.Open();
        if (tabla.RecordCount() > 0) tabla.FindNearest("walk");
    } catch (const vocablix::TablaError&) {
    }
    return 0;
}
