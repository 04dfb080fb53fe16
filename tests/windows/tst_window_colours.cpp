// A window that waits disabled (its opener's settings dialog is open) still
// shows its texts: they are drawn in a grey that stands out from the
// background picture, as disabled text is on Windows.
#include <QTest>
#include <QLabel>
#include <algorithm>

#include "every_window.h"
#include "forms/gui/qor_form.h"
#include "items/gui/qor_item.h"
#include "shell/gui/file_list_box.h"
#include "shell/gui/qor_choose_file.h"

using every_window::Window;

namespace {

// How far the darkest pixel of a control lies below the median of its
// area, in grey levels, as the window draws it.
int darkestBelowMedian(QWidget* window, QWidget* control) {
    const QImage image = window->grab(QRect(control->mapTo(window, QPoint(0, 0)), control->size()))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    QList<int> greys;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) greys.append(qGray(image.pixel(x, y)));
    if (greys.isEmpty()) return 0;
    std::sort(greys.begin(), greys.end());
    return greys.at(greys.size() / 2) - greys.first();
}

}  // namespace

class TstWindowColours : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { EditorWorld::closeAllForms(); }
    void disabledTextsStayReadable_data();
    void disabledTextsStayReadable();
};

void TstWindowColours::disabledTextsStayReadable_data() {
    QTest::addColumn<Window>("window");
    QTest::newRow("item editor, a slot's name") << every_window::ItemEditor;
    QTest::newRow("file chooser, a file") << every_window::FileChooser;
}

void TstWindowColours::disabledTextsStayReadable() {
    QFETCH(Window, window);
    EditorWorld world;
    every_window::install(world);
    QorForm* form = every_window::open(window);
    QVERIFY(form);
    QWidget* control = nullptr;
    if (auto* editor = qobject_cast<Qor_item*>(form)) control = editor->ItemText(5);
    if (auto* chooser = qobject_cast<Qor_choose_file*>(form)) control = chooser->File1;
    QVERIFY(control);
    const int enabled = darkestBelowMedian(form, control);
    form->setEnabled(false);
    const int disabled = darkestBelowMedian(form, control);
    QVERIFY2(disabled >= 40, qPrintable(QStringLiteral("disabled text %1 grey levels below its background (enabled %2)")
                                            .arg(disabled)
                                            .arg(enabled)));
}

QTEST_MAIN(TstWindowColours)
#include "tst_window_colours.moc"
