#include "items/scenario_database.h"

#include <QFile>
#include <QFileInfo>
#include <memory>

#include "platform/drives.h"
#include "platform/messages.h"
#include "forms/run_state.h"
#include "settings/settings_values.h"

namespace qor {

namespace {

// The database stays open from the item editor's Load to its Done or Cancel.
std::unique_ptr<QFile>& scenarioFile() {
    static std::unique_ptr<QFile> file;
    return file;
}

// A new run starts with the database closed.
const bool resetRegistered = AddRunReset(CloseScenario);

QByteArray blankRecord() { return QByteArray(ScenarioRecordSize, ' '); }

// 0-based offset of record n: 72 * n + 896, record 1 at 968.
qint64 recordOffset(int itemNumber) { return qint64(ScenarioRecordSize) * itemNumber + 896; }

}  // namespace

QString ScenarioFileName() { return GamePath + QStringLiteral("scenario") + ScenarioExtension; }

bool OpenScenario() {
    CloseScenario();
    // Empty, or the one-blank marker of a search that found nothing (and
    // has told the user so already).
    if (!(GamePath > QStringLiteral(" "))) return false;

    const QString native = platform::drives::toNative(ScenarioFileName());
    auto file = std::make_unique<QFile>(native);
    if (native.isEmpty() || !QFileInfo(native).isFile() || !file->open(QIODevice::ReadOnly)) {
        platform::MsgBox(QStringLiteral("Unable to access Scenario File"), platform::StyleExclamation);
        return false;
    }
    scenarioFile() = std::move(file);
    return true;
}

bool ScenarioFileOpen() { return scenarioFile() != nullptr; }

void CloseScenario() { scenarioFile().reset(); }

namespace {

// As many bytes of the record as the file holds, up to 72; none when nothing
// can be read.
QByteArray readStoredBytes(int itemNumber) {
    QFile* file = scenarioFile().get();
    if (itemNumber < 1 || itemNumber > ScenarioRecordCount || file == nullptr) return {};
    if (!file->seek(recordOffset(itemNumber))) return {};
    return file->read(ScenarioRecordSize);
}

}  // namespace

QByteArray ReadItemRecord(int itemNumber) {
    QByteArray record = blankRecord();
    const QByteArray read = readStoredBytes(itemNumber);
    // A short database yields fewer bytes (or none, or an error): keep the
    // blanks for the rest so that a record is always 72 bytes.
    if (!read.isEmpty()) record.replace(0, read.size(), read);
    return record;
}

std::optional<QByteArray> ReadWholeItemRecord(int itemNumber) {
    QByteArray read = readStoredBytes(itemNumber);
    if (read.size() != ScenarioRecordSize) return std::nullopt;
    return read;
}

}  // namespace qor
