/*
 * Puts a saved game on disk, loads it into the global image of qor, edits it there and then alters
 * the file behind the program's back. The order is write(), loadAndEdit(), apply(): loading needs
 * the file, and apply() needs to know from write() whether the name is a link.
 */
#include "loaded_game.h"

#include <QDir>
#include <QFile>

#include "saved_game/character_record.h"
#include "saved_game/field_codec.h"
#include "saved_game/saved_game_image.h"

bool LoadedGame::write(bool throughLink) {
    if (!folder.isValid()) return false;
    if (!throughLink) return folder.write(real, game);
    // From here on apply() changes the link's target, except in the two loop cases, which replace
    // the name itself.
    real = QStringLiteral("SAVES/STORE/REAL.SGM");
    // A relative link target is resolved from the link's own folder, SAVES.
    return folder.write(real, game) && QFile::link(QStringLiteral("STORE/REAL.SGM"), native(name));
}

bool LoadedGame::loadAndEdit() {
    if (!qor::Fileloaded(QStringLiteral("SAVES\\GAME1.SGM"))) return false;
    // Members count from 0, so 5 is the last of six.
    qor::CharacterIndex = 5;
    qor::CharacterOffset = 5 * qor::CharacterRecordSize;
    namespace record = qor::record;
    qor::PutBytes(qor::MakeBytes(3000000, 4), record::Gold.offset, record::Gold.width);
    qor::PutBytes(qor::MakeBytes(40, 2), record::Level.offset, record::Level.width);
    qor::PutBytes(QByteArray(1, char(18)), record::BaseStatistics.at(0), 1);  // Strength
    edited = qor::SavedGameImage;
    // False if the edits left the image as it was, since a later save would then prove nothing.
    return edited != game.bytes();
}

bool LoadedGame::apply(Change change) {
    const QString file = native(real);
    switch (change) {
    case Change::None: return true;
    case Change::Deleted: return QFile::remove(file);
    case Change::RenamedAway: return QFile::rename(file, native(QStringLiteral("SAVES/BACKUP.SGM")));
    case Change::ReplacedByCopy: {
        SavedGameBuilder other(5000, 6);
        other.setName(0, "OTHER");
        // Removed first, so that the name leads to a new file and not to the old one rewritten.
        return QFile::remove(file) && folder.write(real, other);
    }
    case Change::ReplacedBySameBytes: return QFile::remove(file) && folder.write(real, game);
    case Change::WrittenOver: {
        QFile f(file);
        // ReadWrite keeps the contents; WriteOnly alone would empty the file.
        return f.open(QIODevice::ReadWrite) && f.seek(100) && f.write("~") == 1;
    }
    case Change::Grown: {
        QFile f(file);
        return f.open(QIODevice::Append) && f.write(QByteArray(700, 'T')) == 700;
    }
    case Change::CutShort: return QFile::resize(file, 4000);
    case Change::ReplacedByFolder: return QFile::remove(file) && QDir().mkdir(file);
    case Change::MadeReadOnly:
        return QFile::setPermissions(
            file, QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    case Change::MadeUnreadable: return QFile::setPermissions(file, QFileDevice::WriteOwner | QFileDevice::WriteUser);
    case Change::FolderGone: return QDir(native(QStringLiteral("SAVES"))).removeRecursively();
    case Change::ReplacedBySelfLoop:
        // The target has no folder part, so it names the link itself.
        return QFile::remove(native(name)) && QFile::link(QStringLiteral("GAME1.SGM"), native(name));
    case Change::ReplacedByLoopOfTwo:
        return QFile::remove(native(name)) && QFile::link(QStringLiteral("LOOP.SGM"), native(name)) &&
               QFile::link(QStringLiteral("GAME1.SGM"), native(QStringLiteral("SAVES/LOOP.SGM")));
    }
    return false;
}
