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

    ClickableLabel* Image2;  // product logo: opens the product page
    ClickableLabel* Label2;  // "Visita nuestra página ...": no action
    ClickableLabel* Image1;  // maker's logo: opens the maker's site
    ClickableLabel* Label1;  // credit line
    ClickableLabel* LEmail;  // e-mail address: opens a new mail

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
};

}  // namespace vocablix
