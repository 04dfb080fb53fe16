/*
 * Builds a saved game whose values follow from their place in the record, loads it into the global
 * image and reads results back from there. The constructor fills every member of game, then
 * choose() puts it into the image; later settings on game reach the image only through another
 * choose(). The field readers look at the image as an editor left it, while expectedWith() starts
 * from game and so leaves out whatever an editor wrote.
 */
#include "editor_fixture.h"

#include "forms/run_state.h"
#include "saved_game/character_record.h"
#include "saved_game/field_codec.h"
#include "saved_game/saved_game_image.h"
#include "settings/settings_values.h"
#include "support/chosen_member.h"

EditorFixture::EditorFixture() {
    // The chooser an editor returns to shows the game's portraits; with no
    // game directory its slots stay empty, and its message has been shown.
    qor::PortraitsByProfession = false;
    qor::GamePath = QStringLiteral(" ");
    qor::PortraitErrorArmed = false;
    installStandIn(qor::Window::CharacterChooser);
    // Every value the editors show within its box's limits, and each one
    // apart from the others: a number from its place in the record.
    namespace record = qor::record;
    for (int m = 0; m < game.members(); ++m) {
        // Experience at offset 12 becomes 1012, so a box filled from the wrong field shows a
        // number that gives it away.
        for (const qor::RecordField& f : {record::AgeInDays, record::Experience, record::Gold})
            game.setField(m, f, 1000 + f.offset);
        for (const qor::RecordField& f : {record::CarryCapacity, record::Level, record::Life})
            game.setField(m, f, 100 + f.offset);
        auto setWords = [&](const qor::RecordField& words) {
            game.setWords(m, words, 100 + record::FirstWordAt(words), 100 + record::SecondWordAt(words));
        };
        setWords(record::HitPoints);
        setWords(record::Stamina);
        for (int r = 0; r < record::SpellPointsRealmCount; ++r) setWords(record::SpellPointsOfRealm(r));
        for (int i = 0; i < record::BaseStatistics.width; ++i)
            game.setFieldByte(m, record::BaseStatistics, i, static_cast<std::uint8_t>(50 + i));
        game.setField(m, record::NaturalArmorClass, 3);
        for (int i = 0; i < record::KnownSpells.width; ++i)
            game.setFieldByte(m, record::KnownSpells, i, 0);  // no spell known
    }
    choose(member);
}

void EditorFixture::choose(int m) {
    member = m;
    chooseMember(game, m);
    qor::CharacterIndex = m;
}

QByteArray EditorFixture::field(const qor::RecordField& field) const {
    return game.fieldIn(qor::SavedGameImage, member, field);
}

std::uint32_t EditorFixture::number(int recordOffset, int n) const { return qor::GetNumber(recordOffset, n); }
std::uint32_t EditorFixture::number(const qor::RecordField& field) const {
    return qor::GetNumber(field.offset, field.width);
}
int EditorFixture::byteOf(const qor::RecordField& field, int k) const { return qor::GetByte(field.at(k)); }
std::uint32_t EditorFixture::secondWord(const qor::RecordField& words) const {
    return qor::GetNumber(qor::record::SecondWordAt(words), qor::record::WordWidth);
}

QByteArray EditorFixture::expectedWith(const std::function<void(SavedGameBuilder&)>& change) const {
    // The change goes to a copy, so game still serves later comparisons.
    SavedGameBuilder copy = game;
    change(copy);
    return copy.bytes();
}

bool unloadedForm(QorForm* form, bool gone) {
    if (gone) return true;
    QPointer<QorForm> guard(form);
    // Deferred deletion normally waits for the event loop; sending its events here carries it out
    // at once. The form may die in this call, so the guard is asked afterwards and not the bare
    // pointer. A form that is alive but hidden counts as unloaded too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return guard.isNull() || !guard->isVisible();
}
