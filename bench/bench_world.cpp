#include "bench/bench_world.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

#include "app/window_openers.h"
#include "forms/gui/qor_form.h"
#include "forms/run_state.h"
#include "items/item_table.h"
#include "platform/drives.h"
#include "platform/end_program.h"
#include "platform/gui/bitmaps.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "saved_game/saved_game_image.h"
#include "settings/settings_values.h"
#include "shell/character_name.h"
#include "support/saved_game_builder.h"
#include "support/scenario_builder.h"
#include "support/temp_drives.h"

namespace bench {

namespace {

int shownBoxes = 0;

QByteArray bitmap(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QPainter p(&image);
    p.setPen(Qt::white);
    p.drawEllipse(QRect(QPoint(2, 2), size - QSize(5, 5)));
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

}  // namespace

struct BenchWorld::Data {
    TempDrives drives;
    QTemporaryDir store;
    QTemporaryDir home;
};

BenchWorld::BenchWorld() : d_(new Data) {
    qor::InstallWindowOpeners();
    platform::setStoreFolder(d_->store.path());
    platform::setEndProgramHandler([] {});
    platform::setAnswerer([](const QString& text, int style) {
        ++shownBoxes;
        std::fprintf(stderr, "bench: message box (%d): %s\n", style, qPrintable(text));
        return style == platform::StyleYesNo || style == platform::StyleYesNoCancel ? platform::Answer::Yes
                                                                                    : platform::Answer::Ok;
    });

    // A child of the benchmark works in the world its parent made.
    if (qEnvironmentVariableIsSet("QUORLIN_BENCH_CHILD") && qEnvironmentVariableIsSet("QUORLIN_DRIVES")) {
        platform::drives::reloadDriveMap();
        return;
    }
    d_->drives.addDrive('C');
    // A party of six whose portraits and professions differ.
    SavedGameBuilder game(SavedGameLength, 6);
    for (int m = 0; m < 6; ++m) {
        game.setName(m, QByteArray("MEMBER") + QByteArray::number(m));
        game.setField(m, qor::record::PortraitNumber, static_cast<std::uint8_t>(3 + 5 * m));
        game.setField(m, qor::record::Profession, static_cast<std::uint8_t>(m * 2));
        for (int slot = 0; slot < qor::record::InventorySlotCount; ++slot)
            game.setSlot(m, slot, 1 + (m * 20 + slot) * 4, slot);
    }
    d_->drives.makeFile(QString::fromLatin1(SavedGame), game.bytes());
    // A few more saved games, as a saved-game folder holds them.
    for (int k = 2; k <= 8; ++k) d_->drives.makeFile(QStringLiteral("C:\\SAVES\\GAME%1.SGM").arg(k), game.bytes());
    d_->drives.makeFile("C:\\WIZGOLD\\SCENARIO.GLD", ScenarioBuilder().bytes());
    for (int n = 0; n < 64; ++n)
        d_->drives.makeFile(QStringLiteral("C:\\WIZGOLD\\RES\\BITS\\PCB\\PC%1.BMP").arg(n),
                            bitmap(QSize(200, 165), QColor::fromHsv((n * 37) % 360, 160, 140)));
    for (int n = 0; n < 256; ++n)
        d_->drives.makeFile(QStringLiteral("C:\\WIZGOLD\\RES\\BITS\\ITEMS\\%1.BMP").arg(n),
                            bitmap(QSize(48, 48), QColor::fromHsv((n * 53) % 360, 180, 160)));
    // The same portraits at another size than the chooser's boxes, in an
    // installation of their own, so that the chooser scales them.
    for (int n = 0; n < 64; ++n)
        d_->drives.makeFile(QStringLiteral("%1RES\\BITS\\PCB\\PC%2.BMP").arg(QLatin1String(ScaledGamePath)).arg(n),
                            bitmap(QSize(160, 132), QColor::fromHsv((n * 37) % 360, 160, 140)));
    // Saved-game folders with many files beside the saved game, and saved
    // games of other lengths to load.
    for (const int extra : {1000, 10000}) {
        const QString folder = SavedGameFolder(extra);
        d_->drives.makeFile(folder + QStringLiteral("GAME1.SGM"), game.bytes());
        const QString native = d_->drives.makeFolder(folder);
        for (int k = 0; k < extra; ++k) {
            QFile f(native + QStringLiteral("/GAME%1.SGM").arg(k + 2, 5, 10, QLatin1Char('0')));
            f.open(QIODevice::WriteOnly);
        }
    }
    for (const int length : LoadLengths)
        if (length != SavedGameLength) d_->drives.makeFile(LoadedGame(length), SavedGameBuilder(length, 6).bytes());
    // The other folders of an installation, for the directory list.
    for (const char* folder : {"C:\\WIZGOLD\\RES\\SOUNDS", "C:\\WIZGOLD\\RES\\MUSIC", "C:\\WIZGOLD\\DATA", "C:\\GAMES",
                               "C:\\TEMP", "C:\\SAVES\\OLD"})
        d_->drives.makeFolder(QString::fromLatin1(folder));
    d_->drives.apply();
    // The drive layer keeps a folder's listing only once the folder has been
    // still for two seconds (its time stamps may be that coarse); a saved-game
    // folder in use has been still far longer than that.
    QThread::msleep(2100);
}

BenchWorld::~BenchWorld() {
    platform::setAnswerer({});
    platform::setEndProgramHandler(nullptr);
    platform::setStoreFolder(QString());
    delete d_;
}

QString BenchWorld::homeFolder() const { return d_->home.path(); }

int BenchWorld::boxesShown() { return shownBoxes; }

void BenchWorld::enterRun() const {
    qor::Load00Items();
    qor::load01Items();
    qor::load02Items();
    qor::ResetSettingsValues();
    qor::SavedGamePath = QStringLiteral("C:\\SAVES\\");
    qor::GamePath = QStringLiteral("C:\\WIZGOLD\\");
    qor::ScenarioExtension = QStringLiteral(".gld");
    qor::NewItemQuantity = QStringLiteral("250");
    qor::FilePattern = QStringLiteral("*.sgm");
    qor::SharedWindowState = 0;
    qor::BackgroundPicture = platform::LoadResPicture(QStringLiteral("greyback"));
    platform::drives::changeDirectory(QStringLiteral("C:\\SAVES"));
    qor::Fileloaded(QString::fromLatin1(SavedGame));
    qor::LoadedFileIndex = 1;
    qor::CharacterIndex = 1;
    qor::CharacterOffset = qor::CharacterRecordSize;
    qor::CharacterName = qor::MemberName(1);
}

QString BenchWorld::portraitFile(int member) const {
    return platform::drives::toNative(
        qor::GamePath + QStringLiteral("RES\\BITS\\PCB\\PC%1.BMP").arg(qor::MemberPortraitNumber(member)));
}

QString BenchWorld::SavedGameFolder(int extraFiles) {
    return extraFiles == 0 ? QStringLiteral("C:\\SAVES\\") : QStringLiteral("C:\\SAVES%1\\").arg(extraFiles);
}

QString BenchWorld::LoadedGame(int length) {
    return length == SavedGameLength ? QString::fromLatin1(SavedGame)
                                     : QStringLiteral("C:\\LOADS\\GAME%1.SGM").arg(length);
}

}  // namespace bench
