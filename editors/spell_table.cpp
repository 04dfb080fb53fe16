/*
 * Holds the known spells as marked text in SpellTable, between the bits of the record and the
 * entries of the realm lists. SpellInit followed by SpellSet loads the table, toggling and
 * MarkAllSpells change it, and SaveSpells packs it back into bytes. The number at the end of a
 * list entry leads back to its element. Spell points bypass the table and pass directly between
 * text and record.
 */
#include "editors/spell_table.h"

#include "editors/box_number.h"
#include "saved_game/field_codec.h"

namespace qor {

std::array<QString, SpellCount + 1> SpellTable;

namespace {

const QChar Mark = QLatin1Char('Y');

// Unmarked elements start with a digit, so a leading Y is unambiguous.
bool marked(int k) { return SpellTable[k].startsWith(Mark); }

// Bit value of spell k in its byte of KnownSpells, as three digits.
QString bitValueText(int k) { return QStringLiteral("%1").arg(1 << ((k - 1) % 8), 3, 10, QLatin1Char('0')); }

}  // namespace

void SpellInit() {
    SpellTable[0].clear();
    // Spell 12 is bit 3 of its byte, so its element becomes "008Chilling Touch".
    for (int k = 1; k <= SpellCount; ++k) SpellTable[k] = bitValueText(k) + SpellName(k);
}

void SpellSet() {
    for (int i = 0; i < record::KnownSpells.width; ++i) {
        int v = GetByte(record::KnownSpells.at(i));
        // Takes the highest bit first: a byte of 5 marks spell 3, leaves 1, then marks spell 1.
        for (int n = 8; n >= 1; --n) {
            const int power = 1 << (n - 1);
            if (v >= power) {
                v -= power;
                SpellTable[8 * i + n].prepend(Mark);
            }
        }
    }
}

void SaveSpells() {
    for (int i = 0; i < record::KnownSpells.width; ++i) {
        int v = 0;
        for (int j = 1; j <= 8; ++j) {
            const QString& element = SpellTable[8 * i + j];
            // Skips the mark and adds the three digits; eight marked spells sum to 255, which
            // fills the byte.
            if (element.startsWith(Mark)) v += element.mid(1, 3).toInt();
        }
        PutBytes(QByteArray(1, static_cast<char>(v)), record::KnownSpells.at(i), 1);
    }
}

void MarkAllSpells() {
    // A second Y would shift the digits that SaveSpells reads, so marked elements are passed over.
    for (int k = 1; k <= SpellCount; ++k)
        if (!marked(k)) SpellTable[k].prepend(Mark);
}

// Drops four characters from "Y001Energy Blast" but three from "001Energy Blast", leaving the bare
// name either way.
void Bracket(QString& SpellString, int nBegin, const QString& cLast) {
    if (SpellString.startsWith(Mark))
        SpellString = QStringLiteral("[x] ") + SpellString.mid(nBegin) + cLast;
    else
        SpellString = QStringLiteral("[  ] ") + SpellString.mid(nBegin - 1) + cLast;
}

QString SpellSeparator() { return QString(41, QLatin1Char(' ')); }

QStringList RealmEntries(int r) {
    const SpellRealmInfo& realm = SpellRealm(r);
    const QString separator = SpellSeparator();
    QStringList entries;
    for (int k = realm.first; k <= realm.last; ++k) {
        QString entry = SpellTable[k];
        // The extra blank keeps the last two characters usable for one digit: " 7" for spell 7,
        // "96" for spell 96.
        Bracket(entry, 4, separator + QLatin1Char(' ') + QString::number(k));
        entries.append(entry);
    }
    return entries;
}

int SpellNumberOfEntry(const QString& entry) {
    if (entry.size() < 2) return 0;
    bool ok = false;
    const int k = entry.right(2).trimmed().toInt(&ok);
    return ok && k >= 1 && k <= SpellCount ? k : 0;
}

QString ToggleSpellEntry(const QString& entry) {
    const int k = SpellNumberOfEntry(entry);
    if (k == 0) return entry;
    // Entry and element change together, so that they stay in step even for
    // an entry whose bracket disagrees with its element.
    if (entry.startsWith(QLatin1String("[ "))) {
        if (!marked(k)) SpellTable[k].prepend(Mark);
        // The unmarked bracket is one character longer, so mid(4) keeps the blank before the name
        // here, while below it starts at the name itself.
        return QStringLiteral("[x]") + entry.mid(4);
    }
    if (marked(k)) SpellTable[k].remove(0, 1);
    return QStringLiteral("[  ] ") + entry.mid(4);
}

QString SpellPointText(int r) {
    return QString::number(GetNumber(record::SecondWordAt(record::SpellPointsOfRealm(r)), record::WordWidth));
}

void SaveSpellPoints(int r, const QString& text) {
    const QByteArray word = MakeBytes(FieldValue(text, 0xFFFF), record::WordWidth);
    const RecordField realm = record::SpellPointsOfRealm(r);
    PutBytes(word, record::FirstWordAt(realm), record::WordWidth);
    PutBytes(word, record::SecondWordAt(realm), record::WordWidth);
}

}  // namespace qor
