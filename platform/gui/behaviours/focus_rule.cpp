#include "platform/gui/behaviours/focus_rule.h"

#include <QApplication>
#include <QHash>
#include <QSet>

namespace platform {

struct FocusRule::Impl {
    QPointer<QWidget> window;
    QHash<QWidget*, std::function<void()>> got;
    QHash<QWidget*, std::function<void()>> lost;
    QSet<QWidget*> watched;
    QPointer<QWidget> last;
    bool dispatching = false;
    bool* alive = nullptr;  // set while handlers run, cleared by the destructor

    bool registered(QWidget* w) const { return got.contains(w) || lost.contains(w); }

    bool inWindow(QWidget* w) const { return window && w && (w == window || window->isAncestorOf(w)); }

    // The control a focused widget stands for: the nearest registered ancestor
    // within the window (the inner edit of a combo or spin box counts as the
    // box), else the widget itself.
    QWidget* controlFor(QWidget* w) const {
        if (!w) return nullptr;
        for (QWidget* p = w; p; p = p->parentWidget()) {
            if (registered(p)) return p;
            if (p == window || p->isWindow()) break;
        }
        return w;
    }

    QWidget* focusedControl() const { return window ? controlFor(window->focusWidget()) : nullptr; }
};

FocusRule::FocusRule(QWidget* window) : QObject(window), d(new Impl) {
    d->window = window;
    // The rule acts on focusChanged, which Qt emits once the FocusIn has
    // reached the control, so that a handler moving the focus on finds the
    // controls in a settled state.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        connect(app, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });
    }
}

FocusRule::~FocusRule() {
    if (d->alive) *d->alive = false;
    delete d;
}

void FocusRule::watch(QWidget* control) {
    if (d->watched.contains(control)) return;
    d->watched.insert(control);
    connect(control, &QObject::destroyed, this, [this, control] {
        d->got.remove(control);
        d->lost.remove(control);
        d->watched.remove(control);
    });
}

void FocusRule::onGotFocus(QWidget* control, std::function<void()> handler) {
    if (!control) return;
    if (handler)
        d->got.insert(control, std::move(handler));
    else
        d->got.remove(control);
    watch(control);
}

void FocusRule::onLostFocus(QWidget* control, std::function<void()> handler) {
    if (!control) return;
    if (handler)
        d->lost.insert(control, std::move(handler));
    else
        d->lost.remove(control);
    watch(control);
}

QWidget* FocusRule::activeControl() const { return d->last; }

QWidget* FocusRule::focusedControl() const { return d->focusedControl(); }

void FocusRule::focusMoved(QWidget* now) {
    // A window that is hidden (closing, or being deleted) has no moves to report.
    if (!d->inWindow(now) || !d->window->isVisible()) return;
    // A move made by a running handler is taken up when the handler returns.
    if (d->dispatching) return;
    // The window coming back to the front (a message box closing over it,
    // another window, a popup) gives the focus back to the control that had
    // it, which is no move. A control that received the focus while the
    // window was in the back (the program gave it the focus then) has moved,
    // and gets its GotFocus now, so that its LostFocus never runs without it.
    QWidget* control = d->controlFor(now);
    if (control == d->last) return;
    dispatch(control);
}

void FocusRule::dispatch(QWidget* target) {
    bool alive = true;
    d->alive = &alive;
    d->dispatching = true;

    auto call = [&](const QHash<QWidget*, std::function<void()>>& table, QWidget* control) {
        auto it = table.constFind(control);
        if (it == table.cend()) return;
        std::function<void()> handler = *it;  // the handler may replace itself
        handler();
    };

    // Each pass moves the rule from the last control to where the focus is now;
    // a handler that moves the focus again makes another pass. The bound stops
    // two handlers that keep sending the focus to each other.
    QPointer<QWidget> next = target;
    for (int pass = 0; pass < 64 && next && next != d->last; ++pass) {
        QPointer<QWidget> old = d->last;
        if (old && d->lost.contains(old)) {
            call(d->lost, old);
            if (!alive) return;
            QWidget* now = d->focusedControl();
            if (now && now == old) {
                // The entry was refused and the focus sent back: the control
                // that had received it gets nothing, the old one its GotFocus again.
                call(d->got, old);
                if (!alive) return;
                next = d->focusedControl();
                continue;
            }
            if (now) next = now;
            if (!next) break;
        }
        d->last = next;
        call(d->got, next);
        if (!alive) return;
        next = d->focusedControl();
    }
    d->dispatching = false;
    d->alive = nullptr;
}

}  // namespace platform
