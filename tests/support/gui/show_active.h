#pragma once
// Shows a window and makes it the active one, also on a bare X server, which
// has no window manager to do that. False when it did not become active.
//
// The expect... forms are for a fixture's helper that hands the window on:
// a window that did not become exposed or active fails the running test,
// naming it, and the helper goes on (the test's next check on the window
// then fails too, or passes on a window that is there all the same).
#include <QString>

class QWidget;

bool showActive(QWidget* window);

// showActive, failing the running test when the window did not become active.
void expectShownActive(QWidget* window, const QString& what);
// Waits for the window to be exposed; fails the running test when it was not.
void expectExposed(QWidget* window, const QString& what);
// Waits for a shown window to be exposed and active, as the program's windows
// make themselves when shown; fails the running test when it did not.
void expectActive(QWidget* window, const QString& what);

// Runs the events pending now, and those they post in turn, until none is
// left: where a test shows that the events a step queued change nothing.
void settleEvents();
