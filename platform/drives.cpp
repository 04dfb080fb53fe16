#include "platform/drives.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <algorithm>
#include <cstring>

#include "platform/drive_map_source.h"

#ifndef Q_OS_WIN
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace platform::drives {
namespace {

struct Drive {
    QString folder;       // native; empty when the letter names no folder
    QStringList dir;      // current directory below the root, names as on disk
};

struct State {
    bool loaded = false;
    QMap<QChar, Drive> map;
    QChar current;
};

void load(State& s) {
    s.map.clear();
    const DriveList list = readDriveMapSource();
    for (const auto& entry : list) s.map.insert(entry.first, Drive{entry.second, {}});
    if (s.map.contains(QLatin1Char('C')) || s.map.isEmpty())
        s.current = QLatin1Char('C');
    else
        s.current = s.map.firstKey();
    s.loaded = true;
}

State& state() {
    static State s;
    if (!s.loaded) load(s);
    return s;
}

bool isSeparator(QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/'); }

bool isLetter(QChar c) {
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

// Characters no Windows file name may hold; a path naming one never matches.
bool validName(const QString& name, bool wildcardsAllowed) {
    for (QChar c : name) {
        if (c.unicode() < 32) return false;
        switch (c.unicode()) {
        case ':': case '"': case '<': case '>': case '|':
            return false;
        case '*': case '?':
            if (!wildcardsAllowed) return false;
            break;
        default:
            break;
        }
    }
    return true;
}

QString join(const QString& folder, const QString& name) {
    QString path;
    path.reserve(folder.size() + 1 + name.size());
    path += folder;
    if (!folder.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    path += name;
    return path;
}

bool lessIgnoringCase(const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

void sortNames(QStringList& names) { std::sort(names.begin(), names.end(), lessIgnoringCase); }

bool folderReady(const Drive& d) { return !d.folder.isEmpty() && QFileInfo(d.folder).isDir(); }

// A path text taken apart: the drive, and the names from its root after "."
// and ".." are applied (a relative path starts from the drive's current
// directory).
struct Parsed {
    bool ok = false;
    QChar letter;
    QStringList names;
};

Parsed parse(const QString& text, bool allowEmpty) {
    Parsed p;
    if (text.isEmpty() && !allowEmpty) return p;
    State& s = state();
    QString rest = text;
    QChar letter = s.current;
    if (text.size() >= 2 && text.at(1) == QLatin1Char(':')) {
        if (!isLetter(text.at(0))) return p;
        letter = text.at(0).toUpper();
        rest = text.mid(2);
    }
    auto it = s.map.find(letter);
    if (it == s.map.end()) return p;
    QStringList names;
    if (rest.isEmpty() || !isSeparator(rest.at(0))) names = it->dir;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= rest.size(); ++i) {
        if (i < rest.size() && !isSeparator(rest.at(i))) continue;
        const QStringView part = QStringView(rest).mid(start, i - start);
        start = i + 1;
        if (part == QLatin1String("..")) {
            if (!names.isEmpty()) names.removeLast();
        } else if (!part.isEmpty() && part != QLatin1String(".")) {
            const QString name = part.toString();
            if (!validName(name, false)) return p;
            names.append(name);
        }
    }
    p.ok = true;
    p.letter = letter;
    p.names = names;
    return p;
}

bool isAscii(const QString& name) {
    for (QChar c : name)
        if (c.unicode() > 127) return false;
    return true;
}

// The name with the case of every ASCII letter turned.
QString swappedCase(const QString& name) {
    QString s = name;
    for (QChar& c : s) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    }
    return s;
}

enum class Entry { None, Folder, Other };

// What a path names, looked at once; the kind only when it matters.
Entry entryAt(const QString& path, bool foldersOnly) {
    const QFileInfo info(path);
    if (!info.exists()) return Entry::None;
    if (!foldersOnly) return Entry::Other;
    return info.isDir() ? Entry::Folder : Entry::Other;
}

bool fits(Entry e, bool foldersOnly) { return foldersOnly ? e == Entry::Folder : e != Entry::None; }

enum class Kinds { Files, Folders, All };

// Hands the name of each entry of a folder, of the kinds asked for, to visit
// until visit returns false; hidden entries only when asked for. Files and
// folders are those a link leads to as well; All is every entry, a link that
// leads nowhere too. No order. False when no entry was handed over.
//
// Elsewhere than on Windows the names are read here, and only the names that
// a path text can name again: bytes that are not UTF-8 would be read as
// U+FFFD and so name another file. (Qt's own listing drops such a name too,
// but from Qt 6.8 on also every entry after it in the folder.)
template <typename Visit>
bool forEachName(const QString& folder, Kinds kinds, bool hidden, Visit visit) {
    bool visited = false;
#ifdef Q_OS_WIN
    QDir::Filters filters = QDir::NoDotAndDotDot;
    if (kinds == Kinds::Files)
        filters |= QDir::Files;
    else if (kinds == Kinds::Folders)
        filters |= QDir::Dirs;
    else
        filters |= QDir::AllEntries | QDir::System;
    if (hidden) filters |= QDir::Hidden | QDir::System;
    QDirIterator it(folder, filters);
    while (it.hasNext()) {
        it.next();
        visited = true;
        if (!visit(it.fileName())) break;
    }
#else
    QByteArray path = QFile::encodeName(folder);
    if (!path.endsWith('/')) path += '/';
    const qsizetype folderLength = path.size();
    DIR* dir = ::opendir(path.constData());
    if (!dir) return false;
    while (const dirent* entry = ::readdir(dir)) {
        const char* bytes = entry->d_name;
        if (bytes[0] == '.' && (!hidden || bytes[1] == '\0' || (bytes[1] == '.' && bytes[2] == '\0'))) continue;
        if (kinds != Kinds::All) {
            bool folderEntry = entry->d_type == DT_DIR;
            bool fileEntry = entry->d_type == DT_REG;
            if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
                path.truncate(folderLength);
                path += bytes;
                struct stat st;
                if (::stat(path.constData(), &st) != 0) continue;
                folderEntry = S_ISDIR(st.st_mode);
                fileEntry = S_ISREG(st.st_mode);
            }
            if (!(kinds == Kinds::Folders ? folderEntry : fileEntry)) continue;
        }
        const QString name = QFile::decodeName(bytes);
        if (std::strcmp(QFile::encodeName(name).constData(), bytes) != 0) continue;
        visited = true;
        if (!visit(name)) break;
    }
    ::closedir(dir);
#endif
    return visited;
}

QStringList namesIn(const QString& folder, Kinds kinds) {
    QStringList names;
    forEachName(folder, kinds, false, [&](const QString& n) {
        names.append(n);
        return true;
    });
    return names;
}

// The entry of a folder with this name, preferring the exact spelling, else
// the first (in name order) that differs only in case.
//
// Looking at one or two names is far cheaper than listing the folder, and
// answers for the names that occur: spelt as on disk, or (a DOS game's files)
// in upper case. The folder is listed only where the short way cannot be sure.
QString matchEntry(const QString& folder, const QString& name, bool foldersOnly) {
    const Entry exact = entryAt(join(folder, name), foldersOnly);
    const bool exactFits = fits(exact, foldersOnly);
    const bool ascii = isAscii(name);
    if (exactFits && ascii) {
        // On a file system that ignores case, the exact name is found
        // whatever the spelling on disk; the other case is found too then.
        const QString swapped = swappedCase(name);
        if (swapped == name || !QFileInfo::exists(join(folder, swapped))) return name;
    }
    if (!QFileInfo(folder).isReadable()) {
        // A folder that may be entered but not listed: only the exact name can be found.
        return exactFits ? name : QString();
    }
    if (ascii && exact == Entry::None) {
        // No entry with the exact spelling: the file system heeds case, and
        // an upper-case entry is the first of its spellings in name order, as
        // upper-case letters sort before lower-case ones.
        const QString upper = name.toUpper();
        if (upper != name && fits(entryAt(join(folder, upper), foldersOnly), foldersOnly)) return upper;
    }
    // The first in name order is the least by character codes: it is kept
    // while walking the folder, which need not be sorted for it.
    QString candidate;
    bool same = false;
    const bool listed = forEachName(folder, foldersOnly ? Kinds::Folders : Kinds::All, true, [&](const QString& e) {
        if (e == name) {
            same = true;
            return false;
        }
        if (e.compare(name, Qt::CaseInsensitive) == 0 && (candidate.isEmpty() || e < candidate)) candidate = e;
        return true;
    });
    if (same) return name;
    if (!listed) return exactFits ? name : QString();
    return candidate;
}

// Resolves the first `count` names below the drive's folder; each but the last
// must be a folder, the last too when lastIsFolder.
bool resolve(const Drive& d, const QStringList& names, qsizetype count, bool lastIsFolder, QString* native,
             QStringList* onDisk) {
    if (!folderReady(d)) return false;
    QString cur = d.folder;
    QStringList spelt;
    for (qsizetype i = 0; i < count; ++i) {
        const bool folder = lastIsFolder || i + 1 < count;
        const QString match = matchEntry(cur, names.at(i), folder);
        if (match.isEmpty()) return false;
        cur = join(cur, match);
        spelt.append(match);
    }
    // A folder's listing also names links that lead nowhere (their target
    // gone, a loop): such a name is found, but it is no folder to enter.
    if (lastIsFolder && count > 0 && !QFileInfo(cur).isDir()) return false;
    if (native) *native = cur;
    if (onDisk) *onDisk = spelt;
    return true;
}

const Drive* driveOf(QChar letter) {
    const State& s = state();
    auto it = s.map.constFind(letter.toUpper());
    return it == s.map.cend() ? nullptr : &*it;
}

// The native folder named by a path text; empty text means the current directory.
QString nativeFolder(const QString& path) {
    const Parsed p = parse(path, true);
    if (!p.ok) return {};
    QString native;
    if (!resolve(*driveOf(p.letter), p.names, p.names.size(), true, &native, nullptr)) return {};
    return native;
}

// Whether a listed name can be named again in a path text: none of the
// characters no Windows name may hold (a "\" would split it, the others the
// path texts refuse; names that are not UTF-8 are never listed). Such entries
// are not listed at all, since what is listed must open; the game's own files
// never have such names.
bool addressable(const QString& name) { return !name.contains(QLatin1Char('\\')) && validName(name, false); }

QStringList addressableOnly(QStringList names) {
    names.removeIf([&](const QString& n) { return !addressable(n); });
    return names;
}

QStringList listFiles(const QString& nativeFolder) {
    QStringList names = addressableOnly(namesIn(nativeFolder, Kinds::Files));
    sortNames(names);
    return names;
}

}  // namespace

void reloadDriveMap() { load(state()); }

QList<QChar> driveLetters() { return state().map.keys(); }

QString driveFolder(QChar letter) {
    const Drive* d = driveOf(letter);
    return d ? d->folder : QString();
}

bool driveReady(QChar letter) {
    const Drive* d = driveOf(letter);
    return d && folderReady(*d);
}

QChar currentDrive() { return state().current; }

bool setCurrentDrive(QChar letter) {
    if (!driveReady(letter)) return false;
    state().current = letter.toUpper();
    return true;
}

QString currentDirectory() { return currentDirectoryOf(currentDrive()); }

QString currentDirectoryOf(QChar letter) {
    const Drive* d = driveOf(letter);
    if (!d) return {};
    return QString(letter.toUpper()) + QStringLiteral(":\\") + d->dir.join(QLatin1Char('\\'));
}

bool changeDirectory(const QString& path) {
    const Parsed p = parse(path, false);
    if (!p.ok) return false;
    Drive& d = state().map[p.letter];
    QStringList spelt;
    if (!resolve(d, p.names, p.names.size(), true, nullptr, &spelt)) return false;
    d.dir = spelt;
    return true;
}

QString toNative(const QString& path) {
    const Parsed p = parse(path, false);
    if (!p.ok) return {};
    QString native;
    if (!resolve(*driveOf(p.letter), p.names, p.names.size(), false, &native, nullptr)) return {};
    return native;
}

QString toNativeForCreate(const QString& path) {
    const Parsed p = parse(path, false);
    if (!p.ok || p.names.isEmpty()) return {};
    QString folder;
    if (!resolve(*driveOf(p.letter), p.names, p.names.size() - 1, true, &folder, nullptr)) return {};
    const QString last = p.names.last();
    const QString existing = matchEntry(folder, last, false);
    const QString native = join(folder, existing.isEmpty() ? last : existing);
    if (QFileInfo(native).isDir()) return {};
    return native;
}

QString fromNative(const QString& nativePath) {
    if (nativePath.isEmpty()) return {};
    const QString path = QDir::cleanPath(QFileInfo(nativePath).absoluteFilePath());
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    const State& s = state();
    QChar best;
    qsizetype bestLength = -1;
    QString bestRest;
    for (auto it = s.map.cbegin(); it != s.map.cend(); ++it) {
        if (it->folder.isEmpty()) continue;
        const QString folder = QDir::cleanPath(it->folder);
        const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
        QString rest;
        if (path.compare(folder, cs) == 0) {
            rest.clear();
        } else if (path.startsWith(prefix, cs)) {
            rest = path.mid(prefix.size());
        } else {
            continue;
        }
        if (folder.size() > bestLength) {
            bestLength = folder.size();
            best = it.key();
            bestRest = rest;
        }
    }
    if (bestLength < 0) return {};
    bestRest.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return QString(best) + QStringLiteral(":\\") + bestRest;
}

Find findFirst(const QString& pattern, QString* foundName) {
    if (pattern.isEmpty()) return Find::Failed;
    qsizetype cut = -1;
    for (qsizetype i = pattern.size() - 1; i >= 0; --i) {
        if (isSeparator(pattern.at(i))) {
            cut = i;
            break;
        }
    }
    QString folderText;
    QString namePattern;
    if (cut >= 0) {
        folderText = pattern.left(cut + 1);
        namePattern = pattern.mid(cut + 1);
    } else if (pattern.size() >= 2 && pattern.at(1) == QLatin1Char(':')) {
        folderText = pattern.left(2);
        namePattern = pattern.mid(2);
    } else {
        namePattern = pattern;
    }
    const QString folder = nativeFolder(folderText);
    if (folder.isEmpty()) return Find::Failed;
    // A folder alone ("c:\wizgold\") finds its first file.
    if (namePattern.isEmpty()) namePattern = QStringLiteral("*");
    if (!validName(namePattern, true)) return Find::Failed;
    const QStringList names = listFiles(folder);
    for (const QString& n : names) {
        if (nameMatches(n, namePattern)) {
            if (foundName) *foundName = n;
            return Find::Found;
        }
    }
    return Find::NotFound;
}

qint64 fileLength(const QString& path) {
    const QString native = toNative(path);
    if (native.isEmpty()) return -1;
    QFileInfo info(native);
    if (!info.isFile()) return -1;
    return info.size();
}

bool isFile(const QString& path) {
    const QString native = toNative(path);
    return !native.isEmpty() && QFileInfo(native).isFile();
}

QStringList subFolders(const QString& path) {
    const QString folder = nativeFolder(path);
    if (folder.isEmpty()) return {};
    QStringList names = addressableOnly(namesIn(folder, Kinds::Folders));
    sortNames(names);
    return names;
}

QStringList filesMatching(const QString& path, const QString& pattern) {
    const QString folder = nativeFolder(path);
    if (folder.isEmpty()) return {};
    QStringList patterns;
    for (const QString& p : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString t = p.trimmed();
        if (!t.isEmpty()) patterns.append(t);
    }
    if (patterns.isEmpty()) patterns.append(QStringLiteral("*"));
    QStringList result;
    for (const QString& n : listFiles(folder)) {
        for (const QString& p : patterns) {
            if (nameMatches(n, p)) {
                result.append(n);
                break;
            }
        }
    }
    return result;
}

}  // namespace platform::drives
