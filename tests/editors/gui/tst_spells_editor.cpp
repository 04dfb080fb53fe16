// The spells editor driven as a user drives it.
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "editor_fixture.h"
#include "editors/gui/numeric_box.h"
#include "editors/gui/qor_spells.h"
#include "forms/gui/click_label.h"
#include "saved_game/character_record.h"
#include "saved_game/saved_game_image.h"
#include "support/scripted_answers.h"

namespace record = qor::record;

namespace {
// Builds the text a list row should have. The marked prefix is four characters and the unmarked
// one five, and the spell number stands at the end behind 41 spaces.
QString entry(bool marked, const QString& name, int k) {
    return (marked ? QStringLiteral("[x] ") : QStringLiteral("[  ] ")) + name + QString(41, ' ') +
           QStringLiteral(" %1").arg(k);
}

// The second word of a member's realm in the builder's bytes.
std::uint16_t secondWord(const SavedGameBuilder& g, int member, int r) {
    // Reads the word low byte first, so 2c 01 gives 0x012c = 300. The casts to unsigned char keep
    // a byte of 128 or more from being extended with its sign. It looks at the builder's bytes, so
    // the result is what was stored before the editor ran.
    const QByteArray& b = g.bytes();
    const int at = g.indexOf(member, record::SecondWordAt(record::SpellPointsOfRealm(r)));
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b.at(at)) | static_cast<unsigned char>(b.at(at + 1))
                                                                                 << 8);
}

// Mouse events for an item view go to its viewport, and visualItemRect gives its rectangle in
// viewport coordinates, so the centre can be used as it is. The plain click comes first, as with a
// real double click. The row has to be in view, or the point falls outside the viewport.
void doubleClickRow(QListWidget* list, int row) {
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
}
}  // namespace

