#include "platform/drives.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <algorithm>
#include <cstring>

#include "platform/drive_map_source.h"
#include "platform/folder_listing.h"

#ifndef Q_OS_WIN
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace platform::drives {
namespace {

struct Drive {
    QString folder;      // native; empty when the letter names no folder
    QStringList dir;     // current directory below the root, names as on disk
    QByteArray encoded;  // the folder as the looks take it (encodedPath), with a "/" at the end
};

struct State {
    bool loaded = false;
    QMap<QChar, Drive> map;
    QChar current;
};

void load(State& s) {
    s.map.clear();
    const DriveList list = readDriveMapSource();
    for (const auto& entry : list) {
        QByteArray encoded = encodedPath(entry.second);
        if (!encoded.endsWith('/')) encoded += '/';
        s.map.insert(entry.first, Drive{entry.second, {}, encoded});
    }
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
bool validName(QStringView name, bool wildcardsAllowed) {
    for (QChar c : name) {
        if (c.unicode() < 32) return false;
        switch (c.unicode()) {
        case ':':
        case '"':
        case '<':
        case '>':
        case '|': return false;
        case '*':
        case '?':
            if (!wildcardsAllowed) return false;
            break;
        default: break;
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

bool folderReady(const Drive& d) { return !d.folder.isEmpty() && lookAt(d.folder).kind == Kind::Folder; }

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
    QStringView rest = text;
    QChar letter = s.current;
    if (text.size() >= 2 && text.at(1) == QLatin1Char(':')) {
        if (!isLetter(text.at(0))) return p;
        letter = text.at(0).toUpper();
        rest = rest.mid(2);
    }
    auto it = s.map.constFind(letter);
    if (it == s.map.cend()) return p;
    QStringList names;
    if (rest.isEmpty() || !isSeparator(rest.at(0))) names = it->dir;
    names.reserve(names.size() + 8);
    qsizetype start = 0;
    for (qsizetype i = 0; i <= rest.size(); ++i) {
        if (i < rest.size() && !isSeparator(rest.at(i))) continue;
        const QStringView part = rest.mid(start, i - start);
        start = i + 1;
        if (part == QLatin1String("..")) {
            if (!names.isEmpty()) names.removeLast();
        } else if (!part.isEmpty() && part != QLatin1String(".")) {
            if (!validName(part, false)) return p;
            names.append(part.toString());
        }
    }
    p.ok = true;
    p.letter = letter;
    p.names = std::move(names);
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

// A native folder, and its name in the file system's encoding with a
// separator at the end, to which each name looked at in it is added.
class FolderText {
public:
    explicit FolderText(const QString& native) : FolderText(encodedPath(native)) {}
    explicit FolderText(const QByteArray& encoded) : encoded_(encoded) {
        if (!encoded_.endsWith('/')) encoded_ += '/';
        prefix_ = encoded_.size();
    }
    const QByteArray& encoded() const { return encoded_; }
    Look lookAt(const QString& name) const {
        encoded_.truncate(prefix_);
        appendEncoded(encoded_, name);
        const Look look = lookAtEncoded(encoded_);
        encoded_.truncate(prefix_);
        return look;
    }
    // Steps into a sub-folder of this one.
    void enter(const QString& name) {
        appendEncoded(encoded_, name);
        encoded_ += '/';
        prefix_ = encoded_.size();
    }

private:
    // Names of ASCII characters alone (as most are) need no conversion.
    static void appendEncoded(QByteArray& out, const QString& name) {
        const qsizetype n = name.size();
        const QChar* in = name.constData();
        for (qsizetype i = 0; i < n; ++i) {
            if (in[i].unicode() >= 0x80) {
                out += encodedPath(name);
                return;
            }
        }
        const qsizetype at = out.size();
        out.resize(at + n);
        char* d = out.data() + at;
        for (qsizetype i = 0; i < n; ++i) d[i] = static_cast<char>(in[i].unicode());
    }

    mutable QByteArray encoded_;
    qsizetype prefix_ = 0;
};

bool fits(Kind k, bool foldersOnly) { return foldersOnly ? k == Kind::Folder : k != Kind::None; }

struct Match {
    QString name;               // as spelt on disk; empty for no match
    Kind kind = Kind::Unknown;  // where known
};

// The entry of a listed folder with this name: as the looks of matchEntry
// below and then the listing would find it. exactLook gives what a look at
// the exact name finds; it is taken only where the listing cannot tell.
template <typename ExactLook>
Match matchListed(const FolderText& at, const FolderListing& listing, const QString& name, bool foldersOnly,
                  const ExactLook& exactLook) {
    // The kind of a link or of an entry the listing did not tell, now.
    const auto kindNow = [&at](const FolderListing::Entry& e) {
        return e.kind == Kind::Unknown ? at.lookAt(e.name).kind : e.kind;
    };
    const auto counts = [&](Kind k) { return !foldersOnly || k != Kind::File; };
    static const QList<FolderListing::Entry> none;
    const QList<FolderListing::Entry>* folded = listing.sameFolded(name);
    const QList<FolderListing::Entry>& same = folded ? *folded : none;
    Match best;
    for (const FolderListing::Entry& e : same) {
        if (!best.name.isEmpty() && e.name != name && !(e.name < best.name)) continue;
        if (e.name != name && e.name.compare(name, Qt::CaseInsensitive) != 0) continue;
        const Kind k = foldersOnly || e.name == name ? kindNow(e) : e.kind;
        if (!counts(k)) continue;
        if (e.name == name) {
            // The exact name leads nowhere (a link whose target is gone):
            // the look at the upper-case spelling comes first.
            if (k == Kind::None && isAscii(name)) {
                const QString upper = name.toUpper();
                for (const FolderListing::Entry& u : same) {
                    if (u.name != upper || upper == name) continue;
                    const Kind uk = kindNow(u);
                    if (fits(uk, foldersOnly)) return Match{upper, uk};
                }
            }
            return Match{e.name, k};
        }
        best = Match{e.name, k};
    }
    if (!best.name.isEmpty()) return best;
    // No listed name is this one, yet a file system that ignores case may
    // find it: that is taken only from a folder that lists no entry that counts.
    if (!foldersOnly) {
        if (!listing.isEmpty()) return Match{};
    } else {
        if (listing.holdsNonFiles()) return Match{};
        for (const FolderListing::Entry& e : listing.unknownKinds())
            if (kindNow(e) != Kind::File) return Match{};
    }
    return exactLook();
}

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
// the first (in name order) that differs only in case. A listed entry counts
// where a folder is wanted unless it is an ordinary file (or a link to one).
//
// A listing kept from before answers in one look at the folder. Else looking
// at one or two names is far cheaper than listing the folder, and answers for
// the names that occur: spelt as on disk, or (a DOS game's files) in upper
// case; the folder is then read only to be kept for the next time, once it
// has been still long enough (FolderListings). Where the short way cannot be
// sure, the folder is listed.
Match matchEntry(const FolderText& at, const QString& name, bool foldersOnly) {
    FolderListings& kept = folderListings();
    if (const FolderListing* listing = kept.kept(at.encoded())) {
        return matchListed(at, *listing, name, foldersOnly, [&] {
            const Look e = at.lookAt(name);
            return fits(e.kind, foldersOnly) ? Match{name, e.kind} : Match{};
        });
    }
    const Look exact = at.lookAt(name);
    const bool exactFits = fits(exact.kind, foldersOnly);
    const Match exactMatch = exactFits ? Match{name, exact.kind} : Match{};
    const bool ascii = isAscii(name);
    if (exactFits && ascii) {
        // On a file system that ignores case, the exact name is found
        // whatever the spelling on disk; the other case is found too then.
        const QString swapped = swappedCase(name);
        if (swapped == name || at.lookAt(swapped).kind == Kind::None) {
            kept.keepIfQuiet(at.encoded());
            return exactMatch;
        }
    }
    // A folder that may be entered but not listed: only the exact name can be found.
    if (!mayListEncoded(at.encoded())) return exactMatch;
    if (ascii && exact.kind == Kind::None) {
        // No entry with the exact spelling: the file system heeds case, and
        // an upper-case entry is the first of its spellings in name order, as
        // upper-case letters sort before lower-case ones.
        const QString upper = name.toUpper();
        if (upper != name) {
            const Look u = at.lookAt(upper);
            if (fits(u.kind, foldersOnly)) {
                kept.keepIfQuiet(at.encoded());
                return Match{upper, u.kind};
            }
        }
    }
    const FolderListing* listing = kept.read(at.encoded());
    if (!listing) return exactMatch;
    return matchListed(at, *listing, name, foldersOnly, [&] { return exactMatch; });
}

// Resolves the first `count` names below the drive's folder; each but the last
// must be a folder, the last too when lastIsFolder. The kind of the last
// entry, where it was seen, goes to *kind.
bool resolve(const Drive& d, const QStringList& names, qsizetype count, bool lastIsFolder, QString* native,
             QStringList* onDisk, Kind* kind = nullptr) {
    // A name found in the drive's folder shows that the folder is there;
    // where none is found, or none is asked for, it is looked at.
    if (d.folder.isEmpty() || (count == 0 && !folderReady(d))) return false;
    FolderText at(d.encoded);
    QStringList spelt;
    spelt.reserve(count);
    Kind last = Kind::Folder;
    for (qsizetype i = 0; i < count; ++i) {
        const bool folder = lastIsFolder || i + 1 < count;
        const Match match = matchEntry(at, names.at(i), folder);
        if (match.name.isEmpty()) return false;
        if (i + 1 < count) at.enter(match.name);
        spelt.append(match.name);
        last = match.kind;
    }
    qsizetype length = d.folder.size();
    for (const QString& n : spelt) length += 1 + n.size();
    QString cur;
    cur.reserve(length);
    cur += d.folder;
    for (const QString& n : spelt) {
        if (!cur.endsWith(QLatin1Char('/'))) cur += QLatin1Char('/');
        cur += n;
    }
    // A folder's listing also names links that lead nowhere (their target
    // gone, a loop): such a name is found, but it is no folder to enter.
    if (lastIsFolder && count > 0 && last != Kind::Folder) {
        if (last != Kind::Unknown || lookAt(cur).kind != Kind::Folder) return false;
        last = Kind::Folder;
    }
    if (native) *native = cur;
    if (onDisk) *onDisk = spelt;
    if (kind) *kind = last;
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
    const Match existing = matchEntry(FolderText(folder), last, false);
    const QString native = join(folder, existing.name.isEmpty() ? last : existing.name);
    if (lookAt(native).kind == Kind::Folder) return {};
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
    const Look look = lookAt(native);
    return look.kind == Kind::File ? look.size : -1;
}

QString toNativeFile(const QString& path) {
    const Parsed p = parse(path, false);
    if (!p.ok || p.names.isEmpty()) return {};
    QString native;
    Kind kind = Kind::Unknown;
    if (!resolve(*driveOf(p.letter), p.names, p.names.size(), false, &native, nullptr, &kind)) return {};
    if (kind == Kind::Unknown) kind = lookAt(native).kind;
    return kind == Kind::File ? native : QString();
}

QString firstFile(const QStringList& paths) {
    const FolderListings::OneLookUp once(folderListings());
    for (const QString& path : paths) {
        QString native = toNativeFile(path);
        if (!native.isEmpty()) return native;
    }
    return {};
}

bool isFile(const QString& path) { return !toNativeFile(path).isEmpty(); }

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
