#include "support/gui/real_box.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

RealBoxAnswer::RealBoxAnswer(QMessageBox::StandardButton click, QList<int> keysFirst)
    : seen_(std::make_shared<SeenBox>()) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    auto seen = seen_;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            if (++*tries > 500) timer->deleteLater();   // no box came; the test fails on its own
            return;
        }
        timer->stop();
        timer->deleteLater();
        seen->seen = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->textFormat = box->textFormat();
        seen->icon = box->icon();
        seen->parent = box->parentWidget();
        for (QAbstractButton* b : box->buttons()) seen->buttons.append(box->standardButton(b));
        if (box->defaultButton()) seen->defaultButton = box->standardButton(box->defaultButton());
        QPointer<QMessageBox> guard(box);
        for (int key : keysFirst) {
            if (!guard) break;
            QTest::keyClick(guard, Qt::Key(key));
        }
        if (guard && guard->isVisible()) {
            seen->stayedOpenAfterKeys = !keysFirst.isEmpty();
            if (QAbstractButton* b = guard->button(click)) QTest::mouseClick(b, Qt::LeftButton);
        }
    });
    timer->start();
}
