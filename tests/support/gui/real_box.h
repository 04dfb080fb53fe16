#pragma once
// The real message boxes in a test, each undone by scope.
//
// RealBoxes: while it lives, the program's boxes are real QMessageBoxes
// (platform::installMessageBoxes). When it goes, a box still open is closed
// and the answerer installed before it is back, so that a test that failed
// half-way leaves no real box to the next one, which would wait on it until
// its time ran out.
//
// RealBoxAnswer: answers the next real message box. Once the box is the
// active modal widget, its title, text, icon and buttons are recorded, the
// keys pressed on it, and the chosen button clicked if the box is still
// open. A box without that button fails the running test and is closed all
// the same; a box that never came leaves seen().seen false. When it goes, it
// answers nothing more.
//
//   RealBoxes real;
//   RealBoxAnswer box(QMessageBox::Ok);
//   platform::MsgBox("Saved", 64);
//   QCOMPARE(box.seen().text, QStringLiteral("Saved"));
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>

#include "platform/messages.h"
#include "support/gui/show_active.h"

class RealBoxes {
public:
    RealBoxes();
    ~RealBoxes();
    RealBoxes(const RealBoxes&) = delete;
    RealBoxes& operator=(const RealBoxes&) = delete;

    // Closes every message box still open.
    static void closeOpenBoxes();

private:
    platform::Answerer previous_;
};

struct SeenBox {
    bool seen = false;
    QString title;
    QString text;
    Qt::TextFormat textFormat = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool stayedOpenAfterKeys = false;
    QWidget* parent = nullptr;  // the window it was shown over
};

class RealBoxAnswer {
public:
    explicit RealBoxAnswer(QMessageBox::StandardButton click, QList<int> keysFirst = {});
    ~RealBoxAnswer();
    RealBoxAnswer(const RealBoxAnswer&) = delete;
    RealBoxAnswer& operator=(const RealBoxAnswer&) = delete;

    const SeenBox& seen() const { return *seen_; }

private:
    std::shared_ptr<SeenBox> seen_;
    QPointer<QTimer> timer_;
};
