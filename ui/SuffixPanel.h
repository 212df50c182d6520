#pragma once
// PSufijo: the green panel that shows the suffix note. Its caption is the
// note's only store: BuscarPalabra writes it, the watcher reads it back.
#include <QLabel>
#include <string>

#include "translation/BuscarPalabra.h"

namespace vocablix {

class SuffixPanel : public QLabel, public SuffixNoteSink {
public:
    explicit SuffixPanel(QWidget* parent = nullptr);
    void SetNote(std::string_view note) override;
    const std::string& Caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string caption_;
};

}  // namespace vocablix
