// Wildcard matching of one file name as the DOS and Windows searches do it.
#include "platform/drives.h"

namespace platform::drives {
namespace {

// "*" any run of characters, "?" exactly one; on case-folded texts.
bool globMatch(const QString& name, const QString& pattern) {
    qsizetype n = 0, p = 0;
    qsizetype starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern.at(p) == QLatin1Char('?') || pattern.at(p) == name.at(n))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern.at(p) == QLatin1Char('*')) {
            starP = p++;
            starN = n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern.at(p) == QLatin1Char('*')) ++p;
    return p == pattern.size();
}

}  // namespace

bool nameMatches(const QString& name, const QString& pattern) {
    if (name.isEmpty() || pattern.isEmpty()) return false;
    const QString n = name.toCaseFolded();
    const QString p = pattern.toCaseFolded();
    if (globMatch(n, p)) return true;
    // "SCENARIO.*" also finds "SCENARIO" with no extension, and "*.*" every name.
    if (p.endsWith(QLatin1String(".*")) && !n.contains(QLatin1Char('.'))) return globMatch(n, p.chopped(2));
    return false;
}

}  // namespace platform::drives
