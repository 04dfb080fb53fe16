/*
 * Answers message boxes from inside the event loop that shows them: a box blocks the code that
 * opened it, so a repeating timer looks for the active modal box, records it, presses the keys and
 * clicks. The answer must therefore exist before the call that opens the box.
 */
#include "support/gui/real_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/gui/message_box.h"

// The earlier answerer is taken out before installMessageBoxes() runs, so that the destructor can
// put it back.
RealBoxes::RealBoxes() : previous_(platform::setAnswerer({})) { platform::installMessageBoxes(); }

RealBoxes::~RealBoxes() {
    closeOpenBoxes();
    platform::setAnswerer(std::move(previous_));
}

void RealBoxes::closeOpenBoxes() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) box->done(QMessageBox::Cancel);
    }
}

RealBoxAnswer::RealBoxAnswer(QMessageBox::StandardButton click, QList<int> keysFirst)
    : seen_(std::make_shared<SeenBox>()), timer_(new QTimer(qApp)) {
    // Local copies keep the lambda free of this; it shares ownership of the record.
    QTimer* timer = timer_;
    timer->setInterval(10);
    auto seen = seen_;
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        // Stopped before any key or click, whose events could fire the timer again and answer a
        // second box.
        timer->stop();
        seen->seen = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->textFormat = box->textFormat();
        seen->icon = box->icon();
        seen->parent = box->parentWidget();
        for (QAbstractButton* b : box->buttons()) seen->buttons.append(box->standardButton(b));
        if (box->defaultButton()) seen->defaultButton = box->standardButton(box->defaultButton());
        // A key may close the box and delete it, which sets the guard to null.
        QPointer<QMessageBox> guard(box);
        for (int key : keysFirst) {
            if (!guard) break;
            QTest::keyClick(guard, Qt::Key(key));
        }
        if (!guard || !guard->isVisible()) return;
        seen->stayedOpenAfterKeys = !keysFirst.isEmpty();
        if (QAbstractButton* b = guard->button(click)) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
        // Not the box the test meant: told, and closed, so that the test goes on to fail.
        QTest::qFail(qPrintable(QStringLiteral("the message box \"%1\" has not the button to click").arg(seen->text)),
                     __FILE__, __LINE__);
        guard->done(QMessageBox::Cancel);
    });
    timer->start();
}

// If qApp has already deleted its child timer, the pointer is null and delete does nothing.
RealBoxAnswer::~RealBoxAnswer() { delete timer_; }
