#pragma once
// TVAcerca: the About window. Modal from the menus (closed by a click on its
// white background) and, at start-up, a five-second splash.
#include <QDialog>

#include "platform/Platform.h"

class QFrame;

namespace vocablix {

class ClickableLabel;

class TVAcerca : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 322;
    static constexpr int kHeight = 280;

    TVAcerca(QWidget* owner, Shell& shell, Screens& screens);

    // Its items carry their names as object names: Image2 (product logo),
    // Label2 ("Visita nuestra página ..."), Image1 (maker's logo), Label1
    // (credit line) and LEmail (e-mail address).

    void Panel1Click();
    void LEmailClick();
    void Image1Click();
    void Image2Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;  // a click on the background

private:
    void CentreOnPrimaryScreen(Screens& screens);
    Shell& shell_;
    ClickableLabel* LEmail;  // its text is the address a new mail goes to
};

}  // namespace vocablix
