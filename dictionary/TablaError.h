#pragma once
// Every error of the dictionary table carries the table's name: "Tabla: <message>".
#include <stdexcept>
#include <string>

namespace vocablix {

class TablaError : public std::runtime_error {
public:
    explicit TablaError(const std::string& message) : std::runtime_error("Tabla: " + message) {}
};

}  // namespace vocablix
