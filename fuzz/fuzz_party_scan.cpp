// Loading arbitrary files: lengths, Name bytes and the user's answers.
//
// Input: byte 0 holds the answers to the party questions (bit k: Yes to the
// k-th question), byte 1 picks a member and a field offset to touch after
// the load, bytes 2 and 3 the file's length (little-endian, up to 65,535),
// byte 4 the filler of the file's start; the rest of the input is the end of
// the file, so the Name bytes of the records counted back from its end come
// from the input.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/drives.h"
#include "platform/messages.h"
#include "saved_game/field_codec.h"
#include "saved_game/party_scan.h"
#include "saved_game/saved_game_image.h"

namespace {

void fail(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

// A folder of our own as drive C:, holding a good saved game to load first.
struct Folder {
    QTemporaryDir dir;
    QByteArray good;
    Folder() {
        if (!dir.isValid()) fail("no temporary folder");
        qputenv("QUORLIN_DRIVES", QByteArray("C=") + QFile::encodeName(dir.path()));
        platform::drives::reloadDriveMap();
        if (!platform::drives::changeDirectory("C:\\")) fail("drive C: not ready");
        good = QByteArray(4000, 'x');
        for (int m = 0; m < 6; ++m)
            good.replace(4000 - qor::CharacterRecordSize * (m + 1) + qor::record::Name.offset, qor::record::Name.width,
                         "MEMBER ");
        write("GOOD.SGM", good);
    }
    void write(const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) fail("write");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Folder folder;
    if (size < 5) return 0;
    const unsigned answers = data[0];
    const int member = data[1] % 8;
    const int offset = (data[1] / 8) * 19 % 600;
    const int length = data[2] | (data[3] << 8);
    const char filler = static_cast<char>(data[4]);
    const QByteArray tail(reinterpret_cast<const char*>(data + 5), static_cast<int>(size - 5));

    QByteArray file(length, filler);
    const int n = qMin(length, static_cast<int>(tail.size()));
    file.replace(length - n, n, tail.right(n));
    folder.write("FUZZ.SGM", file);

    // The saved game loaded before, with an edit that is not saved.
    qor::ResetSavedGame();
    platform::setAnswerer([](const QString&, int) {
        fail("box while loading the good file");
        return platform::Answer::Ok;
    });
    if (!qor::Fileloaded("GOOD.SGM")) fail("the good file did not load");
    qor::CharacterOffset = 2 * qor::CharacterRecordSize;
    qor::PutBytes(QByteArray(1, 'E'), qor::record::BaseStatistics.at(2), 1);
    const QByteArray before = qor::SavedGameImage;

    // The k-th question names the members found so far: each No makes one
    // more, so its number only grows, and nothing follows a stop message.
    int questions = 0;
    int lastCount = -1;
    bool stopped = false;
    platform::setAnswerer([&](const QString& text, int style) {
        if (stopped) fail("a box after the stop message");
        if (style == platform::StyleYesNo) {
            int count = lastCount + 1;
            while (count < 6 && text != qor::PartyQuestion(count)) ++count;
            if (count == 6) fail("unknown question, or its count did not grow");
            lastCount = count;
            const bool yes = (answers >> questions) & 1u;
            ++questions;
            return yes ? platform::Answer::Yes : platform::Answer::No;
        }
        if (style != platform::StyleStop) fail("unexpected style");
        if (text != QLatin1String("Error opening file") &&
            text != QLatin1String("You must have at least one memeber in your party to continue"))
            fail("unknown message");
        stopped = true;
        return platform::Answer::Ok;
    });

    const bool loaded = qor::Fileloaded("FUZZ.SGM");
    if (loaded) {
        if (stopped) fail("a message on a successful load");
        if (qor::SavedGameImage != file) fail("image differs from the file");
        if (qor::SavedGameImageAtLoad != file) fail("copy differs from the file");
        if (qor::PartySize < 1 || qor::PartySize > 6) fail("party size");
        if (qor::PartyStart != length - 584 * qor::PartySize + 1 || qor::PartyStart < 1) fail("party start");
        if (!qor::SavedGameFileOpen()) fail("file not open");
        if (length > qor::MaxSavedGameLength) fail("too long a file loaded");
    } else {
        if (!stopped) fail("a failed load without a message");
        if (qor::SavedGameImage != before || qor::SavedGameImageAtLoad != folder.good) fail("previous game lost");
        if (qor::PartySize != 6 || qor::PartyStart != 4000 - 3504 + 1) fail("previous party lost");
        if (!qor::SavedGameFileOpen()) fail("previous file closed");
    }

    // Touching a field of any member, even one the party does not have,
    // stays inside the image and keeps its length.
    qor::CharacterOffset = member * qor::CharacterRecordSize;
    const qsizetype imageLength = qor::SavedGameImage.size();
    qor::GetNumber(offset, 4);
    qor::PutBytes(qor::MakeBytes(qor::GetNumber(offset, 2) + 1, 2), offset, 2);
    if (qor::SavedGameImage.size() != imageLength) fail("image length changed");

    platform::setAnswerer({});
    qor::ResetSavedGame();
    return 0;
}
