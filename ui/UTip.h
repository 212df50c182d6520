#pragma once
// TVTip: the borderless one-line tip shown beside the mouse pointer with the
// headword, its translation and the suffix note. It hides itself five
// seconds after it appeared.
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <string>

#include "platform/Platform.h"

namespace vocablix {

class TVTip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 17;
    static constexpr int kLifeMs = 5000;

    TVTip(Pointer& pointer, Screens& screens, QWidget* parent = nullptr);

    void PonerIngles(const std::string& s);   // " s " in the headword strip
    void PonerEspanol(const std::string& s);  // " s " in the translation strip
    void PonerSufijo(const std::string& s);   // the note, as given
    // Sizes the tip to its texts, places it by the pointer (or, where the
    // pointer's place is unknown, centred at the top of its last screen's
    // free area) and shows it.
    void MostrarJuntoAlCursor();
    void TimerTimer();  // the hide timer's tick: stop, hide

    // The strips (TIngles, TEspanol, TSufijo) and the hide timer (Timer)
    // carry those names as object names.

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void SetStrip(QLabel* label, const QString& text);
    void LayOutStrips();

    Pointer& pointer_;
    Screens& screens_;
    QLabel* TIngles;
    QLabel* TEspanol;
    QLabel* TSufijo;
    QTimer* Timer;
    QWidget* Panel1;
    QWidget* Panel2;
    QWidget* Panel3;
};

}  // namespace vocablix