// The tests follow two kinds of data through the form: the marks on the spells, which live in the
// global SpellTable while the form is open, and the spell points, which live in the six boxes.
// Neither reaches the saved game image before Done, so the tests compare lists and boxes first and
// the image after the form has unloaded.
class TestSpellsEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { closeAllWindows(); }

    void opensWithMarksPointsAndFocus() {
        EditorFixture f;
        f.game.setFieldByte(f.member, record::KnownSpells, 1, 9);     // spells 9 (Fire) and 12 (Water)
        f.game.setFieldByte(f.member, record::KnownSpells, 11, 128);  // spell 96, last of Divine
        // The two words differ on purpose: the box must show the second, 25, and a box reading the
        // first would show 10.
        f.game.setWords(f.member, record::SpellPointsOfRealm(3), 10, 25);
        f.choose(f.member);
        auto form = openEditor<Qor_spells>();
        QVERIFY(form);
        QCOMPARE(form->RealmList(0)->count(), 11);
        QCOMPARE(form->RealmList(4)->count(), 21);
        // Rows count from 0 within a realm. Fire starts at spell 1, so row 8 is spell 9; Water
        // starts at 12, so its row 0 is spell 12; Divine starts at 79, so row 17 is spell 96.
        QCOMPARE(form->RealmList(0)->item(8)->text(), entry(true, "Prismic Missile", 9));
        QCOMPARE(form->RealmList(0)->item(6)->text(), entry(false, "Fire Bomb", 7));
        QCOMPARE(form->RealmList(1)->item(0)->text(), entry(true, "Chilling Touch", 12));
        QCOMPARE(form->RealmList(5)->item(17)->text(), entry(true, "Death Wish", 96));
        QCOMPARE(form->Spell_pts(3)->text(), QStringLiteral("25"));
        QCOMPARE(form->Label1(4)->text(), QStringLiteral("Mental"));
        QVERIFY(!form->SpellIcons(0)->pixmap().isNull());
        QCOMPARE(QApplication::focusWidget(), form->Spell_pts(0));
        // Tab goes box, list, box, list ... then the buttons.
        QTest::keyClick(form->Spell_pts(0), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->RealmList(0));
        QTest::keyClick(form->RealmList(0), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Spell_pts(1));

        ScriptedAnswers none;
        QTest::mouseClick(form->Spells_OK, Qt::LeftButton);
        QVERIFY(unloaded(form));
        // The first word of each realm takes the second; nothing else moves.
        QCOMPARE(qor::SavedGameImage, f.expectedWith([&](SavedGameBuilder& g) {
            for (int r = 0; r < 6; ++r)
                g.setBothWords(f.member, record::SpellPointsOfRealm(r), secondWord(g, f.member, r));
        }));
        QCOMPARE(f.number(record::FirstWordAt(record::SpellPointsOfRealm(3)), record::WordWidth), 25u);
    }

    // Row 6 is switched on by the double click, off by the first Space and on again by the second,
    // so spell 7 ends up marked.
    void doubleClickAndSpaceToggleInPlace() {
        EditorFixture f;
        auto form = openEditor<Qor_spells>();
        QVERIFY(form);
        QListWidget* fire = form->RealmList(0);
        doubleClickRow(fire, 6);
        // The row's text is replaced where it stands. An entry taken out and added again at the
        // end would break the match between row and spell number.
        QCOMPARE(fire->count(), 11);
        QCOMPARE(fire->item(6)->text(), entry(true, "Fire Bomb", 7));
        QCOMPARE(fire->currentRow(), 6);
        // Space acts on the selected row, so the selection has to survive each change for the next
        // Space to reach the same spell.
        QVERIFY(fire->item(6)->isSelected());
        QTest::keyClick(fire, Qt::Key_Space);
        QCOMPARE(fire->item(6)->text(), entry(false, "Fire Bomb", 7));
        QVERIFY(fire->item(6)->isSelected());
        QTest::keyClick(fire, Qt::Key_Space);

        // Spell 11, last of Fire, and 12, first of Water, share byte 543 (byte 1 of KnownSpells).
        doubleClickRow(fire, 10);
        doubleClickRow(form->RealmList(1), 0);
        ScriptedAnswers none;
        QTest::mouseClick(form->Spells_OK, Qt::LeftButton);
        QVERIFY(unloaded(form));
        // Spell 7 is bit 6 of byte 0, which gives 40. Spells 11 and 12 are bits 2 and 3 of byte 1,
        // 4 + 8 = 0c, so saving one realm must not wipe the bits of its neighbour.
        QCOMPARE(f.field(record::KnownSpells), QByteArray::fromHex("400c00000000000000000000"));
    }

    void spaceWithoutASelectionDoesNothing() {
        EditorFixture f;
        auto form = openEditor<Qor_spells>();
        QVERIFY(form);
        QListWidget* air = form->RealmList(2);
        air->setFocus(Qt::TabFocusReason);
        // Clearing the selection does not clear the current row, so this tells a form that toggles
        // the selected row from one that toggles the current row.
        air->clearSelection();
        QVERIFY(air->selectedItems().isEmpty());
        // currentRow is -1 when there is no current row, and item(-1) would be null, so row 0 is
        // looked at instead.
        const QString before = air->item(air->currentRow() < 0 ? 0 : air->currentRow())->text();
        QTest::keyClick(air, Qt::Key_Space);
        QCOMPARE(air->item(air->currentRow() < 0 ? 0 : air->currentRow())->text(), before);
        for (int k = 1; k <= 96; ++k) QVERIFY(!qor::SpellTable[k].startsWith('Y'));
    }

    void selectAllMarksTheRest() {
        EditorFixture f;
        // Spells 1 to 4 are marked already. Select all must leave them marked, where a plain
        // toggle of each row would switch them off.
        f.game.setFieldByte(f.member, record::KnownSpells, 0, 0x0F);
        f.choose(f.member);
        auto form = openEditor<Qor_spells>();
        QVERIFY(form);
        QTest::mouseClick(form->SelectAll, Qt::LeftButton);
        for (int r = 0; r < 6; ++r) {
            QCOMPARE(form->RealmList(r)->count(), qor::SpellRealm(r).last - qor::SpellRealm(r).first + 1);
            for (int row = 0; row < form->RealmList(r)->count(); ++row)
                QVERIFY(form->RealmList(r)->item(row)->text().startsWith("[x] "));
        }
        QCOMPARE(form->RealmList(0)->item(0)->text(), entry(true, "Energy Blast", 1));
        ScriptedAnswers none;
        QTest::mouseClick(form->Spells_OK, Qt::LeftButton);
        QVERIFY(unloaded(form));
        // 96 spells fill 12 bytes of 8 bits exactly, so with all of them marked no bit is left at
        // 0.
        QCOMPARE(f.field(record::KnownSpells), QByteArray(12, char(0xFF)));
    }

    void cancelAfterChangesWritesNothing() {
        EditorFixture f;
        auto form = openEditor<Qor_spells>();
        QVERIFY(form);
        // Earth starts at spell 44, so row 2 is spell 46. The same row is looked at again on the
        // second visit.
        doubleClickRow(form->RealmList(3), 2);
        QTest::mouseClick(form->SelectAll, Qt::LeftButton);
        ScriptedAnswers none;
        form->Spell_pts(2)->setFocus(Qt::TabFocusReason);
        // 99999 is over the limit and left unchecked in the box. Cancel has to close the form with
        // no message all the same.
        QTest::keyClicks(form->Spell_pts(2), "99999");
        QTest::mouseClick(form->SPELLS_EXIT, Qt::LeftButton);
        QVERIFY(unloaded(form));
        QVERIFY(!qor::ImageChanged());
        // The next visit shows the record again.
        auto again = openEditor<Qor_spells>();
        QVERIFY(again);
        // SpellTable outlives the form, so the marks from the cancelled visit would still be there
        // if opening did not build the table afresh from the record.
        QVERIFY(again->RealmList(3)->item(2)->text().startsWith("[  ] "));
    }

    void spellPointsAreCheckedAndWrittenIntoBothWords() {
        EditorFixture f;
        // Sets the second word alone, the one the box shows.
        f.game.setNumber(f.member, record::SecondWordAt(record::SpellPointsOfRealm(1)), 120, record::WordWidth);
        f.choose(f.member);
        auto form = openEditor<Qor_spells>();
        QVERIFY(form);
        ScriptedAnswers boxes;
        // The message writes its limit with the separator of the user's locale, so the expected
        // text is put together from QLocale and does not assume a comma.
        boxes.expect(QStringLiteral("The upper limit for this field is 32") + QLocale().groupSeparator() + "767", 64);
        form->Spell_pts(1)->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(form->Spell_pts(1), "40000");
        QTest::keyClick(form->Spell_pts(1), Qt::Key_Return);
        QVERIFY(boxes.allShown());
        QCOMPARE(form->Spell_pts(1)->text(), QStringLiteral("120"));
        QCOMPARE(QApplication::focusWidget(), form->Spell_pts(1));
        // After the refusal 300 must replace the restored 120, so the box has to come back with
        // its text selected; otherwise the digits would be added to it.
        QTest::keyClicks(form->Spell_pts(1), "300");
        QTest::keyClick(form->Spell_pts(1), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form->Spell_pts(2));
        form->Spell_pts(5)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Spell_pts(5), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form->Spells_OK);
        QVERIFY(!unloaded(form));
        QTest::keyClick(form->Spells_OK, Qt::Key_Space);
        QVERIFY(unloaded(form));
        // 300 is 0x012c, stored low byte first as 2c 01, once for each of the two words.
        QCOMPARE(f.field(record::SpellPointsOfRealm(1)), QByteArray::fromHex("2c012c01"));
    }

    // The icon and the title of a realm both lead to its box. The text is selected on arrival, so
    // that typing replaces the old number.
    void realmIconAndTitleFocusTheirBox() {
        EditorFixture f;
        f.game.setNumber(f.member, record::SecondWordAt(record::SpellPointsOfRealm(4)), 77, record::WordWidth);
        f.choose(f.member);
        auto form = openEditor<Qor_spells>();
        QVERIFY(form);
        ScriptedAnswers none;
        QTest::mouseClick(form->SpellIcons(4), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), form->Spell_pts(4));
        QCOMPARE(form->Spell_pts(4)->selectedText(), QStringLiteral("77"));
        QTest::mouseClick(form->Label1(2), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), form->Spell_pts(2));
    }

    // Unsigned words above the box's limit go back as stored until touched.
    void storedPointsAboveTheLimit() {
        EditorFixture f;
        // 50000 is over the box's limit of 32767 but fits an unsigned word. Read as signed it
        // would show as -15536.
        f.game.setWords(f.member, record::SpellPointsOfRealm(2), 1, 50000);
        f.choose(f.member);
        {
            auto form = openEditor<Qor_spells>();
            QVERIFY(form);
            QCOMPARE(form->Spell_pts(2)->text(), QStringLiteral("50000"));
            ScriptedAnswers none;
            QTest::mouseClick(form->Spells_OK, Qt::LeftButton);
            QVERIFY(unloaded(form));
            // Done does not run the limit check on a box that never had the focus, so 50000, which
            // is 0xc350, goes into both words and replaces the 1 in the first.
            QCOMPARE(f.field(record::SpellPointsOfRealm(2)), QByteArray::fromHex("50c350c3"));
        }
        auto form = openEditor<Qor_spells>();
        QVERIFY(form);
        ScriptedAnswers boxes;
        boxes.expect(QStringLiteral("The upper limit for this field is 32") + QLocale().groupSeparator() + "767", 64);
        form->Spell_pts(2)->setFocus(Qt::TabFocusReason);
        // Nothing is typed, yet leaving the box checks the stored value too. The old text is
        // itself over the limit, so the focus stays and 50000 remains.
        QTest::keyClick(form->Spell_pts(2), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Spell_pts(2));
        QCOMPARE(form->Spell_pts(2)->text(), QStringLiteral("50000"));
        // Cancel is always open.
        QTest::mouseClick(form->SPELLS_EXIT, Qt::LeftButton);
        QVERIFY(unloaded(form));
    }
};

QTEST_MAIN(TestSpellsEditor)
#include "tst_spells_editor.moc"
