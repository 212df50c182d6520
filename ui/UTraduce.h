#pragma once
// TVTraduce: the main window. Hidden at start, shown from the tray. It owns
// the dictionary table, the search box with its look-up, the suffix panel,
// the grid, the menus, the tray icon and the clipboard watcher's timer.
#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <span>

#include "dictionary/Tabla.h"
#include "platform/Platform.h"
#include "translation/ClipboardWatcher.h"

class QLabel;
class QMovie;

namespace vocablix {

class BevelPanel;
class ClickableLabel;
class DictionaryGrid;
class SuffixPanel;
class TVTip;

class TVTraduce : public QMainWindow, private WatcherHost {
    Q_OBJECT
public:
    static constexpr int kClipboardIntervalMs = 200;
    static constexpr int kSplashMs = 5000;

    // Loads the window and opens the dictionary from its stored value; an
    // error here (the dictionary cannot be read) is not caught.
    TVTraduce(Platform& platform, std::span<const std::uint8_t> storedDictionary);
    ~TVTraduce() override;

    // The creation handler: the table opens again (no change), the watcher
    // takes the clipboard's current text as already seen, and the About
    // window shows as a splash for splashMs.
    void FormCreate(int splashMs = kSplashMs);
    void SetTip(TVTip* tip) { VTip = tip; }

    // Handlers.
    void Salir1Click();
    void About1Click();
    void Mostrar1Click();
    // Shows the window in front and active, restored if it was minimized,
    // and puts the check mark on "&Mostrar".
    void TraerAlFrente();
    void SiempreVisible1Click();
    void RxGIFAnimator1Click();
    void PginaenInternet1Click();
    void Edit1Change();
    void Timer1Timer();

    // Read-only views of the dictionary table and the clipboard watcher. The
    // widgets, menu items and the timer carry their designed names as object
    // names (Edit1, PSufijo, DBGrid1, Timer1, Mostrar1, PopupMenu1, ...).
    const vocablix::Tabla& Table() const { return Tabla; }
    const ClipboardWatcher& Watcher() const { return watcher_; }

signals:
    void Closed();  // closing the main window ends the program

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildClientArea();  // all but the grid
    void AddGrid();          // once the table is open
    void BuildMenus();
    void LayOutClientArea(QSize client);
    void BuscarPalabra(const std::string& palabra);
    void QueueEarlyTick();

    // The watcher's view of this window.
    bool ClipboardHasText() override;
    std::string ReadClipboardText() override;
    std::uint64_t ClipboardChangeCount() override;
    void EnableTimer(bool enabled) override;
    std::optional<std::string> TextForTip(const std::string& copied) override;
    WordAnswer Answer(const std::string& text) override;
    void SetSearchText(const std::string& text) override;
    void LookUp(const std::string& text) override;
    std::string CurrentIngles() override;
    std::string CurrentEspanol() override;
    std::string SuffixNote() override;
    void SetSuffixNote(const std::string& note) override;
    void SetTrayHint(const std::string& hint) override;
    void ShowTip(const std::string& ingles, const std::string& espanol, const std::string& note) override;

    Platform& platform_;
    vocablix::Tabla Tabla;  // the dictionary
    QTimer* Timer1;
    ClipboardWatcher watcher_{*this};
    TVTip* VTip = nullptr;
    bool earlyTickQueued_ = false;
    // The watcher is putting a copied text into the search box: it decides
    // the panel's note itself, so the box's handler need not seek one.
    bool watcherSetsSearchText_ = false;
    QLineEdit* Edit1;
    SuffixPanel* PSufijo;
    DictionaryGrid* DBGrid1;
    QAction* Siemprevisible1;
    QAction* Mostrar1;
    QMenu* PopupMenu1;
    BevelPanel* Panel1;  // the white banner panel
    ClickableLabel* RxGIFAnimator1;
    QMovie* banner_;
    BevelPanel* Panel3;  // the search strip
    QLabel* Label1;
    BevelPanel* Panel2;  // the grid's frame
};

}  // namespace vocablix
