#pragma once
// Reading the loaded item table in tests, and item numbers written as runs
// ("1-21, 36, 38-45" or "316 to 318"), the way the item lists are written down.
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "items/item_slot.h"
#include "items/item_table.h"

inline QList<int> numberRuns(const QString& text) {
    QList<int> numbers;
    QString runs = text;
    runs.replace(QLatin1String(" to "), QLatin1String("-"));
    const QStringList parts = runs.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QStringList ends = part.trimmed().split(QLatin1Char('-'));
        const int first = ends.at(0).toInt();
        const int last = ends.size() > 1 ? ends.at(1).toInt() : first;
        for (int n = first; n <= last; ++n) numbers.append(n);
    }
    return numbers;
}

inline QSet<int> numberSet(const QString& text) {
    const QList<int> numbers = numberRuns(text);
    return QSet<int>(numbers.begin(), numbers.end());
}

inline void loadItemTable() {
    qor::Load00Items();
    qor::load01Items();
    qor::load02Items();
}

inline bool isNamed(int n) { return !qor::ItemName(qor::ItemTable[n]).trimmed().isEmpty(); }

// Byte k of the slot that entry n places.
inline int slotByte(int n, int k) { return qor::DigitGroupValue(qor::ItemTable[n], k); }

// The entries whose name is not blank and that satisfy the test.
template <typename Test>
QSet<int> namedWhere(Test test) {
    QSet<int> found;
    for (int n = 1; n <= qor::ItemCount; ++n) {
        if (isNamed(n) && test(n)) found.insert(n);
    }
    return found;
}
