#pragma once
// The 584-byte record of one party member, with every field that this
// program reads or writes. Offsets are 0-based within the record; numbers are
// unsigned and least significant byte first unless a comment says otherwise.
// Every byte that no field covers is kept exactly as loaded.
//
// A field is reached through the field codec (field_codec.h) by its offset,
// for the chosen member; the character chooser reads Name, PortraitNumber and
// Profession of every member directly.
namespace qor {

constexpr int CharacterRecordSize = 584;

// One field: where it starts and how many bytes it takes.
struct RecordField {
    const char* name;
    int offset;
    int width;

    constexpr int end() const { return offset + width; }  // one past its last byte
    constexpr int at(int k) const { return offset + k; }  // its byte k
};

namespace record {

// Seven raw bytes, one character each; no terminator is looked for.
inline constexpr RecordField Name{"Name", 0, 7};
inline constexpr RecordField AgeInDays{"AgeInDays", 8, 4};
inline constexpr RecordField Experience{"Experience", 12, 4};
inline constexpr RecordField Gold{"Gold", 20, 4};
// Two 16-bit words each (which one is the current value and which the most
// is not used here): the editors show the second and write one value into
// both.
inline constexpr RecordField HitPoints{"HitPoints", 24, 4};
inline constexpr RecordField Stamina{"Stamina", 28, 4};
// In tenths.
inline constexpr RecordField CarryCapacity{"CarryCapacity", 34, 2};
inline constexpr RecordField Level{"Level", 36, 2};
inline constexpr RecordField Life{"Life", 38, 2};
// Two 16-bit words per spell realm (Fire, Water, Air, Earth, Mental, Divine),
// realm r at SpellPointsOfRealm(r).
constexpr int SpellPointsRealmCount = 6;
constexpr int SpellPointsRealmStride = 4;
inline constexpr RecordField SpellPoints{"SpellPoints", 40, SpellPointsRealmCount* SpellPointsRealmStride};
// Twenty ItemSlot records (layout in `slot` below), slot i at InventorySlot(i).
constexpr int InventorySlotCount = 20;
constexpr int ItemSlotSize = 12;
inline constexpr RecordField Inventory{"Inventory", 64, InventorySlotCount* ItemSlotSize};
// Eight bytes, each the index of an equipped Inventory slot, or NotEquipped.
inline constexpr RecordField EquipTable{"EquipTable", 340, 8};
constexpr int NotEquipped = 255;
// Strength, Intelligence, Piety, Vitality, Dexterity, Speed, Personality, Karma.
inline constexpr RecordField BaseStatistics{"BaseStatistics", 368, 8};
// Skill k (0 to 33) at byte k, in the order of the skills editor's boxes.
inline constexpr RecordField SkillLevels{"SkillLevels", 376, 34};
// A signed byte, two's complement.
inline constexpr RecordField NaturalArmorClass{"NaturalArmorClass", 438, 1};
// 96 spells: spell k (1 to 96) is bit (k - 1) mod 8 of byte (k - 1) div 8,
// bit 0 the least significant.
inline constexpr RecordField KnownSpells{"KnownSpells", 542, 12};
// The game's portrait file pc<n>.bmp.
inline constexpr RecordField PortraitNumber{"PortraitNumber", 566, 1};
// The member's bits in an item's race and profession masks; gender 0 or 1.
inline constexpr RecordField Race{"Race", 567, 1};
inline constexpr RecordField Gender{"Gender", 568, 1};
// 0 to 13; also picks the portrait bitmap CHAR_<n>.
inline constexpr RecordField Profession{"Profession", 569, 1};

// Every field, in the order of the record.
inline constexpr RecordField Fields[] = {
    Name,           AgeInDays,   Experience, Gold,       HitPoints,      Stamina,     CarryCapacity,     Level,
    Life,           SpellPoints, Inventory,  EquipTable, BaseStatistics, SkillLevels, NaturalArmorClass, KnownSpells,
    PortraitNumber, Race,        Gender,     Profession,
};

// The two 16-bit words of HitPoints, Stamina or one realm of SpellPoints.
constexpr int WordWidth = 2;
constexpr int FirstWordAt(const RecordField& words) { return words.offset; }
constexpr int SecondWordAt(const RecordField& words) { return words.offset + WordWidth; }

constexpr RecordField SpellPointsOfRealm(int r) {
    return {"SpellPoints", SpellPoints.offset + SpellPointsRealmStride * r, SpellPointsRealmStride};
}

constexpr RecordField InventorySlot(int i) { return {"Inventory", Inventory.offset + ItemSlotSize * i, ItemSlotSize}; }

// The fields of one 12-byte ItemSlot, by offset within the slot.
namespace slot {
inline constexpr RecordField ItemNumber{"ItemNumber", 0, 2};  // 0: an empty slot
inline constexpr RecordField Weight{"Weight", 2, 2};
inline constexpr RecordField ItemGroup{"ItemGroup", 4, 1};
inline constexpr RecordField ItemSubGroup{"ItemSubGroup", 5, 1};  // also the picture's number
inline constexpr RecordField Quantity{"Quantity", 6, 1};
inline constexpr RecordField SlotFlags{"SlotFlags", 7, 1};
inline constexpr RecordField SlotExtra{"SlotExtra", 8, 4};

inline constexpr RecordField Fields[] = {ItemNumber, Weight, ItemGroup, ItemSubGroup, Quantity, SlotFlags, SlotExtra};
}  // namespace slot

// A field of slot i as a field of the record.
constexpr RecordField InventorySlotField(int i, const RecordField& field) {
    return {field.name, InventorySlot(i).offset + field.offset, field.width};
}

}  // namespace record
}  // namespace qor
