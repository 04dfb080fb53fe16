#pragma once
// The title window: the picture with its hot spots, hover pictures and hidden
// texts, Continue and About. Its Load is the program's start-up.
#include <QList>
#include <QPixmap>
#include <QWidget>

#include "shell/title_layout.h"

class QLabel;

namespace qor {
class HotSpot;
}

class Qor_main : public QWidget {
    Q_OBJECT
public:
    Qor_main();

    // Start-up: geometry, settings, bitmaps, resets, the scenario search and
    // the value tables.
    void Form_Load();
    void InitScreen();
    void InitValues();

    // The screen's twips per pixel / 15.
    double ScaleX = 1.0;
    double ScaleY = 1.0;

    qor::HotSpot* hotSpot(const char* name, int index = -1) const;
    QLabel* EasterEgg() const { return easterEgg_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Spot {
        const char* name;
        int index;
        qor::HotSpot* control;
    };

    // A design rectangle in twips placed in pixels on this screen.
    QRect place(const qor::DesignRect& twips) const;
    void placeAt(QWidget* control, int top, int left);
    void BareMouseMove();
    void ShowHiddenText(const char* spot);
    void ContinueImg_Click();
    void AboutImg_Click();

    QList<Spot> spots_;
    QLabel* easterEgg_;
    bool easterEggStyled_ = false;  // face and colours set at the first text shown
    QPixmap splash_;
    QPixmap EyesOpenPicture;
    QPixmap continuePicture_;
    QPixmap aboutPicture_;
    double twipsPerPixelX_ = 15.0;
    double twipsPerPixelY_ = 15.0;
};
